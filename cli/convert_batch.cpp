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
#include "cli/arguments.h"
#include "cli/file_reasons.h"
#include "cli/messages.h"
#include "terminal/interrupts.h"

namespace mozaikan::cli {
namespace {

// What the workers report, one line at a time.
class BatchReport {
 public:
  explicit BatchReport(size_t total) : total_(total), terminal_(isatty(fileno(Messages())) == 1) {}

  // The failure's message names the picture.
  void Done(const std::string& picture, const std::string* failure) {
    const std::lock_guard<std::mutex> lock(mutex_);
    ++done_;
    if (failure) {
      ++failed_;
      ClearProgress();
      std::fprintf(Messages(), "%s\n", Printable(*failure).c_str());
    }
    if (terminal_) {
      std::fprintf(Messages(), "\r%zu/%zu %s\033[K", done_, total_, Printable(picture).c_str());
      std::fflush(Messages());
    }
  }

  // Clears the progress line and says how the run went: the pictures
  // converted, failed and not started, after "中断しました" when Ctrl+C
  // (or SIGTERM, SIGHUP) stopped it. The exit status: 128 and the signal's
  // number (130 for Ctrl+C) when stopped so, 1 when any failed.
  int Finish() {
    const std::lock_guard<std::mutex> lock(mutex_);
    ClearProgress();
    std::fprintf(Messages(), "%s変換 %zu 枚、失敗 %zu 枚、未処理 %zu 枚\n",
                 InterruptWatch::Caught() ? "中断しました: " : "", done_ - failed_, failed_,
                 total_ - done_);
    if (InterruptWatch::Caught()) return 128 + InterruptWatch::Caught();
    return failed_ == 0 ? 0 : 1;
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
    if (naming.fullNames && !naming.folder.empty()) MakeFoldersNamed(FolderOf(art));
    ConvertPicture(picture, art, settings, backend);
    return report.Done(picture, nullptr);
  } catch (const Error& e) {
    failure = e.Utf8();
  } catch (const std::bad_alloc&) {
    failure = NamedError(picture, OutOfMemoryError().Utf8()).Utf8();
  }
  report.Done(picture, &failure);
}

}  // namespace

int ConvertBatch(const std::vector<std::string>& pictures, const ArtNaming& naming,
                 const ConvertSettings& settings, const PictureBackend& backend, int workers) {
  // The first Ctrl+C lets the pictures under way finish, each art written
  // whole, and starts no other; a second one ends the program at once.
  const InterruptWatch watch(InterruptWatch::Waits::GoOn);
  BatchReport report(pictures.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; !InterruptWatch::Caught() && (i = next.fetch_add(1)) < pictures.size();)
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
  return report.Finish();
}

}  // namespace mozaikan::cli
