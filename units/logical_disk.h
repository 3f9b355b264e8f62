#ifndef KQ_UNITS_LOGICAL_DISK_H_
#define KQ_UNITS_LOGICAL_DISK_H_

#include <cstdint>
#include <istream>
#include <list>
#include <string>
#include <vector>

#include "core/object.h"
#include "library/os/object_id.h"

class Controller;

/// A unit (RAID array, single disk, spare, ...) of a controller for one
/// command line. The RAID-type classes derive from it.
class LogicalDisk : public Object {
 public:
  ~LogicalDisk() override;

  /// The unit's command handler: the words after its path.
  int execute(std::istream& rest) override;

  virtual int flushWriteCache();
  /// Old-syntax verify words.
  virtual int verifyFromArgs(std::istream& rest);
  /// Old-syntax rebuild words.
  virtual int rebuildFromArgs(std::istream& rest);
  /// Stripe text of the unit itself; "-" in the classes without a stripe.
  virtual std::string stripeText();
  /// Stripe text of any unit or sub-unit: "64K", or "-" for 0 and -1.
  virtual std::string stripeTextOf(const KQ_ObjectId& id);
  virtual int getStripeCode(bool cached);
  virtual int setIgnoreEcc(bool on);
  virtual bool getIgnoreEcc(bool cached);
  virtual std::string ignoreEccText();
  virtual int setWriteCache(bool on, const std::string& mode);
  virtual bool getWriteCache(bool cached);
  virtual std::string writeCacheText();
  /// The unit's row of the controller's unit table.
  virtual void printInfoLine();
  /// The unit's own table, the header first when asked.
  virtual void printTableRow(bool header);
  /// Old-syntax show (info cN uM ...).
  virtual void show(std::istream& rest);
  virtual int getGroupSize(bool cached);
  virtual void showDurasafe();
  virtual int getParityCount();

  int setAutoVerify(bool on);
  bool getAutoVerify(bool cached);
  virtual int setDurasafe(const std::string& policy);
  static int checkNameLength(const std::string& name);
  int setNameChecked(const std::string& name);
  int setIdentify(const std::string& value);
  int setQueuePolicy(const std::string& value);

  // Background work (flush, verify, rebuild).
  int startVerify();
  int stopVerify();
  virtual int startRebuild(bool ignoreEcc);
  virtual int pauseRebuild();
  virtual int resumeRebuild();

  // Drive words and checks shared by the rebuild and creation.
  /// Also refuses, with message 7, a number that is not one of the
  /// controller's ports, before it is listed.
  int parsePortList(const std::string& word);
  int checkDrivesUsable();

  // Creation of a new unit; the object is not used again afterwards.
  int create(std::istream& args, const std::string& syntax);
  virtual int parseCreateArgsOldStyle(std::istream& args);
  virtual int parseCreateArgs(std::istream& args);
  virtual int validateConfig();
  /// RAID 50's group word; no other class takes one.
  virtual int parseGroup(const std::string& word);
  static int toLower(std::string& word);
  int parseStripe(const std::string& word);
  int applyNoScan(const std::string& word);
  int applyNoCache(const std::string& word);
  std::string autoVerifyText();
  std::list<unsigned> getPortList(bool cached);

  // As the destination of a migration from `source`: the migrate words
  // (the drives being added, stripe, group, flags), then the path and
  // configuration check. The classes that are never a destination refuse.
  virtual int parseMigrateArgs(LogicalDisk& source, std::istream& words);
  virtual int validateMigration(LogicalDisk& source);
  /// The working set less the source's drives: the drives being added.
  std::list<unsigned> migrationDriveSet();
  bool hasStatusMark();

  /// Path syntax show.
  int showCommand(std::istream& rest);
  void showAttribute(const std::string& keyword);
  /// The keywords of "show all" for a unit type on an architecture code.
  static std::vector<std::string> showAllKeywords(int type, int architecture);
  void printDetailedReport(const KQ_ObjectId& id);

  // Texts of status, progress, size and stripe.
  static std::string padRight(const std::string& text, size_t width);
  std::string statusTextOf(const KQ_ObjectId& id);
  bool isTaskActiveOf(const KQ_ObjectId& id);
  bool isTaskActive();
  std::string raid6StatusText();
  std::string getStatusText();
  std::string taskPercentTextOf(const KQ_ObjectId& id);
  std::string taskPercentText();
  std::string sizeGbTextOf(const KQ_ObjectId& id);
  std::string sizeGbText();
  std::string volumeSizeGbTextOf(const KQ_ObjectId& id);
  void getTaskPercents(std::string& rebuild, std::string& other);
  void raid6TaskPercents(std::string& rebuild, std::string& other);
  int unitTypeOf(const KQ_ObjectId& id);

