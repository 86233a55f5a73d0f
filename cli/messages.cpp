#include "cli/messages.h"

#include <fcntl.h>
#include <unistd.h>

namespace mozaikan::cli {
namespace {

std::FILE* messages = nullptr;

}  // namespace

std::FILE* Messages() { return messages ? messages : stderr; }

void QuietLibraries() {
#if !defined(__SANITIZE_ADDRESS__)
  if (messages) return;
  std::fflush(stderr);
  const int real = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  std::FILE* stream = real >= 0 ? fdopen(real, "w") : nullptr;
  if (!stream || nowhere < 0 || dup2(nowhere, STDERR_FILENO) < 0) {
    if (stream)
      std::fclose(stream);
    else if (real >= 0)
      close(real);
    if (nowhere >= 0) close(nowhere);
    return;
  }
  close(nowhere);
  // Unbuffered, as standard error is, so lines keep their order.
  std::setvbuf(stream, nullptr, _IONBF, 0);
  messages = stream;
#endif
}

}  // namespace mozaikan::cli
