// The diagnostic report of "show diag" and the Corvin families' error log.
#include <cstring>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>

#include "controllers/controller.h"
#include "controllers/controller_corvin.h"
#include "controllers/controller_r100.h"
#include "devices/bbu.h"
#include "library/api/api_bbu.h"
#include "library/api/api_settings_write.h"
#include "shell/operation_log.h"
#include "shell/shell.h"

namespace {

using LogReader = int32_t (OperationLog::*)(uint32_t, uint32_t, char*);

// Reads a controller log through its logged operation; false on failure.
// The text ends at its first zero byte (or the buffer's end); CR LF pairs
// become LF.
bool readLog(LogReader reader, const KQ_ObjectId& id, std::string* text) {
  std::unique_ptr<char[]> buffer(new char[kControllerLogBytes]);
  std::memset(buffer.get(), 0, kControllerLogBytes);
  // The reader gets no length, so the buffer must be as large as the log it writes. On failure the
  // caller's text is left as it was.
  if ((OperationLog::current().*reader)(id.lo(), id.hi(), buffer.get()) != 0) return false;
  const size_t length = strnlen(buffer.get(), kControllerLogBytes);
  text->clear();
  text->reserve(length);
  for (size_t i = 0; i < length; ++i) {
    // Drops a CR when an LF comes next and keeps a lone one: "a\r\nb" becomes "a\nb". The length
    // test comes first, so a CR in the last place does not look past the text.
    if (buffer[i] == '\r' && i + 1 < length && buffer[i + 1] == '\n') continue;
    text->push_back(buffer[i]);
  }
  return true;
}

std::string hostName() {
  Shell* shell = Shell::instance();
  // Without a Shell the name is empty and the report is still printed.
  return shell != nullptr ? shell->hostName(false) : std::string();
}

std::string timeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local;
  char text[64] = "";
  // The text starts out empty, so a time that cannot be converted gives an empty stamp rather than
  // stray bytes. localtime_r fills the local struct and shares no static buffer.
  if (localtime_r(&now, &local) != nullptr) std::strftime(text, sizeof text, "%H:%M.%S %d-%b-%Y", &local);
  return text;
}

}  // namespace

// printDiagnostics calls this once the log has been read. The labels are padded to one width so
// that the values line up.
void Controller::printDiagHeader() {
  std::cout << "### CLI Version:      x86 (32 bit)" << std::endl
            << "### Time Stamp:       " << timeStamp() << std::endl
            << "### Host Name:        " << hostName() << std::endl
            << "### OS Version:       " << Shell::osVersionText() << std::endl
            << "### Driver Version:   " << getDriverVersion() << std::endl
            << "### Controller ID:    " << number_ << std::endl
            << "### Model:            " << getModel() << std::endl
            << "### Firmware:         " << getFirmwareVersion() << std::endl
            << "### BIOS:             " << getBiosVersion() << std::endl
            << "### Serial #:         " << getSerialNumber() << std::endl
            << "### Available Memory: " << memorySizeText() << std::endl;
}

void Controller::printDiagnostics() {
  std::string log;
  // The log is fetched before the first line of output, so a failed read throws without printing a
  // report that lacks its main part.
  if (!readLog(&OperationLog::getDiagnosticErrorLog, handle_, &log)) throwLibraryError();
  std::cout << std::endl;
  printDiagHeader();
  std::cout << std::endl
            << std::string(74, '=') << std::endl
            << "Diagnostic Information on Controller //" << hostName() << "/" << name_ << " ..."
            << std::endl
            << std::string(74, '-') << std::endl
            << std::endl
            << log << std::endl;
  // The pointer is tested before it is used, since a family with the battery feature may still
  // have no bbu_ object. The status word is read just for a unit whose state is "On".
  if (family().has(FamilyFeature::batteryBackup) && bbu_ && bbu_->onlineStateText() == "On") {
    uint32_t word = 0;
    // A failure here throws after the report has been printed, and in ControllerCorvin::showDiag
    // it also skips the error log.
    if (get_bbu_status_word(handle_.lo(), handle_.hi(), &word) != 0) throwLibraryError();
    // std::hex stays set on std::cout, so std::dec has to follow; otherwise later numbers, such as
    // a count of 16, would print as 10.
    std::cout << "BBU status word : 0x" << std::hex << word << std::dec << std::endl;
  }
}

// Follows the pattern of printDiagnostics with the other log: read first, then print, so a failed
// read leaves no heading behind.
void ControllerCorvin::printErrorLog() {
  std::string log;
  if (!readLog(&OperationLog::getErrorLog, getHandle(), &log)) throwLibraryError();
  std::cout << std::endl
            << std::string(74, '-') << std::endl
            << "//" << hostName() << "/" << getName() << " Controller Log Information ..."
            << std::endl
            << std::string(74, '-') << std::endl
            << std::endl
            << log << std::endl;
}

// The order sets the layout of the report: header and diagnostic log, then the error log. If the
// first part throws, the second is not tried.
void ControllerCorvin::showDiag() {
  printDiagnostics();
  printErrorLog();
}

// This family prints the shared report alone, without the error log that the Corvin version adds.
void ControllerR100::showDiag() { printDiagnostics(); }
