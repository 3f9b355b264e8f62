#include <memory>
#include <sstream>
#include <string>

#include "controllers/controller_mgr.h"
#include "core/kq_exception.h"
#include "shell/shell.h"

namespace {

constexpr int kNoObject = 21;
constexpr int kFocusSyntax = 42;
constexpr int kBadFocus = 44;
constexpr int kOtherHost = 54;
constexpr int kOldInputStyle = 55;

}  // namespace

void Shell::applyFocus(std::string& line) const {
  if (!newInputStyle_) return;
  if (line.compare(0, 1, "/") == 0) return;
  if (line.compare(0, 2, "./") == 0) {
    line = focus_ + line.substr(1);
    return;
  }
  line = focus_ + " " + line;
}

void Shell::setFocus(std::istream& rest) {
  if (!newInputStyle_) throw KQ_Exception(kOldInputStyle);
  std::string value;
  rest >> value;
  rest >> std::ws;
  if (value.empty() || !rest.eof()) throw KQ_Exception(kFocusSyntax);

  // A registry of its own, only to validate the new focus.
  std::unique_ptr<ControllerMgr> registry(new ControllerMgr());
  if (!registry) throw KQ_Exception(kNoObject);

  // The host part of the focus: "//" and the name up to the next "/".
  const std::string hostPart = focus_.substr(0, focus_.find('/', 2));
  std::string candidate;
  if (value.compare(0, 2, "//") == 0) {
    if (value.size() <= 2) throw KQ_Exception(kBadFocus);
    const std::string host = value.substr(2, value.find('/', 2) - 2);
    if (host != hostName(true) && host != hostName(false)) {
      throw KQ_Exception(kOtherHost);
    }
    candidate = value;
  } else if (value == "..") {
    const size_t last = focus_.rfind('/');
    if (last != std::string::npos && last >= 2) focus_.erase(last);
    return;
  } else if (value == "/") {
    focus_ = hostPart;
    return;
  } else if (value.compare(0, 2, "/c") == 0 || value.compare(0, 2, "/e") == 0) {
    candidate = hostPart + value;
  } else if (value[0] == '/') {
    throw KQ_Exception(kBadFocus);
  } else {
    candidate = focus_ + "/" + value;
  }
  resolvePath(registry.get(), candidate);
  focus_ = candidate;
}
