/*
 * Passes text chunks from pushing threads to a waiting reader through a locked queue. Closing
 * beats queued data: afterwards push drops its chunk and next returns nothing, even if chunks are
 * still waiting.
 */
#include "host/serve/event_stream.hpp"

namespace quorbit {

void EventStream::push(std::string chunk) {
  {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    queue_.push_back(std::move(chunk));
  }
  ready_.notify_one();
}

void EventStream::close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  ready_.notify_all();
}

std::optional<std::string> EventStream::next(std::chrono::milliseconds idle) {
  std::unique_lock lock(mutex_);
  ready_.wait_for(lock, idle, [&] { return closed_ || !queue_.empty(); });
  if (closed_) return std::nullopt;
  if (queue_.empty()) return std::string(": keep-alive\n\n");
  std::string chunk = std::move(queue_.front());
  queue_.pop_front();
  return chunk;
}

}  // namespace quorbit
