#ifndef KQ_SHELL_HELP_H_
#define KQ_SHELL_HELP_H_

#include <istream>
#include <string>
#include <vector>

struct HelpGroup;
struct HelpPage;
struct HelpStep;

/// Prints the help pages of both command syntaxes on standard output.
/// Page operations (help...) take one sub-topic word and throw message 13
/// for a word their page does not list; printers (print...) always succeed.
class Help {
 public:
  /// Reads KQ_CLI_STYLE itself: the old output style only for "OLD" (any case).
  Help();
  virtual ~Help();

  /// The help command: reads topic words from the rest of the line and
  /// prints one page per word; no word prints the overview in `overviewVariant`
  /// ("focus" lists the focus command, "all" does not).
  void help(std::istream& rest, const std::string& overviewVariant) const;

  // Old syntax, overview and message list.
  /// The overview page; "focus" adds the focus line.
  void printOverview(const std::string& overviewVariant) const;
  /// The info page.
  void printInfo() const;
  /// The alarms page.
  void printAlarms() const;
  /// The set page.
  void printSet() const;
  /// The whole maint page for "maint".
  void helpMaint(const std::string& topic) const;
  /// Maint heading.
  void printMaintHeader() const;
  /// Maint rescan group.
  void printMaintRescan() const;
  /// Maint remove group.
  void printMaintRemove() const;
  /// Maint deleteunit group.
  void printMaintDeleteUnit() const;
  /// Maint createunit group.
  void printMaintCreateUnit() const;
  /// Maint rebuild group.
  void printMaintRebuild() const;
  /// Maint flush group.
  void printMaintFlush() const;
  /// Maint verify group.
  void printMaintVerify() const;
  /// Maint mediascan group.
  void printMaintMediascan() const;
  /// Maint commit group.
  void printMaintCommit() const;
  /// Maint notes.
  void printMaintNotes() const;
  /// The sched page.
  void printSched() const;
  /// The quit page.
  void printQuit() const;
  /// Every numbered message; `rest` is not read.
  void printErrors(std::istream& rest) const;

  // Controller paths.
  /// Controller page: "all" or one command word.
  void helpController(const std::string& subTopic) const;
  /// Controller show section ("all").
  void helpControllerShow(const std::string& subTopic) const;
  /// Controller show diag group.
  void printControllerShowDiag() const;
  /// Controller show alarms group.
  void printControllerShowAlarms() const;
  /// Controller show rebuild group.
  void printControllerShowRebuild() const;
  /// Controller show verify group.
  void printControllerShowVerify() const;
  /// Controller show selftest group.
  void printControllerShowSelftest() const;
  /// Controller show phy group.
  void printControllerShowPhy() const;
  /// Controller add group.
  void printControllerAdd() const;
  /// Controller del group.
  void printControllerDel() const;
  /// Controller set group.
  void printControllerSet() const;
  /// Controller update group.
  void printControllerUpdate() const;
  /// Controller flush group.
  void printControllerFlush() const;
  /// Controller commit group.
  void printControllerCommit() const;
  /// Controller start mediascan group.
  void printControllerStartMediascan() const;
  /// Controller stop mediascan group.
  void printControllerStopMediascan() const;
  /// Controller rescan group.
  void printControllerRescan() const;
  /// Controller remove group.
  void printControllerRemove() const;
  /// Controller deleteunit group.
  void printControllerDeleteUnit() const;
  /// Controller createunit group.
  void printControllerCreateUnit() const;

  // Battery backup unit paths.
  /// Battery backup unit page: "all" or one command word.
  void helpBbu(const std::string& subTopic) const;
  /// Battery backup unit show group.
  void printBbuShow() const;
  /// Battery backup unit installBat group.
  void printBbuInstallBat() const;
  /// Battery backup unit test group.
  void printBbuTest() const;
  /// Battery backup unit enable group.
  void printBbuEnable() const;
  /// Battery backup unit disable group.
  void printBbuDisable() const;

  // Unit paths.
  /// Unit page: "all" or one command word.
  void helpUnit(const std::string& subTopic) const;
  /// Unit start section: "all", "rebuild" or "verify".
  void helpUnitStart(const std::string& subTopic) const;
  /// Unit pause section ("all").
  void helpUnitPause(const std::string& subTopic) const;
  /// Unit resume section ("all").
  void helpUnitResume(const std::string& subTopic) const;
  /// Unit stop section: "all" or "verify".
  void helpUnitStop(const std::string& subTopic) const;
  /// Unit show group.
  void printUnitShow() const;
  /// Unit start rebuild group.
  void printUnitStartRebuild() const;
  /// Unit start verify group.
  void printUnitStartVerify() const;
  /// Unit pause rebuild group.
  void printUnitPauseRebuild() const;
  /// Unit resume rebuild group.
  void printUnitResumeRebuild() const;
  /// Unit stop verify group.
  void printUnitStopVerify() const;
  /// Unit flush group.
  void printUnitFlush() const;
  /// Unit del group.
  void printUnitDel() const;
  /// Unit set group.
  void printUnitSet() const;
  /// Unit remove group.
  void printUnitRemove() const;
  /// Unit migrate group.
  void printUnitMigrate() const;

