// The controller's event capture: its settings and saving the captured
// segments to a file.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>
#include <string>

#include "controllers/controller.h"
#include "core/command_words.h"
#include "core/kq_exception.h"
#include "library/api/api_statistics.h"

namespace {

constexpr int kInvalidOperation = 24;
constexpr int kInvalidSetArgument = 14;
constexpr long kFewestEvents = 1024;
constexpr long kMostEvents = 1000000;

// The number of a text that is a whole number, else 0; a number past the
// range stays past it.
long eventCount(const std::string& text) {
  unsigned long value = 0;
  if (!wholeNumber(text, &value)) return 0;
  return value > static_cast<unsigned long>(kMostEvents) ? kMostEvents + 1
                                                          : static_cast<long>(value);
}

}  // namespace

void Controller::setCaptureCommand(std::istream& rest, const std::string& value) {
  if (!family().has(FamilyFeature::eventCapture)) throw KQ_Exception(kInvalidOperation);
  if (value != "enable" && value != "disable" && value != "start" && value != "stop") {
    throw KQ_Exception(kInvalidSetArgument);
  }
  std::cout << "Setting event capture parameter on /" << name_ << " to " << "[" << value
            << "]" << std::flush;
  if (value == "disable") disableCapture();
  else if (value == "enable") enableCapture(rest);
  else if (value == "start") startCapture();
  else stopCapture();
}

void Controller::disableCapture() {
  if (disable_controller_event_capture(handle_.lo(), handle_.hi()) != 0) throwLibraryError();
  std::cout << " ... Done." << std::endl;
}

void Controller::startCapture() {
  if (start_controller_event_capture(handle_.lo(), handle_.hi()) != 0) throwLibraryError();
  std::cout << " ... Done." << std::endl;
}

void Controller::stopCapture() {
  if (stop_controller_event_capture(handle_.lo(), handle_.hi()) != 0) throwLibraryError();
  std::cout << " ... Done." << std::endl;
}

void Controller::enableCapture(std::istream& rest) {
  long events = kFewestEvents;
  std::string word;
  // The rest of the line belongs to this key.
  while (rest >> word) {
    if (word.find("numevents=") == std::string::npos &&
        word.find("numevent=") == std::string::npos) {
      continue;
    }
    events = eventCount(word.substr(word.find('=') + 1));
  }
  if (events < kFewestEvents || events > kMostEvents) {
    std::cout << "...\nNumber of events to capture exceeded allowable range.\n"
              << "Setting of event capture aborted.\n"
              << std::flush;
    return;
  }
  const uint32_t sent = events == kFewestEvents ? 1 : static_cast<uint32_t>(events);
  if (enable_controller_event_capture(handle_.lo(), handle_.hi(), sent) != 0) {
    throwLibraryError();
  }
  if (sent == 1) std::cout << ", #events=default ... Done.\n";
  else std::cout << ", #events to [" << sent << "] ... Done.\n";
  std::cout << std::flush;
}

void Controller::setCaptureModeCommand(const std::string& value) {
  if (!family().has(FamilyFeature::eventCapture)) throw KQ_Exception(kInvalidOperation);
  uint32_t mode = 0;
  if (value == "full") mode = 1;
  else if (value == "stopped") mode = 2;
  else throw KQ_Exception(kInvalidSetArgument);
  std::cout << "Setting event capture mode on /" << name_ << " to " << "[" << value << "] ..."
            << std::flush;
  if (set_controller_event_capture_mode(handle_.lo(), handle_.hi(), mode) != 0) {
    throwLibraryError();
  }
  std::cout << " Done." << std::endl;
}

void Controller::showCaptureSettings() {
  uint32_t state = 0, events = 0, control = 0, mode = 0;
  if (get_controller_event_capture_state(handle_.lo(), handle_.hi(), &state, &events) != 0 ||
      get_controller_event_capture_control(handle_.lo(), handle_.hi(), &control) != 0 ||
      get_controller_event_capture_mode(handle_.lo(), handle_.hi(), &mode) != 0) {
    throwLibraryError();
  }
  std::cout << "Event Capture settings:\n  State = ";
  if (state == 0) std::cout << "Disabled\n";
  else if (state == 1) std::cout << "Enabled\n";
  std::cout << "  Control = ";
  if (control == 0) std::cout << "Stopped\n";
  else if (control == 1) std::cout << "Started\n";
  std::cout << "  Mode = ";
  if (mode == 0) std::cout << "undefined\n";
  else if (mode == 1) std::cout << "capture until full\n";
  else if (mode == 2) std::cout << "capture until stopped\n";
  std::cout << "  #events to capture = " << events << std::endl;
}

int Controller::saveEventCapture() {
  uint32_t size = 0, segments = 0;
  if (get_controller_event_capture_info(handle_.lo(), handle_.hi(), &size, &segments) != 0) {
    throwLibraryError();
  }
  if (segments == 0) throw KQ_Exception("No events have been captured");
  std::unique_ptr<uint8_t[]> buffer(size != 0 ? new (std::nothrow) uint8_t[size] : nullptr);
  if (!buffer) throw KQ_Exception("Could not allocate the segment buffer");
  const std::string file = "eventcapture_" + name_ + ".dat";
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) throw KQ_Exception(std::strerror(errno));
  std::cout << "Saving event capture data to " << file << " ..." << std::flush;
  for (uint32_t i = 0; i < segments; ++i) {
    if (get_controller_event_capture_segment(handle_.lo(), handle_.hi(), i, buffer.get(),
                                             size) != 0) {
      std::fclose(out);
      throwLibraryError();
    }
    if (std::fwrite(buffer.get(), 1, size, out) != size) {
      const int err = errno;
      std::fclose(out);
      throw KQ_Exception(std::strerror(err));
    }
  }
  std::cout << " Done (" << segments << " segment(s)).\n" << std::endl;
  if (std::fclose(out) != 0) throw KQ_Exception(std::strerror(errno));
  return 0;
}
