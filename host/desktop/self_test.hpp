#pragma once
// `quorbit --self-test`: drives the real window the way the desktop smoke test
// needs (size, minimum size, rendered page, bridge calls and events, reload on
// a route), prints one JSON line with what it found and quits.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/file_inbox.hpp"
#include "host/desktop/file_dialogs.hpp"

namespace quorbit {

class SelfTest {
 public:
  SelfTest(GtkWindow* window, WebKitWebView* view, std::optional<std::filesystem::path> screenshot,
           std::function<void()> publishProbeEvent, int* exitCode);
  // Also saves and opens files through the page's file requests, the dialogs
  // answered with paths in `scratch` (a save into a missing folder included).
  void checkFiles(FileDialogs& dialogs, FileInbox& inbox, std::filesystem::path scratch);

 private:
  static void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self);
  static gboolean start(gpointer self);
  void run();
  nlohmann::json probePage();
  nlohmann::json windowSize();
  nlohmann::json probeFiles();
  std::string evaluate(const char* body);
  void waitMs(unsigned ms);
  void waitForLoad();
  void saveScreenshot();

  GtkWindow* window_;
  WebKitWebView* view_;
  std::optional<std::filesystem::path> screenshot_;
  std::function<void()> publishProbeEvent_;
  int* exitCode_;
  FileDialogs* dialogs_ = nullptr;
  FileInbox* inbox_ = nullptr;
  std::filesystem::path scratch_;
  bool started_ = false;
  int loads_ = 0;
};

}  // namespace quorbit
