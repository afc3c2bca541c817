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

namespace quorbit {

class SelfTest {
 public:
  SelfTest(GtkWindow* window, WebKitWebView* view, std::optional<std::filesystem::path> screenshot,
           std::function<void()> publishProbeEvent, int* exitCode);

 private:
  static void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self);
  static gboolean start(gpointer self);
  void run();
  nlohmann::json probePage();
  nlohmann::json windowSize();
  std::string evaluate(const char* body);
  void waitMs(unsigned ms);
  void waitForLoad();
  void saveScreenshot();

  GtkWindow* window_;
  WebKitWebView* view_;
  std::optional<std::filesystem::path> screenshot_;
  std::function<void()> publishProbeEvent_;
  int* exitCode_;
  bool started_ = false;
  int loads_ = 0;
};

}  // namespace quorbit
