#pragma once
// The page's file steps in the desktop window (the `quorbitFiles` script
// message): saving a file the core made through the native save dialog, and
// choosing one to open through the native open dialog, whose path goes to
// the core's file inbox (the page only learns an id and the file's name).
//
//   {"op":"save","name":"quorbit-backup-2026-12-15.json","type":"application/json","text":"…"}
//     → {"saved":true} | {"saved":false} (cancelled) | {"error":"…"}
//   {"op":"open","accept":".json,application/json"}
//     → {"id":"file-3","name":"backup.json"} | {} (cancelled) | {"error":"…"}
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/file_inbox.hpp"

namespace quorbit {

class FileDialogs {
 public:
  FileDialogs(WebKitUserContentManager* content, GtkWindow* window, FileInbox& inbox);

  // Answers every dialog with this instead of showing it (the self-test has
  // nobody to click); nothing means cancelled.
  using Answer = std::function<std::optional<std::filesystem::path>(GtkFileChooserAction, const std::string& name)>;
  void answerWith(Answer answer) { answer_ = std::move(answer); }

 private:
  struct Request;
  static gboolean onMessage(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer self);
  static void onResponse(GtkNativeDialog* dialog, gint response, gpointer request);
  // Nothing chosen means cancelled; an open with `multiple` may choose several.
  void finish(Request& request, std::vector<std::filesystem::path> chosen);

  GtkWindow* window_;
  FileInbox& inbox_;
  Answer answer_;
};

}  // namespace quorbit
