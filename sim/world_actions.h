// Changes to a world that stand for things happening to the hardware.
#ifndef KQ_SIM_WORLD_ACTIONS_H_
#define KQ_SIM_WORLD_ACTIONS_H_

#include <string>

#include "sim/world.h"

/// Each returns false with a message when the target does not exist, and
/// posts the event the firmware would post for the change.
bool PullDrive(World* w, EmuController* c, int port, std::string* err);
bool InsertDrive(World* w, EmuController* c, int port, std::string* err);
bool FailDrive(World* w, EmuController* c, int port, std::string* err);
/// The unit's first drive fails and the unit degrades.
bool DegradeUnit(World* w, EmuController* c, int unit, std::string* err);
/// Sets the progress of the running task of a unit; 100 completes it.
bool AdvanceTask(World* w, EmuController* c, int unit, int percent, std::string* err);
/// The same on a controller alone: its events carry time 0.
bool PullDrive(EmuController* c, int port, std::string* err);
bool InsertDrive(EmuController* c, int port, std::string* err);
bool FailDrive(EmuController* c, int port, std::string* err);
bool DegradeUnit(EmuController* c, int unit, std::string* err);
bool AdvanceTask(EmuController* c, int unit, int percent, std::string* err);
/// Adds an event (world null: at time 0); past the queue's capacity the oldest is dropped.
void PostEvent(World* w, EmuController* c, int code, int severity,
               const std::string& text, const std::string& description);
/// Posts an event the firmware raises about a port or a unit (`what` is
/// "port" or "unit"). The R100 family carries the number in the high byte
/// of its event word and has no event outside its own codes: those it does
/// not post.
void PostObjectEvent(World* w, EmuController* c, int code, int severity, const char* what,
                     int number);
/// Sets one fault knob (see kq_sim help).
bool SetFault(World* w, const std::string& name, const std::string& value,
              std::string* err);

#endif  // KQ_SIM_WORLD_ACTIONS_H_
