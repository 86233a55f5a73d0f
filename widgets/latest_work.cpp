#include "widgets/latest_work.h"

#include <QThread>

#include "base/progress.h"

namespace mozaikan {

struct LatestWork::Run {
  Progress progress;
  HandOver handOver;
  std::unique_ptr<QThread> thread;
};

LatestWork::LatestWork(QObject* parent) : QObject(parent) {}

LatestWork::~LatestWork() {
  waiting_.reset();
  if (!running_) return;
  running_->progress.Cancel();
  running_->thread->wait();
}

void LatestWork::Request(Job job) {
  waiting_ = std::move(job);
  if (!running_) return StartWaiting();
  if (!running_->progress.Cancelled()) ++cancelled_;
  running_->progress.Cancel();
}

void LatestWork::Drop() {
  waiting_.reset();
  if (running_ && !running_->progress.Cancelled()) {
    ++cancelled_;
    running_->progress.Cancel();
  }
}

void LatestWork::HandOverPart(HandOver part) {
  // Posted before the job's end is, so handed over while its run is still
  // the one running.
  QMetaObject::invokeMethod(
      this,
      [this, part = std::move(part)] {
        if (running_ && !running_->progress.Cancelled()) part();
      },
      Qt::QueuedConnection);
}

void LatestWork::StartWaiting() {
  running_ = std::make_unique<Run>();
  Run* run = running_.get();
  run->thread.reset(QThread::create([this, run, job = std::move(*waiting_)] {
    try {
      run->handOver = job(run->progress);
    } catch (...) {
      // Cancelled, or a fault the job did not catch: nothing to hand over.
      run->handOver = nullptr;
    }
    // Back on the window's thread; dropped when this object is gone.
    QMetaObject::invokeMethod(this, &LatestWork::RunEnded, Qt::QueuedConnection);
  }));
  waiting_.reset();
  ++started_;
  run->thread->start();
}

void LatestWork::RunEnded() {
  running_->thread->wait();
  const std::unique_ptr<Run> ended = std::move(running_);
  if (waiting_) return StartWaiting();
  if (ended->progress.Cancelled() || !ended->handOver) return;
  ended->handOver();
  Q_EMIT Delivered();
}

}  // namespace mozaikan
