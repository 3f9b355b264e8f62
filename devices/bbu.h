#ifndef KQ_DEVICES_BBU_H_
#define KQ_DEVICES_BBU_H_

#include <istream>
#include <string>

#include "core/object.h"

class Controller;

/// The battery backup unit of one controller, for one command line.
class BBU : public Object {
 public:
  /// Reads the online state and presence; never throws for the library.
  explicit BBU(Controller* controller);
  ~BBU() override;

  /// The /cN/bbu command handler: show, test, enable, disable, help.
  int execute(std::istream& rest) override;
  /// Starts a battery capacity test, after confirmation unless q or quiet.
  int test(std::istream& rest);
  /// Disables the unit, after confirmation unless quiet.
  int disable(std::istream& rest);
  /// Enables the unit; no confirmation.
  int enable(std::istream& rest);
  /// Replaces A to Z by a to z in place.
  static void toLowerCase(std::string& text);

  /// Present flag; refreshed from the library unless useCached.
  bool isPresent(bool useCached);
  /// Battery pack flag; a failed query counts as no pack.
  bool isBatteryPackPresent(bool useCached);

  std::string onlineStateText();
  std::string readyText();
  std::string statusText();
  std::string voltageText();
  std::string temperatureText();
  std::string capacityHoursText();
  std::string installDateText();
  std::string lastCapacityTestText();
  std::string serialNumberText();
  std::string firmwareVersionText();
  std::string bootloaderVersionText();
  std::string pcbRevisionText();

  int voltageCode();
  int temperatureCode();
  int capacityHours();

  /// The BBU cell of the controller list.
  std::string controllerListText();
  /// The one-row summary table, or nothing without a usable unit.
  void showSummaryTable();
  /// The show verb: the summary, every attribute ("all"), or the words given.
  void show(std::istream& rest);
  /// One attribute line; an unknown word is message 53.
  void showAttribute(const std::string& word);

 private:
  /// Shared mapping of the voltage and temperature codes.
  static std::string levelText(int code);
  /// Reads the options of a changing command: help words print the
  /// verb's page, quiet words set *quiet, anything else is message 52.
  void readOptions(std::istream& rest, const char* verb, bool acceptQ, bool acceptQuiet,
                   bool* quiet);
  /// Asks until y/yes or n/no; n/no prints the refusal line and gives false.
  static bool confirm(const std::string& warning, const std::string& refusal);
  /// Refuses show and test unless the unit is online and was present.
  void requireUsableUnit();

  Controller* controller_;
  std::string onlineState_;
  bool present_ = false;
  bool batteryPackPresent_ = false;
};

#endif  // KQ_DEVICES_BBU_H_
