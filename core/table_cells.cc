/*
 * Turns values into the text cells of fixed-width tables, and unit types, unit states and sector
 * counts into display texts. The cell functions return strings padded with blanks on the right;
 * text that is too long is cut, numbers are not. The other functions write to a caller's buffer
 * and return 0, or -1 without writing when it is null. An unknown type or state is not a failure
 * and gets a text of its own.
 */
#include "core/table_cells.h"

#include <cstdio>
#include <cstring>

namespace {

std::string padded(std::string text, int32_t width) {
  // The sign is tested first, because a negative width cast to size_t would become a huge one.
  if (width > 0 && text.size() < static_cast<size_t>(width)) {
    text.append(static_cast<size_t>(width) - text.size(), ' ');
  }
  return text;
}

// Bounded copy that always leaves a terminated text.
void copyText(char* buffer, const char* text, size_t size) {
  // strncpy fills the rest of the space with zeros, so the buffer needs its full stated size even
  // for a short text.
  std::strncpy(buffer, text, size - 1);
  buffer[size - 1] = '\0';
}

}  // namespace

// A cut cell still ends in a blank, which keeps it apart from the next column: "ABCDEF" at width 4
// gives "ABC ". A text of exactly the width is kept whole, without a blank.
std::string TableCells::cellFromString(const std::string& value,
                                       int32_t width) {
  // Compared as unsigned numbers: a negative width is never smaller.
  if (static_cast<uint32_t>(width) < value.size()) {
    // Handled apart, since width - 1 would wrap around for 0.
    if (width == 0) return " ";
    return value.substr(0, static_cast<size_t>(width) - 1) + " ";
  }
  return padded(value, width);
}

std::string TableCells::cellFromText(const char* value, int32_t width) {
  return cellFromString(value == nullptr ? std::string() : std::string(value),
                        width);
}

// A number wider than its column is kept whole, as 12345 at width 3, because a cut number would
// read as a different value.
std::string TableCells::cellFromInt(int32_t value, int32_t width) {
  return padded(std::to_string(value), width);
}

std::string TableCells::cellFromUnsigned(uint32_t value, int32_t width) {
  return padded(std::to_string(value), width);
}

std::string TableCells::cellFromInt64(int64_t value, int32_t width) {
  return padded(std::to_string(value), width);
}

// The buffer must hold kTypeTextSize characters. Codes 1 and 2 share one text, and a negative type
// becomes a large unsigned value that ends at "UNKNOWN".
int32_t TableCells::unitTypeText(int32_t type, char* buffer) {
  if (buffer == nullptr) return -1;
  const char* text = "UNKNOWN";
  switch (static_cast<uint32_t>(type)) {
    case 0: text = "RAID 0"; break;
    case 1:
    case 2: text = "RAID 1"; break;
    case 5: text = "RAID 5"; break;
    case 6: text = "RAID 10"; break;
    case 7: text = "RAID 6"; break;
    case 8: text = "RAID 50"; break;
    case 11: text = "Single Disk"; break;
    case 12: text = "CBOD"; break;
    case 13: text = "SPARE"; break;
    case 14: text = "RAID SUBUNIT"; break;
    case 15: text = "JBOD"; break;
    default: break;
  }
  copyText(buffer, text, kTypeTextSize);
  return 0;
}

int32_t TableCells::unitModeText(int32_t status, char* buffer) {
  if (buffer == nullptr) return -1;
  const char* text = "UNKNOWN MODE";
  // Only the low byte decides, so 0x1FF reads as "OK" just like 0xFF.
  switch (status & 0xFF) {
    case 0xFF: text = "OK"; break;
    case 0xFB: text = "VERIFYING"; break;
    case 0xF7: text = "INITIALIZING"; break;
    case 0xEF: text = "DEGRADED"; break;
    case 0xDF: text = "REBUILDING"; break;
    case 0xAF: text = "MIGRATING"; break;
    case 0x00: text = "INOPERABLE"; break;
    default: break;
  }
  copyText(buffer, text, kModeTextSize);
  return 0;
}

// Picks the largest unit of which there is at least one, with MB as the smallest, and rounds to
// two decimals. 3907029168 sectors are 2000398934016 bytes: 1 whole TB and 819 thousandths, shown
// as "1.82 TB".
int32_t TableCells::capacityText(uint64_t sectors, char* buffer) {
  if (buffer == nullptr) return -1;
  const uint64_t bytes = sectors * 512;
  const char* unit = "MB";
  uint64_t divisor = 1ULL << 20;
  if (bytes >= (1ULL << 40)) {
    unit = "TB";
    divisor = 1ULL << 40;
  } else if (bytes >= (1ULL << 30)) {
    unit = "GB";
    divisor = 1ULL << 30;
  }
  uint64_t whole = bytes / divisor;
  // The remainder is below 2^40, so times 1000 stays inside 64 bits.
  const uint64_t thousandths = (bytes % divisor) * 1000 / divisor;
  // Adding 5 before the division rounds half up: 819 gives 82, and 814 gives 81.
  uint64_t hundredths = (thousandths + 5) / 10;
  // From 995 thousandths on, rounding reaches 100 hundredths. Without the carry, 3 whole and 999
  // thousandths would print as "3.100" instead of "4.00".
  if (hundredths == 100) {
    whole += 1;
    hundredths = 0;
  }
  std::snprintf(buffer, kCapacityTextSize, "%llu.%02llu %s",
                static_cast<unsigned long long>(whole),
                static_cast<unsigned long long>(hundredths), unit);
  return 0;
}
