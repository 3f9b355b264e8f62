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

std::string countOf(int count, int limit) {
  return std::to_string(count) + " of " + std::to_string(limit);
}

// An attribute printed as one line: the value is fetched before the line
// starts, and where a limit is shown it is asked for before the count.
struct AttributeLine {
  const char* word;
  const char* label;
  std::string (*value)(Controller& c);
};

const AttributeLine kAttributeLines[] = {
    {"driver", " Driver Version = ", [](Controller& c) { return c.getDriverVersion(); }},
    {"model", " Model = ", [](Controller& c) { return c.getModel(); }},
    {"memory", " Available Memory = ", [](Controller& c) { return c.memorySizeText(); }},
    {"firmware", " Firmware Version = ", [](Controller& c) { return c.getFirmwareVersion(); }},
    {"bios", " Bios Version = ", [](Controller& c) { return c.getBiosVersion(); }},
    {"monitor", " Boot Loader Version = ",
     [](Controller& c) { return c.getBootLoaderVersion(); }},
    {"serial", " Serial Number = ", [](Controller& c) { return c.getSerialNumber(); }},
    {"pcb", " PCB Version = ", [](Controller& c) { return c.getPcbVersion(); }},
    {"pchip", " PCHIP Version = ", [](Controller& c) { return c.getPchipVersion(); }},
    {"achip", " ACHIP Version = ", [](Controller& c) { return c.getAchipVersion(); }},
    {"autocarve", " Auto-Carving Policy = ",
     [](Controller& c) { return c.autoCarvePolicyText("showmessage"); }},
    {"carvesize", " Auto-Carving Size = ",
     [](Controller& c) { return c.autoCarveSizeText("showmessage"); }},
    {"autorebuild", " Auto-Rebuild Policy = ",
     [](Controller& c) { return c.autoRebuildText("showmessage"); }},
    {"exportjbod", " JBOD Export Policy = ",
     [](Controller& c) { return c.exportJbodPolicyText(); }},
    {"ondegrade", " Cache on Degrade Policy = ",
     [](Controller& c) { return c.cacheOnDegradeText(); }},
    {"spinup", " Disk Spinup Policy = ", [](Controller& c) { return c.spinupPolicyText(); }},
    {"stagger", " Spinup Stagger Time Policy (sec) = ",
     [](Controller& c) { return c.staggerPolicyText(); }},
    {"ignorefuawrite", " Ignore FUA on Write Policy = ",
     [](Controller& c) { return c.ignoreFuaWriteText(); }},
    {"forcedrivecacheon", " Force Drive Cache On       = ",
     [](Controller& c) { return c.forceDriveCacheOnText(); }},
    {"avmode", " AV Mode Policy = ", [](Controller& c) { return c.avModeText(); }},
    {"lbareorder", " LBA Reordering state = ", [](Controller& c) { return c.lbaReorderText(); }},
    {"sata_encl_lim", " SATA Drive Link Speed Control/Limit in Enclosures = ",
     [](Controller& c) { return c.sataLinkLimitText(); }},
    {"sas_encl_lim", " SAS Drive Link Speed Control/Limit in Enclosures = ",
     [](Controller& c) { return c.sasLinkLimitText(); }},
    {"numports", " Number of Ports = ",
     [](Controller& c) { return std::to_string(c.getPortCount()); }},
    {"numunits", " Number of Units = ",
     [](Controller& c) { return std::to_string(c.getUnitCount()); }},
    {"numdrives", " Number of Drives = ",
     [](Controller& c) { return std::to_string(c.getDriveCount()); }},
    {"connectioncnt", " Connections = ",
     [](Controller& c) {
       const int limit = c.getMaxConnections();
       return countOf(c.getPortCount(), limit);
     }},
    {"activedrvcnt", " Active Drives = ",
     [](Controller& c) {
       const int limit = c.getMaxDrives();
       return countOf(c.getActiveDriveCount(), limit);
     }},
    {"drvcnt", " Drives = ",
     [](Controller& c) {
       const int limit = c.getMaxDrives();
       return countOf(c.getDriveCount(), limit);
     }},
    {"unitcnt", " Units = ",
     [](Controller& c) {
       const int limit = c.getMaxUnits();
       return countOf(c.getUnitCount(), limit);
     }},
    {"activeunitcnt", " Active Units = ",
     [](Controller& c) {
       const int limit = c.getMaxActiveUnits();
       return countOf(c.getActiveUnitCount(), limit);
     }},
    {"maxdrivesperunit", " Max Drives Per Unit = ",
     [](Controller& c) { return std::to_string(c.getMaxDrivesPerUnit()); }},
    {"ctlrphys", " Controller Phys = ",
     [](Controller& c) { return std::to_string(c.getPhyCount()); }},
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
       if (c.getArchitecture() != 8) throw KQ_Exception(kInvalidPhyCommand);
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
  // The newest family counts its ports as connections.
  const std::string key = word == "numports" && architecture_ == 8 ? "connectioncnt" : word;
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
