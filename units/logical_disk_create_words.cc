// The option words of unit creation in both syntaxes: which words each
// RAID type takes, in the order they are tried, and what each one sets.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "core/kq_exception.h"
#include "units/logical_disk.h"

namespace {

constexpr int kBadMaintArgument = 16;
constexpr int kInvalidStripe = 27;
constexpr int kBadAddArgument = 57;
constexpr int kGroupFirstChar = 'g';

enum class Word {
  kStripe, kPorts, kGroup, kNoScan, kNoCache, kAutoVerify, kIgnoreEcc, kNoQPolicy,
  kName, kDurasafe, kV0,
};
using W = Word;
using Words = std::vector<Word>;

// The words of each type code in the order they are tried.
const Words& OldWords(int type) {
  static const Words raid0 = {W::kStripe, W::kPorts, W::kNoScan, W::kNoCache, W::kAutoVerify};
  static const Words raid1 = {W::kPorts, W::kNoScan, W::kNoCache, W::kAutoVerify,
                              W::kIgnoreEcc};
  static const Words striped = {W::kStripe, W::kPorts, W::kNoScan, W::kNoCache,
                                W::kAutoVerify, W::kIgnoreEcc};
  static const Words raid50 = {W::kStripe, W::kPorts, W::kNoScan, W::kGroup, W::kNoCache,
                               W::kAutoVerify, W::kIgnoreEcc};
  static const Words single = {W::kPorts, W::kNoScan, W::kNoCache, W::kAutoVerify};
  static const Words spare = {W::kPorts, W::kNoScan, W::kAutoVerify};
  switch (type) {
    case 0: return raid0;
    case 1: case 2: return raid1;
    case 8: return raid50;
    case 5: case 6: case 7: return striped;
    case 13: return spare;
    default: return single;  // single disk, JBOD
  }
}

const Words& NewWords(int type) {
  static const Words striped = {W::kStripe, W::kPorts, W::kNoScan, W::kNoCache,
                                W::kAutoVerify, W::kNoQPolicy, W::kIgnoreEcc, W::kName,
                                W::kDurasafe, W::kV0};
  static const Words raid1 = {W::kPorts, W::kNoScan, W::kNoCache, W::kAutoVerify,
                              W::kNoQPolicy, W::kIgnoreEcc, W::kName, W::kDurasafe, W::kV0};
  static const Words raid50 = {W::kStripe, W::kPorts, W::kGroup, W::kNoScan, W::kNoCache,
                               W::kAutoVerify, W::kIgnoreEcc, W::kNoQPolicy, W::kName,
                               W::kDurasafe, W::kV0};
  static const Words single = {W::kPorts, W::kNoScan, W::kNoCache, W::kAutoVerify,
                               W::kNoQPolicy, W::kName, W::kDurasafe, W::kV0};
  static const Words spare = {W::kPorts, W::kNoScan, W::kAutoVerify, W::kName};
  static const Words jbod = {W::kPorts, W::kNoScan, W::kNoCache, W::kAutoVerify,
                             W::kNoQPolicy, W::kName};
  switch (type) {
    case 1: case 2: return raid1;
    case 8: return raid50;
    case 11: return single;
    case 13: return spare;
    case 15: return jbod;
    default: return striped;  // RAID 0, 5, 6, 10
  }
}

// The key of a keyed word of the new syntax, or null for a plain word.
const char* KeyOf(Word w) {
  switch (w) {
    case W::kStripe: return "stripe=";
    case W::kPorts: return "disk=";
    case W::kGroup: return "group=";
    case W::kName: return "name=";
    case W::kDurasafe: return "durasafe=";
    case W::kV0: return "v0=";
    default: return nullptr;
  }
}

const char* PlainText(Word w) {
  switch (w) {
    case W::kNoScan: return "noscan";
    case W::kNoCache: return "nocache";
    case W::kAutoVerify: return "autoverify";
    case W::kIgnoreEcc: return "ignoreecc";
    case W::kNoQPolicy: return "noqpolicy";
    default: return "";
  }
}

// The old syntax knows k, p and g words by their first letter.
bool OldMatch(Word w, const std::string& word) {
  switch (w) {
    case W::kStripe: return word[0] == 'k';
    case W::kPorts: return word[0] == 'p';
    case W::kGroup: return word[0] == kGroupFirstChar;
    default: return word == PlainText(w);
  }
}

bool NewMatch(Word w, const std::string& word) {
  const char* key = KeyOf(w);
  if (key != nullptr) return word.find(key) != std::string::npos;
  return word == PlainText(w);
}

std::string ValueOf(const std::string& word) {
  const size_t eq = word.find('=');
  return eq == std::string::npos ? std::string() : word.substr(eq + 1);
}

}  // namespace

