// The R300-family parameter tables: one row per parameter. Add a parameter
// by adding its row here; rows without handlers keep plain data.
#include "sim/param_row.h"
#include "sim/r3xx_param_handlers.h"

namespace {

using namespace r3xx;  // NOLINT: the handlers' names read best unqualified

// A row covers an inclusive range of tables, so 0x200 to 0x27F gives 128 tables, one for each
// port, and 0x300 to 0x31F gives 32, one for each unit. No table and parameter pair appears twice,
// so the order of rows does not decide between them; keep it so when adding one. A handler shared
// by several rows switches on the parameter number, so a new row for it also needs a case there:
// GetIdentity, GetBbu and GetPhy answer 0x10C to a number they don't know, even though the row
// exists.
const ParamRow kRows[] = {
    // first, last, param, size, get, set
    {0x402, 0x402, 2, 16, GetIdentity, nullptr},
    {0x402, 0x402, 3, 16, GetIdentity, nullptr},
    {0x402, 0x402, 4, 16, GetIdentity, nullptr},
    {0x402, 0x402, 5, 8, GetIdentity, nullptr},
    {0x402, 0x402, 6, 8, GetIdentity, nullptr},
    {0x402, 0x402, 7, 8, GetIdentity, nullptr},
    {0x402, 0x402, 8, 16, GetIdentity, nullptr},
    {0x402, 0x402, 9, 20, GetIdentity, SetSerial},
    {0x402, 0x402, 10, 4, GetIdentity, nullptr},
    {0x402, 0x402, 14, 4, GetIdentity, nullptr},
    {0x402, 0x402, 21, 8, GetIdentity, nullptr},

    {2, 2, 2, 2, GetDriveSummary, nullptr},
    {2, 2, 3, 128, GetDriveSummary, nullptr},
    {3, 3, 2, 2, GetUnitSummary, nullptr},
    {3, 3, 3, 32, GetUnitSummary, nullptr},

    {8, 8, 2, 1, GetEnclosureProtocol, nullptr},

    {0x200, 0x27F, 2, 4, GetDrive, nullptr},
    {0x200, 0x27F, 3, 40, GetDrive, nullptr},
    {0x200, 0x27F, 4, 20, GetDrive, nullptr},
    {0x200, 0x27F, 11, 1, GetDrive, nullptr},
    {0x200, 0x27F, 12, 1, GetDrive, nullptr},
    {0x200, 0x27F, 14, 8, GetDrive, nullptr},
    {0x200, 0x27F, 15, 1, GetDrive, nullptr},
    {0x200, 0x27F, 16, 1, GetDrive, SetDrive},
    {0x200, 0x27F, 17, 1, GetDrive, nullptr},
    {0x200, 0x27F, 18, 1, GetDrive, nullptr},
    {0x200, 0x27F, 19, 2, GetDrive, nullptr},
    {0x200, 0x27F, 20, 2, GetDrive, nullptr},
    {0x200, 0x27F, 22, 2, GetDrive, nullptr},
    {0x200, 0x27F, 24, 1, GetDrive, nullptr},
    {0x200, 0x27F, 25, 1, GetDrive, nullptr},
    {0x200, 0x27F, 26, 1, GetDrive, nullptr},
    {0x200, 0x27F, 27, 8, GetDrive, nullptr},
    {0x200, 0x27F, 30, 1, GetDrive, nullptr},
    {0x200, 0x27F, 31, 1, GetDrive, nullptr},
    {0x200, 0x27F, 32, 1, GetDrive, nullptr},
    {0x200, 0x27F, 33, 2, GetDrive, nullptr},

    {0x300, 0x31F, 3, 1, GetUnit, nullptr},
    {0x300, 0x31F, 9, 2, GetUnit, nullptr},
    {0x300, 0x31F, 10, 1, GetUnit, nullptr},
    {0x300, 0x31F, 11, 0, GetUnit, nullptr},
    {0x300, 0x31F, 12, 8, GetUnit, nullptr},
    {0x300, 0x31F, 13, 1, GetUnit, SetUnit},
    {0x300, 0x31F, 14, 1, GetUnit, SetUnit},
    {0x300, 0x31F, 15, 1, GetUnit, SetUnit},
    {0x300, 0x31F, 16, 1, GetUnit, nullptr},
    {0x300, 0x31F, 17, 21, GetUnit, SetUnit},
    {0x300, 0x31F, 18, 20, GetUnit, nullptr},
    {0x300, 0x31F, 19, 8, GetUnit, nullptr},
    {0x300, 0x31F, 20, 1, GetUnit, SetUnit},
    {0x300, 0x31F, 21, 1, GetUnit, SetUnit},
    {0x300, 0x31F, 22, 2, GetUnit, SetUnit},
    {0x300, 0x31F, 23, 2, GetUnit, SetUnit},
    {0x300, 0x31F, 24, 2, GetUnit, nullptr},
    {0x300, 0x31F, 25, 0, GetUnit, nullptr},

    {0x403, 0x403, 3, 1, GetPortCount, nullptr},
    {0x403, 0x403, 7, 1, nullptr, nullptr},
    {0x403, 0x403, 8, 1, nullptr, nullptr},
    {0x403, 0x403, 10, 1, nullptr, nullptr},
    {0x403, 0x403, 13, 0, nullptr, nullptr},
    {0x403, 0x403, 14, 0, nullptr, nullptr},
    {0x403, 0x403, 15, 2, nullptr, nullptr},
    {0x403, 0x403, 17, 1, nullptr, nullptr},
    {0x403, 0x403, 18, 1, nullptr, nullptr},
    {0x403, 0x403, 22, 1, nullptr, nullptr},
    {0x403, 0x403, 23, 1, nullptr, nullptr},
    {0x403, 0x403, 24, 1, nullptr, nullptr},
    {0x403, 0x403, 26, 4, nullptr, nullptr},
    {0x403, 0x403, 28, 1, nullptr, nullptr},
    {0x403, 0x403, 29, 8, nullptr, nullptr},
    {0x403, 0x403, 35, 1, nullptr, nullptr},
    {0x403, 0x403, 37, 1, nullptr, nullptr},
    {0x403, 0x403, 38, 1, nullptr, nullptr},
    {0x403, 0x403, 39, 2, nullptr, nullptr},
    {0x403, 0x403, 40, 2, nullptr, nullptr},
    {0x403, 0x403, 41, 2, nullptr, nullptr},
    {0x403, 0x403, 42, 1, nullptr, nullptr},

    {0x840C, 0x840C, 3, 1, nullptr, nullptr},
    {0x840C, 0x840C, 4, 1, nullptr, nullptr},
    {0x840C, 0x840C, 5, 1, nullptr, nullptr},
    {0x840C, 0x840C, 6, 1, nullptr, nullptr},
    {0x840C, 0x840C, 8, 2, nullptr, nullptr},
    {0x840C, 0x840C, 9, 2, nullptr, nullptr},
    {0x840C, 0x840C, 11, 4, nullptr, nullptr},
    {0x8410, 0x8416, 2, 2, nullptr, nullptr},
    {0x8410, 0x8416, 3, 4, nullptr, nullptr},
    {0x8410, 0x8416, 4, 4, nullptr, nullptr},

    {0x8006, 0x8006, 2, 4, GetBbu, nullptr},
    {0x8006, 0x8006, 3, 20, GetBbu, nullptr},
    {0x8006, 0x8006, 4, 16, GetBbu, nullptr},
    {0x8006, 0x8006, 5, 16, GetBbu, nullptr},
    {0x8006, 0x8006, 6, 1, GetBbu, nullptr},
    {0x8006, 0x8006, 7, 32, GetBbu, SetBbu},
    {0x8006, 0x8006, 8, 12, GetBbu, nullptr},
    {0x8006, 0x8006, 9, 12, GetBbu, nullptr},
    {0x8006, 0x8006, 10, 1, GetBbu, nullptr},
    {0x8006, 0x8006, 11, 1, GetBbu, SetBbu},
    {0x8006, 0x8006, 64, 0, GetBbu, SetBbu},
    {0x8006, 0x8006, 65, 0, GetBbu, nullptr},

    {9, 9, 2, 2, GetStatistics, nullptr},
    {9, 9, 3, 512, GetStatistics, nullptr},
    {9, 9, 4, 1, GetStatistics, SetStatistics},
    {9, 9, 5, 28, GetStatistics, nullptr},
    {9, 9, 6, 20, nullptr, nullptr},
    {10, 10, 5, 1, nullptr, nullptr},

    {1, 1, 2, 1, GetPhyCount, nullptr},
    {0x80, 0xFF, 2, 1, GetPhy, nullptr},
    {0x80, 0xFF, 3, 1, GetPhy, nullptr},
    {0x80, 0xFF, 4, 1, GetPhy, SetPhy},
    {0x80, 0xFF, 5, 1, GetPhy, nullptr},
    {0x80, 0xFF, 6, 8, GetPhy, nullptr},

    {0x407, 0x407, 3, 4, GetCapture, nullptr},
    {0x407, 0x407, 4, 4, GetCapture, nullptr},
    {0x407, 0x407, 5, 4, GetCapture, SetCapture},
    {0x407, 0x407, 6, 0, GetCapture, nullptr},
    {0x407, 0x407, 7, 4, GetCapture, SetCapture},
    {0x407, 0x407, 8, 4, GetCapture, SetCapture},
    {0x407, 0x407, 9, 4, GetCapture, SetCapture},

    {0x100, 0x17F, 2, 0, GetPortStatistics, nullptr},
    {0x100, 0x17F, 3, 0, GetPortStatistics, ClearPortStatistics},
    {0x100, 0x17F, 4, 0, GetPortStatistics, ClearPortStatistics},
    {0x100, 0x17F, 5, 0, GetPortStatistics, ClearPortStatistics},
    {0x100, 0x17F, 6, 0, GetPortStatistics, ClearPortStatistics},
};

// Table does not exist, index does not exist, size mismatch, not changeable.
const ParamTable kTable = {kRows, sizeof kRows / sizeof kRows[0], 0x10B, 0x10C, 0x10F, 0x1D2};

}  // namespace

// The returned reference is to a constant with static lifetime, so callers may keep it. The row
// count is computed from the array, so a new row is picked up without further edits. The four
// codes in the table are the errors for an unknown table, an unknown parameter, a wrong size and a
// refused write; R3xxErrorText has a text for each of them, so a changed code needs a matching row
// there.
const ParamTable& R3xxParams() { return kTable; }
