// Steps of one command that go on after a failure, such as the firmware
// update of every controller or the flush of every unit.
#ifndef KQ_CONTROLLERS_FIRST_FAILURE_H_
#define KQ_CONTROLLERS_FIRST_FAILURE_H_

#include "core/kq_exception.h"

/// Runs each step, lets the caller report a step's failure, and keeps the
/// first one; throwIfFailed() ends the command with it once every step has
/// run, so that a command that reported a failure never ends as a success.
class FirstFailure {
 public:
  template <class Step, class Report>
  void run(Step&& step, Report&& report) {
    try {
      step();
    } catch (KQ_Exception& error) {
      // Kept before the report, whose getMessage() changes the text.
      if (!failed_) first_ = error;
      failed_ = true;
      report(error);
    }
  }
  void throwIfFailed() const {
    if (failed_) throw first_;
  }

 private:
  bool failed_ = false;
  KQ_Exception first_;
};

#endif  // KQ_CONTROLLERS_FIRST_FAILURE_H_
