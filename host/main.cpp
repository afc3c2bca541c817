// quorbit: the desktop window, or `quorbit serve` for a browser on this machine.
#include <semaphore.h>
#include <signal.h>

#include <cstdio>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "app/app.hpp"
#include "core/crypto/process_protection.hpp"
#include "core/errors.hpp"
#include "host/data_dir.hpp"
#include "host/data_dir_lock.hpp"
#include "host/desktop/desktop_host.hpp"
#include "host/desktop/single_window.hpp"
#include "host/options.hpp"
#include "host/packaged_files.hpp"
#include "host/serve/request_guard.hpp"
#include "host/serve/serve_server.hpp"

namespace {

using namespace quorbit;

// Global because a signal handler receives no context pointer; it links onStopSignal to the wait
// in runServe.
sem_t stopRequested;

// sem_post is one of the few calls allowed inside a signal handler, so the shutdown work itself is
// left to runServe.
void onStopSignal(int) { sem_post(&stopRequested); }

int runServe(App& app, const PackagedFiles& files, int port) {
  // Must come before the handlers are installed, or an early signal would post to an uninitialized
  // semaphore. The count starts at 0, so the wait blocks; a signal during startup raises it to 1
  // and the wait then returns at once.
  sem_init(&stopRequested, 0, 0);
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);

  ServeServer server(app, files, newToken());
  server.start(port);
  // Tests read the address from this line.
  std::cout << "Quorbit is running at " << server.address() << "\n"
            << "Open that address in a browser on this computer. Press Ctrl+C to stop." << std::endl;
  // A handled signal can interrupt sem_wait with an error, so the loop waits again until a post
  // has been taken.
  while (sem_wait(&stopRequested) != 0) {
  }
  server.stop();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  crypto::protectProcess();
  HostOptions options;
  try {
    options = parseOptions({argv + 1, argv + argc});
  } catch (const std::invalid_argument& e) {
    std::cerr << "quorbit: " << e.what() << "\n" << kUsage;
    return 2;
  }
  try {
    const auto dataDir = prepareDataDir(options.dataDir);
    // Declared outside the inner try and before app, so the folder stays locked until app has been
    // destroyed.
    std::optional<DataDirLock> lock;
    try {
      lock.emplace(dataDir);
    } catch (const DataDirInUse& e) {
      // A second start counts as a success only when a running window was found and asked to show
      // itself.
      if (!options.serve && presentRunningWindow(dataDir)) return 0;
      // The window is the usual second start: its user needs no folder name.
      std::cerr << (options.serve ? e.what() : "Quorbit is already open.") << "\n";
      return 1;
    }
    const PackagedFiles files =
        options.webDir ? PackagedFiles::fromDirectory(*options.webDir) : PackagedFiles::embedded();
    App app({.dataDir = dataDir, .testHooks = options.testHooks});

    if (!options.serve) {
      if (desktopAvailable(&argc, &argv)) {
        return runDesktop(app, files,
                          {.dataDir = dataDir, .selfTest = options.selfTest, .screenshot = options.screenshot});
      }
      // Without this, a self-test would fall through to runServe and wait for a signal instead of
      // failing.
      if (options.selfTest) throw std::runtime_error("no display for the self-test");
      std::cout << "No display found, so Quorbit starts in serve mode instead." << std::endl;
    }
    return runServe(app, files, options.port);
  } catch (const std::exception& e) {
    // One sentence for the user; details only when they are ours to show.
    std::cerr << "error while running Quorbit\n";
    if (dynamic_cast<const UserError*>(&e)) std::cerr << e.what() << "\n";
    return 1;
  } catch (...) {
    std::cerr << "error while running Quorbit\n";
    return 1;
  }
}
