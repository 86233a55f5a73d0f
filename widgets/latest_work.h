// Work behind a view that shows the result of the latest request alone (the
// art previewed while the user changes a setting). Each request runs on a
// thread of its own while the window goes on; a newer request cancels the one
// running and waits, as the only one waiting, until it has stopped, so that
// however fast requests come, at most one computation runs and one waits. A
// result reaches the window's thread only when no newer request came after
// its own; so does a part of it handed over while the computation goes on.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace mozaikan {

class Progress;

class LatestWork : public QObject {
  Q_OBJECT

 public:
  // What to do with a result, on the window's thread.
  using HandOver = std::function<void()>;
  // The computation: it counts its steps on the progress, which raises
  // WorkCancelled once a newer request has come, and returns its hand-over.
  // It must catch its own errors; one escaping it drops the result.
  using Job = std::function<HandOver(Progress& progress)>;

  explicit LatestWork(QObject* parent = nullptr);
  // Cancels what runs and waits for it to stop.
  ~LatestWork() override;

  void Request(Job job);
  // Cancels what runs and forgets what waits: nothing is handed over.
  void Drop();
  // Called by the running job on its own thread: hands over a part of its
  // result on the window's thread, unless a newer request (or Drop) has come
  // by then. Parts are handed over in order, and before the job's own result.
  void HandOverPart(HandOver part);

  // Nothing runs and nothing waits.
  bool Idle() const { return !running_ && !waiting_; }
  // How many computations were started, and how many of them were cancelled
  // by a newer request or by Drop.
  int Started() const { return started_; }
  int Cancelled() const { return cancelled_; }

 Q_SIGNALS:
  // A result was handed over.
  void Delivered();

 private:
  struct Run;

  void StartWaiting();
  void RunEnded();

  std::unique_ptr<Run> running_;
  std::optional<Job> waiting_;
  int started_ = 0;
  int cancelled_ = 0;
};

}  // namespace mozaikan
