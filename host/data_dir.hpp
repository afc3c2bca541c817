#pragma once
#include <filesystem>
#include <optional>

namespace quorbit {

// The user's data folder: the given one, else $XDG_DATA_HOME/quorbit, else
// ~/.local/share/quorbit. Created (owner-only) when missing.
std::filesystem::path prepareDataDir(const std::optional<std::filesystem::path>& given);

}  // namespace quorbit
