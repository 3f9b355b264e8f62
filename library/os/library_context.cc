#include "library/os/library_context.h"

// The same zeroed static object each time; callers must not free it.
KQ_LibraryContext* library_context() {
  static KQ_LibraryContext context = {};
  return &context;
}
