#ifndef KQ_DEVICES_PORT_H_
#define KQ_DEVICES_PORT_H_

#include <istream>
#include <string>
#include <vector>

#include "core/object.h"
#include "library/os/object_id.h"

class Controller;

/// A port of a controller and the drive on it, for one command line.
class Port : public Object {
 public:
  Port(Controller* controller, const std::string& name, int index,
       const KQ_ObjectId& id);
  ~Port() override;

  /// The port's verbs: help, show, set, export and remove.
  int execute(std::istream& rest) override;

  void show(std::istream& rest);
  void set(std::istream& rest);
  void setIdentify(const std::string& value);
  void remove(std::istream& rest);
  void removeDrive(bool quiet);
  void clearPmstat(std::istream& rest);

  /// No drive: the status query fails or gives 0.
  bool isEmpty();
  bool isInEnclosureSlot();

  /// One row of the port table; the table's header first when asked.
  void showTableRow(bool header);
  void showAttribute(const std::string& word);
  /// The attribute words of "show all"; smart only for SATA drives.
  static std::vector<std::string> showAllWords(int architecture, bool sata);
  /// One row of the I/O table with the port's pending count.
  void showIoStatRow(int count);
  void getUnitInfo(std::string& unitName, std::string& statusText);
  std::string unitText();
  /// 0: drive type text, 1: connection text.
  std::string driveInterfaceText(int which);
  void enclosureSlotText(std::string& text);
  int phyNumber();

  void showStatus();
  void showModel();
  void showSerial();
  void showCapacity();
  void showFirmware();
  void showUnit();
  void showSmartData();
  void showDriveType();
  void showDrivePorts();
  void showDriveConnections();
  void showWwn();
  void showReallocatedSectors();
  void showPowerOnHours();
  void showTemperature();
  void showSpindleSpeed();
  void showIdentify();
  void showNcq();
  void showIoStat();
  void showLinkSpeed();

  // Performance-monitor statistics.
  void showPmstat(std::istream& rest);
  void showPerformanceStats(const std::string& type, bool header);
  void showInstantStats(bool header);
  void showRunningAverageStats(bool header, int onDisk);
  void showResponseHistogram(bool header, int onDisk);
  void showLongCommandTimes(bool header, int onDisk);
  void printRateStatsHeader();
  void printStatsPortHeader();
  void printCommandTimesHeader();
  void printHistogramHeader();
  /// Port, status and unit cells; true when the drive is in a unit.
  bool printStatsRowPrefix();
  /// "ra" or "lct".
  void clearPerformanceStats(const std::string& kind);

  const std::string& getName() const { return name_; }
  int getIndex() const { return index_; }
  KQ_ObjectId getHandle() const { return id_; }
  const std::string& getPath() const { return path_; }

 private:
  /// The drive status byte; a failed query throws, a 0 is message 20.
  uint8_t presentDriveStatus();
  /// Message 34 unless the architecture code passes the test.
  void requireArchitecture(bool allowed);
  /// Message 20 for an empty port.
  void requireDrive();
  /// The unit text of a present drive and the unit's status byte.
  std::string rowUnitText(uint8_t* unitStatus, bool* unitStatusKnown);
  /// An instantaneous (source -1) or running-average (0, 1) row.
  void showRateRow(bool header, int source);

  Controller* controller_;
  std::string name_;
  int index_;
  KQ_ObjectId id_;
  std::string path_;
};

#endif  // KQ_DEVICES_PORT_H_
