// Sources whose rows this system never needs.
#include "library/messages/builtin_messages.h"

// The R100 driver reports no status texts.
const KQ_MessageRow kR100DriverRows[] = {
    {-1, ""},
};

// Texts of the web management tool: never looked up here.
const KQ_MessageRow kWebToolRows[] = {
    {-1, ""},
};

// Interface texts of the web management tool: never looked up here.
const KQ_MessageRow kWebInterfaceRows[] = {
    {-1, ""},
};
