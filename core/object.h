#ifndef KQ_CORE_OBJECT_H_
#define KQ_CORE_OBJECT_H_

#include <istream>

/// Base of every object a command path can name.
class Object {
 public:
  virtual ~Object();

  /// Runs the rest of a command line (just after the path word) on this
  /// object. The result is not used by the path dispatch; failures are
  /// thrown as KQ_Exception.
  virtual int execute(std::istream& rest) = 0;
};

#endif  // KQ_CORE_OBJECT_H_
