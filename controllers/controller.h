#ifndef KQ_CONTROLLERS_CONTROLLER_H_
#define KQ_CONTROLLERS_CONTROLLER_H_

#include <cstdint>
#include <istream>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controllers/family_traits.h"
#include "core/object.h"
#include "library/os/object_id.h"
#include "library/api/api_statistics.h"

class BBU;
class LogicalDisk;
class Port;
class Phy;
class EnclosureR400;

/// A controller's units by name ("u0", "u1", ...), ordered as text.
typedef std::map<std::string, std::unique_ptr<LogicalDisk>> UnitMap;
/// A controller's ports by name ("p0", ...), ordered as text.
typedef std::map<std::string, std::unique_ptr<Port>> PortMap;
/// A controller's phys by name ("phy0", ...), ordered as text.
typedef std::map<std::string, std::unique_ptr<Phy>> PhyMap;
/// Enclosures held by an architecture-code-8 controller ("e0", ...), owned.
typedef std::map<std::string, std::unique_ptr<EnclosureR400>> ControllerEnclosureMap;

/// One RAID controller for the length of one command line. Only the family
/// classes are ever built, by ControllerMgr.
class Controller : public Object {
 public:
  ~Controller() override;

  /// The /cN command dispatcher.
  int execute(std::istream& rest) override;

  // Alarm lists and schedules (family bodies).
  virtual void showAlarms() = 0;
  virtual void showAlarmsReverse() = 0;
  virtual int schedRebuildCommand(std::istream& rest) = 0;
  virtual int schedVerifyCommand(std::istream& rest) = 0;
  virtual int schedSelftestCommand(std::istream& rest) = 0;
  virtual int showRebuildSchedule() = 0;
  virtual int showVerifySchedule() = 0;
  virtual int showSelftestSchedule() = 0;
  virtual int addScheduleSlot(const std::string& schedule,
                              const std::string& task, bool showDayNames) = 0;
  virtual int removeScheduleSlot(int slot, const std::string& task) = 0;
  virtual int setRebuildCommand(std::istream& rest,
                                const std::string& value) = 0;
  virtual int setVerifyCommand(std::istream& rest,
                               const std::string& value) = 0;
  virtual int setSelftestCommand(std::istream& rest,
                                 const std::string& value) = 0;

  // Policies that not every family has.
  virtual int setIgnoreFuaWrite(std::istream& rest,
                                const std::string& value) = 0;
  virtual std::string ignoreFuaWriteText() = 0;
  virtual int setForceDriveCacheOn(std::istream& rest,
                                   const std::string& value) = 0;
  virtual std::string forceDriveCacheOnText() = 0;
  virtual int setCacheOnDegrade(const std::string& value) = 0;
  virtual std::string cacheOnDegradeText() = 0;
  virtual std::string avModeText() = 0;
  virtual int setAvMode(const std::string& value) = 0;

  /// Lower-cases the text in place; returns its length.
  virtual int toLower(std::string& text);
  /// Rescans for units and drives and lists what was found.
  virtual int rescan(bool makeOsAware);
  /// One row of the controller table.
  virtual void printListRow();
  /// Unit table, port table and battery backup unit summary.
  virtual int show();
  /// Old-syntax info for this controller.
  virtual void infoCommand(std::istream& rest);
  virtual int showUnitTable();

  // Cached attribute getters: library failures print and give 0 or "".
  virtual int getPortCount();
  virtual std::string getModel();
  virtual std::string getDriverVersion();
  virtual std::string getFirmwareVersion();
  virtual std::string getBiosVersion();
  virtual std::string getBootLoaderVersion();
  virtual std::string getSerialNumber();
  virtual std::string getPcbVersion();
  virtual std::string getPchipVersion();
  virtual std::string getAchipVersion();

  // Counts read afresh: library failures are thrown.
  virtual int getDriveCount();
  virtual int getUnitCount();
  virtual int getNotOptimalUnitCount();
  virtual int getRebuildRate();
  virtual std::string verifyRateText() = 0;

