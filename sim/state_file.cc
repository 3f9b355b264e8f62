#include "sim/state_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <new>

#include "sim/state_text.h"
#include "sim/world_json.h"

namespace {

enum class FileRead { kRead, kUnreadable, kTooLarge };

// The file's size, looked at first, so that a file larger than any world
// is not read at all.
FileRead SizeOf(int fd, int64_t* size) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return FileRead::kUnreadable;
  *size = st.st_size;
  return st.st_size > kMostStateFileBytes ? FileRead::kTooLarge : FileRead::kRead;
}

// The file's whole content, for a file that cannot be mapped; no more than
// a world's bound is read should it grow meanwhile (`*size` is then what
// was met).
FileRead ReadWhole(int fd, std::string* text, int64_t* size) {
  const size_t most = static_cast<size_t>(kMostStateFileBytes) + 1;
  // One byte more than the file holds, so that the end is seen in one read.
  text->resize(static_cast<size_t>(*size) + 1);
  size_t used = 0;
  for (;;) {
    if (used == text->size()) {
      if (used == most) {
        *size = static_cast<int64_t>(used);
        return FileRead::kTooLarge;
      }
      text->resize(std::min(2 * used, most));
    }
    const ssize_t n = ::pread(fd, &(*text)[used], text->size() - used, static_cast<off_t>(used));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return FileRead::kUnreadable;
    }
    used += static_cast<size_t>(n);
  }
  text->resize(used);
  return FileRead::kRead;
}

// Memory that runs out while a world is read must leave room to say so:
// the exception itself is made with memory (before main, when kq_cli reads
// its world, even the runtime's emergency store is not there yet). When an
// allocation fails, a reserve is given back and the failure is thrown, so
// that the exception and the line that names the file have room.
class MemoryReserve {
 public:
  MemoryReserve() : previous_(std::set_new_handler(&GiveBack)) {
    reserve_ = std::malloc(kBytes);
  }
  ~MemoryReserve() {
    std::set_new_handler(previous_);
    std::free(reserve_);
    reserve_ = nullptr;
  }
  MemoryReserve(const MemoryReserve&) = delete;
  MemoryReserve& operator=(const MemoryReserve&) = delete;

 private:
  static constexpr size_t kBytes = 256 * 1024;
  static void GiveBack() {
    std::free(reserve_);
    reserve_ = nullptr;
    throw std::bad_alloc();
  }

  static void* reserve_;
  std::new_handler previous_;
};
void* MemoryReserve::reserve_ = nullptr;

}  // namespace

bool LoadStateFile(int fd, const std::string& shown, World* world, std::string* err) {
  const std::string head = "kq_sim: " + shown + ": ";
  MemoryReserve reserve;
  try {
    int64_t size = 0;
    // Mapped, the file costs the pages being read, not its size; one the
    // system will not map is read whole.
    MappedText mapped;
    std::string copy;
    FileRead read = SizeOf(fd, &size);
    if (read == FileRead::kRead && !mapped.Map(fd, static_cast<size_t>(size)))
      read = ReadWhole(fd, &copy, &size);
    switch (read) {
      case FileRead::kRead:
        break;
      case FileRead::kUnreadable:
        *err = head + "cannot read the state file";
        return false;
      case FileRead::kTooLarge:
        *err = head + "the state file is too large for a world (" + std::to_string(size) +
               " bytes; at most " + std::to_string(kMostStateFileBytes) + ")";
        return false;
    }
    const char* text = copy.empty() ? mapped.data() : copy.data();
    const size_t bytes = copy.empty() ? mapped.size() : copy.size();
    std::string why;
    const WorldReadResult result = WorldFromText(text, bytes, world, &why, mapped.pages());
    if (mapped.cut()) {
      *err = head + "cannot read the state file (it was cut short while being read)";
      return false;
    }
    switch (result) {
      case WorldReadResult::kRead:
        return true;
      case WorldReadResult::kNotJson:
        *err = head + "damaged state file (not JSON)";
        return false;
      case WorldReadResult::kRefused:
        *err = head + why;
        return false;
    }
  } catch (const std::bad_alloc&) {
    *err = head + "cannot read the state file (out of memory)";
  } catch (const std::exception& e) {
    *err = head + "cannot read the state file (" + e.what() + ")";
  }
  return false;
}

bool LoadStateFile(const std::string& path, const std::string& shown, World* world,
                   std::string* err) {
  // Only a plain file is opened: a FIFO there would wait for a writer.
  struct stat st {};
  const int fd = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)
                     ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)
                     : -1;
  const bool loaded = LoadStateFile(fd, shown, world, err);  // -1 is unreadable
  if (fd >= 0) ::close(fd);
  return loaded;
}
