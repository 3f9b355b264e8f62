/*
 * Turns the words after a unit's path into one verb call and reads a unit's settings through the
 * library. execute() takes the first word, finds its row and hands the rest of the stream to that
 * verb's parser. The write-cache and auto-verify getters return their field when asked for the
 * cached value, otherwise they query by id_ and store the answer; the text getters store nothing.
 * A failed query ends in throwLibraryError(), except in hasStatusMark().
 */
#include "units/logical_disk.h"

#include <iostream>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "core/library_failure.h"
#include "core/word_table.h"
#include "library/api/api_controller.h"
#include "library/api/api_drives.h"
#include "library/api/api_limits.h"
#include "library/api/api_unit_settings.h"
#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"
#include "shell/help.h"
#include "shell/shell.h"
#include "units/id_list_count.h"

namespace {

constexpr int kInvalidStripe = 27;
constexpr int kInvalidUnitOperation = 25;
constexpr int kInvalidUnitCommand = 38;
constexpr int kInvalidUnitSyntax = 39;

}  // namespace

LogicalDisk::LogicalDisk(Controller* owner)
    : owner_(owner), id_(KQ_ObjectId::Empty()) {}

LogicalDisk::LogicalDisk(Controller* owner, const std::string& name,
                         uint8_t number, const KQ_ObjectId& id)
    : owner_(owner), name_(name), number_(number), id_(id) {}

LogicalDisk::~LogicalDisk() = default;

// These values steer later reads: getIgnoreEcc() does not query a unit set as not redundant, and a
// stripe of 0 makes getStripeCode() answer 0 without asking the library.
void LogicalDisk::setClass(int type, const std::string& text, bool redundant,
                           int stripe) {
  type_ = type;
  typeText_ = text;
  redundant_ = redundant ? 1 : 0;
  stripeCode_ = stripe;
}

void LogicalDisk::throwLibraryError() {
  throwLastLibraryError();
}

void LogicalDisk::refuseOperation() { throw KQ_Exception(kInvalidUnitOperation); }

void LogicalDisk::refuseOnR100() const {
  if (!owner_->family().has(FamilyFeature::plainUnitVerify)) throw KQ_Exception(29);
}

std::string LogicalDisk::getControllerName() const { return owner_->getName(); }

std::string LogicalDisk::path() const {
  return "/" + owner_->getName() + "/" + name_;
}

int LogicalDisk::execute(std::istream& rest) {
  // Inside the member, so that the rows reach the verb parsers.
  struct Verb {
    const char* word;
    void (*run)(LogicalDisk& unit, std::istream& rest);
  };
  // The lambdas capture nothing, so they convert to plain function pointers and one static table
  // serves every unit.
  static const Verb kVerbs[] = {
      {"help", [](LogicalDisk&, std::istream&) { Shell::getHelp()->helpUnit("all"); }},
      {"?", [](LogicalDisk&, std::istream&) { Shell::getHelp()->helpUnit("all"); }},
      {"migrate", [](LogicalDisk& u, std::istream& words) { u.migrateCommand(words); }},
      {"show", [](LogicalDisk& u, std::istream& words) { u.showCommand(words); }},
      {"flush", [](LogicalDisk& u, std::istream& words) { u.flushCommand(words); }},
      {"export", [](LogicalDisk& u, std::istream& words) { u.exportCommand(words); }},
      {"remove", [](LogicalDisk& u, std::istream& words) { u.exportCommand(words); }},
      // Accepted and ignored, words and all.
      {"import", [](LogicalDisk&, std::istream&) {}},
      {"del", [](LogicalDisk& u, std::istream& words) { u.deleteCommand(words); }},
      {"resume", [](LogicalDisk& u, std::istream& words) { u.resumeCommand(words); }},
      {"pause", [](LogicalDisk& u, std::istream& words) { u.pauseCommand(words); }},
      {"set", [](LogicalDisk& u, std::istream& words) { u.setCommand(words); }},
      {"start", [](LogicalDisk& u, std::istream& words) { u.startCommand(words); }},
      {"stop", [](LogicalDisk& u, std::istream& words) { u.stopCommand(words); }},
  };
  std::string verb;
  // No word at all is message 39, an unknown one message 38.
  if (!(rest >> verb)) throw KQ_Exception(kInvalidUnitSyntax);
  const Verb* row = rowNamed(kVerbs, verb);
  if (row == nullptr) throw KQ_Exception(kInvalidUnitCommand);
  row->run(*this, rest);
  return 0;
}

