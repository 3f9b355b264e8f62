// What a unit contributes as the destination of a migration: the migrate
// words each RAID type takes, in the order they are tried, and the source
// types each accepts.
#include <string>
#include <vector>

#include "core/kq_exception.h"
#include "units/logical_disk.h"

namespace {

constexpr int kInvalidCommandValue = 40;
constexpr int kInvalidMigrationPath = 45;

enum class Word { kPorts, kStripe, kGroup, kNoScan, kNoCache, kAutoVerify };
using W = Word;
using Words = std::vector<Word>;

// The words of each destination type in the order they are tried; null for
// a type that is never a destination.
const Words* MigrateWords(int type) {
  static const Words striped = {W::kPorts, W::kStripe, W::kNoScan, W::kNoCache, W::kAutoVerify};
  static const Words raid1 = {W::kPorts, W::kNoScan, W::kNoCache, W::kAutoVerify};
  static const Words raid50 = {W::kPorts, W::kStripe, W::kGroup, W::kNoScan, W::kNoCache,
                               W::kAutoVerify};
  static const Words single = {W::kNoScan, W::kNoCache, W::kAutoVerify};
  switch (type) {
    case 0: case 5: case 6: case 7: return &striped;
    case 1: case 2: return &raid1;
    case 8: return &raid50;
    case 11: return &single;
    default: return nullptr;  // spare, JBOD
  }
}

bool Matches(Word w, const std::string& word) {
  switch (w) {
    case W::kPorts: return word.find("disk=") != std::string::npos;
    case W::kStripe: return word.find("stripe=") != std::string::npos;
    case W::kGroup: return word.find("group=") != std::string::npos;
    case W::kNoScan: return word == "noscan";
    case W::kNoCache: return word == "nocache";
    case W::kAutoVerify: return word == "autoverify";
  }
  return false;
}

bool IsStripedOrParity(int type) {
  return type == 0 || type == 5 || type == 6 || type == 7 || type == 8;
}

}  // namespace

int LogicalDisk::parseMigrateArgs(LogicalDisk& source, std::istream& words) {
  const Words* accepted = MigrateWords(type_);
  if (accepted == nullptr) throw KQ_Exception(kInvalidMigrationPath);
  // The source's drives are read once; the read cache would give the same.
  const std::list<unsigned> sourcePorts = source.getPortList(false);
  portList_ = sourcePorts;
  workingSet_ = sourcePorts;
  const int stripe = source.getStripeCode(false);
  if (stripe != 0) stripeCode_ = stripe;
  makeOsAware_ = source.getMakeOsAware() ? 1 : 0;
  writeCache_ = source.getWriteCache(false) ? 1 : 0;
  autoVerify_ = source.getAutoVerify(false) ? 1 : 0;
  if (type_ != 0) ignoreEcc_ = source.getIgnoreEcc(false) ? 1 : 0;
  groupSize_ = source.getGroupSize(false);
  sourcePortList_ = sourcePorts;

  std::string word;
  while (words >> word) {
    bool taken = false;
    for (Word w : *accepted) {
      if (!Matches(w, word)) continue;
      taken = true;
      const size_t eq = word.find('=');
      const std::string value = eq == std::string::npos ? std::string() : word.substr(eq + 1);
      switch (w) {
        case W::kPorts:
          // A later disk= replaces an earlier one.
          portList_ = sourcePorts;
          parsePortList("p" + value);
          workingSet_ = portList_;
          break;
        case W::kStripe: parseStripe("k" + value); break;
        case W::kGroup: parseGroup("g" + value); break;
        case W::kNoScan: applyNoScan(word); break;
        case W::kNoCache: applyNoCache(word); break;
        case W::kAutoVerify: autoVerify_ = 1; break;
      }
      break;
    }
    if (!taken) throw KQ_Exception(kInvalidCommandValue);
  }
  portList_ = migrationDriveSet();
  return 1;
}

int LogicalDisk::validateMigration(LogicalDisk& source) {
  const int from = source.getType();
  if (IsStripedOrParity(type_)) {
    if (from == 13 || from == 15) throw KQ_Exception(kInvalidMigrationPath);
    return validateConfig();
  }
  if (type_ == 1 || type_ == 2) {
    // A mirror grows only from a single drive; its rules count the two.
    if (from != 11) throw KQ_Exception(kInvalidMigrationPath);
    return validateConfig();
  }
  if (type_ == 11) {
    // The mirror is split; no configuration rules apply.
    if (from != 1 && from != 2) throw KQ_Exception(kInvalidMigrationPath);
    return checkDrivesUsable();
  }
  throw KQ_Exception(kInvalidMigrationPath);
}

std::list<unsigned> LogicalDisk::migrationDriveSet() {
  std::list<unsigned> added = workingSet_;
  for (unsigned port : sourcePortList_) added.remove(port);
  return added;
}
