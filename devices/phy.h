#ifndef KQ_DEVICES_PHY_H_
#define KQ_DEVICES_PHY_H_

#include <istream>
#include <string>

#include "core/object.h"
#include "library/os/object_id.h"

class Controller;

/// A SAS phy of an architecture-code-8 controller.
class Phy : public Object {
 public:
  Phy(Controller* controller, const std::string& name, int number,
      const KQ_ObjectId& id);
  ~Phy() override;

  /// The phy's commands: help, show and set.
  int execute(std::istream& rest) override;
  int show(std::istream& rest);
  int set(std::istream& rest);

  /// The four header lines of the phy table.
  static void printTableHeader();
  /// The phy's row, with the header first unless the caller printed it.
  void showTableRow(bool headerPrinted);

  std::string deviceTypeText();
  std::string supportedLinkSpeedText();
  std::string enabledLinkSpeedText();
  std::string linkSpeedControlText();
  /// Port number of the drive attached to the phy; -1 when the library
  /// cannot name it.
  int devicePortNumber();
  /// "auto", "1.5" or "3.0".
  void setLinkSpeed(const std::string& value);

  const std::string& getName() const { return name_; }
  int getNumber() const { return number_; }
  KQ_ObjectId getHandle() const { return id_; }
  const std::string& getPath() const { return path_; }

 private:
  Controller* controller_;
  std::string name_;
  int number_;
  KQ_ObjectId id_;
  std::string path_;
};

#endif  // KQ_DEVICES_PHY_H_
