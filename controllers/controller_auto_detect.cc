// Drive auto-detect of the set command: "autodetect=on|off" followed by
// "disk=" words naming all ports or a port list.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "controllers/controller.h"
#include "core/command_words.h"
#include "core/kq_exception.h"
#include "library/api/api_drives.h"
#include "library/api/api_port_auto_detect.h"
#include "library/api/object_id_codec.h"
#include "units/id_list_count.h"

namespace {

constexpr int kDuplicateId = 8;
constexpr int kBadOperation = 24;
constexpr int kBadCommand = 31;
constexpr int kBadPortOrDrive = 141;
constexpr size_t kListLimit = 128;
constexpr size_t kTokenLimit = 128;

[[noreturn]] void failLine(int message) {
  std::cout << " ...Failed." << std::endl;
  throw KQ_Exception(message);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal number at the start of a text; ULONG_MAX when it has none or
// does not fit, which no port range takes.
unsigned long leadingPort(const std::string& text) {
  if (text.empty() || !isDigit(text[0])) return static_cast<unsigned long>(-1);
  errno = 0;
  const unsigned long value = std::strtoul(text.c_str(), nullptr, 10);
  return errno == ERANGE ? static_cast<unsigned long>(-1) : value;
}

std::string joined(const std::vector<unsigned>& ports) {
  std::string text;
  for (unsigned port : ports) {
    if (!text.empty()) text += ",";
    text += std::to_string(port);
  }
  return text;
}

}  // namespace

int Controller::setAutoDetectCommand(std::istream& rest, const std::string& value) {
  if (atEndAfterBlanks(rest)) throw KQ_Exception(kBadCommand);
  if (!family().has(FamilyFeature::controllerPolicies)) throw KQ_Exception(kBadOperation);
  const bool on = value == "on";
  if (!on && value != "off") throw KQ_Exception(kBadCommand);
  std::cout << "Setting Auto-Detect on /" << name_ << " to [" << value << "]";
  KQ_ObjectIdList ports;
  reset_id_list(&ports);
  std::string word;
  while (rest >> word) {
    toLower(word);
    if (word.find("disk=") == std::string::npos) failLine(kBadCommand);
    const std::string disks = wordValue(word);
    if (disks == "all") {
      if (get_port_list(handle_.lo(), handle_.hi(), &ports) != 0) finishAction(-1);
      std::cout << " for all disks/ports... ";
    } else {
      parsePortRangeList("p" + disks);
      ports = setAutoDetectPorts();
    }
  }
  std::cout << std::flush;
  finishAction(on ? enable_port_auto_detect(handle_.lo(), handle_.hi(), &ports)
                  : disable_port_auto_detect(handle_.lo(), handle_.hi(), &ports));
  return 0;
}

int Controller::parsePortRangeList(const std::string& word) {
  if (word.size() < 2 || !wellFormedPortList(word.substr(1))) failLine(kBadPortOrDrive);
  const std::string list = word.substr(1);
  // Every number is checked against the ports the controller has before
  // anything is taken: a number past a byte would name another port.
  std::vector<unsigned> added;
  size_t start = 0;
  for (size_t tokens = 0; start <= list.size() && tokens < kTokenLimit; ++tokens) {
    const size_t colon = std::min(list.find(':', start), list.size());
    const std::string token = list.substr(start, colon - start);
    start = colon + 1;
    const size_t dash = token.find('-');
    const unsigned long first = leadingPort(token);
    const unsigned long last = dash == std::string::npos ? first : leadingPort(token.substr(dash + 1));
    if (!hasPort(first) || !hasPort(last)) failLine(kBadPortOrDrive);
    for (unsigned long port = first; port <= last; ++port) {
      if (autoDetectPorts_.size() + added.size() >= kListLimit) failLine(kBadPortOrDrive);
      added.push_back(static_cast<unsigned>(port));
    }
  }
  autoDetectPorts_.insert(autoDetectPorts_.end(), added.begin(), added.end());
  std::sort(autoDetectPorts_.begin(), autoDetectPorts_.end());
  const auto end = std::unique(autoDetectPorts_.begin(), autoDetectPorts_.end());
  const bool duplicate = end != autoDetectPorts_.end();
  autoDetectPorts_.erase(end, autoDetectPorts_.end());
  if (duplicate) failLine(kDuplicateId);
  return 1;
}

KQ_ObjectIdList Controller::setAutoDetectPorts() {
  std::vector<unsigned> empty, occupied;
  for (unsigned port : autoDetectPorts_) {
    KQ_ObjectId drive = KQ_ObjectId::Empty();
    uint8_t status = 0;
    if (make_drive_id(number_, port, &drive) != 0 ||
        get_drive_status(drive.lo(), drive.hi(), &status) != 0) {
      throwLibraryError();
    }
    ((status & 0x80) != 0 ? occupied : empty).push_back(port);
  }
  if (!empty.empty()) {
    std::cout << " for port [" << joined(empty) << "]" << (occupied.empty() ? "... " : " ");
  }
  if (!occupied.empty()) {
    std::cout << (empty.empty() ? " for disk [" : "and for disk [") << joined(occupied) << "]... ";
  }
  KQ_ObjectIdList list;
  reset_id_list(&list);
  for (unsigned port : autoDetectPorts_) {
    KQ_ObjectId id = KQ_ObjectId::Empty();
    if (make_port_id(number_, port, &id) != 0) {
      std::cout << " Failed." << std::endl;
      throwLibraryError();
    }
    append_id(&list, id);
  }
  return list;
}
