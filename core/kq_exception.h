#ifndef KQ_CORE_KQ_EXCEPTION_H_
#define KQ_CORE_KQ_EXCEPTION_H_

#include <cstdint>
#include <string>

/// The one failure type of the command layer. Deliberately not derived
/// from std::exception, so handlers of standard exceptions never see it.
class KQ_Exception {
 public:
  /// A numbered message of the catalogue, in its "Error: (CLI:nnn) ..." form.
  explicit KQ_Exception(int32_t messageNumber);
  /// A C text, such as the library's last-error text; null and empty get
  /// texts of their own.
  explicit KQ_Exception(const char* text);
  /// A composed text, taken unchanged.
  explicit KQ_Exception(const std::string& text);
  KQ_Exception();
  KQ_Exception(const std::string& message, const std::string& secondText,
               const std::string& thirdText, int32_t number);
  KQ_Exception(const KQ_Exception& other);
  KQ_Exception& operator=(const KQ_Exception& other) = default;
  virtual ~KQ_Exception();

  /// Puts one more "\n" in front of the stored text and returns a copy of
  /// it; the leading newline makes the empty line before a printed error.
  std::string getMessage();

 private:
  std::string message;
  std::string secondText;
  std::string thirdText;
  int32_t number;
  int32_t code;
};

#endif  // KQ_CORE_KQ_EXCEPTION_H_
