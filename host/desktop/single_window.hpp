#pragma once
// One window per data folder: the running window owns a session-bus name made
// from its folder, and a second start on that folder asks it to come to the
// front instead of only saying it is already open. Without a session bus both
// sides quietly do nothing.
#include <filesystem>
#include <string>

#include <gtk/gtk.h>

namespace quorbit {

// A valid application id, the same for every spelling of one folder.
std::string windowAppId(const std::filesystem::path& dataDir);

class WindowOwner {
 public:
  WindowOwner(const std::filesystem::path& dataDir, GtkWindow* window);
  ~WindowOwner();
  WindowOwner(const WindowOwner&) = delete;
  WindowOwner& operator=(const WindowOwner&) = delete;

 private:
  GApplication* application_ = nullptr;
};

// Asks the window running on `dataDir` to come to the front; false when no
// such window answers.
bool presentRunningWindow(const std::filesystem::path& dataDir);

}  // namespace quorbit
