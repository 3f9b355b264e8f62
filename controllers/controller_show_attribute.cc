// One named attribute of a controller: a text, a count, a policy or a table.
#include <iostream>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "core/word_table.h"
#include "devices/bbu.h"
#include "shell/help.h"
#include "shell/shell.h"
#include "units/logical_disk.h"

namespace {

constexpr int kInvalidShowArgument = 56;
constexpr int kInvalidPhyCommand = 136;

template <std::string (Controller::*get)()>
std::string text(Controller& c) {
  return (c.*get)();
}

template <int (Controller::*get)()>
std::string count(Controller& c) {
  return std::to_string((c.*get)());
}

// The limit is asked for before the count.
template <int (Controller::*get)(), int (Controller::*limitOf)()>
std::string countOfLimit(Controller& c) {
  const int limit = (c.*limitOf)();
  return std::to_string((c.*get)()) + " of " + std::to_string(limit);
}

// An attribute printed as one line; the value is fetched before the line
// starts, so a failure leaves no part of it.
struct AttributeLine {
  const char* word;
  const char* label;
  std::string (*value)(Controller& c);
};

using C = Controller;

const AttributeLine kAttributeLines[] = {
    {"driver", " Driver Version = ", text<&C::getDriverVersion>},
    {"model", " Model = ", text<&C::getModel>},
    {"memory", " Available Memory = ", text<&C::memorySizeText>},
    {"firmware", " Firmware Version = ", text<&C::getFirmwareVersion>},
    {"bios", " Bios Version = ", text<&C::getBiosVersion>},
    {"monitor", " Boot Loader Version = ", text<&C::getBootLoaderVersion>},
    {"serial", " Serial Number = ", text<&C::getSerialNumber>},
    {"pcb", " PCB Version = ", text<&C::getPcbVersion>},
    {"pchip", " PCHIP Version = ", text<&C::getPchipVersion>},
    {"achip", " ACHIP Version = ", text<&C::getAchipVersion>},
    {"autocarve", " Auto-Carving Policy = ",
     [](C& c) { return c.autoCarvePolicyText("showmessage"); }},
    {"carvesize", " Auto-Carving Size = ",
     [](C& c) { return c.autoCarveSizeText("showmessage"); }},
    {"autorebuild", " Auto-Rebuild Policy = ",
     [](C& c) { return c.autoRebuildText("showmessage"); }},
    {"exportjbod", " JBOD Export Policy = ", text<&C::exportJbodPolicyText>},
    {"ondegrade", " Cache on Degrade Policy = ", text<&C::cacheOnDegradeText>},
    {"spinup", " Disk Spinup Policy = ", text<&C::spinupPolicyText>},
    {"stagger", " Spinup Stagger Time Policy (sec) = ", text<&C::staggerPolicyText>},
    {"ignorefuawrite", " Ignore FUA on Write Policy = ", text<&C::ignoreFuaWriteText>},
    {"forcedrivecacheon", " Force Drive Cache On       = ", text<&C::forceDriveCacheOnText>},
    {"avmode", " AV Mode Policy = ", text<&C::avModeText>},
    {"lbareorder", " LBA Reordering state = ", text<&C::lbaReorderText>},
    {"sata_encl_lim", " SATA Drive Link Speed Control/Limit in Enclosures = ",
     text<&C::sataLinkLimitText>},
    {"sas_encl_lim", " SAS Drive Link Speed Control/Limit in Enclosures = ",
     text<&C::sasLinkLimitText>},
    {"numports", " Number of Ports = ", count<&C::getPortCount>},
    {"numunits", " Number of Units = ", count<&C::getUnitCount>},
    {"numdrives", " Number of Drives = ", count<&C::getDriveCount>},
    {"connectioncnt", " Connections = ", countOfLimit<&C::getPortCount, &C::getMaxConnections>},
    {"activedrvcnt", " Active Drives = ", countOfLimit<&C::getActiveDriveCount, &C::getMaxDrives>},
    {"drvcnt", " Drives = ", countOfLimit<&C::getDriveCount, &C::getMaxDrives>},
    {"unitcnt", " Units = ", countOfLimit<&C::getUnitCount, &C::getMaxUnits>},
    {"activeunitcnt", " Active Units = ",
     countOfLimit<&C::getActiveUnitCount, &C::getMaxActiveUnits>},
    {"maxdrivesperunit", " Max Drives Per Unit = ", count<&C::getMaxDrivesPerUnit>},
    {"ctlrphys", " Controller Phys = ", count<&C::getPhyCount>},
};

void alarmHeader() {
  std::cout << std::endl << "Ctl  Date                        Severity  Alarm Message"
            << std::endl << std::string(78, '-') << std::endl;
}

// An attribute that prints its own table or report.
struct AttributeReport {
  const char* word;
  void (*show)(Controller& c);
};

void showHelp(Controller&) { Shell::getHelp()->helpController("show"); }

const AttributeReport kAttributeReports[] = {
    {"unitstatus",
     [](Controller& c) {
       if (Shell::isNewOutputStyle()) c.showUnitTable();
       else c.printUnitListOldStyle(c.getHandle());
     }},
    {"drivestatus",
     [](Controller& c) {
       if (Shell::isNewOutputStyle()) c.showPortTable();
       else c.printPortListOldStyle(c.getHandle());
     }},
    {"allunitstatus", [](Controller& c) { c.printUnitSummary(); }},
    {"bbustatus",
     [](Controller& c) {
       if (c.getBbu() != nullptr) c.getBbu()->showSummaryTable();
     }},
    {"iostat", [](Controller& c) { c.showIostat(); }},
    {"ctlbus", [](Controller& c) { c.showBusInfo(); }},
    // The header stays printed when a family refuses alarms.
    {"alarms",
     [](Controller& c) {
       alarmHeader();
       c.showAlarms();
     }},
    {"alarmsR",
     [](Controller& c) {
       alarmHeader();
       c.showAlarmsReverse();
     }},
    {"diag", [](Controller& c) { c.showDiag(); }},
    {"rebuild", [](Controller& c) { c.showRebuildSchedule(); }},
    {"verify", [](Controller& c) { c.showVerifySchedule(); }},
    {"selftest", [](Controller& c) { c.showSelftestSchedule(); }},
    {"phy",
     [](Controller& c) {
       if (!c.family().has(FamilyFeature::phys)) throw KQ_Exception(kInvalidPhyCommand);
       c.showPhyTable();
     }},
    {"?", showHelp},
    {"help", showHelp},
};

}  // namespace

void Controller::printAttributeLine(const std::string& label,
                                    const std::string& value) {
  std::cout << "/" << name_ << label << value << std::endl;
}

void Controller::showAttribute(const std::string& word) {
  // A family of virtual ports counts its ports as connections.
  const std::string key =
      word == "numports" && family().has(FamilyFeature::vports) ? "connectioncnt" : word;
  if (const AttributeLine* line = rowNamed(kAttributeLines, key)) {
    printAttributeLine(line->label, line->value(*this));
  } else if (const AttributeReport* report = rowNamed(kAttributeReports, key)) {
    report->show(*this);
  } else {
    throw KQ_Exception(kInvalidShowArgument);
  }
}

void Controller::printUnitSummary() {
  size_t notOptimal = 0;
  for (const auto& entry : units_) {
    const std::string text = entry.second->getStatusText();
    if (text != "OK" && text != "VERIFYING" && text != "VERIFY-PAUSED") ++notOptimal;
  }
  const size_t optimal = units_.size() - notOptimal;
  std::cout << "/" << name_ << " " << "Total Optimal Units = " << optimal << std::endl;
  std::cout << "/" << name_ << " " << "Not Optimal Units = " << notOptimal << " "
            << std::endl;
}
