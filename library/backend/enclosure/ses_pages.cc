#include "library/backend/enclosure/ses_pages.h"

#include <cstring>

#include "library/backend/enclosure/enclosure_transport.h"
#include "library/backend/r300/r300_backend_state.h"
#include "library/messages/last_error.h"

namespace {

constexpr uint8_t kReceiveDiagnostic = 0x1C;
constexpr uint8_t kSendDiagnostic = 0x1D;
constexpr uint32_t kDescriptorAt = 8;
constexpr uint32_t kElementsAt = 8;

uint8_t EntryOf(const KQ_ObjectId& id) { return id.bytes[5] == 0xFF ? 0 : id.bytes[5]; }

uint32_t NumberOf(const KQ_ObjectId& id) {
  return id.bytes[5] != 0 && id.bytes[5] != 0xFF ? id.bytes[3] : id.bytes[2];
}

// The bytes of a page that can be trusted: its own length, at most what
// arrived.
uint32_t PageSpan(const uint8_t* page, uint32_t received) {
  if (received < 4) return received;
  const uint32_t length = (static_cast<uint32_t>(page[2]) << 8 | page[3]) + 4;
  return length < received ? length : received;
}

void SendCdb(uint8_t* cdb, uint8_t op, uint8_t byte1, uint8_t page, uint16_t length) {
  std::memset(cdb, 0, 16);
  cdb[0] = op;
  cdb[1] = byte1;
  cdb[2] = page;
  cdb[3] = static_cast<uint8_t>(length >> 8);
  cdb[4] = static_cast<uint8_t>(length);
}

KQ_ObjectId TargetOf(uint32_t lo, uint32_t hi) {
  KQ_ObjectId target = KQ_ObjectId::FromWords(lo, hi);
  target.bytes[0] = kKindUnit;
  return target;
}

uint32_t GlobalNumber(const KQ_ObjectId& id) {
  return (id.bytes[1] & 0x0F) * 16u + static_cast<uint8_t>(id.bytes[4] - kEnclosureTargetBias);
}

}  // namespace

KQ_ElementKind element_kind_of_type(uint8_t type) {
  switch (type) {
    case 0x01:
    case 0x17: return kElementDevice;
    case 0x03: return kElementCooling;
    case 0x04: return kElementTemperature;
    case 0x02: return kElementPowerSupply;
    case 0x05: return kElementDoorLock;
    case 0x06: return kElementAlarm;
    case 0x0E: return kElementEnclosure;
    case 0x12: return kElementVoltage;
    case 0x18: return kElementType18;
    default: return kElementOther;
  }
}

int ses_receive_diagnostic(uint32_t lo, uint32_t hi, uint8_t page, uint8_t* buffer,
                           uint16_t allocation) {
  std::memset(buffer, 0, kEnclosureBuffer);
  uint8_t cdb[16];
  SendCdb(cdb, kReceiveDiagnostic, 0x01, page, allocation);
  const KQ_ObjectId target = TargetOf(lo, hi);
  const uint32_t length = allocation < kEnclosureBuffer ? allocation : kEnclosureBuffer;
  if (enclosure_scsi_command(target.lo(), target.hi(), cdb, buffer, length,
                             EntryOf(target)) != 0) {
    return -1;
  }
  if (buffer[0] != page) return record_library_error(0x7E);
  return 0;
}

int ses_send_diagnostic(uint32_t lo, uint32_t hi, const uint8_t* page, uint16_t length) {
  uint8_t cdb[16];
  SendCdb(cdb, kSendDiagnostic, 0x10, 0, length);
  const KQ_ObjectId target = TargetOf(lo, hi);
  uint8_t copy[kEnclosureBuffer] = {};
  const uint32_t n = length < kEnclosureBuffer ? length : kEnclosureBuffer;
  std::memcpy(copy, page, n);
  return enclosure_scsi_command(target.lo(), target.hi(), cdb, copy, n, EntryOf(target));
}

