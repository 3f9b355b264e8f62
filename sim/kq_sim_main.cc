#include <cstdio>

int main() {
  std::fprintf(stderr, "kq_sim: not built yet\n");
  return 1;
}
