/*
 * Answers the page's requests to save or open a file by way of native GTK dialogs. onMessage turns
 * the JSON into a heap-held Request, whose ownership passes to the dialog's response signal, or to
 * an idle source when answerWith has set a preset answer. Both ways end in finish, which writes
 * the bytes of a save or puts the picked paths in the inbox, then answers the page. The reply
 * therefore comes after onMessage has returned. These steps reach the FileDialogs object by raw
 * pointer, so it must outlive them.
 */
#include "host/desktop/file_dialogs.hpp"

#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/chosen_file.hpp"
#include "core/errors.hpp"

namespace quorbit {

using nlohmann::json;

// Owns one reference on reply and one on context and gives both back when destroyed; a copy would
// give them back twice.
struct FileDialogs::Request {
  FileDialogs* owner;
  WebKitScriptMessageReply* reply;
  JSCContext* context;
  bool save;
  bool multiple;
  std::string name;
  std::string bytes;

  ~Request() {
    webkit_script_message_reply_unref(reply);
    g_object_unref(context);
  }
  // File names on Linux may hold bytes that are not UTF-8; they are replaced here, as a strict
  // dump would throw inside a GTK callback.
  void answer(const json& value) {
    JSCValue* text = jsc_value_new_string(context, value.dump(-1, ' ', false, json::error_handler_t::replace).c_str());
    webkit_script_message_reply_return_value(reply, text);
    g_object_unref(text);
  }
};

namespace {

// ".json,.db,application/json": patterns for the extensions, types for the rest.
GtkFileFilter* filterFor(std::string_view accept) {
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, "Files Quorbit can open");
  while (!accept.empty()) {
    // The last entry has no comma: npos makes substr take the rest, and the whole remaining size
    // is removed. The example above gives the patterns *.json and *.db, then the type
    // application/json; an entry with neither a leading dot nor a slash is skipped.
    const std::size_t comma = accept.find(',');
    std::string entry(accept.substr(0, comma));
    accept.remove_prefix(comma == std::string_view::npos ? accept.size() : comma + 1);
    if (entry.starts_with('.'))
      gtk_file_filter_add_pattern(filter, ("*" + entry).c_str());
    else if (entry.find('/') != std::string::npos)
      gtk_file_filter_add_mime_type(filter, entry.c_str());
  }
  return filter;
}

// A missing key or a value of another type reads as empty text, so callers need no checks of their
// own.
std::string textOf(const json& message, const char* key) {
  auto found = message.find(key);
  return found != message.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The bytes to save: the text as it is, or a Blob's bytes sent as Base64.
std::string decoded(const json& message) {
  if (message.contains("text")) return textOf(message, "text");
  const std::string base64 = textOf(message, "base64");
  gsize length = 0;
  guchar* raw = g_base64_decode(base64.c_str(), &length);
  // The length is passed because the bytes may contain zeros: "AAE=" decodes to 00 01, which a C
  // string would cut to nothing.
  std::string bytes(reinterpret_cast<const char*>(raw), length);
  g_free(raw);
  return bytes;
}

}  // namespace

FileDialogs::FileDialogs(WebKitUserContentManager* content, GtkWindow* window, FileInbox& inbox)
    : window_(window), inbox_(inbox) {
  webkit_user_content_manager_register_script_message_handler_with_reply(content, "quorbitFiles", nullptr);
  g_signal_connect(content, "script-message-with-reply-received::quorbitFiles", G_CALLBACK(onMessage), this);
}

gboolean FileDialogs::onMessage(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                gpointer self) {
  auto* owner = static_cast<FileDialogs*>(self);
  json message;
  if (jsc_value_is_string(value)) {
    gchar* text = jsc_value_to_string(value);
    message = json::parse(text, nullptr, false);
    g_free(text);
  }
  // Unparsable text gives a discarded value, not an exception; it and other non-objects become {},
  // whose empty op is refused below.
  if (!message.is_object()) message = json::object();
  const std::string op = textOf(message, "op");
  if (op != "save" && op != "open") {
    webkit_script_message_reply_return_error_message(reply, "A file request must say save or open.");
    return TRUE;
  }
  // Taken only after the refusal above, since it is ~Request that releases it.
  webkit_script_message_reply_ref(reply);
  // Made in place: a temporary Request would give back the references it holds.
  std::unique_ptr<Request> request(
      new Request{owner,
                  reply,
                  JSC_CONTEXT(g_object_ref(jsc_value_get_context(value))),
                  op == "save",
                  op == "open" && message.contains("multiple") && message["multiple"] == true,
                  textOf(message, "name"),
                  {}});
  const std::string accept = textOf(message, "accept");
  if (request->save) request->bytes = decoded(message);
  message = nullptr;  // a saved file's bytes are held once, in the request

  const GtkFileChooserAction action = request->save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN;
  if (owner->answer_) {
    // Answered from the main loop like a real dialog's response, never inside
    // the message's own signal.
    struct Answered {
      std::unique_ptr<Request> request;
      std::vector<std::filesystem::path> chosen;
    };
    std::vector<std::filesystem::path> chosen;
    // No path leaves chosen empty, which finish reads as cancelled.
    if (auto path = owner->answer_(action, request->name)) chosen.push_back(std::move(*path));
    g_idle_add(
        [](gpointer data) -> gboolean {
          std::unique_ptr<Answered> answered(static_cast<Answered*>(data));
          answered->request->owner->finish(*answered->request, std::move(answered->chosen));
          return G_SOURCE_REMOVE;
        },
        new Answered{std::move(request), std::move(chosen)});
    return TRUE;
  }
  GtkFileChooserNative* dialog = gtk_file_chooser_native_new(request->save ? "Save file" : "Open file", owner->window_,
                                                             action, request->save ? "_Save" : "_Open", "_Cancel");
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  if (request->save) {
    // The dialog asks before replacing a file; finish itself writes without asking.
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    gtk_file_chooser_set_current_name(chooser, request->name.c_str());
  } else {
    // The chooser takes ownership of the new filter.
    gtk_file_chooser_add_filter(chooser, filterFor(accept));
    gtk_file_chooser_set_select_multiple(chooser, request->multiple);
  }
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  // From here onResponse owns the request and frees it, along with the dialog.
  g_signal_connect(dialog, "response", G_CALLBACK(onResponse), request.release());
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
  return TRUE;
}

void FileDialogs::onResponse(GtkNativeDialog* dialog, gint response, gpointer data) {
  std::unique_ptr<Request> request(static_cast<Request*>(data));
  std::vector<std::filesystem::path> chosen;
  // Other responses, such as Cancel or closing the dialog, leave chosen empty.
  if (response == GTK_RESPONSE_ACCEPT) {
    // In the order the dialog lists them, which is the picking order it keeps.
    GSList* paths = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog));
    for (GSList* entry = paths; entry; entry = entry->next) chosen.emplace_back(static_cast<const char*>(entry->data));
    g_slist_free_full(paths, g_free);
  }
  g_object_unref(dialog);
  request->owner->finish(*request, std::move(chosen));
}

void FileDialogs::finish(Request& request, std::vector<std::filesystem::path> chosen) {
  if (chosen.empty()) {
    request.answer(request.save ? json{{"saved", false}} : json::object());
    return;
  }
  if (!request.save) {
    // Each path waits in the inbox under its own id; the core picks the
    // media type from the extension (the dialog reports none).
    json files = json::array();
    for (const auto& path : chosen) files.push_back({{"id", inbox_.putPath(path)}, {"name", path.filename().string()}});
    // Without multiple the pick is sent bare, as an object with id and name; with it, even a
    // single pick comes inside "files". The early return above guarantees that front exists.
    request.answer(request.multiple ? json{{"files", std::move(files)}} : files.front());
    return;
  }
  // A write that fails with a UserError reaches the page as that error's own sentence.
  try {
    writeChosenFile(chosen.front(), request.bytes);
    request.answer({{"saved", true}});
  } catch (const UserError& e) {
    request.answer({{"error", e.what()}});
  }
}

}  // namespace quorbit
