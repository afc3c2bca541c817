/*
 * Shows the packaged page in a GTK window and carries JSON text between that page and the core
 * until the window is destroyed. runDesktop wires everything up and then stays in gtk_main. A
 * bridge call goes to App with a callback, and its answer comes back through an idle source; core
 * events take the same idle route into the page as a script call. That step matters because GTK
 * and WebKit belong to the GTK thread. The callbacks share one Desktop on runDesktop's stack, so
 * it has to outlive the main loop. desktopAvailable must come first, as it initialises GTK.
 */
#include "host/desktop/desktop_host.hpp"

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <clocale>
#include <memory>
#include <string>

#include "core/crypto/wipe.hpp"
#include "host/content_policy.hpp"
#include "host/desktop/file_dialogs.hpp"
#include "host/desktop/print_window.hpp"
#include "host/desktop/self_test.hpp"
#include "host/desktop/single_window.hpp"
#include "host/external_links.hpp"

namespace quorbit {

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 840;
constexpr int kMinWidth = 380;
constexpr int kMinHeight = 560;

// State the callbacks reach through a plain pointer. The policy text is built once and sent with
// each file; exitCode stays 0 unless the self-test, which gets its address, changes it.
struct Desktop {
  App& app;
  const PackagedFiles& files;
  std::string policy = contentSecurityPolicy(Container::Desktop);
  GtkWidget* window = nullptr;
  WebKitWebView* view = nullptr;
  int exitCode = 0;
};

// Runs for each address the page asks of the scheme. A null path is treated as "/", and whatever
// resolve returns goes out with status 200.
void serveSchemeRequest(WebKitURISchemeRequest* request, gpointer data) {
  auto* desktop = static_cast<Desktop*>(data);
  const gchar* path = webkit_uri_scheme_request_get_path(request);
  const PackagedFile& file = desktop->files.resolve(path ? path : "/");
  // The files outlive the window, so the stream can read them in place.
  GInputStream* stream = g_memory_input_stream_new_from_data(file.body.data(), gssize(file.body.size()), nullptr);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, gint64(file.body.size()));
  webkit_uri_scheme_response_set_status(response, 200, "OK");
  webkit_uri_scheme_response_set_content_type(response, file.contentType.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Security-Policy", desktop->policy.c_str());
  soup_message_headers_append(headers, "Content-Type", file.contentType.c_str());
  // The response takes over headers, so only the response and the stream are released below.
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
}

// Carries one answer to the GTK thread, with a reference on both reply and context that
// onBridgeMessage took and deliverReply gives back.
struct PendingReply {
  WebKitScriptMessageReply* reply;
  JSCContext* context;
  std::string answer;
};

gboolean deliverReply(gpointer data) {
  auto* pending = static_cast<PendingReply*>(data);
  JSCValue* value = jsc_value_new_string(pending->context, pending->answer.c_str());
  webkit_script_message_reply_return_value(pending->reply, value);
  g_object_unref(value);
  webkit_script_message_reply_unref(pending->reply);
  g_object_unref(pending->context);
  delete pending;
  return G_SOURCE_REMOVE;
}

// A bridge call from the page: run it on the core thread, answer on the GTK thread.
gboolean onBridgeMessage(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer data) {
  auto* desktop = static_cast<Desktop*>(data);
  if (!jsc_value_is_string(value)) {
    webkit_script_message_reply_return_error_message(reply, "A bridge call must be JSON text.");
    return TRUE;
  }
  gchar* text = jsc_value_to_string(value);
  // This copy goes on to the core; the wipe below clears only the block WebKit handed out, and
  // needs the size before request is moved away.
  std::string request(text);
  // g_free gives the block back unwiped.
  if (crypto::mayHoldPassword(request)) crypto::wipeMemory(text, request.size());
  g_free(text);
  // WebKit lends reply and context for the length of this signal, but the answer may come after it
  // has returned.
  webkit_script_message_reply_ref(reply);
  JSCContext* context = JSC_CONTEXT(g_object_ref(jsc_value_get_context(value)));
  // The callback touches no WebKit object: g_idle_add may be called from another thread, and
  // deliverReply does the rest in the main loop.
  desktop->app.call(std::move(request), [reply, context](std::string answer) {
    g_idle_add(deliverReply, new PendingReply{reply, context, std::move(answer)});
  });
  return TRUE;
}

// Holds its own reference on the view, so the object still exists if the window closes while the
// script waits in the queue.
struct PendingEvent {
  WebKitWebView* view;
  std::string script;
};

gboolean deliverEvent(gpointer data) {
  auto* pending = static_cast<PendingEvent*>(data);
  webkit_web_view_evaluate_javascript(pending->view, pending->script.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
                                      nullptr);
  g_object_unref(pending->view);
  delete pending;
  return G_SOURCE_REMOVE;
}

void quitAction(GtkWidget* window) { gtk_widget_destroy(window); }

// A link to the outside (a note's link opens in a new window) goes to the
// system's URI launcher (GIO, never a shell) when its scheme is allowed; the
// window itself stays on the application. Other navigations are WebKit's.
gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  const bool newWindow = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
  // Response decisions are of another class, so they must leave before the cast below.
  if (!newWindow && type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const gchar* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const bool outside = uri && opensOutside(uri);
  // An inside link in the same window is left to WebKit. An inside link asking for a new window is
  // dropped, and an outside link is launched and then dropped, whichever window it asked for.
  if (!outside && !newWindow) return FALSE;
  if (outside) g_app_info_launch_default_for_uri(uri, nullptr, nullptr);
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

// Quit and close; the editing shortcuts (copy, cut, paste, select all, undo,
// redo) are WebKit's own key bindings inside the page.
void addWindowShortcuts(GtkWidget* window) {
  GtkAccelGroup* accels = gtk_accel_group_new();
  // The swapped closure passes window ahead of the accelerator arguments, so quitAction receives
  // it as its parameter.
  GClosure* quit = g_cclosure_new_swap(G_CALLBACK(quitAction), window, nullptr);
  gtk_accel_group_connect(accels, GDK_KEY_q, GDK_CONTROL_MASK, GTK_ACCEL_VISIBLE, quit);
  GClosure* close = g_cclosure_new_swap(G_CALLBACK(quitAction), window, nullptr);
  gtk_accel_group_connect(accels, GDK_KEY_w, GDK_CONTROL_MASK, GTK_ACCEL_VISIBLE, close);
  gtk_window_add_accel_group(GTK_WINDOW(window), accels);
  g_object_unref(accels);
}

void setWindowIcon(GtkWidget* window, const PackagedFiles& files) {
  const PackagedFile* icon = files.find("/icon-192.png");
  if (!icon) return;
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  // Data that cannot be decoded leaves the icon unset. The loader owns the pixbuf and the window
  // takes its own reference, so the loader can go afterwards.
  if (gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(icon->body.data()), icon->body.size(), nullptr) &&
      gdk_pixbuf_loader_close(loader, nullptr)) {
    gtk_window_set_icon(GTK_WINDOW(window), gdk_pixbuf_loader_get_pixbuf(loader));
  }
  g_object_unref(loader);
}

// GLib calls this from the main loop, not inside the signal handler itself, so GTK calls are
// allowed here.
gboolean quitOnSignal(gpointer window) {
  gtk_widget_destroy(GTK_WIDGET(window));
  return G_SOURCE_REMOVE;
}

}  // namespace

