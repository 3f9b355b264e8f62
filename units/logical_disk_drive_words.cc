// The port-list word and the drive usability check shared by the rebuild
// and the creation of units.
#include <algorithm>
#include <cctype>

#include "controllers/controller.h"
#include "core/command_words.h"
#include "core/kq_exception.h"
#include "library/api/api_drives.h"
#include "library/api/api_limits.h"
#include "library/api/object_id_codec.h"
#include "units/logical_disk.h"

namespace {

constexpr int kInvalidId = 7;
constexpr int kRepeatedId = 8;
constexpr int kMixedInterfaces = 137;
constexpr int kTooManyDrives = 138;
constexpr int kSasJbod = 139;
constexpr size_t kMaxItems = 128;

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Digits from `at` up to the first other character; none gives 0. A number
// too big for its type is held at the type's largest value, never wrapped.
unsigned long long ReadNumber(const std::string& text, size_t* at) {
  constexpr unsigned long long kHeld = ~0ULL;
  unsigned long long value = 0;
  while (*at < text.size() && IsDigit(text[*at])) {
    const unsigned digit = static_cast<unsigned>(text[*at] - '0');
    value = value > (kHeld - digit) / 10 ? kHeld : value * 10 + digit;
    ++*at;
  }
  return value;
}

}  // namespace

int LogicalDisk::parsePortList(const std::string& word) {
  if (word.size() < 2 || !wellFormedPortList(word.substr(1))) throw KQ_Exception(kInvalidId);
  const std::string list = word.substr(1);
  // A number the controller has no port for is refused as it is read, so
  // nothing outside the controller is ever listed.
  auto port = [this](unsigned long long number) {
    if (!owner_->hasPort(number)) throw KQ_Exception(kInvalidId);
    return static_cast<unsigned>(number);
  };
  size_t at = 0;
  for (size_t items = 0; at < list.size() && items < kMaxItems; ++items) {
    const unsigned start = port(ReadNumber(list, &at));
    if (at < list.size() && list[at] == '-') {
      ++at;
      const unsigned end = port(ReadNumber(list, &at));
      for (unsigned p = start; p <= end; ++p) portList_.push_back(p);
      // A second "-" of the item is passed over up to the next ":".
      while (at < list.size() && list[at] != ':') ++at;
    } else {
      portList_.push_back(start);
    }
    if (at < list.size() && list[at] == ':') ++at;
  }
  portList_.sort();
  const size_t before = portList_.size();
  portList_.unique();
  if (portList_.size() != before) throw KQ_Exception(kRepeatedId);
  return 1;
}

int LogicalDisk::checkDrivesUsable() {
  const FamilyTraits& family = owner_->family();
  const KQ_ObjectId controller = owner_->getHandle();
  if (family.has(FamilyFeature::capacityCounters)) {
    uint32_t limit = 0;
    if (get_controller_max_drives_per_unit(controller.lo(), controller.hi(), &limit) != 0) {
      throwLibraryError();
    }
    if (portList_.size() > limit) throw KQ_Exception(kTooManyDrives);
  }
  std::string unusable;
  auto addUnusable = [&unusable](unsigned port) {
    if (!unusable.empty()) unusable += ", ";
    unusable += std::to_string(port);
  };
  int kind = 0;  // 1 SATA, 2 SAS
  for (unsigned port : portList_) {
    KQ_ObjectId drive = KQ_ObjectId::Empty();
    if (make_drive_id(static_cast<uint32_t>(owner_->getNumber()), port, &drive) != 0) {
      throwLibraryError();
    }
    uint8_t status = 0;
    if (get_drive_status(drive.lo(), drive.hi(), &status) != 0) throwLibraryError();
    if (status < 0x80) addUnusable(port);
    // An empty port has no drive to ask for flags or an interface; the
    // newer families answer such a question with a firmware error.
    if (status == 0) continue;
    if (family.has(FamilyFeature::driveFlags)) {
      uint8_t flags = 0;
      if (get_drive_flags(drive.lo(), drive.hi(), &flags) != 0) throwLibraryError();
      if (flags & 0x01) addUnusable(port);
    }
    if (family.has(FamilyFeature::sasDrives)) {
      uint8_t code = 0;
      if (get_drive_interface_type(drive.lo(), drive.hi(), &code) != 0) throwLibraryError();
      const int portKind = (code == 1 || code == 5) ? 1 : (code == 3 || code == 7) ? 2 : 0;
      if (portKind != 0) {
        if (kind == 0) kind = portKind;
        else if (kind != portKind) throw KQ_Exception(kMixedInterfaces);
      }
      if (type_ == 15 && portKind == 2) throw KQ_Exception(kSasJbod);
    }
  }
  if (!unusable.empty()) {
    throw KQ_Exception("Error: The following drive(s) cannot be used [" + unusable + "].");
  }
  return 1;
}
