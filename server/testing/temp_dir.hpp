#pragma once
// A folder under /tmp that is removed with everything in it when dropped.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace quorbit::server::testing {

class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "quorbit-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace quorbit::server::testing
