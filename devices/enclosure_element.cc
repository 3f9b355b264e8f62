#include "devices/enclosure_element.h"

#include "devices/enclosure.h"

EnclosureElement::EnclosureElement(Enclosure* enclosure, const std::string& name, int number,
                                   const KQ_ObjectId& id)
    : enclosure_(enclosure), name_(name), number_(number), id_(id) {
  path_ = enclosure_->getPath() + "/" + name_;
}

EnclosureElement::~EnclosureElement() = default;

bool EnclosureElement::ses() const { return enclosure_->getProtocol() == "SES"; }
