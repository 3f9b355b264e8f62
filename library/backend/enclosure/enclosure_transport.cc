#include "library/backend/enclosure/enclosure_transport.h"

#include <cstring>

#include "library/backend/enclosure/enclosure_ids.h"
#include "library/backend/enclosure/ses_pages.h"
#include "library/backend/r300/param_access.h"
#include "library/backend/r300/r300_backend_state.h"
#include "library/messages/last_error.h"
#include "library/os/byte_order.h"
#include "library/os/driver_transport.h"
#include "library/os/expected_size_table.h"
#include "library/os/library_context.h"
#include "library/os/read_cache.h"

namespace {


constexpr size_t kTargetAt = 1;
constexpr size_t kLunWordAt = 2;
constexpr size_t kCdbLengthAt = 5;
constexpr size_t kPlainLunAt = 6;
constexpr size_t kCdbAt = 8;
constexpr uint32_t kCdbSize = 16;
constexpr uint32_t kSenseMax = 128;
constexpr uint8_t kEnclosureDeviceType = 0x0D;
constexpr int kMaxLuns = 8;

uint32_t ControllerLo(uint32_t lo) { return (lo & ~0xFFu) | kKindController; }

int GetTable8(uint32_t lo, uint32_t hi, void* buf, uint32_t size, uint32_t param) {
  return get_param(&KQ_R300Backend, ControllerLo(lo), hi, buf, size, kTableEnclosures, param,
                   expected_size(KQ_SizeTableUser::kR300, kTableEnclosures, param));
}

int SetTable8(uint32_t lo, uint32_t hi, const void* buf, uint32_t size, uint32_t param) {
  return set_param(&KQ_R300Backend, ControllerLo(lo), hi, buf, size, kTableEnclosures, param,
                   expected_size(KQ_SizeTableUser::kR300, kTableEnclosures, param));
}

// Target byte and LUN word of the packet for the ID's target.
void Address(const KQ_ObjectId& id, uint8_t lun, uint8_t* target, uint16_t* lun_word,
             uint16_t* plain_lun) {
  const uint8_t byte4 = id.bytes[4];
  *plain_lun = 0;
  if (byte4 < kEnclosureTargetBias) {
    *target = byte4;
    *lun_word = lun;
    *plain_lun = lun;
  } else if (id.bytes[7] == kProtocolSes) {
    *target = byte4;
    *lun_word = static_cast<uint16_t>((lun & 0x0F) << 12);
  } else {
    // A SAF-TE enclosure's position travels in the LUN bits.
    *target = kEnclosureTargetBias;
    *lun_word = static_cast<uint16_t>(((byte4 - kEnclosureTargetBias) & 0x0F) << 12);
  }
}

struct Packet {
  KQ_IoctlHeader header = {};
  KQ_FirmwareCommand block = {};
};

void Fill(Packet* p, uint8_t target, uint16_t lun_word, uint16_t plain_lun) {
  p->header.control_code = kCtlPassThrough;
  uint8_t* packet = p->block.packet();
  packet[0] = kEnclosurePassThrough;
  packet[kTargetAt] = target;
  store_le16(packet + kLunWordAt, lun_word);
  packet[kCdbLengthAt] = kCdbSize;
  store_le16(packet + kPlainLunAt, plain_lun);
}

// Reads that leave the enclosure as it was; their answers are kept for
// the command line like parameter reads.
bool IsRead(uint8_t op) { return op == 0x12 || op == 0x1C || op == 0x3C; }

KQ_ReadCache::Key CacheKey(const uint8_t* packet, uint32_t length) {
  const uint8_t* cdb = packet + kCdbAt;
  return KQ_ReadCache::Key{0x80000000u | static_cast<uint32_t>(packet[kTargetAt]) << 16 |
                               static_cast<uint32_t>(packet[kLunWordAt + 1]) << 8 |
                               packet[kLunWordAt],
                           static_cast<uint32_t>(cdb[0]) << 24 | cdb[1] << 16 | cdb[2] << 8 |
                               cdb[3],
                           length, cdb[4]};
}

int Send(uint32_t lo, uint32_t hi, Packet* p, void* data, uint32_t length) {
  const uint8_t* packet = p->block.packet();
  const bool read = IsRead(packet[kCdbAt]) && data != nullptr && length > 0;
  const KQ_ReadCache::Key key = CacheKey(packet, length);
  if (read && read_cache().Find(id_controller(lo), key, data, length)) return 0;
  KQ_LibraryContext* context = library_context();
  KQ_ObjectId controller = KQ_ObjectId::FromWords(lo, hi);
  controller.bytes[0] = kKindController;
  int fd = -1;
  if (open_controller(context, controller.lo(), controller.hi(), &fd) != 0) return -1;
  const int result = send_r3xx_command(context, fd, &p->header, &p->block,
                                       length > 0 ? data : nullptr, length);
  close_controller(context, fd);
  if (result == 0 && read) read_cache().Store(id_controller(lo), key, data);
  return result == 0 ? 0 : -1;
}

}  // namespace