  // Port and phy paths.
  /// Port page: "all", "show", "remove" or "set".
  void helpPort(const std::string& subTopic) const;
  /// Port show section: "all" or "pmstat".
  void helpPortShow(const std::string& subTopic) const;
  /// Port set section: "all" or "pmstat".
  void helpPortSet(const std::string& subTopic) const;
  /// Port remove group.
  void printPortRemove() const;
  /// Phy page: "all", "show" or "set".
  void helpPhy(const std::string& subTopic) const;
  /// Phy show group.
  void printPhyShow() const;
  /// Phy set group.
  void printPhySet() const;

  // Host verbs.
  /// Host verb page: the verb itself (show, flush, update, rescan, commit, focus).
  void helpHost(const std::string& verb) const;
  /// Host show group.
  void printHostShow() const;
  /// Host flush group.
  void printHostFlush() const;
  /// Host commit group.
  void printHostCommit() const;
  /// Host update group.
  void printHostUpdate() const;
  /// Host rescan group.
  void printHostRescan() const;
  /// Host focus group.
  void printHostFocus() const;

  // Enclosures and their elements.
  /// Host-level enclosure page: "all" or "show".
  void helpHostEnclosure(const std::string& subTopic) const;
  /// Controller enclosure page: "all" or "show".
  void helpControllerEnclosure(const std::string& subTopic) const;
  /// Host-level slot page: "all", "show" or "set".
  void helpHostEnclosureSlot(const std::string& subTopic) const;
  /// Controller enclosure slot page: "all", "show" or "set".
  void helpControllerEnclosureSlot(const std::string& subTopic) const;
  /// Controller enclosure fan page: "all", "show" or "set".
  void helpControllerEnclosureFan(const std::string& subTopic) const;
  /// Host-level fan page: "all" or "show".
  void helpHostEnclosureFan(const std::string& subTopic) const;
  /// Controller enclosure temperature page: "all", "show" or "set".
  void helpControllerEnclosureTempSensor(const std::string& subTopic) const;
  /// Host-level temperature page: "all" or "show".
  void helpHostEnclosureTempSensor(const std::string& subTopic) const;
  /// Controller enclosure power supply page: "all", "show" or "set".
  void helpControllerEnclosurePowerSupply(const std::string& subTopic) const;
  /// Alarm page: "all", "show" or "set".
  void helpAlarm(const std::string& subTopic) const;
  /// Door page: "all", "show", "lock" or "unlock".
  void helpDoor(const std::string& subTopic) const;
  /// Host-level enclosure show group.
  void printHostEnclosureShow() const;
  /// Controller enclosure show group.
  void printControllerEnclosureShow() const;
  /// Host-level slot show group.
  void printHostEnclosureSlotShow() const;
  /// Controller enclosure slot show group.
  void printControllerEnclosureSlotShow() const;
  /// Host-level slot set group.
  void printHostEnclosureSlotSet() const;
  /// Controller enclosure slot set group.
  void printControllerEnclosureSlotSet() const;
  /// Controller enclosure fan show group.
  void printControllerEnclosureFanShow() const;
  /// Controller enclosure fan set group.
  void printControllerEnclosureFanSet() const;
  /// Host-level fan show group.
  void printHostEnclosureFanShow() const;
  /// Controller enclosure temperature show group.
  void printControllerEnclosureTempSensorShow() const;
  /// Controller enclosure temperature set group.
  void printControllerEnclosureTempSensorSet() const;
  /// Host-level temperature show group.
  void printHostEnclosureTempSensorShow() const;
  /// Controller enclosure power supply show group.
  void printControllerEnclosurePowerSupplyShow() const;
  /// Controller enclosure power supply set group.
  void printControllerEnclosurePowerSupplySet() const;
  /// Alarm show group.
  void printAlarmShow() const;
  /// Alarm set group.
  void printAlarmSet() const;
  /// Door show group.
  void printDoorShow() const;
  /// Door lock group.
  void printDoorLock() const;
  /// Door unlock group.
  void printDoorUnlock() const;

 private:
  Help(const Help&) = delete;
  Help& operator=(const Help&) = delete;

  void print(const HelpGroup& group, bool focusVariant = false) const;
  void run(const std::vector<HelpStep>& steps) const;
  void runPage(const HelpPage& page, const std::string& word) const;

  /// 1 for the new output style, 0 for the old one.
  bool newOutputStyle;
};

#endif  // KQ_SHELL_HELP_H_
