/*
 * Runs a job while the window stays responsive. Run starts the job on a thread of its own and
 * spins a local event loop on the window's thread: until the delay that loop excludes user input,
 * and after it a ProgressWindow is refreshed every 50 ms. RunHere runs the job in place and lets
 * the Progress pump drive the same dialog and event processing. Both share the delay, the busy
 * cursor and the dialog class, and a cancel goes from the dialog's button through Progress::Cancel
 * to the job's next count.
 */
#include "widgets/long_work.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <exception>
#include <memory>

#include "base/progress.h"
#include "widgets/message_boxes.h"

namespace mozaikan {
namespace {

// Shared by every call of Run and RunHere; SetDialogDelay changes it for every later call.
std::chrono::milliseconds dialogDelay{500};

// The busy cursor while the work runs; restored however it ends.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// The dialog shown over the window past the delay, following a progress.
class ProgressWindow {
 public:
  ProgressWindow(QWidget* parent, const QString& label, Progress& progress)
      : dialog_(label, QStringLiteral("キャンセル"), 0, 0, parent), progress_(progress) {
    dialog_.setWindowTitle(MessageBoxes::Title());
    dialog_.setWindowModality(Qt::ApplicationModal);
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
    dialog_.setMinimumDuration(0);
    // The button does not close the dialog; it only marks the progress, and the dialog stays until
    // the job has returned.
    QObject::connect(&dialog_, &QProgressDialog::canceled, [&progress] { progress.Cancel(); });
    Update();
    dialog_.show();
  }

  // A stage of known length shows its share; one of unknown length a busy bar.
  void Update() {
    const int64_t total = progress_.Total();
    constexpr int kSteps = 1000;
    // The fixed scale of 1000 keeps the value within int for any int64 total, and Done is clamped
    // to the total: 3 of 8 steps shows 375, 9 of 8 shows 1000. A maximum of 0 gives
    // QProgressDialog's busy bar.
    dialog_.setMaximum(total > 0 ? kSteps : 0);
    if (total > 0)
      dialog_.setValue(
          static_cast<int>(std::min<int64_t>(progress_.Done(), total) * kSteps / total));
    // An empty text takes the button away.
    if (!progress_.Cancellable() && !lastStep_) {
      // Done once only; nothing here puts the button back later.
      lastStep_ = true;
      dialog_.setCancelButtonText(QString());
    }
  }

 private:
  QProgressDialog dialog_;
  Progress& progress_;
  bool lastStep_ = false;
};

}  // namespace

void LongWork::SetDialogDelay(std::chrono::milliseconds delay) { dialogDelay = delay; }

std::chrono::milliseconds LongWork::DialogDelay() { return dialogDelay; }

bool LongWork::Run(QWidget* parent, const QString& label, const Job& job) {
  const BusyCursor busy;
  Progress progress;
  std::exception_ptr error;
  bool cancelled = false;
  std::atomic<bool> done{false};
  QEventLoop loop;
  // The lambda captures these locals by reference; they outlive it because Run waits for the
  // thread before it returns.
  std::unique_ptr<QThread> thread(QThread::create([&] {
    try {
      job(progress);
    } catch (const WorkCancelled&) {
      cancelled = true;
    } catch (...) {
      error = std::current_exception();
    }
    // Done is set before the quit is posted, and each exec below is guarded by it, so a quit that
    // is used up or arrives late cannot leave a loop running.
    done.store(true);
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  }));
  thread->start();

  // Until the dialog shows, the window repaints but takes no input.
  QTimer::singleShot(dialogDelay, &loop, &QEventLoop::quit);
  // Either the single-shot timer or the thread's quit ends this loop, whichever comes first; done
  // tells which one it was.
  if (!done.load()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (!done.load()) {
    ProgressWindow window(parent, label, progress);
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&window] { window.Update(); });
    // The dialog is polled rather than told; stray quits from the first wait just make the while
    // below test done again.
    ticks.start(50);
    while (!done.load()) loop.exec();
  }
  // Joins the finished thread before its error and cancel flag are read.
  thread->wait();
  // Raised again here, so the job's error surfaces on the window's thread.
  if (error) std::rethrow_exception(error);
  return !cancelled;
}

bool LongWork::RunHere(QWidget* parent, const QString& label, const Job& job) {
  const BusyCursor busy;
  Progress progress;
  std::unique_ptr<ProgressWindow> window;
  QElapsedTimer clock;
  clock.start();
  progress.SetPump([&] {
    // The pump runs only when the job counts, so the dialog appears at the first count after the
    // delay, not at the delay itself.
    if (!window && clock.elapsed() >= dialogDelay.count())
      window = std::make_unique<ProgressWindow>(parent, label, progress);
    if (window) window->Update();
    // As in Run, user input is held back until the dialog is up.
    QCoreApplication::processEvents(window ? QEventLoop::AllEvents
                                           : QEventLoop::ExcludeUserInputEvents);
  });
  // Only WorkCancelled is caught; any other error from the job goes straight to the caller.
  try {
    job(progress);
  } catch (const WorkCancelled&) {
    return false;
  }
  return true;
}

}  // namespace mozaikan