  virtual int createUnitOldStyle(std::istream& rest) = 0;
  virtual int createUnit(std::istream& args, const std::string& raidKeyword,
                         const std::string& style) = 0;
  virtual void showDiag() = 0;
  /// Migrates the unit of the name to the RAID-type word with the words
  /// left; while it runs the name holds the migrating unit, afterwards the
  /// unit again, whatever the outcome.
  int migrateUnit(const std::string& unitName, const std::string& raidKeyword,
                  std::istream& words);
  virtual int updateFirmware(const std::string& imageFile, bool force,
                             bool showWarning) = 0;
  virtual int showPortTablePaged(int linesPerPage);
  virtual std::string lbaReorderText() = 0;
  virtual int setLbaReorder(const std::string& value) = 0;
  virtual int setAutoRebuild(const std::string& value);
  virtual std::string autoRebuildText(const std::string& messageMode);
  virtual void showBusInfo();
  virtual std::string autoCarveSizeText(const std::string& messageMode);
  virtual int setAutoCarveSize(const std::string& value);
  virtual int getMaxConnections();
  virtual int getMaxUnitsSupported();
  virtual int getMaxUnits();
  virtual int getMaxDrives();
  virtual int getMaxActiveUnits();
  virtual int getMaxDrivesPerUnit();
  virtual int getPhyCount();
  virtual int getActiveDriveCount();
  virtual std::string sasLinkLimitText();
  virtual std::string sataLinkLimitText();
  virtual int getActiveUnitCount();

  // Old-syntax and host-level operations used by the Shell.
  /// Flushes the units named in rest ("u" + number), or all of them.
  virtual void flush(std::istream& rest);
  /// Commits pending transactions.
  virtual void commit();
  virtual void removeCommand(std::istream& rest);
  virtual void deleteUnitCommand(std::istream& rest);
  /// Export (remove) or delete one unit: the confirmation unless quiet,
  /// the logged call, the action line, and the unit object dropped.
  virtual void removeUnit(const std::string& unitName, bool notify, bool quiet);
  virtual void deleteUnit(const std::string& unitName, bool notify, bool quiet);
  virtual void mediascanCommand(std::istream& rest);
  /// Adds the names of a unit word ("u1:3") to the unit-name list.
  int parseUnitList(const std::string& word);
  /// Deletes the unit object of the name and erases its entry.
  void dropUnit(const std::string& unitName);
  /// The controller's update command: "fw=" word and optional "force".
  virtual int updateCommand(std::istream& rest, bool showWarning);
  virtual int setRebuildRate(std::istream& rest);
  virtual int setVerifyRate(std::istream& rest);


  // Tables of units, ports and I/O counts.
  void showPortTable();
  void showPortTablePagedBody(int lines);
  /// One port's row, report or attribute lines of the old-syntax info.
  void infoPort(const std::string& portName, std::istream& rest);
  void printPortReport(const std::string& portName);
  void printIostatHeader();
  void showIostat();

  // Performance monitor (controller_pmstat.cc).
  void setPmstatCommand(std::istream& rest, const std::string& value);
  void showPmstatCommand(const std::string& type);
  /// 0 filled; -1 on a family without the monitor.
  int getPmstatConfig(KQ_PmstatConfig* config);
  int printPmstatConfig();
  void printPmstatHeader();
  void showPmstatInstant();
  void showPmstatAverage();

  // Event capture (controller_capture.cc).
  void setCaptureCommand(std::istream& rest, const std::string& value);
  void setCaptureModeCommand(const std::string& value);
  void enableCapture(std::istream& rest);
  void disableCapture();
  void startCapture();
  void stopCapture();
  void showCaptureSettings();
  int saveEventCapture();

  /// The phy table of "show phy"; the number of rows.
  int showPhyTable();

  // The old output style's reports (controller_old_style.cc).
  void showInfoOldStyle(const KQ_ObjectId& id);
  void printUnitListOldStyle(const KQ_ObjectId& id);
  void printPortListOldStyle(const KQ_ObjectId& id);

  // The controller's command grammar.
  int setCommand(std::istream& rest);
  int showCommand(std::istream& rest);
  int getCommand(std::istream& rest);
  int addCommand(std::istream& rest);
  int delCommand(std::istream& rest);
  int rescanCommand(std::istream& rest);
  int startCommand(std::istream& rest);
  int stopCommand(std::istream& rest);
  /// Starts or stops the media scan ("start" or "stop").
  int mediascan(const std::string& action);
  /// One attribute word of the show command.
  void showAttribute(const std::string& word);
  /// The two summary lines of "allunitstatus".
  void printUnitSummary();
  /// The attribute words of "show all" for an architecture code.
  static std::vector<std::string> showAllWords(int architecture);

  // Policy texts of the attribute show; "Not Supported" where a family lacks them.
  std::string exportJbodPolicyText();
  std::string spinupPolicyText();
  std::string staggerPolicyText();
  /// "on", "off" or "Not Supported."; failures give "" (told on stderr in "showmessage" mode).
  std::string autoCarvePolicyText(const std::string& messageMode);

