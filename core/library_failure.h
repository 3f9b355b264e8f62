// The library's last failure, turned into the command layer's exception.
#ifndef KQ_CORE_LIBRARY_FAILURE_H_
#define KQ_CORE_LIBRARY_FAILURE_H_

#include "core/kq_exception.h"

/// The exception that carries the library's last-error text.
KQ_Exception lastLibraryError();

/// Throws lastLibraryError(); for callers whose library call returned -1.
[[noreturn]] void throwLastLibraryError();

#endif  // KQ_CORE_LIBRARY_FAILURE_H_
