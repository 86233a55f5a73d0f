#include "cli/convert_batch.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include "base/error.h"
#include "base/file_system.h"
#include "cli/arguments.h"
#include "cli/messages.h"

namespace mozaikan::cli {
namespace {

// What the workers report, one line at a time.
class BatchReport {
 public:
  explicit BatchReport(size_t total) : total_(total), terminal_(isatty(fileno(Messages())) == 1) {}

  void Done(const std::string& picture, const std::string* failure) {
    const std::lock_guard<std::mutex> lock(mutex_);
    ++done_;
    if (failure) {
      ++failed_;
      ClearProgress();
      std::fprintf(Messages(), "%s: %s\n", picture.c_str(), failure->c_str());
    }
    if (terminal_) {
      std::fprintf(Messages(), "\r%zu/%zu %s\033[K", done_, total_, picture.c_str());
      std::fflush(Messages());
    }
  }

  // Clears the progress line; true when every picture converted.
  bool Finish() {
    const std::lock_guard<std::mutex> lock(mutex_);
    ClearProgress();
    return failed_ == 0;
  }

 private:
  void ClearProgress() {
    if (terminal_) std::fputs("\r\033[K", Messages());
  }

  std::mutex mutex_;
  const size_t total_;
  const bool terminal_;
  size_t done_ = 0, failed_ = 0;
};

void ConvertOne(const std::string& picture, const ArtNaming& naming,
                const ConvertSettings& settings, const PictureBackend& backend,
                BatchReport& report) {
  std::string failure;
  try {
    const std::string art = ArtName(picture, naming);
    if (naming.fullNames && !naming.folder.empty()) MakeFolders(FromArg(FolderOf(art)));
    ConvertPicture(picture, art, settings, backend);
    return report.Done(picture, nullptr);
  } catch (const Error& e) {
    failure = e.Utf8();
  } catch (const std::bad_alloc&) {
    failure = OutOfMemoryError().Utf8();
  }
  report.Done(picture, &failure);
}

}  // namespace

int ConvertBatch(const std::vector<std::string>& pictures, const ArtNaming& naming,
                 const ConvertSettings& settings, const PictureBackend& backend, int workers) {
  BatchReport report(pictures.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next.fetch_add(1)) < pictures.size();)
      ConvertOne(pictures[i], naming, settings, backend, report);
  };
  const size_t threads = std::min(pictures.size(), static_cast<size_t>(std::max(workers, 1)));
  std::vector<std::thread> pool;
  try {
    for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
  } catch (const std::system_error&) {
    // Fewer threads than asked for still convert every picture.
  }
  work();  // this thread is a worker too
  for (std::thread& t : pool) t.join();
  return report.Finish() ? 0 : 1;
}

}  // namespace mozaikan::cli
