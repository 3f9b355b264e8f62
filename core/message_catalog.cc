/*
 * Loads the built-in message table into a map keyed by number on the first instance() call, then
 * formats entries from it on request. Lookups do not change the map, and a number without an entry
 * gives a fixed text instead of an error.
 */
#include "core/message_catalog.h"

#include <cstdio>
#include <iostream>

#include "core/message.h"
#include "core/message_texts.h"

namespace {

MessageCatalog* g_catalog = nullptr;

}  // namespace

MessageCatalog* MessageCatalog::instance() {
  if (g_catalog == nullptr) g_catalog = new MessageCatalog();
  return g_catalog;
}

MessageCatalog::MessageCatalog() {
  for (size_t i = 0; i < kMessageTextCount; ++i) {
    const MessageText& row = kMessageTexts[i];
    // Stored under the row's own number, not its position, so gaps in the table would do no harm.
    messages[row.number] = new Message(row.number, row.text, "");
  }
}

// The entries are not released: the catalogue lives until the process ends.
MessageCatalog::~MessageCatalog() = default;

std::string MessageCatalog::getMessage(int32_t number) const {
  auto found = messages.find(number);
  if (found == messages.end()) return "Error: (CLI:?\?\?)";
  char digits[16];
  // At least three digits, padded with zeros: 7 gives "007" and 142 stays "142". The sign and ten
  // digits of the longest int32_t fit the buffer too.
  std::snprintf(digits, sizeof digits, "%.3d", found->second->getCode());
  return std::string("Error: (CLI:") + digits + ") " + found->second->getText();
}

void MessageCatalog::printAll() const {
  // std::map iterates in ascending key order, which gives the sorted output whatever the order of
  // the table rows.
  for (const auto& entry : messages) {
    std::cout << getMessage(entry.first) << "\n";
  }
}
