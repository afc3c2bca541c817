#pragma once
// Events the core pushes to every connected front end. Transports subscribe;
// the core publishes from its own thread. Each subscriber gets events in order.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace quorbit {

class EventHub {
 public:
  using Listener = std::function<void(const nlohmann::json& event)>;
  using SubscriptionId = std::uint64_t;

  SubscriptionId subscribe(Listener listener);
  void unsubscribe(SubscriptionId id);
  // Listeners must not block: they hand the event to their transport's queue.
  void publish(const nlohmann::json& event);

 private:
  std::mutex mutex_;
  std::map<SubscriptionId, Listener> listeners_;
  SubscriptionId next_ = 1;
};

nlohmann::json changedEvent(const std::vector<std::string>& tables);
nlohmann::json sessionEvent(const std::string& status);
nlohmann::json todayEvent(const std::string& date);
nlohmann::json syncEvent(nlohmann::json state);
// A sentence for the user that belongs to no call: {"event":"notice","kind","message"}.
nlohmann::json noticeEvent(const std::string& kind, const std::string& message);

}  // namespace quorbit
