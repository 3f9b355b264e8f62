// The SCSI pass-through (opcode 0x10) of the R300-family firmware towards
// the enclosures behind the controller: TEST UNIT READY, REQUEST SENSE,
// INQUIRY, SES RECEIVE/SEND DIAGNOSTIC and SAF-TE READ/WRITE BUFFER. The target comes from the
// packet (target byte and LUN word), never from the CDB.
#include <algorithm>
#include <cstring>
#include <string>

#include "sim/emu_bytes.h"
#include "sim/emu_safte_buffers.h"
#include "sim/emu_ses_pages.h"
#include "sim/r3xx_opcodes.h"

namespace {

// This code goes out as a firmware error through call.Fail, while the four below it end up in the
// SCSI status and sense bytes that Check builds.
constexpr uint16_t kNoTarget = 0x10A;
constexpr uint8_t kCheckCondition = 0x02;
constexpr uint8_t kIllegalRequest = 0x05;
constexpr uint8_t kInvalidOpcode = 0x20;
constexpr uint8_t kInvalidField = 0x24;
constexpr size_t kCdbAt = 8;

// Fails the command the SCSI way, with 18 bytes of fixed-format sense. Byte 7 counts the bytes
// that follow it, 18 - 8 = 10, and byte 12 tells the caller what was refused. Assigning a fresh
// FirmwareError first drops whatever the call carried before. The result is always false, so a
// handler can return Check(...) directly.
bool Check(FirmwareCall& call, uint8_t asc) {
  call.error = FirmwareError();
  call.error.scsi_status = kCheckCondition;
  call.error.sense.assign(18, 0);
  call.error.sense[0] = 0x70;
  call.error.sense[2] = kIllegalRequest;
  call.error.sense[7] = 10;
  call.error.sense[12] = asc;
  return false;
}

// The enclosure the packet addresses, with its LUN.
EmuEnclosure* Target(FirmwareCall& call, int* lun) {
  const uint8_t target = call.packet[1];
  const uint16_t lun_word = emu_bytes::Get16(call.packet, 2);
  // Enclosures start at target 64; the subtraction below relies on smaller numbers being gone by
  // then.
  if (target < 64) return nullptr;
  EmuController& c = *call.controller;
  const bool safte = c.enclosure_protocol == 0;
  if (safte && target != 64) return nullptr;
  // The top four bits of the LUN word mean different things in the two modes. With SAF-TE they
  // select the enclosure behind target 64, so word 0x3000 gives position 3, LUN 0. With SES the
  // target selects it and the bits are the LUN, so target 66 with word 0x1000 gives position 2,
  // LUN 1.
  const int position = safte ? lun_word >> 12 : target - 64;
  *lun = safte ? 0 : lun_word >> 12;
  for (EmuEnclosure& e : c.enclosures) {
    if (e.position == position && (e.protocol == "safte") == safte) {
      // The first enclosure with the right position and protocol decides, even when the LUN is out
      // of its range. An SES enclosure with luns 0 still answers LUN 0 because of the max.
      return *lun < (safte ? 1 : std::max(e.luns, 1)) ? &e : nullptr;
    }
  }
  return nullptr;
}

// Copies an answer into the data area, at most `allocation` bytes.
void Answer(FirmwareCall& call, const Bytes& answer, size_t allocation) {
  Bytes& data = *call.data;
  // The whole area is cleared first, so bytes behind a short answer read as zero and not as what
  // the caller sent. The area keeps its size: 36 bytes of answer with an allocation of 5 leave 5
  // bytes and zeros.
  std::fill(data.begin(), data.end(), 0);
  const size_t n = std::min({answer.size(), allocation, data.size()});
  std::copy(answer.begin(), answer.begin() + static_cast<long>(n), data.begin());
}

// Writes exactly n characters, cutting longer text and padding shorter text with spaces. The
// caller must have sized b to at least at + n bytes.
void PutText(Bytes* b, size_t at, const std::string& text, size_t n) {
  for (size_t i = 0; i < n; ++i) (*b)[at + i] = static_cast<uint8_t>(i < text.size() ? text[i] : ' ');
}

// Nothing is pending after a command that went well: no sense key.
bool RequestSense(FirmwareCall& call, const uint8_t* cdb) {
  Bytes sense(18, 0);
  sense[0] = 0x70;
  sense[7] = 10;
  Answer(call, sense, cdb[4]);
  return true;
}

// Bit 0 of CDB byte 1 chooses between the vital product data pages and the standard data. The
// allocation length limits what Answer copies but not the length fields inside the answer, so a
// caller can read a short piece first and learn the full size from it.
bool Inquiry(FirmwareCall& call, const EmuEnclosure& e, const uint8_t* cdb) {
  const bool safte = e.protocol == "safte";
  const uint8_t type = safte ? 0x03 : 0x0D;
  const size_t allocation = static_cast<size_t>(cdb[3]) << 8 | cdb[4];
  Bytes b;
  if (cdb[1] & 0x01) {
    if (cdb[2] == 0x00) {
      // Page 0 lists the pages supported here: two entries, 0x00 and 0x80. A page added below
      // belongs in this list too.
      b = {type, 0x00, 0x00, 0x02, 0x00, 0x80};
    } else if (cdb[2] == 0x80) {
      // The page length set here is a single byte, so a longer serial is cut to 255 characters.
      const size_t n = std::min<size_t>(e.serial.size(), 255);
      b = {type, 0x80, 0x00, static_cast<uint8_t>(n)};
      b.insert(b.end(), e.serial.begin(), e.serial.begin() + static_cast<long>(n));
    } else {
      return Check(call, kInvalidField);
    }
  } else {
    if (cdb[2] != 0) return Check(call, kInvalidField);
    // SAF-TE needs 50 bytes because its marker occupies bytes 44 to 49. Byte 4 then holds the
    // count of bytes after itself: 45 here, or 31 for the 36-byte SES answer.
    b.assign(safte ? 50 : 36, 0);
    b[0] = type;
    b[2] = 0x05;
    b[3] = 0x02;
    b[4] = static_cast<uint8_t>(b.size() - 5);
    PutText(&b, 8, e.vendor, 8);
    PutText(&b, 16, e.product, 16);
    PutText(&b, 32, e.revision, 4);
    if (safte) PutText(&b, 44, "SAF-TE", 6);
  }
  Answer(call, b, allocation);
  return true;
}

// Opcode 0x1C reads the page named in CDB byte 2 and needs bit 0 of byte 1 set; the other opcode
// routed here, 0x1D, applies the page in the data area and needs bit 4. In both cases a missing
// bit is refused before the page code runs, with the same invalid-field sense as a page that
// cannot be handled.
bool Diagnostic(FirmwareCall& call, EmuEnclosure& e, int lun, const uint8_t* cdb) {
  const size_t length = static_cast<size_t>(cdb[3]) << 8 | cdb[4];
  if (cdb[0] == 0x1C) {
    Bytes page;
    if ((cdb[1] & 0x01) == 0 || !SesPage(e, lun, cdb[2], &page)) return Check(call, kInvalidField);
    Answer(call, page, length);
    return true;
  }
  const size_t n = std::min(length, call.data->size());
  if ((cdb[1] & 0x10) == 0 || !ApplySesControl(&e, lun, call.data->data(), n)) {
    return Check(call, kInvalidField);
  }
  return true;
}

bool Buffer(FirmwareCall& call, EmuEnclosure& e, const uint8_t* cdb) {
  // The length takes three bytes here, not two as in Diagnostic: 00 01 00 means 256.
  const size_t length = static_cast<size_t>(cdb[6]) << 16 | static_cast<size_t>(cdb[7]) << 8 | cdb[8];
  if ((cdb[1] & 0x1F) != 0x01) return Check(call, kInvalidField);
  if (cdb[0] == 0x3C) {
    Bytes buffer;
    if (!SafteBuffer(e, cdb[2], &buffer)) return Check(call, kInvalidField);
    Answer(call, buffer, length);
    return true;
  }
  // The CDB may announce more than the data area holds, so the smaller of the two is what the
  // write sees.
  const size_t n = std::min(length, call.data->size());
  if (!ApplySafteWrite(&e, call.data->data(), n)) return Check(call, kInvalidField);
  return true;
}

}  // namespace

namespace r3xx {

// Finds the enclosure first, so even TEST UNIT READY fails with 0x10A when nothing answers at the
// address. Past that point refusals are check conditions. The diagnostic opcodes belong to SES and
// the buffer opcodes to the other protocol; each gets an invalid-opcode sense on the wrong kind.
bool EnclosurePassThrough(FirmwareCall& call) {
  int lun = 0;
  EmuEnclosure* e = Target(call, &lun);
  if (e == nullptr) return call.Fail(kNoTarget, "no enclosure at the target");
  const uint8_t* cdb = call.packet + kCdbAt;
  const bool ses = e->protocol == "ses";
  switch (cdb[0]) {
    case 0x00: return true;  // TEST UNIT READY: an enclosure is always ready
    case 0x03: return RequestSense(call, cdb);
    case 0x12: return Inquiry(call, *e, cdb);
    case 0x1C:
    case 0x1D: return ses ? Diagnostic(call, *e, lun, cdb) : Check(call, kInvalidOpcode);
    case 0x3B:
    case 0x3C: return ses ? Check(call, kInvalidOpcode) : Buffer(call, *e, cdb);
    default: return Check(call, kInvalidOpcode);
  }
}

}  // namespace r3xx
