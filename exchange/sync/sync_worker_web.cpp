// The browser build has no second thread: a sync call runs as a task of the
// core loop (its HTTP blocks the worker, never the page) and posts its
// outcome back the same way, so callers see the same order of events.
#include "exchange/sync/sync_worker.hpp"

namespace quorbit {

SyncWorker::SyncWorker(PostBack postBack) : postBack_(std::move(postBack)) {}

SyncWorker::~SyncWorker() { stopping_ = true; }

void SyncWorker::enqueue(std::function<void()> task) {
  if (!stopping_) postBack_(std::move(task));
}

}  // namespace quorbit
