#include "library/backend/enclosure/enclosure_identity.h"

#include <cstring>

#include "library/os/object_id.h"
#include "library/backend/enclosure/enclosure_transport.h"
#include "library/backend/enclosure/ses_pages.h"
#include "library/messages/last_error.h"

namespace {

bool IsSes(uint32_t hi) { return ((hi >> 24) & 0xFF) == kProtocolSes; }

enum class Field { kVendor, kProduct, kRevision };

struct FieldPlace {
  uint32_t inquiry_at;
  uint32_t size;
};

FieldPlace PlaceOf(Field f) {
  switch (f) {
    case Field::kVendor: return {8, 8};
    case Field::kProduct: return {16, 16};
    case Field::kRevision: return {32, 4};
  }
  return {8, 8};
}

int IdentityText(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, Field f, char* out) {
  const FieldPlace place = PlaceOf(f);
  if (IsSes(hi)) {
    const KQ_EnclosureRecord* record = enclosure_record_of(be, lo, hi);
    if (record == nullptr) return -1;
    const uint8_t entry = static_cast<uint8_t>(hi >> 8);
    const KQ_ElementEntry& e = record->entries[entry < record->entry_count ? entry : 0];
    const char* from = f == Field::kVendor ? e.vendor : f == Field::kProduct ? e.product
                                                                            : e.revision;
    std::memcpy(out, from, place.size);
    out[place.size] = '\0';
    return 0;
  }
  // SAF-TE keeps no record: the texts come from its INQUIRY data.
  KQ_ObjectId target = KQ_ObjectId::FromWords(lo, hi);
  target.bytes[0] = kKindUnit;
  uint8_t inquiry[kEnclosureBuffer];
  if (enclosure_inquiry(target.lo(), target.hi(), inquiry, sizeof inquiry, 0) != 0) return -1;
  std::memcpy(out, inquiry + place.inquiry_at, place.size);
  out[place.size] = '\0';
  return 0;
}

int Evpd(uint32_t lo, uint32_t hi, uint8_t page, uint16_t allocation, uint8_t* buffer) {
  std::memset(buffer, 0, 512);
  uint8_t cdb[16] = {0x12, 0x01, page, static_cast<uint8_t>(allocation >> 8),
                     static_cast<uint8_t>(allocation)};
  KQ_ObjectId target = KQ_ObjectId::FromWords(lo, hi);
  target.bytes[0] = kKindUnit;
  return enclosure_scsi_command(target.lo(), target.hi(), cdb, buffer, 512,
                                target.bytes[5] == 0xFF ? 0 : target.bytes[5]);
}

// Bytes of a page that arrived and that its length covers.
uint32_t Span(const uint8_t* page) {
  const uint32_t length = (static_cast<uint32_t>(page[2]) << 8 | page[3]) + 4;
  return length < kEnclosureBuffer ? length : kEnclosureBuffer;
}

}  // namespace

int r300_get_enclosure_logical_id(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                  uint8_t* out) {
  if (!IsSes(hi)) return record_library_error(0x02);
  const KQ_EnclosureRecord* record = enclosure_record_of(be, lo, hi);
  if (record == nullptr) return -1;
  const uint8_t entry = static_cast<uint8_t>(hi >> 8);
  std::memcpy(out, record->entries[entry < record->entry_count ? entry : 0].logical_id, 8);
  return 0;
}

int r300_get_enclosure_vendor(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, char* out) {
  return IdentityText(be, lo, hi, Field::kVendor, out);
}

int r300_get_enclosure_product_id(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                  char* out) {
  return IdentityText(be, lo, hi, Field::kProduct, out);
}

int r300_get_enclosure_product_revision(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                        char* out) {
  return IdentityText(be, lo, hi, Field::kRevision, out);
}

int r300_get_enclosure_serial_number(KQ_R300BackendState*, uint32_t lo, uint32_t hi,
                                     uint8_t* out, uint32_t* length) {
  if (!IsSes(hi)) return record_library_error(0x02);
  uint8_t buffer[512];
  if (Evpd(lo, hi, 0x00, 255, buffer) != 0) return -1;
  if (Evpd(lo, hi, 0x80, 512, buffer) != 0) return -1;
  const uint32_t n = buffer[3] < 128 ? buffer[3] : 128;
  std::memcpy(out, buffer + 4, n);
  if (length != nullptr) *length = n;
  return 0;
}

int r300_get_enclosure_help_text(KQ_R300BackendState*, uint32_t lo, uint32_t hi, char* out,
                                 uint32_t* size) {
  if (!IsSes(hi)) return record_library_error(0x02);
  uint8_t page[kEnclosureBuffer];
  if (ses_receive_diagnostic(lo, hi, 0x00, page, kEnclosureBuffer) != 0) return -1;
  bool listed = false;
  for (uint32_t at = 4; at < Span(page); ++at) listed = listed || page[at] == 0x03;
  if (!listed) return record_library_error(0x02);
  if (ses_receive_diagnostic(lo, hi, 0x03, page, kEnclosureBuffer) != 0) return -1;
  // A page that claims more than arrived gives what arrived.
  const uint32_t length = Span(page) - 4;
  if (size == nullptr) return record_library_error(0x7A);
  if (*size < length || (length > 0 && out == nullptr)) {
    *size = length;
    return record_library_error(0x74);
  }
  if (length > 0) std::memcpy(out, page + 4, length);
  *size = length;
  return 0;
}
