#include "shell/help_topics.h"

#include <utility>

#include "shell/help_host_pages.h"
#include "shell/help_old_pages.h"
#include "shell/help_path_pages.h"

namespace help_data {
namespace {

HelpTopic PageTopic(const char* word, std::vector<HelpStep> steps) {
  return {word, HelpTopicKind::kPage, std::move(steps), nullptr};
}

HelpTopic PathTopic(const char* word, const HelpPage& page) {
  return {word, HelpTopicKind::kPath, {}, &page};
}

// A host verb's page is asked with the verb itself.
HelpTopic HostTopic(const char* verb) {
  return PageTopic(verb, {Ask(kHostPage, verb)});
}

}  // namespace

const std::vector<HelpTopic> kTopics = {
    PageTopic("info", {Print(kInfo)}),
    PageTopic("alarms", {Print(kAlarms)}),
    PageTopic("set", {Print(kSet)}),
    PageTopic("maint", {Ask(kMaintPage, "maint")}),
    PageTopic("sched", {Print(kSched)}),
    PageTopic("quit", {Print(kQuit)}),
    PageTopic("q", {Print(kQuit)}),
    PageTopic("exit", {Print(kQuit)}),
    {"error", HelpTopicKind::kMessageList, {}, nullptr},
    PathTopic("/cx", kControllerPage),
    PathTopic("/cx/ex", kControllerEnclosurePage),
    PathTopic("/ex", kHostEnclosurePage),
    PathTopic("/cx/bbu", kBbuPage),
    PathTopic("/cx/ux", kUnitPage),
    PathTopic("/cx/px", kPortPage),
    PathTopic("/cx/phyx", kPhyPage),
    PathTopic("/cx/ex/slotx", kControllerEnclosureSlotPage),
    PathTopic("/ex/slotx", kHostEnclosureSlotPage),
    PathTopic("/cx/ex/fanx", kControllerEnclosureFanPage),
    PathTopic("/ex/fanx", kHostEnclosureFanPage),
    PathTopic("/cx/ex/tempx", kControllerEnclosureTempSensorPage),
    PathTopic("/ex/tempx", kHostEnclosureTempSensorPage),
    PathTopic("/cx/ex/pwrsx", kControllerEnclosurePowerSupplyPage),
    PathTopic("/ex/phyx", kPhyPage),
    HostTopic("show"),
    HostTopic("flush"),
    HostTopic("update"),
    HostTopic("rescan"),
    HostTopic("commit"),
    HostTopic("focus"),
};

}  // namespace help_data
