// Work where only the latest request counts: a newer request stops the one
// running, at most one waits however many come, and only the latest result
// is handed over, on the window's thread.
#include "widgets/latest_work.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "base/progress.h"

using namespace mozaikan;

namespace {

// Requests that record what became of them.
struct Recorder {
  std::vector<std::string> handedOver;  // the window's thread only
  std::atomic<bool> release{false};
  QThread* windowThread = QThread::currentThread();
  bool handedOverOnWindowThread = true;

  // A job that runs until it is cancelled or released.
  LatestWork::Job Blocking(const std::string& name) {
    return [this, name](Progress& progress) -> LatestWork::HandOver {
      Note(started_, name);
      try {
        while (!release.load()) {
          progress.Check();
          QThread::msleep(1);
        }
      } catch (const WorkCancelled&) {
        Note(stopped_, name);
        throw;
      }
      return [this, name] {
        handedOverOnWindowThread &= QThread::currentThread() == windowThread;
        handedOver.push_back(name);
      };
    };
  }

  std::vector<std::string> Started() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return started_;
  }
  std::vector<std::string> Stopped() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return stopped_;
  }

 private:
  void Note(std::vector<std::string>& list, const std::string& name) {
    const std::lock_guard<std::mutex> lock(mutex_);
    list.push_back(name);
  }

  std::mutex mutex_;
  std::vector<std::string> started_, stopped_;
};

}  // namespace

class LatestWorkTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Three requests in a row: the first is stopped, the second never runs,
  // the third is handed over once it is released.
  void newerRequestsReplaceOlder() {
    Recorder r;
    LatestWork work;
    QSignalSpy delivered(&work, &LatestWork::Delivered);
    work.Request(r.Blocking("a"));
    QTRY_COMPARE(r.Started().size(), size_t(1));
    work.Request(r.Blocking("b"));
    work.Request(r.Blocking("c"));
    QTRY_COMPARE(r.Started().size(), size_t(2));
    r.release = true;
    QTRY_VERIFY(work.Idle());
    QCOMPARE(r.Started(), (std::vector<std::string>{"a", "c"}));
    QCOMPARE(r.Stopped(), std::vector<std::string>{"a"});
    QCOMPARE(r.handedOver, std::vector<std::string>{"c"});
    QVERIFY(r.handedOverOnWindowThread);
    QCOMPARE(delivered.count(), 1);
    QCOMPARE(work.Started(), 2);
    QCOMPARE(work.Cancelled(), 1);
  }

  // A result that ended while a newer request came is not handed over.
  void finishedButSupersededIsDropped() {
    Recorder r;
    r.release = true;
    LatestWork work;
    work.Request(r.Blocking("a"));
    // Without turning the event loop, the window does not hear that "a" ended.
    while (r.Started().empty()) QThread::msleep(1);
    QThread::msleep(20);
    work.Request(r.Blocking("b"));
    QTRY_VERIFY(work.Idle());
    QCOMPARE(r.handedOver, std::vector<std::string>{"b"});
  }

  // Drop stops what runs and forgets what waits; destruction waits for the
  // thread.
  void dropAndDestroy() {
    Recorder r;
    {
      LatestWork work;
      work.Request(r.Blocking("a"));
      QTRY_COMPARE(r.Started().size(), size_t(1));
      work.Request(r.Blocking("b"));
      work.Drop();
      QTRY_VERIFY(work.Idle());
      QCOMPARE(r.Stopped(), std::vector<std::string>{"a"});
      work.Request(r.Blocking("c"));
      QTRY_COMPARE(r.Started().size(), size_t(2));
    }
    QCOMPARE(r.Stopped(), (std::vector<std::string>{"a", "c"}));
    QVERIFY(r.handedOver.empty());
  }
};

QTEST_MAIN(LatestWorkTest)
#include "latest_work_test.moc"
