#pragma once
// The five states the whole system is in, as the bridge names them.
#include <string_view>

namespace quorbit::session {

enum class Status { loading, error, setup, locked, unlocked };

constexpr std::string_view statusName(Status status) {
  switch (status) {
    case Status::loading: return "loading";
    case Status::error: return "error";
    case Status::setup: return "setup";
    case Status::locked: return "locked";
    case Status::unlocked: return "unlocked";
  }
  return "loading";
}

}  // namespace quorbit::session
