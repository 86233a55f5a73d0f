#include "cli/messages.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>

// Sanitizers report on standard error: a sanitized build sends their reports
// where the program's messages go.
#if defined(__SANITIZE_ADDRESS__)
#define MOZAIKAN_SANITIZED_BUILD
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MOZAIKAN_SANITIZED_BUILD
#endif
#endif
#ifdef MOZAIKAN_SANITIZED_BUILD
#include <sanitizer/common_interface_defs.h>
#endif

namespace mozaikan::cli {
namespace {

std::FILE* messages = nullptr;

}  // namespace

std::FILE* Messages() { return messages ? messages : stderr; }

void QuietLibraries() {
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
#ifdef MOZAIKAN_SANITIZED_BUILD
  __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<intptr_t>(real)));
#endif
}

}  // namespace mozaikan::cli
