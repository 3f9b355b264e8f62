// Routing of GET_PARAM and SET_PARAM by table and parameter.
#ifndef KQ_SIM_PARAM_ROW_H_
#define KQ_SIM_PARAM_ROW_H_

#include <cstddef>
#include <cstdint>

#include "sim/emu_bytes.h"
#include "sim/emu_controller.h"

/// One parameter request after decoding.
struct ParamRequest {
  unsigned table = 0;   ///< table ID; for handlers as their row names it
  unsigned param = 0;
  size_t size = 0;      ///< value size the request carries
  int index = 0;        ///< table - row.first: the port, unit, slot or phy
  int packet_unit = 0;  ///< R100: packet byte 3 (the unit of table 0x406)
};

/// Reads (value out) or writes (value in) one parameter.
/// Returns 0 or a firmware error code.
using ParamHandler = uint16_t (*)(EmuController& c, const ParamRequest& r, Bytes* value);

/// One row: tables first..last (bit 15 ignored), one parameter, its size
/// (0: any size), and handlers. Both handlers null: a plain-data parameter
/// kept in EmuController::params. Only get set: read-only.
struct ParamRow {
  unsigned first;
  unsigned last;
  unsigned param;
  size_t size;
  ParamHandler get;
  ParamHandler set;
};

/// A family's parameter tables.
struct ParamTable {
  const ParamRow* rows;
  size_t count;
  uint16_t no_table;      ///< error code: table does not exist
  uint16_t no_param;      ///< error code: parameter does not exist
  uint16_t size_mismatch; ///< error code: size differs from the row's
  uint16_t read_only;     ///< error code: a write to a read-only parameter
};

/// Runs one request through the table: 0 or a firmware error code.
/// A read gives exactly r.size bytes; a fixed-size row wants that size.
uint16_t RouteParam(const ParamTable& table, EmuController& c, bool write,
                    ParamRequest r, Bytes* value);

/// The R300-family parameter tables (sim/r3xx_param_table.cc).
const ParamTable& R3xxParams();
/// The R100-family parameter tables (sim/r100_param_table.cc).
const ParamTable& R100Params();

#endif  // KQ_SIM_PARAM_ROW_H_
