#pragma once
// Runs blocking sync calls on a thread of their own and hands each outcome to
// the core thread through the caller's "post back" function, so the core loop
// never waits on the network. Calls run one at a time, in the order given.
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

namespace quorbit {

// Queues a task on the core thread.
using PostBack = std::function<void(std::function<void()>)>;

class SyncWorker {
 public:
  explicit SyncWorker(PostBack postBack);
  // Finishes the call in progress, drops the queued ones and joins the thread;
  // outcomes of dropped calls are never posted.
  ~SyncWorker();
  SyncWorker(const SyncWorker&) = delete;
  SyncWorker& operator=(const SyncWorker&) = delete;

  // `call` runs on the worker; `done` (with its result) or `failed` (with what
  // it threw: a SyncError for anything the server or network caused) runs on
  // the core thread.
  template <typename Call, typename Done>
  void run(Call call, Done done, std::function<void(std::exception_ptr)> failed) {
    enqueue([call = std::move(call), done = std::move(done), failed = std::move(failed), this]() mutable {
      try {
        if constexpr (std::is_void_v<std::invoke_result_t<Call&>>) {
          call();
          postBack_([done = std::move(done)]() mutable { done(); });
        } else {
          auto result = std::make_shared<std::invoke_result_t<Call&>>(call());
          postBack_([done = std::move(done), result]() mutable { done(std::move(*result)); });
        }
      } catch (...) {
        postBack_([failed = std::move(failed), error = std::current_exception()] { failed(error); });
      }
    });
  }

 private:
  void enqueue(std::function<void()> task);
  void loop();

  PostBack postBack_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace quorbit