// Also removes the options GTK knows from argv. The numeric locale is reset after gtk_init_check
// because that call sets the locale; done earlier, the reset would be undone.
bool desktopAvailable(int* argc, char*** argv) {
  const bool available = gtk_init_check(argc, argv);
  // GTK takes the user's locale for everything; numbers must stay C's, or
  // strtod on a Dutch desktop reads a typed "1.5" as 1.
  std::setlocale(LC_NUMERIC, "C");
  return available;
}

int runDesktop(App& app, const PackagedFiles& files, const DesktopOptions& options) {
  Desktop desktop{app, files};

  // The web view's own storage (per-device preferences) lives in the data folder.
  const std::string webData = (options.dataDir / "webview").string();
  WebKitWebsiteDataManager* dataManager = webkit_website_data_manager_new(
      "base-data-directory", webData.c_str(), "base-cache-directory", (webData + "/cache").c_str(), nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(dataManager);
  g_object_unref(dataManager);
  webkit_web_context_register_uri_scheme(context, kDesktopScheme, serveSchemeRequest, &desktop, nullptr);
  // Secure so the page gets local storage and a secure context; CORS-enabled so
  // module scripts load from it.
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kDesktopScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kDesktopScheme);

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  webkit_user_content_manager_register_script_message_handler_with_reply(content, "quorbit", nullptr);
  g_signal_connect(content, "script-message-with-reply-received::quorbit", G_CALLBACK(onBridgeMessage), &desktop);

  desktop.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  // Both add their message handlers to content before the view exists, and as locals of this
  // function they outlive gtk_main.
  FileDialogs fileDialogs(content, GTK_WINDOW(desktop.window), app.inbox());
  PrintWindow printWindow(content, GTK_WINDOW(desktop.window));

  // The context and content manager can only be set at construction, hence g_object_new. The view
  // keeps its own references, so the local ones are dropped.
  desktop.view = WEBKIT_WEB_VIEW(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", content, nullptr));
  g_object_unref(content);
  g_object_unref(context);
  g_signal_connect(desktop.view, "decide-policy", G_CALLBACK(onDecidePolicy), nullptr);
  WebKitSettings* settings = webkit_web_view_get_settings(desktop.view);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);

  gtk_window_set_title(GTK_WINDOW(desktop.window), kProductName);
  gtk_window_set_default_size(GTK_WINDOW(desktop.window), kWidth, kHeight);
  GdkGeometry minimum{};
  minimum.min_width = kMinWidth;
  minimum.min_height = kMinHeight;
  gtk_window_set_geometry_hints(GTK_WINDOW(desktop.window), nullptr, &minimum, GDK_HINT_MIN_SIZE);
  setWindowIcon(desktop.window, files);
  addWindowShortcuts(desktop.window);
  gtk_container_add(GTK_CONTAINER(desktop.window), GTK_WIDGET(desktop.view));
  // Closing by title bar, shortcut or signal ends in destroying the window, and so in leaving
  // gtk_main.
  g_signal_connect(desktop.window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  g_unix_signal_add(SIGINT, quitOnSignal, desktop.window);
  g_unix_signal_add(SIGTERM, quitOnSignal, desktop.window);

  // A page that has not yet defined __quorbitEvent misses the event. Invalid UTF-8 becomes U+FFFD,
  // where a strict dump would throw.
  auto subscription = app.events().subscribe([view = desktop.view](const json& event) {
    // JSON is a valid script expression; ASCII-only output keeps it so.
    std::string script = "window.__quorbitEvent && window.__quorbitEvent(" +
                         event.dump(-1, ' ', true, json::error_handler_t::replace) + ")";
    g_idle_add(deliverEvent, new PendingEvent{WEBKIT_WEB_VIEW(g_object_ref(view)), std::move(script)});
  });

  std::unique_ptr<SelfTest> selfTest;
  if (options.selfTest) {
    selfTest = std::make_unique<SelfTest>(
        GTK_WINDOW(desktop.window), desktop.view, options.screenshot,
        [&app] { app.events().publish(changedEvent({"selfTest"})); }, &desktop.exitCode);
    selfTest->checkFiles(fileDialogs, app.inbox(), options.dataDir);
  }

  const WindowOwner owner(options.dataDir, GTK_WINDOW(desktop.window));
  gtk_widget_show_all(desktop.window);
  webkit_web_view_load_uri(desktop.view, (std::string(kDesktopOrigin) + "/").c_str());
  gtk_main();

  app.events().unsubscribe(subscription);
  return desktop.exitCode;
}

}  // namespace quorbit
