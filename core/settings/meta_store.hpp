#pragma once
// The slice of the local database the settings need: per-device meta values
// kept in clear. The database layer implements it; tests may inject faults.
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quorbit {

class MetaStore {
 public:
  virtual ~MetaStore() = default;
  // Nothing when the key has never been written.
  virtual std::optional<nlohmann::json> getMeta(std::string_view key) = 0;
  // Throws when the write fails; the value is then not stored.
  virtual void putMeta(std::string_view key, const nlohmann::json& value) = 0;
};

}  // namespace quorbit
