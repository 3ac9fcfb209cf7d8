#include <cstdio>

// The process entry is wired to the platform devices once the window and the keyboard exist.
int main() {
  std::fputs("vez: the calculator is not built yet\n", stderr);
  return 1;
}
