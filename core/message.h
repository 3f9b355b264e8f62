#ifndef KQ_CORE_MESSAGE_H_
#define KQ_CORE_MESSAGE_H_

#include <cstdint>
#include <string>

/// One numbered entry of the message catalogue.
class Message {
 public:
  Message(int32_t code, const std::string& text, const std::string& extraText);
  virtual ~Message();

  /// The message text, without number or prefix.
  std::string getText() const;
  /// The message number.
  int32_t getCode() const;

 private:
  int32_t code;
  std::string text;
  std::string extraText;
};

#endif  // KQ_CORE_MESSAGE_H_
