// The request trace: one line per driver request the emulator receives.
#ifndef KQ_SIM_REQUEST_TRACE_H_
#define KQ_SIM_REQUEST_TRACE_H_

#include <cstdint>
#include <cstdio>
#include <string>

/// Appends, when KQ_SIM_TRACE names a file, lines such as
///   host=0 control=0x108 opcode=0x52 table=0x402 param=14 length=24
///   sum=9c3e01a7 result=ok
///   host=2 control=0x108 opcode=0x10 cdb=0x1D length=2048 sum=... result=ok
/// (one line each; `cdb` is the SCSI command of an enclosure pass-through:
/// 0x1C/0x1D receive/send diagnostic, 0x3C/0x3B read/write buffer). `sum` tells requests apart that the other fields do
/// not (an event's sequence, a drive's port, a written value); `result` is
/// ok, errno=N, status=0xN (driver) or firmware=0xN.
class RequestTrace {
 public:
  RequestTrace() = default;
  ~RequestTrace();
  RequestTrace(const RequestTrace&) = delete;
  RequestTrace& operator=(const RequestTrace&) = delete;

  /// Opens the file for appending; false with a one-line message.
  bool Open(const std::string& path, std::string* err);
  bool on() const { return file_ != nullptr; }

  /// What a request asks, taken before the driver answers it.
  struct Request {
    int host = 0;
    unsigned long control = 0;
    bool command = false;    ///< a firmware command packet
    unsigned opcode = 0;
    bool scsi = false;       ///< an enclosure pass-through, with its CDB
    unsigned cdb = 0;
    bool param = false;      ///< a parameter read or write
    unsigned table = 0;
    unsigned index = 0;
    uint32_t length = 0;
    uint32_t sum = 0;
  };
  /// The R3xx buffer (header, block at 512, data at 1536).
  static Request OfR3xx(int host, unsigned long control, const uint8_t* buf);
  /// The R100 buffer (length at 0, packet at 512, data at 1024).
  static Request OfR100(int host, unsigned long control, const uint8_t* buf);

  /// Writes the line of a request and how it ended: the ioctl's errno (0
  /// when it returned), then the answered buffer.
  void Record(const Request& r, int err, bool r100, const uint8_t* buf);

 private:
  struct Layout;
  static Request Of(int host, unsigned long control, bool command,
                    const uint8_t* buf, const Layout& at);

  std::FILE* file_ = nullptr;
};

#endif  // KQ_SIM_REQUEST_TRACE_H_
