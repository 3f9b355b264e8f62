// Tests only: an emulated world of one R300 controller (host 0, the only
// node of the kqa driver), its ID in `id`.
#ifndef KQ_LIBRARY_BACKEND_R300_ONE_R300_WORLD_FIXTURE_H_
#define KQ_LIBRARY_BACKEND_R300_ONE_R300_WORLD_FIXTURE_H_

#include <cstdint>

#include "library/os/object_id.h"
#include "sim/emulated_world_fixture.h"

class OneR300World : public EmulatedWorldFixture {
 protected:
  static constexpr int kHost = 0;

  void SetUp() override {
    AddDriver("kqa", 250);
    AddController(kHost, "kqa", 4);
    Install();
  }
  EmuController& Emu() { return *world_.Controller(kHost); }
  /// The buffer of the last driver request as it was sent.
  const Bytes& LastSent() const { return requests_.back().sent; }
  /// Its parameter block (the data area) and a byte of its command packet.
  Bytes Block() const { return Bytes(LastSent().begin() + 1536, LastSent().end()); }
  uint8_t PacketByte(int i) const { return LastSent()[640 + i]; }

  KQ_ObjectId id = ControllerId(kHost);
};

#endif  // KQ_LIBRARY_BACKEND_R300_ONE_R300_WORLD_FIXTURE_H_
