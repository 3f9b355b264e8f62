#include <cstdio>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "units/unit_factory.h"

std::string Controller::unitTypeText(int type) {
  switch (type) {
    case 0: return "RAID-0";
    case 1:
    case 2: return "RAID-1";
    case 5: return "RAID-5";
    case 6: return "RAID-10";
    case 7: return "RAID-6";
    case 8: return "RAID-50";
    case 11: return "SINGLE";
    case 12: return "DISK";
    case 13: return "SPARE";
    case 14: return "SUBUNIT";
    case 15: return "JBOD";
    case 64: return "DEAD";
    default: return "UNKNOWN";
  }
}

std::string Controller::unitFlagsText(uint8_t flags) {
  if (flags == 0) return "UNIT_NOT_PRESENT";
  if (flags == 0x7F) return "UNKNOWN";
  if (flags & 0x01) return "ONLINE";
  if (flags & 0x02) return "COMPLETE";
  if (flags & 0x80) return "ALIVE";
  if (flags & 0x04) return "DIRVES_OK";
  return "UNKNOWN";
}

std::string Controller::capacityText(uint64_t blocks) {
  const uint64_t bytes = blocks * 512;
  uint64_t divisor;
  const char* unit;
  if (bytes >= (uint64_t{1} << 40)) {
    divisor = uint64_t{1} << 40;
    unit = "TB";
  } else if (bytes >= (uint64_t{1} << 30)) {
    divisor = uint64_t{1} << 30;
    unit = "GB";
  } else {
    divisor = uint64_t{1} << 20;
    unit = "MB";
  }
  uint64_t whole = bytes / divisor;
  // The remainder is below 2^40, so times 1000 stays within 64 bits.
  const uint64_t thousandths = (bytes % divisor) * 1000 / divisor;
  uint64_t hundredths = thousandths / 10 + (thousandths % 10 >= 5 ? 1 : 0);
  if (hundredths >= 100) {
    ++whole;
    hundredths = 0;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%llu.%02llu %s",
                static_cast<unsigned long long>(whole),
                static_cast<unsigned long long>(hundredths), unit);
  return text;
}

std::string Controller::unitStatusText(uint8_t status) {
  switch (status) {
    case 0x00: return "INOPERABLE";
    case 0xAF: return "MIGRATING";
    case 0xBF: return "RECOVERY";
    case 0xDF: return "REBUILDING";
    case 0xEF: return "DEGRADED";
    case 0xF7: return "INITIALIZING";
    case 0xFB: return "VERIFYING";
    case 0xFF: return "OK";
    default: return "UNKNOWN";
  }
}

std::string Controller::driveStatusText(uint8_t status) {
  switch (status) {
    case 0: return "NOT-PRESENT";
    case 1: return "OFFLINE-JBOD";
    case 2: return "DRIVE-REMOVED";
    case 0xD9: return "UNCONV-DCB";
    case 0xDB: return "UNSUPP-DCB";
    case 0xDD: return "DCB-DATA-CHECK";
    case 0xDF: return "ORPHAN";
    case 0xEC: return "READ-FAILURE";
    case 0xEE: return "READ-TIMEOUT";
    case 0xF1: return "DEVICE-ERROR";
    case 0xF5: return "SMART-FAILURE";
    case 0xF9: return "ECC-ERROR";
    case 0xFE: return "NOT-SUPPORTED";
    case 0xFF: return "OK";
    default: return "UNKNOWN";
  }
}

int Controller::raidTypeFromKeyword(std::string& keyword) {
  if (!keyword.empty()) keyword.erase(0, 1);
  const RaidTypeWord* row = raidTypeWord(keyword);
  if (row == nullptr) throw KQ_Exception(26);
  return row->type;
}
