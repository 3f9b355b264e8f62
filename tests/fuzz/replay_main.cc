// A libFuzzer target's main for the ordinary builds: runs every file of the
// seed corpora given, then mutations of them for a bounded time, so that
// each build's tests keep what the fuzzer once found.
//   <target> [-seconds=N] DIR|FILE...
#include <dirent.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void Collect(const std::string& path, std::vector<std::string>* files) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return;
  if (!S_ISDIR(st.st_mode)) {
    files->push_back(path);
    return;
  }
  if (DIR* dir = ::opendir(path.c_str())) {
    while (struct dirent* e = ::readdir(dir))
      if (e->d_name[0] != '.') Collect(path + "/" + e->d_name, files);
    ::closedir(dir);
  }
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void Run(const std::string& input) {
  // A copy of exactly the input's size, so that a read past it is seen.
  std::vector<uint8_t> bytes(input.begin(), input.end());
  LLVMFuzzerTestOneInput(bytes.empty() ? nullptr : bytes.data(), bytes.size());
}

// One random edit: flip, set, insert or erase a byte, or splice another input.
void Mutate(std::string* s, const std::vector<std::string>& all, std::mt19937* rng) {
  auto pick = [rng](size_t n) { return static_cast<size_t>((*rng)() % (n == 0 ? 1 : n)); };
  switch ((*rng)() % 5) {
    case 0:
      if (!s->empty()) (*s)[pick(s->size())] ^= static_cast<char>(1u << pick(8));
      break;
    case 1:
      if (!s->empty()) (*s)[pick(s->size())] = static_cast<char>((*rng)());
      break;
    case 2:
      s->insert(pick(s->size() + 1), 1, static_cast<char>((*rng)()));
      break;
    case 3:
      if (!s->empty()) s->erase(pick(s->size()), 1 + pick(8));
      break;
    default: {
      const std::string& other = all[pick(all.size())];
      size_t from = pick(other.size() + 1);
      s->insert(pick(s->size() + 1), other.substr(from, pick(64)));
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 0;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a.rfind("-seconds=", 0) == 0) {
      seconds = std::atof(a.c_str() + 9);
    } else {
      Collect(a, &files);
    }
  }
  std::vector<std::string> inputs;
  for (const std::string& f : files) {
    inputs.push_back(ReadAll(f));
    Run(inputs.back());
  }
  std::printf("%zu seed inputs run\n", inputs.size());
  if (inputs.empty() || seconds <= 0) return 0;
  // A fixed seed: a failure repeats on the next run.
  std::mt19937 rng(14);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  unsigned long runs = 0;
  while (std::chrono::steady_clock::now() < end) {
    std::string s = inputs[rng() % inputs.size()];
    for (unsigned edits = 1 + rng() % 4; edits > 0; --edits) Mutate(&s, inputs, &rng);
    Run(s);
    ++runs;
  }
  std::printf("%lu mutated inputs run\n", runs);
  return 0;
}
