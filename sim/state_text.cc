#include "sim/state_text.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace {

// The texts mapped now, the newest first: a bus error in one of them is a
// file cut short.
MappedText* mapped = nullptr;

}  // namespace

void TextPages::GiveBack(const char* at) {
  last_ = at;
  // The whole mapping: a page given back that a reader still holds or is
  // about to read is read again from the file.
  ::madvise(const_cast<char*>(base_), size_, MADV_DONTNEED);
}

bool MappedText::Map(int fd, size_t size) {
  if (size == 0) return true;
  void* at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (at == MAP_FAILED) return false;
  data_ = static_cast<char*>(at);
  size_ = size;
  page_ = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  pages_.reset(new TextPages(data_, size_));
  struct sigaction on {};
  on.sa_sigaction = &MappedText::OnBusError;
  on.sa_flags = SA_SIGINFO;
  sigemptyset(&on.sa_mask);
  ::sigaction(SIGBUS, &on, &before_);
  outer_ = mapped;
  mapped = this;
  return true;
}

MappedText::~MappedText() {
  if (data_ == nullptr) return;
  // Texts are mapped and let go of in turn, the newest first.
  mapped = outer_;
  ::sigaction(SIGBUS, &before_, nullptr);
  ::munmap(data_, size_);
}

void MappedText::OnBusError(int, siginfo_t* info, void*) {
  const int saved = errno;
  char* const at = static_cast<char*>(info->si_addr);
  for (MappedText* m = mapped; m != nullptr; m = m->outer_) {
    if (at < m->data_ || at >= m->data_ + m->size_) continue;
    // The page past the file's end reads as zeros from now on.
    const uintptr_t page = reinterpret_cast<uintptr_t>(at) & ~(uintptr_t{m->page_} - 1);
    void* zero = ::mmap(reinterpret_cast<void*>(page), m->page_, PROT_READ,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (zero != MAP_FAILED) {
      m->cut_ = 1;
      errno = saved;
      return;
    }
    break;
  }
  // Not a text's: the error goes where it went before any text was
  // mapped, once this returns and the access is made again.
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  const struct sigaction* before = &plain;
  for (MappedText* m = mapped; m != nullptr; m = m->outer_) before = &m->before_;
  ::sigaction(SIGBUS, before, nullptr);
  // A fault happens again as the access is made again; a signal sent is
  // sent again, to be taken when this returns.
  if (info->si_code <= 0) ::raise(SIGBUS);
  errno = saved;
}
