// The R100 parameter tables: one row per parameter. Add a parameter by
// adding its row here; rows without handlers keep plain data.
#include "sim/param_row.h"
#include "sim/r100_firmware.h"

namespace {

using namespace r100;  // NOLINT: the handlers' names read best unqualified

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
    {0x403, 0x403, 3, 1, GetPortCount, nullptr},
    {0x405, 0x405, 3, 1, nullptr, nullptr},
    {0x405, 0x405, 4, 1, nullptr, nullptr},
    {0x406, 0x406, 2, 16, GetProgress, nullptr},
    {2, 2, 2, 2, GetDriveSummary, nullptr},
    {2, 2, 3, 16, GetDriveSummary, nullptr},
    {3, 3, 2, 2, GetUnitSummary, nullptr},
    {3, 3, 3, 16, GetUnitSummary, nullptr},
    {0x200, 0x20F, 2, 4, GetDrive, nullptr},
    {0x200, 0x20F, 3, 40, GetDrive, nullptr},
    {0x200, 0x20F, 4, 20, GetDrive, nullptr},
    {0x200, 0x20F, 11, 1, GetDrive, nullptr},
    {0x200, 0x20F, 14, 8, GetDrive, nullptr},
    {0x300, 0x30F, 5, 2, GetUnit, nullptr},
    {0x300, 0x30F, 6, 0, GetUnit, nullptr},
    {0x300, 0x30F, 7, 1, GetUnit, SetUnit},
};

const ParamTable kTable = {kRows, sizeof kRows / sizeof kRows[0], kR100NoTable,
                           kR100NoParam, kR100BadSize, kR100NoParam};

}  // namespace

const ParamTable& R100Params() { return kTable; }
