// The drive pass-through (opcode 0x11) of the R300-family firmware: a drive
// answers IDENTIFY DEVICE and the SMART commands from its model fields, and
// in the SCSI form INQUIRY and TEST UNIT READY.
#include <cstring>
#include <string>

#include "sim/emu_bytes.h"
#include "sim/r3xx_opcodes.h"

namespace {

constexpr uint16_t kNoDrive = 0x10A;
constexpr uint16_t kAborted = 0x1D0;
constexpr uint8_t kReady = 0x50;
constexpr size_t kSector = 512;

// ATA strings hold two characters per word, the first in the high byte.
void PutAtaText(uint8_t* sector, size_t word, size_t words, const std::string& text) {
  for (size_t i = 0; i < words * 2; ++i) {
    char c = i < text.size() ? text[i] : ' ';
    sector[word * 2 + (i ^ 1)] = static_cast<uint8_t>(c);
  }
}

void Identify(const EmuDrive& d, uint8_t* s) {
  PutAtaText(s, 10, 10, d.serial);
  PutAtaText(s, 23, 4, d.firmware);
  PutAtaText(s, 27, 20, d.model);
  emu_bytes::Put16(s, 49 * 2, 0x0300);  // LBA and DMA
  uint64_t blocks = d.capacity;
  emu_bytes::Put32(s, 60 * 2, static_cast<uint32_t>(blocks > 0x0FFFFFFF ? 0x0FFFFFFF : blocks));
  emu_bytes::Put16(s, 75 * 2, d.ncq_supported ? 31 : 0);
  emu_bytes::Put16(s, 76 * 2, d.ncq_supported ? 0x0100 : 0);
  emu_bytes::Put16(s, 82 * 2, 0x0001);  // SMART supported
  emu_bytes::Put16(s, 85 * 2, 0x0001);  // SMART enabled
  emu_bytes::Put64(s, 100 * 2, blocks);
}

// One 12-byte attribute of the SMART data sector.
void PutAttribute(uint8_t* s, int slot, uint8_t id, uint8_t value, uint32_t raw) {
  uint8_t* a = s + 2 + slot * 12;
  a[0] = id;
  a[3] = value;
  a[4] = value;
  emu_bytes::Put32(a, 5, raw);
}

void SmartData(const EmuDrive& d, uint8_t* s) {
  emu_bytes::Put16(s, 0, 0x0010);  // revision
  PutAttribute(s, 0, 5, 100, static_cast<uint32_t>(d.reallocated_sectors));
  PutAttribute(s, 1, 9, 100, static_cast<uint32_t>(d.power_on_hours));
  PutAttribute(s, 2, 194, static_cast<uint8_t>(100 - (d.temperature & 0x3F)),
               static_cast<uint32_t>(d.temperature));
  uint8_t sum = 0;
  for (size_t i = 0; i + 1 < kSector; ++i) sum = static_cast<uint8_t>(sum + s[i]);
  s[kSector - 1] = static_cast<uint8_t>(0x100 - sum);
}

// The SCSI form carries 67 or more in packet byte 1 and the CDB at byte 12.
constexpr uint8_t kScsiForm = 67;
constexpr size_t kCdbAt = 12;

bool CheckCondition(FirmwareCall& call, uint8_t asc) {
  call.error = FirmwareError();
  call.error.scsi_status = 0x02;
  call.error.sense.assign(18, 0);
  call.error.sense[0] = 0x70;
  call.error.sense[2] = 0x05;  // illegal request
  call.error.sense[7] = 10;
  call.error.sense[12] = asc;
  return false;
}

void PutScsiText(uint8_t* at, size_t room, const std::string& text) {
  for (size_t i = 0; i < room; ++i) at[i] = static_cast<uint8_t>(i < text.size() ? text[i] : ' ');
}

bool DriveScsi(FirmwareCall& call, const EmuDrive& d) {
  const uint8_t* cdb = call.packet + kCdbAt;
  if (cdb[0] == 0x00) return true;  // TEST UNIT READY
  if (cdb[0] != 0x12 || (cdb[1] & 0x01) != 0) return CheckCondition(call, 0x20);
  uint8_t inquiry[36] = {};
  inquiry[2] = 0x05;
  inquiry[3] = 0x02;
  inquiry[4] = sizeof inquiry - 5;
  PutScsiText(inquiry + 8, 8, "ATA");
  PutScsiText(inquiry + 16, 16, d.model);
  PutScsiText(inquiry + 32, 4, d.firmware);
  Bytes& data = *call.data;
  const size_t allocation = static_cast<size_t>(cdb[3]) << 8 | cdb[4];
  size_t n = allocation < sizeof inquiry ? allocation : sizeof inquiry;
  if (n > data.size()) n = data.size();
  std::memcpy(data.data(), inquiry, n);
  return true;
}

}  // namespace

namespace r3xx {

bool AtaPassThrough(FirmwareCall& call) {
  uint8_t* p = call.packet;
  const EmuDrive* d = call.controller->Drive(p[3]);
  if (d == nullptr || !d->present) return call.Fail(kNoDrive, "no drive on the port");
  if (p[1] >= kScsiForm) return DriveScsi(call, *d);
  const uint8_t command = p[19];
  const uint16_t features = emu_bytes::Get16(p, 8);
  Bytes& data = *call.data;
  if (command == 0xEC || (command == 0xB0 && (features & 0xFF) == 0xD0)) {
    if (data.size() < kSector) return call.Fail(kAborted, "no room for a sector");
    std::memset(data.data(), 0, kSector);
    if (command == 0xEC) {
      Identify(*d, data.data());
    } else {
      SmartData(*d, data.data());
    }
  } else if (command == 0xB0 && (features & 0xFF) == 0xD1) {
    if (data.size() < kSector) return call.Fail(kAborted, "no room for a sector");
    std::memset(data.data(), 0, kSector);
  } else if (!(command == 0xB0 && (features & 0xFF) == 0xDA)) {
    return call.Fail(kAborted, "ATA command aborted");
  }
  p[19] = kReady;  // the status register comes back in the command byte
  return true;
}

}  // namespace r3xx
