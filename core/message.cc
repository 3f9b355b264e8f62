/*
 * Holds one catalogue entry, fixed at construction; the getters return copies, so callers cannot
 * change it.
 */
#include "core/message.h"

Message::Message(int32_t code, const std::string& text,
                 const std::string& extraText)
    : code(code), text(text), extraText(extraText) {}

Message::~Message() = default;

std::string Message::getText() const { return text; }

int32_t Message::getCode() const { return code; }
