/*
 * Picks the static row table that belongs to a message source number; KQ_MessageTable::findBuiltIn
 * then scans it for the wanted code.
 */
#include "library/messages/builtin_messages.h"

#include "library/messages/message_table.h"

const KQ_MessageRow* builtin_rows(int source) {
  switch (source) {
    case kMsgEventSource: return kEventSourceRows;
    case kMsgR300Controller: return kR300ControllerRows;
    case kMsgR300Event: return kR300EventRows;
    case kMsgR3xxDriver: return kR3xxDriverRows;
    case kMsgLibrary: return kLibraryRows;
    case kMsgWebTool: return kWebToolRows;
    case kMsgCli: return kCliRows;
    case kMsgR100Controller: return kR100ControllerRows;
    case kMsgR100Event: return kR100EventRows;
    case kMsgR100Driver: return kR100DriverRows;
    case kMsgWebInterface: return kWebInterfaceRows;
    // Severity and OS texts have no rows and would land here; findBuiltIn answers both before it
    // asks.
    default: return nullptr;
  }
}
