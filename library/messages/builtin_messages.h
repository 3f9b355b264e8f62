// The built-in message rows of every source, as data.
// Offers: KQ_MessageRow and builtin_rows(source) (the rows of a source,
// ended by the row {-1, ""}, or null when the source has no table).
#ifndef KQ_LIBRARY_MESSAGES_BUILTIN_MESSAGES_H_
#define KQ_LIBRARY_MESSAGES_BUILTIN_MESSAGES_H_

#include <cstdint>

/// One {code, text} row; a table ends with {-1, ""}.
struct KQ_MessageRow {
  int32_t code;
  const char* text;
};

/// The rows of a source, or null when it has no built-in table.
const KQ_MessageRow* builtin_rows(int source);

extern const KQ_MessageRow kEventSourceRows[];
extern const KQ_MessageRow kR300ControllerRows[];
extern const KQ_MessageRow kR300EventRows[];
extern const KQ_MessageRow kR3xxDriverRows[];
extern const KQ_MessageRow kLibraryRows[];
extern const KQ_MessageRow kWebToolRows[];
extern const KQ_MessageRow kCliRows[];
extern const KQ_MessageRow kR100ControllerRows[];
extern const KQ_MessageRow kR100EventRows[];
extern const KQ_MessageRow kR100DriverRows[];
extern const KQ_MessageRow kWebInterfaceRows[];

#endif  // KQ_LIBRARY_MESSAGES_BUILTIN_MESSAGES_H_
