/*
 * Turns driver request buffers into the lines of a trace file. OfR3xx and OfR100 each choose a
 * Layout, and Of uses it to copy the request's fields and a checksum into a Request before the
 * driver answers in the same buffer. Record later joins that Request to the answer. Until Open has
 * succeeded file_ is null and Record writes nothing, so callers need not ask first.
 */
#include "sim/request_trace.h"

#include <cerrno>
#include <cstring>

#include "sim/emu_bytes.h"

namespace {

using emu_bytes::Get16;
using emu_bytes::Get32;

constexpr size_t kR3xxPacket = 640;
constexpr size_t kR3xxPacketSize = 896;
constexpr size_t kR3xxData = 1536;
constexpr size_t kR100Packet = 512;
constexpr size_t kR100PacketSize = 512;
constexpr size_t kR100Data = 1024;
// Only the start of a long data area is summed: enough to tell requests
// apart, cheap on a firmware image.
constexpr size_t kSummedData = 4096;

// One FNV-1a round per byte, xor first and then multiply. The running hash comes in as h, so calls
// can be chained.
uint32_t Fnv(uint32_t h, const uint8_t* p, size_t n) {
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 16777619u;
  return h;
}

uint32_t Sum(const uint8_t* packet, size_t packet_size, const uint8_t* data,
             uint32_t length) {
  // Starts from the FNV offset basis and runs the packet, then the data, through one hash.
  // Requests that differ only past the first 4096 data bytes get the same sum.
  uint32_t h = Fnv(2166136261u, packet, packet_size);
  return Fnv(h, data, length < kSummedData ? length : kSummedData);
}

bool IsParam(unsigned opcode) { return opcode == 0x52 || opcode == 0x53; }

// The SCSI pass-through of the R300 families (low 5 bits), its CDB at
// packet byte 8.
constexpr unsigned kScsiPassThrough = 0x10;
constexpr size_t kCdbAt = 8;

}  // namespace

RequestTrace::~RequestTrace() {
  if (file_ != nullptr) std::fclose(file_);
}

bool RequestTrace::Open(const std::string& path, std::string* err) {
  file_ = std::fopen(path.c_str(), "a");
  if (file_ == nullptr) {
    *err = "kq_sim: " + path + ": cannot write the request trace (" +
           std::strerror(errno) + ")";
    return false;
  }
  // One write per line, so that processes appending at once keep lines whole.
  std::setvbuf(file_, nullptr, _IOLBF, 0);
  return true;
}

// Where a driver's buffer holds what the trace shows.
struct RequestTrace::Layout {
  size_t length_at;
  size_t packet;
  size_t packet_size;
  size_t data;
  // R3xx drops bit 15, so 0x8403 is shown as 0x403.
  unsigned table_mask;
  size_t index_size;  // the parameter number: 1 or 2 bytes
};

RequestTrace::Request RequestTrace::Of(int host, unsigned long control,
                                       bool command, const uint8_t* buf,
                                       const Layout& at) {
  Request r;
  r.host = host;
  r.control = control;
  r.length = Get32(buf, at.length_at);
  const uint8_t* packet = buf + at.packet;
  const uint8_t* data = buf + at.data;
  r.command = command;
  r.opcode = packet[0];
  // The table number takes 2 bytes and the index 1 or 2, so R3xx needs at least 4 data bytes and
  // R100 3 before either is read.
  r.param = command && IsParam(r.opcode) && r.length >= 2 + at.index_size;
  // Masked to 5 bits, 0x52 and 0x53 become 0x12 and 0x13, so one request is never both param and
  // scsi.
  r.scsi = command && at.packet == kR3xxPacket && (r.opcode & 0x1F) == kScsiPassThrough;
  if (r.scsi) r.cdb = packet[kCdbAt];
  if (r.param) {
    r.table = Get16(data, 0) & at.table_mask;
    r.index = at.index_size == 2 ? Get16(data, 2) : data[2];
  }
  // A request that is no command has its packet left out of the sum.
  r.sum = Sum(packet, command ? at.packet_size : 0, data, r.length);
  return r;
}

RequestTrace::Request RequestTrace::OfR3xx(int host, unsigned long control,
                                           const uint8_t* buf) {
  static const Layout kR3xx = {20, kR3xxPacket, kR3xxPacketSize, kR3xxData,
                               0x7FFF, 2};
  return Of(host, control, control == 0x108, buf, kR3xx);
}

RequestTrace::Request RequestTrace::OfR100(int host, unsigned long control,
                                           const uint8_t* buf) {
  static const Layout kR100 = {0, kR100Packet, kR100PacketSize, kR100Data,
                               0xFFFF, 1};
  return Of(host, control, true, buf, kR100);
}

void RequestTrace::Record(const Request& r, int err, bool r100,
                          const uint8_t* buf) {
  if (file_ == nullptr) return;
  // The fields below stay well under 200 characters together. That matters because snprintf
  // returns the length it wanted: an n past the array would make sizeof line - n wrap.
  char line[200];
  int n = std::snprintf(line, sizeof line, "host=%d control=0x%lX", r.host,
                        r.control);
  if (r.command) {
    n += std::snprintf(line + n, sizeof line - n, " opcode=0x%02X", r.opcode);
  }
  if (r.scsi) n += std::snprintf(line + n, sizeof line - n, " cdb=0x%02X", r.cdb);
  if (r.param) {
    n += std::snprintf(line + n, sizeof line - n, " table=0x%X param=%u",
                       r.table, r.index);
  }
  n += std::snprintf(line + n, sizeof line - n, " length=%u sum=%08x",
                     static_cast<unsigned>(r.length),
                     static_cast<unsigned>(r.sum));
  uint32_t status = 0;
  bool failed = false;
  uint32_t firmware = 0;
  if (err == 0 && r100) {
    const uint8_t* packet = buf + kR100Packet;
    failed = packet[4] != 0;
    firmware = Get16(packet, 4);
  } else if (err == 0) {
    status = Get32(buf, 4);
    // On R3xx the failure flag is byte 640 + 4 = 644, but the code is read from 512 + 22 = 534. A
    // driver status other than 0 takes precedence over both.
    failed = status == 0 && r.command && buf[kR3xxPacket + 4] != 0;
    firmware = Get16(buf, 512 + 22);
  }
  if (err != 0) {
    std::snprintf(line + n, sizeof line - n, " result=errno=%d\n", err);
  } else if (status != 0) {
    std::snprintf(line + n, sizeof line - n, " result=status=0x%X\n", status);
  } else if (failed) {
    std::snprintf(line + n, sizeof line - n, " result=firmware=0x%X\n",
                  firmware);
  } else {
    std::snprintf(line + n, sizeof line - n, " result=ok\n");
  }
  std::fputs(line, file_);
}
