#include "host/data_dir.hpp"

#include <cstdlib>

#include "core/crypto/process_protection.hpp"
#include "core/errors.hpp"

namespace quorbit {

namespace fs = std::filesystem;

namespace {

fs::path defaultDataDir() {
  // The XDG rules ignore relative values.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "quorbit";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw UserError("Cannot find your home folder; start Quorbit with --data-dir.");
  return fs::path(home) / ".local" / "share" / "quorbit";
}

}  // namespace

fs::path prepareDataDir(const std::optional<fs::path>& given) {
  fs::path dir = given ? fs::absolute(*given) : defaultDataDir();
  std::error_code error;
  if (!fs::exists(dir, error)) {
    fs::create_directories(dir, error);
    if (error) throw UserError("Cannot create the data folder " + dir.string() + ".");
  }
  if (!fs::is_directory(dir, error)) throw UserError("The data folder " + dir.string() + " is not a folder.");
  // It holds the wrapped key: other users must not copy it to guess the password offline.
  crypto::restrictToOwner(dir);
  return dir;
}

}  // namespace quorbit
