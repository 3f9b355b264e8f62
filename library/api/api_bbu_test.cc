// The battery backup unit's initialisation request and operation 0.
#include <gtest/gtest.h>

#include "library/api/api_bbu.h"
#include "library/dispatch/dispatch_bbu.h"
#include "library/dispatch/family_world_fixture.h"
#include "library/os/library_context.h"

namespace {

class BbuCommands : public FamilyWorld {
 protected:
  void SetUp() override {
    FamilyWorld::SetUp();
    // Relies on the host constants from kR300 to kArch9 being consecutive. Each of them starts
    // with a complete, enabled unit, so a test takes away only the part whose absence it wants to
    // see refused.
    for (uint32_t host = kR300; host <= kArch9; ++host) {
      EmuBbu& b = Emu(host).bbu;
      b.present = true;
      b.battery_present = true;
      b.enabled = true;
    }
  }
  // The battery commands (0x1E) sent, by their sub-code.
  std::vector<int> SubCodes() const {
    std::vector<int> codes;
    // Byte 0 of the packet holds the command and byte 6 the sub-code; the order of sending is
    // kept.
    for (const SeenRequest& r : requests_)
      if (r.control == 0x108 && r.packet()[0] == 0x1E) codes.push_back(r.packet()[6]);
    return codes;
  }
};

TEST_F(BbuCommands, InitialiseSendsNothing) {
  // kMissing is in the list to show that the ID is not even looked up.
  for (uint32_t host : {kR100, kR300, kR400, kMissing}) EXPECT_EQ(0, initialize_bbu(Lo(host), Hi()));
  EXPECT_TRUE(requests_.empty());
}

TEST_F(BbuCommands, Operation0) {
  KQ_LibraryContext* context = library_context();
  for (uint32_t host : {kR300, kR355, kR400, kArch9}) {
    // Cleared for each host, so the comparison below proves that this host got exactly one battery
    // command.
    requests_.clear();
    ASSERT_EQ(0, dispatch_start_bbu_operation0(context, Lo(host), Hi())) << host;
    EXPECT_EQ(std::vector<int>{0}, SubCodes()) << host;
    // Tells operation 0 apart from a real battery test, which would set this flag.
    EXPECT_FALSE(Emu(host).bbu.test_requested) << host;
  }
  // The last pass cleared the list first, so this request belongs to kArch9.
  const SeenRequest& r = requests_.back();
  EXPECT_EQ(2, r.packet()[1]);
  EXPECT_EQ(0u, r.length());

  // The same checks as the battery test, before anything is sent.
  Emu(kR300).bbu.battery_present = false;
  AnswerParam(kR355, 0x8006, 2, {0, 0, 0, 0});  // a status word without the unit bit
  const struct {
    const char* name;
    uint32_t host;
    uint32_t code;
  } refused[] = {{"no battery", kR300, 0x4B}, {"no unit", kR355, 0x4A}, {"family 3", kR100, 0x02}};
  // SubCodes looks only at battery commands, so status reads made by the checks do not fail the
  // last expectation.
  for (const auto& c : refused) {
    requests_.clear();
    EXPECT_EQ(-1, dispatch_start_bbu_operation0(context, Lo(c.host), Hi())) << c.name;
    EXPECT_EQ(c.code, LibraryCode()) << c.name;
    EXPECT_TRUE(SubCodes().empty()) << c.name;
  }
}

}  // namespace
