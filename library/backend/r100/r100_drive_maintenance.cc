#include "library/backend/r100/r100_drive_maintenance.h"

#include "library/backend/r100/r100_command.h"
#include "library/backend/r100/r100_drives.h"
#include "library/backend/r100/r100_id_words.h"
#include "library/backend/r100/r100_units.h"
#include "library/messages/last_error.h"
#include "library/os/id_codec.h"

namespace {

using r100::IdBytes;

int Fail(uint32_t code) { return record_library_error(code); }

bool Steady(uint8_t status) { return status == 0xFF || status == 0xFB || status == 0xF7; }

int SendRemove(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi) {
  return r100_send_remove_drive(be, lo, hi, 0, IdBytes(lo, hi).port(), 0);
}

}  // namespace

int r100_remove_drive(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi) {
  const int present = r100_is_drive_present(be, lo, hi, IdBytes(lo, hi).port());
  if (present < 0) return -1;
  if (present == 0) return Fail(0x2E);
  KQ_ObjectId node = KQ_ObjectId::Empty();
  if (r100_get_drive_unit_id(be, lo, hi, &node) != 0) return -1;
  if (node.bytes[4] == 0xFF) return SendRemove(be, lo, hi);
  uint32_t type = 0;
  if (r100_get_unit_type(be, node.lo(), node.hi(), &type) != 0) return -1;
  if (node.bytes[3] == 1) {
    if (type != 12 && type != 13 && type != 14) return Fail(0x2F);
    r100_send_delete_unit(be, node.lo(), node.hi(), 0);
    return SendRemove(be, lo, hi);
  }
  if (type != 12 && type != 14) return Fail(0x2F);
  // The parent: the same ID one level up.
  KQ_ObjectId parent = node;
  parent.bytes[3 + parent.bytes[3]] = 0xFF;
  parent.bytes[3] = static_cast<uint8_t>(parent.bytes[3] - 1);
  uint32_t parent_type = 0;
  if (r100_get_unit_type(be, parent.lo(), parent.hi(), &parent_type) != 0) return -1;
  if (parent_type != 1 && parent_type != 2 && parent_type != 5) return Fail(0x30);
  uint8_t parent_status = 0;
  if (r100_get_unit_status(be, parent.lo(), parent.hi(), &parent_status) != 0) return -1;
  if (!Steady(parent_status)) {
    uint8_t own = 0;
    if (r100_get_unit_status(be, node.lo(), node.hi(), &own) != 0) return -1;
    if (own == 0xFF) return Fail(0x30);
  }
  return SendRemove(be, lo, hi);
}

int r100_add_drive(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, KQ_ObjectId* out) {
  uint8_t status = 0;
  if (r100_get_drive_status(be, lo, hi, &status) != 0 || status != 0) return Fail(0x17);
  if (r100_scan_port(be, lo, hi) != 0) return -1;
  const IdBytes id(lo, hi);
  return make_drive_id(id.controller(), id.port(), out);
}