  // Table rows.
  void printTableHeader();
  void printRow(bool header);
  void printRowWithSubunits(bool header);
  void printVolumeRows();

  std::string getDurasafeText();
  std::string identifyStateText();

  std::string getControllerName() const;
  Controller* getOwner() const { return owner_; }
  int getType() const { return type_; }
  const std::string& getTypeText() const { return typeText_; }
  KQ_ObjectId getHandle() const { return id_; }
  const std::string& getName() const { return name_; }
  int getNumber() const { return number_; }
  bool getMakeOsAware() const { return makeOsAware_ != 0; }
  bool isRedundant() const { return redundant_ != 0; }
  size_t driveCount() const { return portList_.size(); }
  /// "/cN/uM".
  std::string path() const;

 protected:
  /// A unit about to be created (no name or ID yet).
  explicit LogicalDisk(Controller* owner);
  /// An existing unit of the controller.
  LogicalDisk(Controller* owner, const std::string& name, uint8_t number,
              const KQ_ObjectId& id);

  /// Sets the class's fixed values; called by every constructor.
  void setClass(int type, const std::string& text, bool redundant,
                int stripe);

  // Verb parsers of the unit command language.
  int startCommand(std::istream& rest);
  int stopCommand(std::istream& rest);
  int pauseCommand(std::istream& rest);
  int resumeCommand(std::istream& rest);
  int setCommand(std::istream& rest);
  int exportCommand(std::istream& rest);
  int deleteCommand(std::istream& rest);
  int flushCommand(std::istream& rest);
  int migrateCommand(std::istream& rest);
  int startRebuildCommand(const std::vector<std::string>& words);
  int startVerifyCommand(const std::vector<std::string>& words);
  int stopVerifyCommand(const std::vector<std::string>& words);
  int pauseRebuildCommand(const std::vector<std::string>& words);
  int resumeRebuildCommand(const std::vector<std::string>& words);
  int setCacheCommand(const std::string& value, const std::string& option);
  int setAutoVerifyCommand(const std::string& value);
  int setIgnoreEccCommand(const std::string& value);
  int setName(const std::string& value);
  int setQueuePolicyCommand(const std::string& value);
  int setDurasafeCommand(const std::string& value, const std::string& option);
  int setIdentifyCommand(const std::string& value);

  /// Message 25: an operation the unit's class does not offer.
  [[noreturn]] static void refuseOperation();
  /// Message 29 on the oldest family.
  void refuseOnR100() const;

  /// Throws the library's last-error text.
  [[noreturn]] static void throwLibraryError();
  /// The table row of a drive-level member M named name.
  void printDriveRow(const std::string& name, const KQ_ObjectId& member);
  /// The one-drive form, shared by the classes without sub-units.
  void printOneDriveRow(bool header);

  uint8_t redundant_ = 0;
  Controller* owner_;
  int makeOsAware_ = 1;
  int type_ = -1;
  std::string typeText_;
  int stripeCode_ = 0;
  int groupSize_ = 0;
  std::list<unsigned> portList_;
  std::list<unsigned> sourcePortList_;
  std::list<unsigned> workingSet_;
  std::string name_;
  std::string userName_;
  int number_ = 0;
  KQ_ObjectId id_;
  uint8_t writeCache_ = 1;
  uint8_t autoVerify_ = 0;
  uint8_t ignoreEcc_ = 0;
  uint8_t noQueuePolicy_ = 0;
  std::string durasafe_;
  int64_t firstVolumeSize_ = 0;

 private:
  /// Both syntaxes: the class's words in their order of trying.
  int parseCreateWords(std::istream& args, bool oldSyntax);
  void applyPostSettings();
  void applyWriteCacheAfterCreate(bool on);
  void showRebuildStatus();
  void showVerifyStatus();
  void showTaskStatus(bool rebuild);
  void showInitializeStatus();
  void showStatus();
  void showVolumes();
  void showName();
  void showSerial();
  void showQueuePolicy();
  void showIdentify();
  void showParity();
  void showIgnoreEcc();
  void showAutoVerify();
  void showCache();
};

#endif  // KQ_UNITS_LOGICAL_DISK_H_
