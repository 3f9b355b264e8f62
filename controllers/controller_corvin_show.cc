// Auto-rebuild text and the task timetables of the Corvin families.
#include <cstdint>
#include <cstring>
#include <iostream>
#include <string>

#include "controllers/controller_corvin.h"
#include "core/kq_exception.h"
#include "library/api/api_controller.h"
#include "library/api/api_settings.h"
#include "library/os/kq_schedule_table.h"

namespace {

// Starts above this many minutes mark an unused slot.
constexpr uint16_t kLastShownStart = 10064;
constexpr int kMinutesPerDay = 1440;
constexpr int kMinutesPerHour = 60;

// "12:00am", "1:00pm" and so on, from minutes after Sunday 00:00.
std::string hourText(uint16_t start) {
  // Minutes past the hour are dropped: 810 is hour 13 and comes out as "1:00pm".
  const int hour = (start % kMinutesPerDay) / kMinutesPerHour;
  // Hours 0 and 12 both leave remainder 0 and are shown as 12, so a start of 0 gives "12:00am" and
  // 720 gives "12:00pm".
  const int shown = hour % 12 == 0 ? 12 : hour % 12;
  return std::to_string(shown) + ":00" + (hour < 12 ? "am" : "pm");
}

std::string dayName(uint16_t start) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  // 1440 gives index 1, "Mon". The remainder keeps the index inside the seven names for every
  // uint16_t, as 65535 / 1440 is 45.
  return kDays[(start / kMinutesPerDay) % 7];
}

}  // namespace

// Yields "on", "off", "Not Supported." or, when the policy cannot be read, an empty string. The
// family is tested first, so the library is not asked for a policy the family lacks.
std::string ControllerCorvin::autoRebuildText(const std::string& messageMode) {
  if (!family().has(FamilyFeature::autoRebuildPolicy)) return "Not Supported.";
  uint8_t policy = 0;
  // The library error is thrown and caught on the spot: that turns it into a message, and one
  // unreadable policy does not end the caller's listing. The message goes to stderr, and just for
  // the mode "showmessage".
  try {
    if (get_controller_auto_rebuild_policy(getHandle().lo(), getHandle().hi(), &policy) != 0) {
      throwLibraryError();
    }
  } catch (KQ_Exception& error) {
    if (messageMode == "showmessage") std::cerr << error.getMessage() << std::endl;
    return "";
  }
  return policy == 0 ? "off" : "on";
}

int ControllerCorvin::showSelftestSchedule() {
  uint16_t flags = 0;
  if (get_controller_selftest_flags(getHandle().lo(), getHandle().hi(), &flags) != 0) {
    throwLibraryError();
  }
  // Flags and table are both read before the heading is printed, so a failed read throws without
  // leaving half a table on the screen.
  KQ_ScheduleTable table;
  std::memset(&table, 0, sizeof table);
  if (get_controller_schedule_table(getHandle().lo(), getHandle().hi(), &table) != 0) {
    throwLibraryError();
  }
  // The two flag bits belong to the controller, not to a slot, so each row repeats the same pair.
  // Flags of 1 print "enabled" for UDMA and "disabled" for SMART.
  const std::string udma = (flags & 1) ? "enabled" : "disabled";
  const std::string smart = (flags & 2) ? "enabled" : "disabled";
  std::cout << std::endl
            << "Selftest Schedule for Controller /c" << getNumber() << std::endl
            << std::string(56, '=') << std::endl
            << "Slot\tDay\tHour\t\tUDMA\t\tSMART" << std::endl
            << std::string(56, '-') << std::endl;
  for (int slot = 0; slot < 7; ++slot) {
    const uint16_t start = table.slots[slot].selftestStart;
    std::cout << slot + 1;
    // A start of 0 is a used slot, Sunday 12:00am; 10064 is still shown and 10065 prints dashes.
    // The UDMA and SMART columns follow in either case.
    if (start > kLastShownStart) {
      std::cout << "\t-  \t-   \t\t";
    } else {
      std::cout << "\t" << dayName(start) << "\t" << hourText(start) << "\t\t";
    }
    std::cout << udma << "   \t" << smart << std::endl;
  }
  return 0;
}

int ControllerCorvin::showRebuildSchedule() { return showTaskSchedule(true); }

int ControllerCorvin::showVerifySchedule() { return showTaskSchedule(false); }

// Serves both timetables: the flag picks the state call, the heading and the pair of slot fields,
// while the table read is the same for both. As in showSelftestSchedule, the reads come before any
// output.
int ControllerCorvin::showTaskSchedule(bool rebuild) {
  uint8_t state = 0;
  const int stateRead =
      rebuild ? get_controller_rebuild_schedule_state(getHandle().lo(), getHandle().hi(), &state)
              : get_controller_verify_schedule_state(getHandle().lo(), getHandle().hi(), &state);
  if (stateRead != 0) throwLibraryError();
  KQ_ScheduleTable table;
  std::memset(&table, 0, sizeof table);
  if (get_controller_schedule_table(getHandle().lo(), getHandle().hi(), &table) != 0) {
    throwLibraryError();
  }
  // States 0 and 2 both count as disabled, any other value as enabled. The text is worked out once
  // and repeated on each row.
  const std::string stateText = (state == 0 || state == 2) ? "disabled" : "enabled";
  std::cout << std::endl
            << (rebuild ? "Rebuild" : "Verify") << " Schedule for Controller /c" << getNumber()
            << std::endl
            << std::string(56, '=') << std::endl
            << "Slot\tDay\tHour\t\tDuration\tStatus" << std::endl
            << std::string(56, '-') << std::endl;
  for (int slot = 0; slot < 7; ++slot) {
    const KQ_ScheduleSlot& entry = table.slots[slot];
    const uint16_t start = rebuild ? entry.rebuildStart : entry.verifyStart;
    const uint16_t duration = rebuild ? entry.rebuildDuration : entry.verifyDuration;
    std::cout << slot + 1;
    if (start > kLastShownStart) {
      std::cout << "\t-  \t-   \t\t-          \t";
    } else {
      // Whole hours, with a blank in front of one digit to keep the column straight: 240 minutes
      // print as " 4 hr(s)" and 600 as "10 hr(s)".
      const int hours = duration / kMinutesPerHour;
      std::cout << "\t" << dayName(start) << "\t" << hourText(start) << "\t\t"
                << (hours < 10 ? " " : "") << hours << " hr(s)\t";
    }
    std::cout << stateText << std::endl;
  }
  return 0;
}