int parse_ses_configuration_page(const uint8_t* page, uint32_t received,
                                 KQ_ElementEntry* entry) {
  const uint32_t span = PageSpan(page, received);
  if (span < kDescriptorAt + 4) return record_library_error(0x7E);
  const uint8_t* descriptor = page + kDescriptorAt;
  const uint32_t headers = descriptor[2];
  const uint32_t headers_at = kDescriptorAt + descriptor[3] + 4;
  if (headers_at + 4 * headers > span) return record_library_error(0x7E);

  KQ_ElementEntry parsed = *entry;
  std::memset(parsed.logical_id, 0, sizeof parsed.logical_id);
  std::memset(parsed.vendor, 0, sizeof parsed.vendor);
  std::memset(parsed.product, 0, sizeof parsed.product);
  std::memset(parsed.revision, 0, sizeof parsed.revision);
  std::memset(parsed.counts, 0, sizeof parsed.counts);
  parsed.group_count = 0;
  // Identity fields only as far as the descriptor reaches.
  struct Field {
    uint32_t at;
    void* to;
    uint32_t size;
  } const fields[] = {{4, parsed.logical_id, 8},
                      {12, parsed.vendor, 8},
                      {20, parsed.product, 16},
                      {36, parsed.revision, 4}};
  for (const Field& f : fields) {
    if (f.at + f.size <= descriptor[3] + 4u) std::memcpy(f.to, descriptor + f.at, f.size);
  }
  parsed.headers = static_cast<int32_t>(headers);

  uint32_t index = 0;
  for (uint32_t h = 0; h < headers; ++h) {
    const uint8_t* header = page + headers_at + 4 * h;
    const KQ_ElementKind kind = element_kind_of_type(header[0]);
    if (kind != kElementOther) {
      if (parsed.group_count >= KQ_ElementEntry::kMaxGroups) return record_library_error(0x7E);
      parsed.counts[kind] = static_cast<uint16_t>(parsed.counts[kind] + header[1]);
      parsed.groups[parsed.group_count++] =
          KQ_ElementGroup{kind, header[1], static_cast<uint16_t>(index)};
    }
    index += header[1] + 1u;
  }
  *entry = parsed;
  return 0;
}

int parse_ses_configuration(uint32_t lo, uint32_t hi, KQ_ElementEntry* entry) {
  uint8_t page[kEnclosureBuffer];
  if (ses_receive_diagnostic(lo, hi, 0x01, page, kEnclosureBuffer) != 0) return -1;
  return parse_ses_configuration_page(page, kEnclosureBuffer, entry);
}

int fill_enclosure_record(KQ_R300BackendState* be, KQ_ObjectId* id, int luns) {
  const uint32_t global = GlobalNumber(*id);
  KQ_EnclosureRecord* record = be->enclosureRecord(global);
  if (record == nullptr) return 0;
  std::memset(record, 0, sizeof *record);
  const uint8_t kind = id->bytes[6];
  int entries = 0;
  KQ_ObjectId lun_id = *id;
  if (kind == kTargetSesLuns) {
    entries = luns < 1 ? 0 : (luns > 8 ? 8 : luns);
    for (int lun = 0; lun < entries; ++lun) {
      KQ_ElementEntry& e = record->entries[lun];
      e.target = id->bytes[4];
      e.lun = static_cast<uint8_t>(lun);
      lun_id.bytes[5] = static_cast<uint8_t>(lun);
      parse_ses_configuration(lun_id.lo(), lun_id.hi(), &e);
    }
    if (entries == 0) return 0;
  } else if (kind == kTargetSesOneLun) {
    KQ_ElementEntry& e = record->entries[0];
    e.target = id->bytes[4];
    lun_id.bytes[5] = 0;
    if (parse_ses_configuration(lun_id.lo(), lun_id.hi(), &e) != 0) {
      std::memset(record, 0, sizeof *record);
      return 0;
    }
    entries = 1;
  } else {
    return 0;
  }
  record->global_number = global;
  record->target_kind = kind;
  record->protocol = kProtocolSes;
  record->entry_count = static_cast<uint8_t>(entries);
  record->flags |= 1;
  id->bytes[5] = static_cast<uint8_t>(entries - 1);
  return 1;
}