int enclosure_scsi_command(uint32_t lo, uint32_t hi, uint8_t* cdb, void* data,
                           uint32_t length, uint8_t lun) {
  const KQ_ObjectId id = KQ_ObjectId::FromWords(lo, hi);
  uint8_t target = 0;
  uint16_t lun_word = 0, plain_lun = 0;
  Address(id, lun, &target, &lun_word, &plain_lun);
  Packet p;
  Fill(&p, target, lun_word, plain_lun);
  // The old LUN field of CDB byte 1 carries the LUN bits as well.
  cdb[1] = static_cast<uint8_t>(cdb[1] | (((lun_word >> 12) & 0x07) << 5));
  uint8_t* packet = p.block.packet();
  std::memcpy(packet + kCdbAt, cdb, kCdbSize);
  const int result = Send(lo, hi, &p, data, length);
  std::memcpy(cdb, packet + kCdbAt, kCdbSize);
  return result;
}

int enclosure_scsi_command_sense(uint32_t lo, uint32_t hi, const uint8_t* cdb,
                                 uint32_t cdb_length, uint8_t* status,
                                 uint8_t* sense, uint32_t sense_size,
                                 void* data, uint32_t length, uint8_t lun) {
  if (cdb == nullptr || cdb_length < 1 || cdb_length > kCdbSize ||
      (length > 0 && data == nullptr)) {
    return record_library_error(0x7A);
  }
  const KQ_ObjectId id = KQ_ObjectId::FromWords(lo, hi);
  uint8_t target = 0;
  uint16_t lun_word = 0, plain_lun = 0;
  Address(id, lun, &target, &lun_word, &plain_lun);
  if (id.bytes[4] >= kEnclosureTargetBias && id.bytes[7] == kProtocolSes) {
    lun_word = 0;
  }
  Packet p;
  Fill(&p, target, lun_word, plain_lun);
  uint8_t* packet = p.block.packet();
  std::memcpy(packet + kCdbAt, cdb, cdb_length);
  const int result = Send(lo, hi, &p, data, length);
  const uint8_t scsi_status = packet[KQ_FirmwareCommand::kPacketStatus];
  if (status != nullptr) *status = scsi_status;
  if (scsi_status != 0 && sense != nullptr) {
    std::memcpy(sense, p.block.bytes, sense_size < kSenseMax ? sense_size : kSenseMax);
  }
  return result;
}

int enclosure_inquiry(uint32_t lo, uint32_t hi, uint8_t* buffer, uint32_t length,
                      uint8_t lun) {
  std::memset(buffer, 0, length);
  uint8_t cdb[kCdbSize] = {0x12, 0, 0, 0, 0xFF};
  return enclosure_scsi_command(lo, hi, cdb, buffer, length, lun);
}

