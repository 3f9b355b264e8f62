/*
 * Finds the row covering a request's table and parameter, checks the size, then calls the row's
 * handler or uses the controller's params map. The error returned tells how far the search got.
 */
#include "sim/param_row.h"

uint16_t RouteParam(const ParamTable& table, EmuController& c, bool write,
                    ParamRequest r, Bytes* value) {
  unsigned t = r.table & 0x7FFF;
  bool table_known = false;
  const ParamRow* row = nullptr;
  for (size_t i = 0; i < table.count && row == nullptr; ++i) {
    const ParamRow& candidate = table.rows[i];
    if (t < (candidate.first & 0x7FFF) || t > (candidate.last & 0x7FFF)) continue;
    table_known = true;
    if (candidate.param == r.param) row = &candidate;
  }
  if (!table_known) return table.no_table;
  if (row == nullptr) return table.no_param;
  if (row->size != 0 && r.size != row->size) return table.size_mismatch;
  // Table 0x203 in a row of 0x200 to 0x20F gives index 3.
  r.index = static_cast<int>(t - (row->first & 0x7FFF));
  // Handlers see the table as the row names it (bit 15 kept).
  r.table = row->first + static_cast<unsigned>(r.index);
  if (row->get == nullptr && row->set == nullptr) {
    // Built from the row's table number, so requests with and without bit 15 share one stored
    // value.
    std::string key = ParamKey(row->first + static_cast<unsigned>(r.index), r.param);
    if (write) {
      c.params[key] = *value;
      return 0;
    }
    auto it = c.params.find(key);
    *value = it == c.params.end() ? Bytes() : it->second;
    // A parameter with nothing stored reads as zeros.
    value->resize(r.size, 0);
    return 0;
  }
  if (write) {
    if (row->set == nullptr) return table.read_only;
    value->resize(r.size, 0);
    return row->set(c, r, value);
  }
  if (row->get == nullptr) return table.no_param;
  value->clear();
  uint16_t code = row->get(c, r, value);
  value->resize(r.size, 0);
  return code;
}
