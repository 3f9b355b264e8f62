// One named attribute of a controller: a text, a count, a policy or a table.
#include <iostream>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "devices/bbu.h"
#include "shell/help.h"
#include "shell/shell.h"
#include "units/logical_disk.h"

namespace {

constexpr int kInvalidShowArgument = 56;
constexpr int kInvalidPhyCommand = 136;

}  // namespace

void Controller::printAttributeLine(const std::string& label,
                                    const std::string& value) {
  std::cout << "/" << name_ << label << value << std::endl;
}

void Controller::showAttribute(const std::string& word) {
  if (word == "driver") printAttributeLine(" Driver Version = ", getDriverVersion());
  else if (word == "model") printAttributeLine(" Model = ", getModel());
  else if (word == "memory") printAttributeLine(" Available Memory = ", memorySizeText());
  else if (word == "firmware") printAttributeLine(" Firmware Version = ", getFirmwareVersion());
  else if (word == "bios") printAttributeLine(" Bios Version = ", getBiosVersion());
  else if (word == "monitor") printAttributeLine(" Boot Loader Version = ", getBootLoaderVersion());
  else if (word == "serial") printAttributeLine(" Serial Number = ", getSerialNumber());
  else if (word == "pcb") printAttributeLine(" PCB Version = ", getPcbVersion());
  else if (word == "pchip") printAttributeLine(" PCHIP Version = ", getPchipVersion());
  else if (word == "achip") printAttributeLine(" ACHIP Version = ", getAchipVersion());
  else if (word == "autocarve") {
    printAttributeLine(" Auto-Carving Policy = ", autoCarvePolicyText("showmessage"));
  } else if (word == "carvesize") {
    printAttributeLine(" Auto-Carving Size = ", autoCarveSizeText("showmessage"));
  } else if (word == "autorebuild") {
    printAttributeLine(" Auto-Rebuild Policy = ", autoRebuildText("showmessage"));
  } else if (word == "exportjbod") {
    printAttributeLine(" JBOD Export Policy = ", exportJbodPolicyText());
  } else if (word == "ondegrade") {
    printAttributeLine(" Cache on Degrade Policy = ", cacheOnDegradeText());
  } else if (word == "spinup") {
    printAttributeLine(" Disk Spinup Policy = ", spinupPolicyText());
  } else if (word == "stagger") {
    printAttributeLine(" Spinup Stagger Time Policy (sec) = ", staggerPolicyText());
  } else if (word == "ignorefuawrite") {
    printAttributeLine(" Ignore FUA on Write Policy = ", ignoreFuaWriteText());
  } else if (word == "forcedrivecacheon") {
    printAttributeLine(" Force Drive Cache On       = ", forceDriveCacheOnText());
  } else if (word == "avmode") {
    printAttributeLine(" AV Mode Policy = ", avModeText());
  } else if (word == "lbareorder") {
    printAttributeLine(" LBA Reordering state = ", lbaReorderText());
  } else if (word == "sata_encl_lim") {
    printAttributeLine(" SATA Drive Link Speed Control/Limit in Enclosures = ",
                       sataLinkLimitText());
  } else if (word == "sas_encl_lim") {
    printAttributeLine(" SAS Drive Link Speed Control/Limit in Enclosures = ",
                       sasLinkLimitText());
  } else if (word == "numports" || word == "connectioncnt") {
    if (architecture_ == 8) {
      const int limit = getMaxConnections();
      const int count = getPortCount();
      printAttributeLine(" Connections = ", std::to_string(count) + " of " +
                                                std::to_string(limit));
    } else if (word == "numports") {
      printAttributeLine(" Number of Ports = ", std::to_string(getPortCount()));
    } else {
      const int limit = getMaxConnections();
      const int count = getPortCount();
      printAttributeLine(" Connections = ", std::to_string(count) + " of " +
                                                std::to_string(limit));
    }
  } else if (word == "numunits") {
    printAttributeLine(" Number of Units = ", std::to_string(getUnitCount()));
  } else if (word == "numdrives") {
    printAttributeLine(" Number of Drives = ", std::to_string(getDriveCount()));
  } else if (word == "activedrvcnt") {
    const int limit = getMaxDrives();
    const int count = getActiveDriveCount();
    printAttributeLine(" Active Drives = ",
                       std::to_string(count) + " of " + std::to_string(limit));
  } else if (word == "drvcnt") {
    const int limit = getMaxDrives();
    const int count = getDriveCount();
    printAttributeLine(" Drives = ", std::to_string(count) + " of " + std::to_string(limit));
  } else if (word == "unitcnt") {
    const int limit = getMaxUnits();
    const int count = getUnitCount();
    printAttributeLine(" Units = ", std::to_string(count) + " of " + std::to_string(limit));
  } else if (word == "activeunitcnt") {
    const int limit = getMaxActiveUnits();
    const int count = getActiveUnitCount();
    printAttributeLine(" Active Units = ",
                       std::to_string(count) + " of " + std::to_string(limit));
  } else if (word == "maxdrivesperunit") {
    printAttributeLine(" Max Drives Per Unit = ", std::to_string(getMaxDrivesPerUnit()));
  } else if (word == "ctlrphys") {
    printAttributeLine(" Controller Phys = ", std::to_string(getPhyCount()));
  } else if (word == "unitstatus") {
    if (Shell::isNewOutputStyle()) showUnitTable();
    else printUnitListOldStyle(handle_);
  } else if (word == "drivestatus") {
    if (Shell::isNewOutputStyle()) showPortTable();
    else printPortListOldStyle(handle_);
  } else if (word == "allunitstatus") {
    printUnitSummary();
  } else if (word == "bbustatus") {
    if (bbu_) bbu_->showSummaryTable();
  } else if (word == "iostat") {
    showIostat();
  } else if (word == "ctlbus") {
    showBusInfo();
  } else if (word == "alarms" || word == "alarmsR") {
    std::cout << std::endl << "Ctl  Date                        Severity  Alarm Message"
              << std::endl << std::string(78, '-') << std::endl;
    if (word == "alarms") showAlarms();
    else showAlarmsReverse();
  } else if (word == "diag") {
    showDiag();
  } else if (word == "rebuild") {
    showRebuildSchedule();
  } else if (word == "verify") {
    showVerifySchedule();
  } else if (word == "selftest") {
    showSelftestSchedule();
  } else if (word == "phy") {
    if (architecture_ != 8) throw KQ_Exception(kInvalidPhyCommand);
    showPhyTable();
  } else if (word == "?" || word == "help") {
    Shell::getHelp()->helpController("show");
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
