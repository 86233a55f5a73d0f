// mozaikan-cli: the batch companion of the window program.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--help") == 0) {
    std::puts("usage: mozaikan-cli COMMAND [ARGS]");
    return 0;
  }
  std::fputs("usage: mozaikan-cli COMMAND [ARGS]\n", stderr);
  return 2;
}
