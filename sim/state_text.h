// A state file's text as its readers see it: the file mapped, not copied,
// so that reading it costs a few pages of memory rather than its size.
#ifndef KQ_SIM_STATE_TEXT_H_
#define KQ_SIM_STATE_TEXT_H_

#include <csignal>
#include <cstddef>
#include <memory>

/// What a reader tells of its way through a text. A text mapped from a file
/// gives back the pages read so far now and then: one asked for again is
/// read from the file again, so nothing a reader holds goes wrong. A text
/// in memory (a test's, a fuzzer's) has none and is told nothing.
class TextPages {
 public:
  TextPages(const char* base, size_t size) : base_(base), size_(size), last_(base) {}
  TextPages(const TextPages&) = delete;
  TextPages& operator=(const TextPages&) = delete;

  /// The reader is at `at`: every so often the pages are given back.
  void Passed(const char* at) {
    const size_t moved = static_cast<size_t>(at > last_ ? at - last_ : last_ - at);
    if (moved >= kStep) GiveBack(at);
  }

  /// How far a reader goes between two give-backs.
  static constexpr size_t kStep = size_t{1} << 20;

 private:
  void GiveBack(const char* at);

  const char* base_;
  size_t size_;
  const char* last_;
};

/// Tells `pages` (when there are any) that a reader is at `at`.
inline void Passed(TextPages* pages, const char* at) {
  if (pages != nullptr) pages->Passed(at);
}

/// A plain file's text, mapped read-only. A file cut short by another
/// process while it is mapped (the lock keeps the emulator's own
/// processes away) reads as NUL bytes from where it ends, which no reader
/// takes, and cut() tells it, instead of the process ending on a bus error.
class MappedText {
 public:
  MappedText() = default;
  ~MappedText();
  MappedText(const MappedText&) = delete;
  MappedText& operator=(const MappedText&) = delete;

  /// Maps `size` bytes of the file open at `fd`; false (errno set) when
  /// the system refuses. An empty file maps nothing and is an empty text.
  bool Map(int fd, size_t size);
  const char* data() const { return size_ == 0 ? "" : data_; }
  size_t size() const { return size_; }
  TextPages* pages() { return pages_.get(); }
  /// Whether reading found the file cut short.
  bool cut() const { return cut_ != 0; }

 private:
  static void OnBusError(int signal, siginfo_t* info, void* context);

  char* data_ = nullptr;
  size_t size_ = 0;
  size_t page_ = 0;
  std::unique_ptr<TextPages> pages_;
  volatile sig_atomic_t cut_ = 0;
  MappedText* outer_ = nullptr;  ///< mapped before this one, still mapped
  struct sigaction before_ {};   ///< the bus error's action before this one
};

#endif  // KQ_SIM_STATE_TEXT_H_
