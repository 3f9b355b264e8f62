// Tests only: an emulated world of one controller per family.
//   host 0: R100 (kqe)    host 1: family 4    host 2: family 6
//   host 3: family 8      host 4: family 9    host 7: not there
#ifndef KQ_LIBRARY_DISPATCH_FAMILY_WORLD_FIXTURE_H_
#define KQ_LIBRARY_DISPATCH_FAMILY_WORLD_FIXTURE_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "library/messages/last_error.h"
#include "sim/emulated_world_fixture.h"

class FamilyWorld : public EmulatedWorldFixture {
 protected:
  static constexpr uint32_t kR100 = 0, kR300 = 1, kR355 = 2, kR400 = 3, kArch9 = 4, kMissing = 7;

  void SetUp() override {
    AddDriver("kqe", 250);
    AddDriver("kqa", 251);
    AddController(kR100, "kqe", 3);
    const int arch[] = {4, 6, 8, 9};
    for (uint32_t host = kR300; host <= kArch9; ++host)
      AddController(static_cast<int>(host), "kqa", arch[host - kR300]);
    Install();
    requests_.clear();
    clear_last_error();
  }

  /// Controller ID words of a host.
  static uint32_t Lo(uint32_t host) { return 0xFFFF0001u | (host << 8); }
  static uint32_t Hi() { return 0xFFFFFFFFu; }
  EmuController& Emu(uint32_t host) { return *world_.Controller(static_cast<int>(host)); }

  /// Sets a plain-data parameter on every R3xx host.
  void SetAll(uint32_t table, uint32_t param, const Bytes& value) {
    for (uint32_t host = kR300; host <= kArch9; ++host)
      SetParam(static_cast<int>(host), table, param, value);
  }
  /// Every request of a (table, parameter) fails with this firmware code,
  /// on every host.
  void FailEverywhere(uint32_t table, uint32_t param, int code) {
    FailParam(-1, table, param, code);
  }

  /// The last library code recorded, or 0.
  static uint32_t LibraryCode() { return last_error().library_code; }
  static uint32_t ControllerCode() { return last_error().controller_code; }

  /// How a family answers an operation: it serves it, refuses it (0x02),
  /// or drops it, leaving the last-error record as it was.
  enum Answer { kGo, kNo, kQuiet };
  /// An operation on a controller's ID word, with its answers on families
  /// 3, 4, 6, 8 and 9 and on a controller that is not there.
  struct FamilyOp {
    const char* name;
    std::function<int(uint32_t lo)> call;
    const Answer* answers;
  };
  /// Each operation on each host, after a stale error that a dropped call
  /// must leave alone.
  template <size_t N>
  void ExpectAnswers(const FamilyOp (&ops)[N]) {
    const uint32_t hosts[6] = {kR100, kR300, kR355, kR400, kArch9, kMissing};
    for (const FamilyOp& op : ops) {
      for (int f = 0; f < 6; ++f) {
        record_library_error(0x55);
        const int rc = op.call(Lo(hosts[f]));
        switch (op.answers[f]) {
          case kGo:
            EXPECT_EQ(0, rc) << op.name << " host " << hosts[f] << ": " << last_error().text;
            break;
          case kNo:
            EXPECT_EQ(-1, rc) << op.name << " host " << hosts[f];
            EXPECT_EQ(0x02u, LibraryCode()) << op.name << " host " << hosts[f];
            break;
          case kQuiet:
            EXPECT_EQ(-1, rc) << op.name << " host " << hosts[f];
            EXPECT_EQ(0x55u, LibraryCode()) << op.name << " host " << hosts[f];
            break;
        }
      }
    }
  }
};

#endif  // KQ_LIBRARY_DISPATCH_FAMILY_WORLD_FIXTURE_H_
