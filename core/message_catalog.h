#ifndef KQ_CORE_MESSAGE_CATALOG_H_
#define KQ_CORE_MESSAGE_CATALOG_H_

#include <cstdint>
#include <map>
#include <string>

class Message;

/// The process-wide catalogue of the command layer's numbered messages.
class MessageCatalog {
 public:
  /// The one catalogue, built completely on first use and never deleted.
  static MessageCatalog* instance();

  /// "Error: (CLI:nnn) text", or "Error: (CLI:???)" for an unknown number.
  std::string getMessage(int32_t number) const;
  /// Writes every entry to standard output in ascending order, one a line.
  void printAll() const;

  virtual ~MessageCatalog();

 private:
  MessageCatalog();
  MessageCatalog(const MessageCatalog&) = delete;
  MessageCatalog& operator=(const MessageCatalog&) = delete;

  std::map<int32_t, Message*> messages;
};

#endif  // KQ_CORE_MESSAGE_CATALOG_H_