// The family check comes first, so even a cached read throws 24 on a family without unit policies.
// A non-redundant unit gets the stored value whatever `cached` says.
bool LogicalDisk::getIgnoreEcc(bool cached) {
  if (!owner_->family().has(FamilyFeature::unitPolicies)) throw KQ_Exception(24);
  if (cached || redundant_ == 0) return ignoreEcc_ != 0;
  uint8_t value = 0;
  if (get_unit_ignore_ecc(id_.lo(), id_.hi(), &value) != 0) throwLibraryError();
  ignoreEcc_ = value == 1 ? 1 : 0;
  return ignoreEcc_ != 0;
}

// Gives "-" where getIgnoreEcc() would throw, and asks the library for non-redundant units too,
// leaving ignoreEcc_ as it was.
std::string LogicalDisk::ignoreEccText() {
  if (!owner_->family().has(FamilyFeature::unitPolicies)) return "-";
  uint8_t value = 0;
  if (get_unit_ignore_ecc(id_.lo(), id_.hi(), &value) != 0) throwLibraryError();
  return value == 1 ? "ON" : "OFF";
}

bool LogicalDisk::getWriteCache(bool cached) {
  // The field starts at 1, so a cached read before any query or change reports the cache as on.
  if (cached) return writeCache_ != 0;
  uint8_t value = 0;
  if (get_unit_write_cache(id_.lo(), id_.hi(), &value) != 0) throwLibraryError();
  writeCache_ = value == 1 ? 1 : 0;
  return writeCache_ != 0;
}

std::string LogicalDisk::writeCacheText() {
  uint8_t value = 0;
  if (get_unit_write_cache(id_.lo(), id_.hi(), &value) != 0) throwLibraryError();
  return value == 1 ? "ON" : "OFF";
}

bool LogicalDisk::getAutoVerify(bool cached) {
  if (cached) return autoVerify_ != 0;
  uint8_t value = 0;
  if (get_unit_auto_verify(id_.lo(), id_.hi(), &value) != 0) throwLibraryError();
  autoVerify_ = value == 1 ? 1 : 0;
  return autoVerify_ != 0;
}

std::string LogicalDisk::autoVerifyText() {
  if (!owner_->family().has(FamilyFeature::unitPolicies)) return "-";
  uint8_t value = 0;
  if (get_unit_auto_verify(id_.lo(), id_.hi(), &value) != 0) throwLibraryError();
  return value == 1 ? "ON" : "OFF";
}

int LogicalDisk::getStripeCode(bool cached) {
  // With a stored 0 both kinds of read give 0, and the library is not asked.
  if (cached || stripeCode_ == 0) return cached ? stripeCode_ : 0;
  int32_t kb = 0;
  if (get_unit_stripe_size(id_.lo(), id_.hi(), &kb) != 0) throwLibraryError();
  static const int kSizes[] = {8, 16, 32, 64, 128, 256, 512, 1024};
  // The code is the size's index plus 4: 8 KB gives 4, 64 KB (index 3) gives 7, 1024 KB gives 11.
  // A size outside the table throws, and stripeCode_ is not updated.
  for (int i = 0; i < 8; ++i) {
    if (kb == kSizes[i]) return i + 4;
  }
  throw KQ_Exception(kInvalidStripe);
}

int LogicalDisk::getGroupSize(bool) { return 0; }

int LogicalDisk::getParityCount() { throw KQ_Exception(kInvalidUnitOperation); }

std::list<unsigned> LogicalDisk::getPortList(bool cached) {
  // Only a cached read sees portList_; a fresh one builds its own list and leaves the field alone.
  if (cached) return portList_;
  KQ_ObjectIdList drives;
  reset_id_list(&drives);
  if (get_unit_drive_list(id_.lo(), id_.hi(), &drives) != 0) throwLibraryError();
  std::list<unsigned> ports;
  const int count = boundedCount(drives);
  for (int i = 0; i < count; ++i) {
    uint8_t controller = 0, port = 0;
    // The controller number is decoded too but dropped. One ID that fails to decode throws, so no
    // partial list is returned.
    if (decode_drive_id(drives.ids[i].lo(), drives.ids[i].hi(), &controller,
                        &port) != 0) {
      throwLibraryError();
    }
    ports.push_back(port);
  }
  return ports;
}

bool LogicalDisk::hasStatusMark() {
  if (!owner_->family().has(FamilyFeature::unitPolicies)) return false;
  uint8_t flags = 0;
  // A failed read means no mark, not an exception. The mark shows when bit 0x04 is clear: flags
  // 0x03 give true, 0x04 and 0x07 give false.
  if (get_unit_flags(id_.lo(), id_.hi(), &flags) != 0) return false;
  return (flags & 0x04) == 0;
}
