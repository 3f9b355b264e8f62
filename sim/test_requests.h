// Request buffers for the emulator's tests, built by byte offset.
#ifndef KQ_SIM_TEST_REQUESTS_H_
#define KQ_SIM_TEST_REQUESTS_H_

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "sim/emu_bytes.h"

namespace test_requests {

/// An R3xx buffer: header (control code, data length), block, data.
inline Bytes R3xx(unsigned control, const Bytes& data) {
  Bytes buf(1536 + data.size(), 0);
  emu_bytes::Put32(buf.data(), 0, control);
  emu_bytes::Put32(buf.data(), 20, static_cast<uint32_t>(data.size()));
  buf[636] = 0x80;
  for (size_t i = 0; i < data.size(); ++i) buf[1536 + i] = data[i];
  return buf;
}

/// A GET_PARAM (0x52) or SET_PARAM (0x53) through control code 0x108.
inline Bytes R3xxParam(uint8_t opcode, unsigned table, unsigned param, unsigned size,
                       const Bytes& value = Bytes()) {
  Bytes block(8 + size, 0);
  emu_bytes::Put16(block.data(), 0, table | 0x8000);
  emu_bytes::Put16(block.data(), 2, param);
  emu_bytes::Put16(block.data(), 4, size);
  for (size_t i = 0; i < value.size() && i < size; ++i) block[8 + i] = value[i];
  Bytes buf = R3xx(0x108, block);
  buf[640] = opcode;
  buf[641] = 4;
  emu_bytes::Put16(buf.data(), 646, 1);
  return buf;
}

/// Status word of the driver header.
inline uint32_t DriverStatus(const Bytes& buf) { return emu_bytes::Get32(buf.data(), 4); }
/// Packet status byte, firmware error code and the value area.
inline uint8_t PacketStatus(const Bytes& buf) { return buf[644]; }
inline uint16_t ErrorCode(const Bytes& buf) { return emu_bytes::Get16(buf.data(), 534); }
inline std::string ErrorText(const Bytes& buf, int which) {
  const char* p = reinterpret_cast<const char*>(buf.data() + 538);
  std::string first(p);
  return which == 0 ? first : std::string(p + first.size() + 1);
}
inline uint32_t Value32(const Bytes& buf) { return emu_bytes::Get32(buf.data(), 1544); }
inline std::string ValueText(const Bytes& buf) {
  return std::string(reinterpret_cast<const char*>(buf.data() + 1544));
}

/// An R100 GET_PARAM (request 0x1F): data length, packet at 512, block at 1024.
inline Bytes R100Param(unsigned table, unsigned param, unsigned size) {
  Bytes buf(1024 + 4 + size, 0);
  emu_bytes::Put32(buf.data(), 0, 4 + size);
  buf[512] = 0x52;
  buf[513] = 4;
  emu_bytes::Put16(buf.data(), 518, 1);
  emu_bytes::Put16(buf.data(), 1024, table);
  buf[1026] = static_cast<uint8_t>(param);
  buf[1027] = static_cast<uint8_t>(size);
  return buf;
}

/// Runs a program to its end; its exit status, standard error in *err.
inline int Run(const std::vector<std::string>& argv, std::string* err = nullptr) {
  int pipefd[2];
  if (pipe(pipefd) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipefd[1], 2);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    close(pipefd[0]);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  close(pipefd[1]);
  std::string text;
  char chunk[256];
  ssize_t n;
  while ((n = read(pipefd[0], chunk, sizeof chunk)) > 0) text.append(chunk, static_cast<size_t>(n));
  close(pipefd[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (err) *err = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// A fresh scratch folder.
inline std::string TempDir() {
  char dir[] = "/tmp/kq_sim_test_XXXXXX";
  return mkdtemp(dir) ? std::string(dir) : std::string();
}

}  // namespace test_requests

#endif  // KQ_SIM_TEST_REQUESTS_H_
