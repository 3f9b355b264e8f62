#ifndef KQ_CONTROLLERS_CONTROLLER_MGR_H_
#define KQ_CONTROLLERS_CONTROLLER_MGR_H_

#include <istream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "controllers/controller.h"

class Enclosure;
class EnclosureR365;

/// Controllers by name ("c0", "c1", "c10", ...), ordered as text.
typedef std::map<std::string, std::unique_ptr<Controller>> ControllerMap;
/// Enclosures by name, owned; the manager deletes them with itself.
typedef std::map<std::string, std::unique_ptr<Enclosure>> EnclosureMap;

/// The controller registry of one command line: built from the library's
/// list, deleted with every controller object after the line.
class ControllerMgr {
 public:
  /// Builds one object per controller; skips (and reports) the ones that
  /// cannot be built. Throws when the list cannot be read.
  ControllerMgr();
  virtual ~ControllerMgr();
  ControllerMgr(const ControllerMgr&) = delete;
  ControllerMgr& operator=(const ControllerMgr&) = delete;

  /// The controller registered under exactly this name; else message 3.
  Controller* getController(const std::string& name);
  /// A host-level enclosure (architecture code 6) by name; else message 112.
  EnclosureR365* getEnclosure(const std::string& name);
  /// The controller table.
  void showControllerList();
  /// One summary row per enclosure, or nothing.
  void showEnclosureList();
  /// Lower-cases the text in place.
  static void toLower(std::string& text);

  const ControllerMap& controllers() const { return controllers_; }

  // Operations over every controller.
  void showDiagAll();
  void showRebuildScheduleAll();
  void showVerifyScheduleAll();
  void showSelftestScheduleAll();
  void showAlarmsAll();
  void showAlarmsCommand(const std::string& word);
  void flushAll();
  void commitAll();
  void rescanAll(bool makeOsAware);
  void updateFirmwareAll(std::istream& line);

  // Old-syntax handlers, each given the rest of its line.
  void alarmsCommand(std::istream& rest);
  int schedCommand(std::istream& rest);
  void rescanCommand(std::istream& rest);
  void setCommand(std::istream& rest);

 private:
  void buildController(const KQ_ObjectId& id);
  /// The controller built for this ID; null for one left out.
  const Controller* registered(const KQ_ObjectId& id) const;
  void discoverEnclosures(KQ_ShortIdList list);
  static void printAlarmHeader();

  ControllerMap controllers_;
  EnclosureMap r400Enclosures_;
  EnclosureMap r365Enclosures_;
};

#endif  // KQ_CONTROLLERS_CONTROLLER_MGR_H_
