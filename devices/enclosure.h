#ifndef KQ_DEVICES_ENCLOSURE_H_
#define KQ_DEVICES_ENCLOSURE_H_

#include <istream>
#include <map>
#include <memory>
#include <string>

#include "core/object.h"
#include "library/os/object_id.h"

class Alarm;
class Door;
class Fan;
class PowerSupply;
class Slot;
class TempSensor;
struct EnclosureSummary;

/// A storage enclosure reached through a controller's SES or SAF-TE
/// pass-through, with one object per element. The host-level list of an
/// architecture-code-8 controller's enclosures uses this class itself;
/// EnclosureR365 and EnclosureR400 are the ones commands reach.
class Enclosure : public Object {
 public:
  Enclosure(const std::string& name, int number, const KQ_ObjectId& id);
  ~Enclosure() override;

  int execute(std::istream& rest) override;

  /// Elements by name; an absent name throws its message.
  Object* getSlot(const std::string& name);
  Object* getFan(const std::string& name);
  Object* getTempSensor(const std::string& name);
  Object* getPowerSupply(const std::string& name);
  Object* getAlarm(const std::string& name);
  Object* getDoor(const std::string& name);

  std::string getPath() const { return path_; }
  const std::string& getName() const { return name_; }
  const std::string& getProtocol() const { return protocol_; }
  int getControllerNumber() const { return controllerNumber_; }
  KQ_ObjectId getHandle() const { return id_; }

  /// The protocol as the library reports it now: "SAF-TE", "SES",
  /// "Unknown", or "-" when it cannot be read.
  std::string protocolText();

  /// Host-level rows (the header above the first row of the list).
  void showSummaryRowR400(bool header);
  void showSummaryRow(bool header);

 protected:
  int controllerNumber_ = 0;
  int controllerCount_ = 0;
  int architecture_ = 0;

 private:
  bool discoverFans();
  bool discoverSlots();
  bool discoverPowerSupplies();
  bool discoverTempSensors();
  bool discoverAlarms();
  bool discoverDoors();

  /// True for an enclosure reached as /eN, which only the registry holds.
  bool heldByHost() const;
  int show(std::istream& rest);
  void showAttribute(const std::string& word);
  void showAll();
  void showStatusTable();
  void showFans();
  void showTempSensors();
  void showPowerSupplies();
  void showSlots();
  void showDiagnosticHelp();
  void printSummaryRow(bool header, const char* title, bool failedLine);

  std::string statusText();
  std::string alarmSummaryText();
  std::string doorSummaryText();
  std::string controllerText();
  std::string vendorText();
  std::string productIdText();
  std::string productRevisionText();
  std::string prefix() const;
  void fillSummary(EnclosureSummary& summary);
  int countOccupiedSlots();

  std::string protocol_;
  int discoveryFailed_ = 0;
  std::string path_;
  std::string name_;
  int number_;
  KQ_ObjectId id_;
  std::map<std::string, std::unique_ptr<Fan>> fans_;
  std::map<std::string, std::unique_ptr<Slot>> slots_;
  std::map<std::string, std::unique_ptr<Door>> doors_;
  std::map<std::string, std::unique_ptr<Alarm>> alarms_;
  std::map<std::string, std::unique_ptr<TempSensor>> tempSensors_;
  std::map<std::string, std::unique_ptr<PowerSupply>> powerSupplies_;
};

#endif  // KQ_DEVICES_ENCLOSURE_H_
