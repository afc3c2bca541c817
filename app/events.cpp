/*
 * Hands each published event to the current listeners, in the order they subscribed, on the
 * publishing thread, and builds the event objects.
 */
#include "app/events.hpp"

namespace quorbit {

EventHub::SubscriptionId EventHub::subscribe(Listener listener) {
  std::lock_guard lock(mutex_);
  auto id = next_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void EventHub::unsubscribe(SubscriptionId id) {
  std::lock_guard lock(mutex_);
  listeners_.erase(id);
}

void EventHub::publish(const nlohmann::json& event) {
  std::map<SubscriptionId, Listener> listeners;
  {
    std::lock_guard lock(mutex_);
    // Listeners are called from a copy without the lock, so they may subscribe or unsubscribe
    // themselves; one removed meanwhile can still get this event.
    listeners = listeners_;
  }
  for (auto& [id, listener] : listeners) listener(event);
}

nlohmann::json changedEvent(const std::vector<std::string>& tables) {
  return {{"event", "changed"}, {"tables", tables}};
}

nlohmann::json sessionEvent(const std::string& status) { return {{"event", "session"}, {"status", status}}; }

nlohmann::json todayEvent(const std::string& date) { return {{"event", "today"}, {"date", date}}; }

nlohmann::json noticeEvent(const std::string& kind, const std::string& message) {
  return {{"event", "notice"}, {"kind", kind}, {"message", message}};
}

nlohmann::json syncEvent(nlohmann::json state) {
  nlohmann::json event = state.is_object() ? std::move(state) : nlohmann::json::object();
  // Set last, so it replaces an "event" key in the state; a state that is no object yields just
  // this key.
  event["event"] = "sync";
  return event;
}

}  // namespace quorbit