  // Policy setters of the set command (the whole key word, or its value).
  int setExportJbodCommand(const std::string& word);
  int setSpinupCommand(const std::string& word);
  int setStaggerCommand(const std::string& word);
  int setAutoCarveCommand(const std::string& word);
  /// Auto-detect on or off for the "disk=" ports that follow; uses up the line.
  int setAutoDetectCommand(std::istream& rest, const std::string& value);
  /// Appends the ports of "p" + a port list to the auto-detect list; 1.
  int parsePortRangeList(const std::string& word);
  /// Prints the port and disk groups of the auto-detect list and gives its port IDs.
  KQ_ObjectIdList setAutoDetectPorts();

  /// The diagnostic report of "show diag": header, diagnostic log, BBU word.
  void printDiagnostics();
  /// The eleven "### " lines of the report.
  void printDiagHeader();

  /// Memory size in KB, cached; library failures are thrown.
  int getMemorySizeKb();
  /// Memory size as "<n>GB", "<n>MB" or "<n>KB"; "" after a failure.
  std::string memorySizeText();

  /// Children by name; absent names throw their message.
  LogicalDisk* getUnit(const std::string& name);
  Port* getPort(const std::string& name);
  /// True when port `index` is one of this controller's ports.
  bool hasPort(unsigned long long index) const;
  Phy* getPhy(const std::string& name);
  EnclosureR400* getEnclosure(const std::string& name);

  std::string getName() const { return name_; }
  int getNumber() const { return number_; }
  int getArchitecture() const { return architecture_; }
  /// What this controller's family has (the family table's row).
  const FamilyTraits& family() const { return FamilyTraits::of(architecture_); }
  KQ_ObjectId getHandle() const { return handle_; }
  BBU* getBbu() const { return bbu_.get(); }

  const UnitMap& units() const { return units_; }
  const PortMap& ports() const { return ports_; }
  const PhyMap& phys() const { return phys_; }

  // Value texts shared by every table and report.
  static std::string unitTypeText(int type);
  static std::string unitFlagsText(uint8_t flags);
  static std::string capacityText(uint64_t blocks);
  static std::string unitStatusText(uint8_t status);
  static std::string driveStatusText(uint8_t status);
  /// Drops the keyword's first character, then maps it to a unit type.
  static int raidTypeFromKeyword(std::string& keyword);

 protected:
  Controller(const std::string& name, int number, KQ_ObjectId handle);

  /// Family constructors set the architecture code and build the BBU.
  void setArchitecture(int code) { architecture_ = code; }
  void createBbu();

  /// Throws the library's last-error text.
  [[noreturn]] static void throwLibraryError();
  /// Ends an action line: "Done.", or "Failed." and the library's error.
  static void finishAction(int result);
  /// Refusal of something this family lacks.
  [[noreturn]] static void refuse(int message);
  /// A new unit of the RAID-type word, created by its own object; message
  /// 26 for a word the family (the oldest one when asked) does not offer.
  int createUnitOfFamily(std::istream& args, const std::string& raidKeyword,
                         const std::string& style, bool oldestFamily);
  /// The old createunit words: r<type> picks the type, the rest go on.
  int createUnitFromOldWords(std::istream& rest);

 private:
  int mediascanWords(std::istream& rest, const std::string& action);
  void printAttributeLine(const std::string& label, const std::string& value);
  void discoverUnits();
  void discoverPorts();
  void discoverPhys();
  void discoverEnclosures();
  /// Fills a text cache through the library getter, printing a failure.
  template <typename Getter>
  std::string cachedText(std::string& cache, Getter getter);

  std::string name_;
  int number_;
  int architecture_ = -1;
  KQ_ObjectId handle_;
  std::string model_;
  int portCount_ = 0;
  int memorySizeKb_ = 0;
  std::string driverVersion_;
  std::string firmwareVersion_;
  std::string biosVersion_;
  std::string bootLoaderVersion_;
  std::string serialNumber_;
  std::string pcbVersion_;
  std::string pchipVersion_;
  std::string achipVersion_;
  std::unique_ptr<BBU> bbu_;
  UnitMap units_;
  PortMap ports_;
  PhyMap phys_;
  ControllerEnclosureMap enclosures_;
  std::list<std::string> unitNames_;
  std::list<unsigned> portNumbers_;
  std::vector<unsigned> autoDetectPorts_;
};

#endif  // KQ_CONTROLLERS_CONTROLLER_H_