KQ_EnclosureRecord* enclosure_record_of(KQ_R300BackendState* be, uint32_t lo, uint32_t hi) {
  const KQ_ObjectId id = KQ_ObjectId::FromWords(lo, hi);
  KQ_EnclosureRecord* record =
      id.bytes[4] >= kEnclosureTargetBias ? be->enclosureRecord(GlobalNumber(id)) : nullptr;
  if (record == nullptr || !record->valid()) {
    record_library_error(0x82);
    return nullptr;
  }
  return record;
}

KQ_ElementKind ses_element_kind_of_id(uint8_t id_kind) {
  switch (id_kind) {
    case kKindFan: return kElementCooling;
    case kKindPowerSupply: return kElementPowerSupply;
    case kKindDoorLock: return kElementDoorLock;
    case kKindAlarm: return kElementAlarm;
    case kKindDriveSlot: return kElementDevice;
    case kKindTempSensor: return kElementTemperature;
    case kKindEnclosure: return kElementEnclosure;
    default: return kElementOther;
  }
}

int ses_map_element_id(KQ_LibraryContext*, KQ_ObjectId* element) {
  if (element->bytes[7] != kProtocolSes) return 0;
  KQ_EnclosureRecord* record = enclosure_record_of(&KQ_R300Backend, element->lo(), element->hi());
  if (record == nullptr) return -1;
  if (record->entry_count == 1) return 0;
  const KQ_ElementKind kind = ses_element_kind_of_id(element->bytes[0]);
  if (kind == kElementOther) return record_library_error(0x7F);
  uint32_t number = element->bytes[2];
  for (uint8_t e = 0; e < record->entry_count && e < 8; ++e) {
    const uint32_t count = record->entries[e].counts[kind];
    if (number < count) {
      element->bytes[3] = static_cast<uint8_t>(number);
      element->bytes[5] = e;
      return 0;
    }
    number -= count;
  }
  return record_library_error(0x7F);
}

int ses_element_index(const KQ_ElementEntry& entry, KQ_ElementKind kind, uint32_t number) {
  for (uint8_t g = 0; g < entry.group_count && g < KQ_ElementEntry::kMaxGroups; ++g) {
    const KQ_ElementGroup& group = entry.groups[g];
    if (group.kind != kind) continue;
    if (number < group.count) return group.first + 1 + static_cast<int>(number);
    number -= group.count;
  }
  return -1;
}

int ses_locate_element(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, KQ_ElementKind kind,
                       uint32_t* index) {
  KQ_EnclosureRecord* record = enclosure_record_of(be, lo, hi);
  if (record == nullptr) return -1;
  const KQ_ObjectId id = KQ_ObjectId::FromWords(lo, hi);
  const uint8_t entry = EntryOf(id);
  if (entry >= record->entry_count || entry >= 8) return record_library_error(0x7F);
  // The enclosure element is always the first of its kind.
  const uint32_t number = kind == kElementEnclosure ? 0 : NumberOf(id);
  const int found = ses_element_index(record->entries[entry], kind, number);
  if (found < 0) return record_library_error(0x7F);
  *index = static_cast<uint32_t>(found);
  return 0;
}

int ses_count_elements(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, KQ_ElementKind kind,
                       int32_t* sum) {
  KQ_EnclosureRecord* record = enclosure_record_of(be, lo, hi);
  if (record == nullptr) return -1;
  int32_t total = 0;
  for (uint8_t e = 0; e < record->entry_count && e < 8; ++e) total += record->entries[e].counts[kind];
  *sum = total;
  return 0;
}

uint8_t* ses_page_element(uint8_t* page, uint32_t received, uint32_t index) {
  const uint32_t at = kElementsAt + 4 * index;
  return at + 4 <= PageSpan(page, received) ? page + at : nullptr;
}

int ses_read_element(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, KQ_ElementKind kind,
                     uint8_t* status) {
  uint32_t index = 0;
  if (ses_locate_element(be, lo, hi, kind, &index) != 0) return -1;
  uint8_t page[kEnclosureBuffer];
  if (ses_receive_diagnostic(lo, hi, 0x02, page, kEnclosureBuffer) != 0) return -1;
  const uint8_t* element = ses_page_element(page, kEnclosureBuffer, index);
  if (element == nullptr) return record_library_error(0x7F);
  std::memcpy(status, element, 4);
  return 0;
}
