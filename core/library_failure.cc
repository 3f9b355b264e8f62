/*
 * Reads the library's last-error record into a local and returns or throws its text as a
 * KQ_Exception, which keeps its own copy after the record is gone.
 */
#include "core/library_failure.h"

#include "library/messages/last_error.h"

KQ_Exception lastLibraryError() {
  KQ_LastError record;
  get_last_error(&record);
  return KQ_Exception(record.text);
}

void throwLastLibraryError() { throw lastLibraryError(); }
