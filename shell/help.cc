#include "shell/help.h"

#include <strings.h>

#include <cstdlib>
#include <iostream>

#include "core/kq_exception.h"
#include "core/message_catalog.h"
#include "shell/help_host_pages.h"
#include "shell/help_old_pages.h"
#include "shell/help_page.h"
#include "shell/help_path_pages.h"
#include "shell/help_topics.h"

namespace {

// "Invalid argument to the help command."
constexpr int32_t kInvalidHelpArgument = 13;

const HelpTopic* FindTopic(const std::string& word) {
  for (const HelpTopic& topic : help_data::kTopics) {
    if (word == topic.word) return &topic;
  }
  return nullptr;
}

}  // namespace

Help::Help() {
  // Read here rather than taken from the Shell; both read it at start-up.
  const char* style = std::getenv("KQ_CLI_STYLE");
  newOutputStyle = style == nullptr || strcasecmp(style, "OLD") != 0;
}

Help::~Help() {}

void Help::help(std::istream& rest, const std::string& overviewVariant) const {
  std::string word;
  if (!(rest >> word)) {
    printOverview(overviewVariant);
    return;
  }
  do {
    const HelpTopic* topic = FindTopic(word);
    if (topic == nullptr) throw KQ_Exception(kInvalidHelpArgument);
    switch (topic->kind) {
      case HelpTopicKind::kPage:
        run(topic->steps);
        break;
      case HelpTopicKind::kMessageList:
        printErrors(rest);
        break;
      case HelpTopicKind::kPath: {
        // Every later word of the line is a sub-topic of the path.
        bool anySubTopic = false;
        std::string subTopic;
        while (rest >> subTopic) {
          anySubTopic = true;
          runPage(*topic->page, subTopic);
        }
        if (!anySubTopic) runPage(*topic->page, "all");
        return;
      }
    }
  } while (rest >> word);
}

void Help::printOverview(const std::string& overviewVariant) const {
  print(help_data::kOverview, overviewVariant == "focus");
}

void Help::printErrors(std::istream& /*rest*/) const { MessageCatalog::instance()->printAll(); }

