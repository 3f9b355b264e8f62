#include "shell/help.h"

#include <cstdlib>
#include <strings.h>

Help::Help() {
  const char* style = std::getenv("KQ_CLI_STYLE");
  newOutputStyle = style == nullptr || strcasecmp(style, "OLD") != 0;
}

Help::~Help() {}

void Help::help(std::istream& /*rest*/, const std::string& /*overviewVariant*/) const {}
void Help::printOverview(const std::string& /*overviewVariant*/) const {}
void Help::printInfo() const {}
void Help::printAlarms() const {}
void Help::printSet() const {}
void Help::helpMaint(const std::string& /*topic*/) const {}
void Help::printMaintHeader() const {}
void Help::printMaintRescan() const {}
void Help::printMaintRemove() const {}
void Help::printMaintDeleteUnit() const {}
void Help::printMaintCreateUnit() const {}
void Help::printMaintRebuild() const {}
void Help::printMaintFlush() const {}
void Help::printMaintVerify() const {}
void Help::printMaintMediascan() const {}
void Help::printMaintCommit() const {}
void Help::printMaintNotes() const {}
void Help::printSched() const {}
void Help::printQuit() const {}
void Help::printErrors(std::istream& /*rest*/) const {}
void Help::helpController(const std::string& /*subTopic*/) const {}
void Help::helpControllerShow(const std::string& /*subTopic*/) const {}
void Help::printControllerShowDiag() const {}
void Help::printControllerShowAlarms() const {}
void Help::printControllerShowRebuild() const {}
void Help::printControllerShowVerify() const {}
void Help::printControllerShowSelftest() const {}
void Help::printControllerShowPhy() const {}
void Help::printControllerAdd() const {}
void Help::printControllerDel() const {}
void Help::printControllerSet() const {}
void Help::printControllerUpdate() const {}
void Help::printControllerFlush() const {}
void Help::printControllerCommit() const {}
void Help::printControllerStartMediascan() const {}
void Help::printControllerStopMediascan() const {}
void Help::printControllerRescan() const {}
void Help::printControllerRemove() const {}
void Help::printControllerDeleteUnit() const {}
void Help::printControllerCreateUnit() const {}
void Help::helpBbu(const std::string& /*subTopic*/) const {}
void Help::printBbuShow() const {}
void Help::printBbuInstallBat() const {}
void Help::printBbuTest() const {}
void Help::printBbuEnable() const {}
void Help::printBbuDisable() const {}
void Help::helpUnit(const std::string& /*subTopic*/) const {}
void Help::helpUnitStart(const std::string& /*subTopic*/) const {}
void Help::helpUnitPause(const std::string& /*subTopic*/) const {}
void Help::helpUnitResume(const std::string& /*subTopic*/) const {}
void Help::helpUnitStop(const std::string& /*subTopic*/) const {}
void Help::printUnitShow() const {}
void Help::printUnitStartRebuild() const {}
void Help::printUnitStartVerify() const {}
void Help::printUnitPauseRebuild() const {}
void Help::printUnitResumeRebuild() const {}
void Help::printUnitStopVerify() const {}
void Help::printUnitFlush() const {}
void Help::printUnitDel() const {}
void Help::printUnitSet() const {}
void Help::printUnitRemove() const {}
void Help::printUnitMigrate() const {}
void Help::helpPort(const std::string& /*subTopic*/) const {}
void Help::helpPortShow(const std::string& /*subTopic*/) const {}
void Help::helpPortSet(const std::string& /*subTopic*/) const {}
void Help::printPortRemove() const {}
void Help::helpPhy(const std::string& /*subTopic*/) const {}
void Help::printPhyShow() const {}
void Help::printPhySet() const {}
void Help::helpHost(const std::string& /*verb*/) const {}
void Help::printHostShow() const {}
void Help::printHostFlush() const {}
void Help::printHostCommit() const {}
void Help::printHostUpdate() const {}
void Help::printHostRescan() const {}
void Help::printHostFocus() const {}
void Help::helpHostEnclosure(const std::string& /*subTopic*/) const {}
void Help::helpControllerEnclosure(const std::string& /*subTopic*/) const {}
void Help::helpHostEnclosureSlot(const std::string& /*subTopic*/) const {}
void Help::helpControllerEnclosureSlot(const std::string& /*subTopic*/) const {}
void Help::helpControllerEnclosureFan(const std::string& /*subTopic*/) const {}
void Help::helpHostEnclosureFan(const std::string& /*subTopic*/) const {}
void Help::helpControllerEnclosureTempSensor(const std::string& /*subTopic*/) const {}
void Help::helpHostEnclosureTempSensor(const std::string& /*subTopic*/) const {}
void Help::helpControllerEnclosurePowerSupply(const std::string& /*subTopic*/) const {}
void Help::helpAlarm(const std::string& /*subTopic*/) const {}
void Help::helpDoor(const std::string& /*subTopic*/) const {}
void Help::printHostEnclosureShow() const {}
void Help::printControllerEnclosureShow() const {}
void Help::printHostEnclosureSlotShow() const {}
void Help::printControllerEnclosureSlotShow() const {}
void Help::printHostEnclosureSlotSet() const {}
void Help::printControllerEnclosureSlotSet() const {}
void Help::printControllerEnclosureFanShow() const {}
void Help::printControllerEnclosureFanSet() const {}
void Help::printHostEnclosureFanShow() const {}
void Help::printControllerEnclosureTempSensorShow() const {}
void Help::printControllerEnclosureTempSensorSet() const {}
void Help::printHostEnclosureTempSensorShow() const {}
void Help::printControllerEnclosurePowerSupplyShow() const {}
void Help::printControllerEnclosurePowerSupplySet() const {}
void Help::printAlarmShow() const {}
void Help::printAlarmSet() const {}
void Help::printDoorShow() const {}
void Help::printDoorLock() const {}
void Help::printDoorUnlock() const {}

void Help::print(const HelpGroup&) const {}
void Help::runPage(const HelpPage&, const std::string&) const {}
