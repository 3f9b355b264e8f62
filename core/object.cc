/*
 * Gives Object its virtual destructor, so deleting through an Object pointer also runs the derived
 * class's destructor.
 */
#include "core/object.h"

Object::~Object() = default;
