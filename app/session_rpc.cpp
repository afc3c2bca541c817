#include "app/session_rpc.hpp"

#include "app/params.hpp"
#include "app/session_runtime.hpp"

namespace quorbit {

namespace {

json statusJson(const session::Session& session) {
  json answer{{"status", session::statusName(session.status())}};
  if (session.status() == session::Status::error) answer["error"] = session.error();
  return answer;
}

}  // namespace

void registerSession(Router& router, AppContext& context) {
  auto& session = context.session;
  auto& autoLock = context.runtime.autoLock();

  // A page opening asks this first; a limit that passed while no page was
  // open locks before the answer.
  router.add("session.status", [&](const json&) {
    autoLock.check();
    return statusJson(session);
  });
  // "Try again" after a failed start.
  router.add("session.init", [&](const json&) {
    session.init();
    return statusJson(session);
  });
  router.add("session.setup", [&](const json& params) {
    session.setup(Params(params).text("password", "Enter a password."));
    return statusJson(session);
  });
  router.add("session.unlock", [&](const json& params) {
    session.unlock(Params(params).text("password", "Enter your password."));
    return statusJson(session);
  });
  router.add("session.lock", [&](const json&) {
    session.lock();
    return statusJson(session);
  });
  router.add("session.changePassword", [&](const json& params) {
    session.requireUnlocked();
    const auto current = Params(params).text("currentPassword", "Enter your current password.");
    const auto next = Params(params).text("newPassword", "Use at least 8 characters.");
    try {
      session.changePassword(current, next);
    } catch (const WrongPasswordError&) {
      throw UserError("Your current password is not correct.", "currentPassword", "WrongPasswordError");
    }
    return statusJson(session);
  });
  router.add("session.eraseEverything", [&](const json&) {
    session.eraseEverything();
    return statusJson(session);
  });
  // Pointer, key, wheel and touch input in a page (throttled by the page).
  // A limit already passed locks first: late input does not reopen the data.
  router.add("session.activity", [&](const json&) {
    autoLock.check();
    autoLock.activity();
    return statusJson(session);
  });
  // A page shown again may have slept past midnight: "today" is checked too.
  router.add("session.visibility", [&](const json&) {
    autoLock.visibilityChanged();
    context.runtime.checkToday();
    return statusJson(session);
  });
}

}  // namespace quorbit
