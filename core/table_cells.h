#ifndef KQ_CORE_TABLE_CELLS_H_
#define KQ_CORE_TABLE_CELLS_H_

#include <cstdint>
#include <string>

/// Fixed-width table cells and the value texts that several tables share.
/// The Shell offers the same operations under the same names.
class TableCells {
 public:
  /// A cell of exactly `width` characters: a longer text is cut to
  /// width - 1 characters and a blank. A negative width never cuts.
  static std::string cellFromString(const std::string& value, int32_t width);
  /// cellFromString on a C text; a null text is taken as empty.
  static std::string cellFromText(const char* value, int32_t width);
  /// A left-aligned decimal number padded to `width`; never cut.
  static std::string cellFromInt(int32_t value, int32_t width);
  static std::string cellFromUnsigned(uint32_t value, int32_t width);
  static std::string cellFromInt64(int64_t value, int32_t width);

  /// Size of the buffers the value texts below write into.
  static constexpr int kTypeTextSize = 64;
  static constexpr int kModeTextSize = 32;
  static constexpr int kCapacityTextSize = 32;

  /// Writes the unit type text ("RAID 5", "UNKNOWN") into a buffer of at
  /// least kTypeTextSize bytes. -1 for a null buffer, else 0.
  static int32_t unitTypeText(int32_t type, char* buffer);
  /// Writes the unit status text of the status's low byte into a buffer of
  /// at least kModeTextSize bytes. -1 for a null buffer, else 0.
  static int32_t unitModeText(int32_t status, char* buffer);
  /// Writes a sector count as "1.50 MB", "232.89 GB" or "1.82 TB" into a
  /// buffer of at least kCapacityTextSize bytes. -1 for a null buffer.
  static int32_t capacityText(uint64_t sectors, char* buffer);
};

#endif  // KQ_CORE_TABLE_CELLS_H_
