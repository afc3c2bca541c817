#pragma once
// One Server-Sent Events connection: the core's events are queued here by the
// event hub and written out by the worker thread that owns the connection.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace quorbit {

class EventStream {
 public:
  void push(std::string chunk);
  void close();
  // The next chunk, a keep-alive comment after `idle`, or nothing once closed.
  std::optional<std::string> next(std::chrono::milliseconds idle);

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::string> queue_;
  bool closed_ = false;
};

}  // namespace quorbit