void Help::printInfo() const { print(help_data::kInfo); }
void Help::printAlarms() const { print(help_data::kAlarms); }
void Help::printSet() const { print(help_data::kSet); }
void Help::helpMaint(const std::string& topic) const { runPage(help_data::kMaintPage, topic); }
void Help::printMaintHeader() const { print(help_data::kMaintHeader); }
void Help::printMaintRescan() const { print(help_data::kMaintRescan); }
void Help::printMaintRemove() const { print(help_data::kMaintRemove); }
void Help::printMaintDeleteUnit() const { print(help_data::kMaintDeleteUnit); }
void Help::printMaintCreateUnit() const { print(help_data::kMaintCreateUnit); }
void Help::printMaintRebuild() const { print(help_data::kMaintRebuild); }
void Help::printMaintFlush() const { print(help_data::kMaintFlush); }
void Help::printMaintVerify() const { print(help_data::kMaintVerify); }
void Help::printMaintMediascan() const { print(help_data::kMaintMediascan); }
void Help::printMaintCommit() const { print(help_data::kMaintCommit); }
void Help::printMaintNotes() const { print(help_data::kMaintNotes); }
void Help::printSched() const { print(help_data::kSched); }
void Help::printQuit() const { print(help_data::kQuit); }
void Help::helpController(const std::string& subTopic) const { runPage(help_data::kControllerPage, subTopic); }
void Help::helpControllerShow(const std::string& subTopic) const { runPage(help_data::kControllerShowPage, subTopic); }
void Help::printControllerShowDiag() const { print(help_data::kControllerShowDiag); }
void Help::printControllerShowAlarms() const { print(help_data::kControllerShowAlarms); }
void Help::printControllerShowRebuild() const { print(help_data::kControllerShowRebuild); }
void Help::printControllerShowVerify() const { print(help_data::kControllerShowVerify); }
void Help::printControllerShowSelftest() const { print(help_data::kControllerShowSelftest); }
void Help::printControllerShowPhy() const { print(help_data::kControllerShowPhy); }
void Help::printControllerAdd() const { print(help_data::kControllerAdd); }
void Help::printControllerDel() const { print(help_data::kControllerDel); }
void Help::printControllerSet() const { print(help_data::kControllerSet); }
void Help::printControllerUpdate() const { print(help_data::kControllerUpdate); }
void Help::printControllerFlush() const { print(help_data::kControllerFlush); }
void Help::printControllerCommit() const { print(help_data::kControllerCommit); }
void Help::printControllerStartMediascan() const { print(help_data::kControllerStartMediascan); }
void Help::printControllerStopMediascan() const { print(help_data::kControllerStopMediascan); }
void Help::printControllerRescan() const { print(help_data::kControllerRescan); }
void Help::printControllerRemove() const { print(help_data::kControllerRemove); }
void Help::printControllerDeleteUnit() const { print(help_data::kControllerDeleteUnit); }
void Help::printControllerCreateUnit() const { print(help_data::kControllerCreateUnit); }
void Help::helpBbu(const std::string& subTopic) const { runPage(help_data::kBbuPage, subTopic); }
void Help::printBbuShow() const { print(help_data::kBbuShow); }
void Help::printBbuInstallBat() const { print(help_data::kBbuInstallBat); }
void Help::printBbuTest() const { print(help_data::kBbuTest); }
void Help::printBbuEnable() const { print(help_data::kBbuEnable); }
void Help::printBbuDisable() const { print(help_data::kBbuDisable); }
void Help::helpUnit(const std::string& subTopic) const { runPage(help_data::kUnitPage, subTopic); }
void Help::helpUnitStart(const std::string& subTopic) const { runPage(help_data::kUnitStartPage, subTopic); }
void Help::helpUnitPause(const std::string& subTopic) const { runPage(help_data::kUnitPausePage, subTopic); }
void Help::helpUnitResume(const std::string& subTopic) const { runPage(help_data::kUnitResumePage, subTopic); }
void Help::helpUnitStop(const std::string& subTopic) const { runPage(help_data::kUnitStopPage, subTopic); }
void Help::printUnitShow() const { print(help_data::kUnitShow); }
void Help::printUnitStartRebuild() const { print(help_data::kUnitStartRebuild); }
void Help::printUnitStartVerify() const { print(help_data::kUnitStartVerify); }
void Help::printUnitPauseRebuild() const { print(help_data::kUnitPauseRebuild); }
void Help::printUnitResumeRebuild() const { print(help_data::kUnitResumeRebuild); }
void Help::printUnitStopVerify() const { print(help_data::kUnitStopVerify); }
void Help::printUnitFlush() const { print(help_data::kUnitFlush); }
void Help::printUnitDel() const { print(help_data::kUnitDel); }
void Help::printUnitSet() const { print(help_data::kUnitSet); }
void Help::printUnitRemove() const { print(help_data::kUnitRemove); }
void Help::printUnitMigrate() const { print(help_data::kUnitMigrate); }
void Help::helpPort(const std::string& subTopic) const { runPage(help_data::kPortPage, subTopic); }
void Help::helpPortShow(const std::string& subTopic) const { runPage(help_data::kPortShowPage, subTopic); }
void Help::helpPortSet(const std::string& subTopic) const { runPage(help_data::kPortSetPage, subTopic); }
void Help::printPortRemove() const { print(help_data::kPortRemove); }
void Help::helpPhy(const std::string& subTopic) const { runPage(help_data::kPhyPage, subTopic); }
void Help::printPhyShow() const { print(help_data::kPhyShow); }
void Help::printPhySet() const { print(help_data::kPhySet); }
void Help::helpHost(const std::string& verb) const { runPage(help_data::kHostPage, verb); }
void Help::printHostShow() const { print(help_data::kHostShow); }
void Help::printHostFlush() const { print(help_data::kHostFlush); }
void Help::printHostCommit() const { print(help_data::kHostCommit); }
void Help::printHostUpdate() const { print(help_data::kHostUpdate); }
void Help::printHostRescan() const { print(help_data::kHostRescan); }
void Help::printHostFocus() const { print(help_data::kHostFocus); }
void Help::helpHostEnclosure(const std::string& subTopic) const { runPage(help_data::kHostEnclosurePage, subTopic); }
void Help::helpControllerEnclosure(const std::string& subTopic) const { runPage(help_data::kControllerEnclosurePage, subTopic); }
void Help::helpHostEnclosureSlot(const std::string& subTopic) const { runPage(help_data::kHostEnclosureSlotPage, subTopic); }
void Help::helpControllerEnclosureSlot(const std::string& subTopic) const { runPage(help_data::kControllerEnclosureSlotPage, subTopic); }
void Help::helpControllerEnclosureFan(const std::string& subTopic) const { runPage(help_data::kControllerEnclosureFanPage, subTopic); }
void Help::helpHostEnclosureFan(const std::string& subTopic) const { runPage(help_data::kHostEnclosureFanPage, subTopic); }
void Help::helpControllerEnclosureTempSensor(const std::string& subTopic) const { runPage(help_data::kControllerEnclosureTempSensorPage, subTopic); }
void Help::helpHostEnclosureTempSensor(const std::string& subTopic) const { runPage(help_data::kHostEnclosureTempSensorPage, subTopic); }
void Help::helpControllerEnclosurePowerSupply(const std::string& subTopic) const { runPage(help_data::kControllerEnclosurePowerSupplyPage, subTopic); }
void Help::helpAlarm(const std::string& subTopic) const { runPage(help_data::kAlarmPage, subTopic); }
void Help::helpDoor(const std::string& subTopic) const { runPage(help_data::kDoorPage, subTopic); }
void Help::printHostEnclosureShow() const { print(help_data::kHostEnclosureShow); }
void Help::printControllerEnclosureShow() const { print(help_data::kControllerEnclosureShow); }
void Help::printHostEnclosureSlotShow() const { print(help_data::kHostEnclosureSlotShow); }
void Help::printControllerEnclosureSlotShow() const { print(help_data::kControllerEnclosureSlotShow); }
void Help::printHostEnclosureSlotSet() const { print(help_data::kHostEnclosureSlotSet); }
void Help::printControllerEnclosureSlotSet() const { print(help_data::kControllerEnclosureSlotSet); }
void Help::printControllerEnclosureFanShow() const { print(help_data::kControllerEnclosureFanShow); }
void Help::printControllerEnclosureFanSet() const { print(help_data::kControllerEnclosureFanSet); }
void Help::printHostEnclosureFanShow() const { print(help_data::kHostEnclosureFanShow); }
void Help::printControllerEnclosureTempSensorShow() const { print(help_data::kControllerEnclosureTempSensorShow); }
void Help::printControllerEnclosureTempSensorSet() const { print(help_data::kControllerEnclosureTempSensorSet); }
void Help::printHostEnclosureTempSensorShow() const { print(help_data::kHostEnclosureTempSensorShow); }
void Help::printControllerEnclosurePowerSupplyShow() const { print(help_data::kControllerEnclosurePowerSupplyShow); }
void Help::printControllerEnclosurePowerSupplySet() const { print(help_data::kControllerEnclosurePowerSupplySet); }
void Help::printAlarmShow() const { print(help_data::kAlarmShow); }
void Help::printAlarmSet() const { print(help_data::kAlarmSet); }
void Help::printDoorShow() const { print(help_data::kDoorShow); }
void Help::printDoorLock() const { print(help_data::kDoorLock); }
void Help::printDoorUnlock() const { print(help_data::kDoorUnlock); }

void Help::print(const HelpGroup& group, bool focusVariant) const {
  for (const HelpLine& line : group.lines) {
    bool shown = line.shown == HelpShown::kAlways ||
                 (line.shown == HelpShown::kOldStyle && !newOutputStyle) ||
                 (line.shown == HelpShown::kFocus && focusVariant);
    if (shown) std::cout << line.text << '\n';
  }
}

void Help::run(const std::vector<HelpStep>& steps) const {
  for (const HelpStep& step : steps) {
    if (step.group != nullptr) {
      print(*step.group);
    } else {
      runPage(*step.page, step.word);
    }
  }
}

void Help::runPage(const HelpPage& page, const std::string& word) const {
  for (const HelpChoice& choice : page.choices) {
    if (word == choice.word) {
      run(choice.steps);
      if (page.emptyLineAfter) std::cout << '\n';
      return;
    }
  }
  throw KQ_Exception(kInvalidHelpArgument);
}