int probe_enclosure_target(uint32_t controller_lo, uint32_t controller_hi, uint8_t position,
                           uint8_t protocol, uint8_t kind, int* luns) {
  *luns = 0;
  KQ_ObjectId target = KQ_ObjectId::FromWords(controller_lo, controller_hi);
  target.bytes[0] = kKindUnit;
  target.bytes[4] = static_cast<uint8_t>(kEnclosureTargetBias + position);
  target.bytes[6] = kind;
  target.bytes[7] = protocol;
  uint8_t inquiry[kEnclosureBuffer];
  if (protocol == kProtocolSafte) {
    if (enclosure_inquiry(target.lo(), target.hi(), inquiry, sizeof inquiry, 0) != 0) return 0;
    return std::memcmp(inquiry + 8, "OXIN    ", 8) == 0 ||
           std::memcmp(inquiry + 44, "SAF-TE", 6) == 0;
  }
  if (protocol != kProtocolSes) return 0;
  if (kind == kTargetSesLuns) {
    int answered = 0;
    while (answered < kMaxLuns &&
           enclosure_inquiry(target.lo(), target.hi(), inquiry, sizeof inquiry,
                             static_cast<uint8_t>(answered)) == 0 &&
           (inquiry[0] & 0x1F) == kEnclosureDeviceType) {
      ++answered;
    }
    *luns = answered;
    return answered >= 1;
  }
  if (kind == kTargetSesOneLun) {
    return enclosure_inquiry(target.lo(), target.hi(), inquiry, sizeof inquiry, 0) == 0 &&
           (inquiry[0] & 0x1F) == kEnclosureDeviceType;
  }
  return 0;
}

int enclosure_target_kinds(uint32_t lo, uint32_t hi, uint8_t* kinds) {
  return GetTable8(lo, hi, kinds, 32, 4);
}

int r300_get_enclosure_list(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                            KQ_ShortIdList* out) {
  KQ_ShortIdList list;
  reset_id_list(&list);
  uint8_t protocol = 0;
  if (GetTable8(lo, hi, &protocol, 1, 2) != 0) return -1;
  uint8_t kinds[32] = {};
  if (enclosure_target_kinds(lo, hi, kinds) != 0) std::memset(kinds, 0, sizeof kinds);
  for (uint8_t position = 0; position < 16; ++position) {
    int luns = 0;
    if (!probe_enclosure_target(lo, hi, position, protocol, kinds[position], &luns)) continue;
    KQ_ObjectId id = KQ_ObjectId::Empty();
    if (make_enclosure_id(id_controller(lo), position, &id) != 0) continue;
    id.bytes[7] = protocol;
    id.bytes[6] = kinds[position];
    if (protocol == kProtocolSes) fill_enclosure_record(be, &id, luns);
    append_id(&list, id);
  }
  *out = list;
  return 0;
}

int r300_get_enclosure_count(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                             int32_t* out) {
  KQ_ShortIdList list;
  if (r300_get_enclosure_list(be, lo, hi, &list) != 0) return -1;
  *out = list.count;
  return 0;
}

int r300_get_enclosure_protocol(KQ_R300BackendState*, uint32_t lo, uint32_t hi,
                                uint8_t* out) {
  uint8_t protocol = 0;
  if (GetTable8(lo, hi, &protocol, 1, 2) != 0) return -1;
  *out = protocol;
  return 0;
}

int r300_set_enclosure_protocol(KQ_R300BackendState*, uint32_t lo, uint32_t hi,
                                const uint8_t* value) {
  return SetTable8(lo, hi, value, 1, 2);
}

int r300_get_enclosure_config_block(KQ_R300BackendState*, uint32_t lo, uint32_t hi,
                                    uint8_t* block) {
  return GetTable8(lo, hi, block, 1024, 3);
}

int r300_set_enclosure_config_block(KQ_R300BackendState*, uint32_t lo, uint32_t hi,
                                    const uint8_t* block) {
  return SetTable8(lo, hi, block, 1024, 3);
}