int LogicalDisk::toLower(std::string& word) {
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return static_cast<int>(word.size());
}

int LogicalDisk::parseStripe(const std::string& word) {
  const long kb = std::strtol(word.c_str() + (word.empty() ? 0 : 1), nullptr, 10);
  // Only the leading digits count; a sign is no digit.
  if (word.size() < 2 || !std::isdigit(static_cast<unsigned char>(word[1]))) {
    throw KQ_Exception(kInvalidStripe);
  }
  int code = 0;
  for (int c = 4, size = 8; c <= 11; ++c, size *= 2)
    if (kb == size) code = c;
  if (code == 0) throw KQ_Exception(kInvalidStripe);
  stripeCode_ = code;
  return 1;
}

int LogicalDisk::applyNoScan(const std::string&) {
  makeOsAware_ = 0;
  return 1;
}

int LogicalDisk::applyNoCache(const std::string&) {
  writeCache_ = 0;
  return 1;
}

int LogicalDisk::parseGroup(const std::string&) { throw KQ_Exception(kBadMaintArgument); }

int LogicalDisk::parseCreateArgsOldStyle(std::istream& args) {
  return parseCreateWords(args, true);
}

int LogicalDisk::parseCreateArgs(std::istream& args) { return parseCreateWords(args, false); }

int LogicalDisk::parseCreateWords(std::istream& args, bool oldSyntax) {
  const Words& words = oldSyntax ? OldWords(type_) : NewWords(type_);
  std::string typed;
  while (args >> typed) {
    std::string word = typed;
    toLower(word);
    bool taken = false;
    for (Word w : words) {
      if (!(oldSyntax ? OldMatch(w, word) : NewMatch(w, word))) continue;
      taken = true;
      const std::string value = ValueOf(word);
      switch (w) {
        case W::kStripe: parseStripe(oldSyntax ? word : "k" + value); break;
        case W::kPorts: parsePortList(oldSyntax ? word : "p" + value); break;
        case W::kGroup: parseGroup(oldSyntax ? word : "g" + value); break;
        case W::kNoScan: applyNoScan(word); break;
        case W::kNoCache: applyNoCache(word); break;
        case W::kAutoVerify: autoVerify_ = 1; break;
        case W::kIgnoreEcc: ignoreEcc_ = 1; break;
        case W::kNoQPolicy: noQueuePolicy_ = 1; break;
        case W::kName: userName_ = ValueOf(typed); break;
        case W::kDurasafe: durasafe_ = value; break;
        case W::kV0: {
          // A signed 32-bit number; what does not fit is held at its limit.
          long long n = std::strtoll(value.c_str(), nullptr, 10);
          if (n > INT32_MAX) n = INT32_MAX;
          if (n < INT32_MIN) n = INT32_MIN;
          if (n < 0) {
            std::cout << "v0 cannot be negative. Ignoring input..." << std::endl;
          } else {
            firstVolumeSize_ = static_cast<int64_t>(n) << 20;
          }
          break;
        }
      }
      break;
    }
    if (!taken) throw KQ_Exception(oldSyntax ? kBadMaintArgument : kBadAddArgument);
  }
  return 1;
}
