/*
 * Prints HTML sent by the page through a second, off-screen web view. onMessage starts loading the
 * document and replies without waiting for it; the end of the load starts a short timer, and
 * printSoon then opens the print dialog. holder_, view_ and timer_ describe the one current
 * document, so a new message first discards the previous one. The holder stays after the dialog,
 * until the next message or the destructor.
 */
#include "host/desktop/print_window.hpp"

#include <string>

#include <nlohmann/json.hpp>

namespace quorbit {

constexpr guint kPrintDelayMs = 300;

PrintWindow::PrintWindow(WebKitUserContentManager* content, GtkWindow* window) : window_(window) {
  webkit_user_content_manager_register_script_message_handler_with_reply(content, "quorbitPrint", nullptr);
  g_signal_connect(content, "script-message-with-reply-received::quorbitPrint", G_CALLBACK(onMessage), this);
}

PrintWindow::~PrintWindow() {
  // The timer carries this object's raw pointer, so it must not fire after the object has gone.
  if (timer_) g_source_remove(timer_);
  if (holder_) gtk_widget_destroy(holder_);
}

gboolean PrintWindow::onMessage(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                gpointer self) {
  auto* owner = static_cast<PrintWindow*>(self);
  nlohmann::json message;
  if (jsc_value_is_string(value)) {
    gchar* text = jsc_value_to_string(value);
    message = nlohmann::json::parse(text, nullptr, false);
    g_free(text);
  }
  if (!message.is_object() || !message.contains("html") || !message["html"].is_string()) {
    webkit_script_message_reply_return_error_message(reply, "Could not open the print window.");
    return TRUE;
  }
  // A timer left over from the previous document could print the new view before it has loaded.
  if (owner->timer_) g_source_remove(owner->timer_);
  owner->timer_ = 0;
  if (owner->holder_) gtk_widget_destroy(owner->holder_);
  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_enable_javascript(settings, FALSE);
  owner->view_ = WEBKIT_WEB_VIEW(webkit_web_view_new_with_settings(settings));
  g_object_unref(settings);
  // Laid out off screen, as printing needs a realized view.
  owner->holder_ = gtk_offscreen_window_new();
  gtk_container_add(GTK_CONTAINER(owner->holder_), GTK_WIDGET(owner->view_));
  gtk_widget_show_all(owner->holder_);
  // Connected before the load starts, so its end cannot be missed.
  g_signal_connect(owner->view_, "load-changed", G_CALLBACK(onLoadChanged), owner);
  // No base address: the document reaches nothing but its own inline style.
  webkit_web_view_load_html(owner->view_, message["html"].get_ref<const std::string&>().c_str(), "about:blank");
  JSCValue* answer = jsc_value_new_string(jsc_value_get_context(value), R"({"printing":true})");
  webkit_script_message_reply_return_value(reply, answer);
  g_object_unref(answer);
  return TRUE;
}

void PrintWindow::onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
  auto* owner = static_cast<PrintWindow*>(self);
  // While a timer is pending, a further finished event does not start another.
  if (event != WEBKIT_LOAD_FINISHED || owner->timer_) return;
  owner->timer_ = g_timeout_add(kPrintDelayMs, printSoon, owner);
}

gboolean PrintWindow::printSoon(gpointer self) {
  auto* owner = static_cast<PrintWindow*>(self);
  // Returning G_SOURCE_REMOVE ends this source, so its id must be forgotten, or a later
  // g_source_remove would name a dead one.
  owner->timer_ = 0;
  WebKitPrintOperation* operation = webkit_print_operation_new(owner->view_);
  webkit_print_operation_run_dialog(operation, owner->window_);
  g_object_unref(operation);
  return G_SOURCE_REMOVE;
}

}  // namespace quorbit
