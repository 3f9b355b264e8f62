/*
 * Loads a firmware image, or its first bytes, into memory through one descriptor. The type and
 * size checks come before the buffer is allocated, so it never exceeds the size limit, and the
 * caller's record is filled after the last byte has arrived.
 */
#include "library/os/image_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "library/os/kq_firmware_image.h"
#include "library/messages/last_error.h"
#include "library/os/platform.h"

namespace {

constexpr uint32_t kBadImageSize = 0x66;

// Closes the descriptor on every path out.
class OpenImage {
 public:
  explicit OpenImage(int fd) : fd_(fd) {}
  ~OpenImage() {
    if (fd_ >= 0) platform().Close(fd_);
  }
  // A copy would close the same descriptor a second time.
  OpenImage(const OpenImage&) = delete;
  OpenImage& operator=(const OpenImage&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

int read_image_file(const char* path, uint32_t first, KQ_ImageFile* out) {
  if (path == nullptr || path[0] == '\0') return record_os_error(ENOENT);
  // Non-blocking, so that a FIFO does not wait for a writer.
  OpenImage file(platform().Open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY));
  if (file.fd() < 0) return record_os_error(errno);
  struct stat st = {};
  // errno is passed on before the destructor closes the file, so the close cannot change the
  // recorded error.
  if (platform().Fstat(file.fd(), &st) != 0) return record_os_error(errno);
  if (S_ISDIR(st.st_mode)) return record_os_error(EISDIR);
  // The test for zero or less comes before the unsigned cast, and the upper limit makes the later
  // narrowing to 32 bits lossless.
  if (!S_ISREG(st.st_mode) || st.st_size <= 0 ||
      static_cast<unsigned long long>(st.st_size) > kFirmwareImageMaxSize)
    return record_library_error(kBadImageSize);
  const uint32_t size = static_cast<uint32_t>(st.st_size);
  if (first != 0 && size < first) return record_library_error(kBadImageSize);
  const uint32_t wanted = first != 0 ? first : size;
  std::vector<uint8_t> bytes(wanted);
  uint32_t done = 0;
  // A read may return less than asked: 40 of 64 bytes leads to a second read of 24 at offset 40.
  while (done < wanted) {
    ssize_t n = platform().Read(file.fd(), bytes.data() + done, wanted - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return record_os_error(errno);
    // The file got shorter since its size was taken.
    if (n == 0) return record_library_error(kBadImageSize);
    done += static_cast<uint32_t>(n);
  }
  // The size is that of the whole file even when only the header was read.
  out->size = size;
  out->bytes.swap(bytes);
  return 0;
}
