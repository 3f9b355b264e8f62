#include "library/os/expected_size_table.h"

#include <array>

#include "library/os/param_request.h"

namespace {

// A table's place in the size table: IDs first..last share one base, and
// its parameters run up to the next table's base.
struct TableBase {
  uint32_t first;
  uint32_t last;
  int base;
  int end;
};

const TableBase kBases[] = {
    {kTableControllerInfo, kTableControllerInfo, 0, 22},
    {kTableDrives, kTableDrives, 22, 26},
    {kTableUnits, kTableUnits, 26, 30},
    {kTableEnclosures, kTableEnclosures, 30, 40},
    {kTableDriveBase, kTableDriveBase + 127, 40, 80},
    {kTableUnitBase, kTableUnitBase + 31, 80, 112},
    {kTableSettings, kTableSettings, 112, 160},
    {kTableScheduler, kTableScheduler, 160, 172},
    {kTableSlotBase, kTableSlotBase + 6, 172, 184},
    {kTableBbu, kTableBbu, 184, 211},
    {kTablePerfMonitor, kTablePerfMonitor, 211, 218},
    {kTableTen, kTableTen, 218, 224},
    {kTablePhys, kTablePhys, 224, 232},
    {kTablePhyBase, kTablePhyBase + 127, 232, 240},
    {kTableEventCapture, kTableEventCapture, 240, kExpectedSizeEntries},
};

struct Entry {
  int index;
  uint32_t size;
};

// (base + parameter, bytes); a variable-length parameter is left at 0.
const Entry kSizes[] = {
    // 0x402 controller information
    {0 + 2, 16}, {0 + 3, 16}, {0 + 4, 16}, {0 + 5, 8}, {0 + 6, 8},
    {0 + 7, 8}, {0 + 8, 16}, {0 + 9, 20}, {0 + 10, 4}, {0 + 14, 4},
    {0 + 21, 8},
    // 2 drives, 3 units, 8 enclosures
    {22 + 2, 2}, {22 + 3, 128},
    {26 + 2, 2}, {26 + 3, 32},
    {30 + 2, 1}, {30 + 3, 1024}, {30 + 4, 32},
    // 0x200 + port, the drive on a port
    {40 + 2, 4}, {40 + 3, 40}, {40 + 4, 20}, {40 + 11, 1}, {40 + 12, 1},
    {40 + 14, 8}, {40 + 15, 1}, {40 + 16, 1}, {40 + 17, 1}, {40 + 18, 1},
    {40 + 19, 2}, {40 + 20, 2}, {40 + 22, 2}, {40 + 24, 1}, {40 + 25, 1},
    {40 + 26, 1}, {40 + 27, 8}, {40 + 30, 1}, {40 + 31, 1}, {40 + 32, 1},
    {40 + 33, 2},
    // 0x300 + unit
    {80 + 3, 1}, {80 + 9, 2}, {80 + 10, 1}, {80 + 12, 8}, {80 + 13, 1},
    {80 + 14, 1}, {80 + 15, 1}, {80 + 16, 1}, {80 + 17, 21}, {80 + 18, 20},
    {80 + 19, 8}, {80 + 20, 1}, {80 + 21, 1}, {80 + 22, 2}, {80 + 23, 2},
    {80 + 24, 2},
    // 0x403 settings
    {112 + 3, 1}, {112 + 7, 1}, {112 + 8, 1}, {112 + 10, 1}, {112 + 15, 2},
    {112 + 17, 1}, {112 + 18, 1}, {112 + 22, 1}, {112 + 23, 1},
    {112 + 24, 1}, {112 + 26, 4}, {112 + 28, 1}, {112 + 29, 8},
    {112 + 35, 1}, {112 + 37, 1}, {112 + 38, 1}, {112 + 39, 2},
    {112 + 40, 2}, {112 + 41, 2}, {112 + 42, 1},
    // 0x840C task scheduler, 0x8410 + slot schedule slots
    {160 + 3, 1}, {160 + 4, 1}, {160 + 5, 1}, {160 + 6, 1}, {160 + 8, 2},
    {160 + 9, 2}, {160 + 11, 4},
    {172 + 2, 2}, {172 + 3, 4}, {172 + 4, 4},
    // 0x8006 battery backup unit
    {184 + 2, 4}, {184 + 3, 20}, {184 + 4, 16}, {184 + 5, 16}, {184 + 6, 1},
    {184 + 7, 32}, {184 + 8, 12}, {184 + 9, 12}, {184 + 10, 1},
    {184 + 11, 1},
    // 9 performance monitor, 10, 1 phys, 0x80 + phy
    {211 + 2, 2}, {211 + 3, 512}, {211 + 4, 1}, {211 + 5, 28}, {211 + 6, 20},
    {218 + 5, 1},
    {224 + 2, 1},
    {232 + 2, 1}, {232 + 3, 1}, {232 + 4, 1}, {232 + 5, 1}, {232 + 6, 8},
    // 0x407 event capture
    {240 + 3, 4}, {240 + 4, 4}, {240 + 5, 4}, {240 + 6, 32832}, {240 + 7, 4},
    {240 + 8, 4}, {240 + 9, 4},
};

using SizeTable = std::array<uint32_t, kExpectedSizeEntries>;

SizeTable BuildTable() {
  SizeTable table{};
  for (const Entry& e : kSizes) table[e.index] = e.size;
  return table;
}

// One copy per user, as the back-ends keep them; the values are the same.
const SizeTable& Copy(KQ_SizeTableUser user) {
  static const SizeTable r100 = BuildTable();
  static const SizeTable r300 = BuildTable();
  static const SizeTable r355va = BuildTable();
  static const SizeTable detection = BuildTable();
  switch (user) {
    case KQ_SizeTableUser::kR100: return r100;
    case KQ_SizeTableUser::kR300: return r300;
    case KQ_SizeTableUser::kR355VA: return r355va;
    default: return detection;
  }
}

}  // namespace

int expected_size_index(uint32_t table, uint32_t param) {
  for (const TableBase& b : kBases) {
    if (table < b.first || table > b.last) continue;
    // A parameter past the table's own range would read another table's
    // entry; the caller gives such a size itself.
    if (param >= static_cast<uint32_t>(b.end - b.base)) return -1;
    return b.base + static_cast<int>(param);
  }
  return -1;
}

uint32_t expected_size(KQ_SizeTableUser user, uint32_t table,
                       uint32_t param) {
  int index = expected_size_index(table, param);
  return index < 0 ? 0 : Copy(user)[index];
}
