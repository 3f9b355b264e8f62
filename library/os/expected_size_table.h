// How many bytes each firmware parameter has.
// Offers: KQ_SizeTableUser, expected_size_index(), expected_size().
#ifndef KQ_LIBRARY_OS_EXPECTED_SIZE_TABLE_H_
#define KQ_LIBRARY_OS_EXPECTED_SIZE_TABLE_H_

#include <cstdint>

/// The users of the table; each has its own (identical) copy.
enum class KQ_SizeTableUser { kR100, kR300, kR355VA, kDetection };

/// Number of entries of one copy.
constexpr int kExpectedSizeEntries = 254;

/// Index of (table, param) in the table, or -1 when the table has no base
/// or the index falls outside the table.
int expected_size_index(uint32_t table, uint32_t param);
/// Size in bytes of (table, param); 0 for a variable-length or unlisted
/// parameter (the caller then gives the size).
uint32_t expected_size(KQ_SizeTableUser user, uint32_t table, uint32_t param);

#endif  // KQ_LIBRARY_OS_EXPECTED_SIZE_TABLE_H_
