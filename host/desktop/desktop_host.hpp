#pragma once
// The desktop container: one GTK window with a WebKit web view that loads the
// packaged files from the quorbit: scheme and talks to the core through
// WebKit script messages. The data key never leaves this process.
#include <filesystem>
#include <optional>

#include "app/app.hpp"
#include "host/packaged_files.hpp"

namespace quorbit {

struct DesktopOptions {
  std::filesystem::path dataDir;
  // Opens the window, checks it (size, minimum size, page, bridge, reload on a
  // route), prints one JSON line with the findings and quits.
  bool selfTest = false;
  // With selfTest: also writes a PNG of the rendered page here.
  std::optional<std::filesystem::path> screenshot;
};

// True when GTK can open a display.
bool desktopAvailable(int* argc, char*** argv);

// Runs the window until the user quits; returns the process exit code.
int runDesktop(App& app, const PackagedFiles& files, const DesktopOptions& options);

}  // namespace quorbit
