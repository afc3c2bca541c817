#pragma once
// Printing a document the core wrote (the printable education log) from the
// desktop window: the `quorbitPrint` script message hands over the whole
// HTML; it is loaded into a second web view with JavaScript off (the
// document needs none, and a missed escape can run nothing), and 300 ms
// after it has loaded the system's print dialog opens over the window.
//
//   {"html":"<!DOCTYPE html>…"} → {"printing":true} | {"error":"…"}
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace quorbit {

class PrintWindow {
 public:
  PrintWindow(WebKitUserContentManager* content, GtkWindow* window);
  ~PrintWindow();
  PrintWindow(const PrintWindow&) = delete;
  PrintWindow& operator=(const PrintWindow&) = delete;

 private:
  static gboolean onMessage(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer self);
  static void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
  static gboolean printSoon(gpointer self);

  GtkWindow* window_;
  GtkWidget* holder_ = nullptr;    // the off-screen window holding the view
  WebKitWebView* view_ = nullptr;  // the document being printed
  guint timer_ = 0;
};

}  // namespace quorbit
