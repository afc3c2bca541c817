/*
 * Ties each data folder to an application id on the session bus, so that a second start can find
 * the window already running there. Both sides derive the id through windowAppId and register it
 * with registeredApplication; GApplication then reports whether this process owns the name or is
 * remote to an earlier owner. The owner connects its window to the activate signal, and a remote
 * start triggers that signal.
 */
#include "host/desktop/single_window.hpp"

#include <openssl/evp.h>

#include <cstdio>

namespace quorbit {

namespace {

void presentWindow(GApplication*, gpointer window) { gtk_window_present(GTK_WINDOW(window)); }

GApplication* registeredApplication(const std::filesystem::path& dataDir) {
  const std::string id = windowAppId(dataDir);
  GApplication* application = g_application_new(id.c_str(), G_APPLICATION_DEFAULT_FLAGS);
  GError* error = nullptr;
  if (!g_application_register(application, nullptr, &error)) {
    g_clear_error(&error);
    g_object_unref(application);
    return nullptr;
  }
  return application;
}

}  // namespace

std::string windowAppId(const std::filesystem::path& dataDir) {
  std::error_code ignored;
  const std::string path = std::filesystem::weakly_canonical(dataDir, ignored).string();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(path.data(), path.size(), digest, &length, EVP_sha256(), nullptr);
  // Bus name elements may not start with a digit, hence the "d".
  std::string id = "app.quorbit.Window.d";
  // Two digits and the terminator. Padding keeps a byte such as 0x0a as "0a", so the eight bytes
  // add exactly 16 characters.
  char hex[3];
  for (unsigned int i = 0; i < 8; ++i) {
    std::snprintf(hex, sizeof hex, "%02x", digest[i]);
    id += hex;
  }
  return id;
}

WindowOwner::WindowOwner(const std::filesystem::path& dataDir, GtkWindow* window)
    : application_(registeredApplication(dataDir)) {
  if (application_ == nullptr) return;
  if (g_application_get_is_remote(application_)) {
    // The folder lock says no other window runs here; a stale owner is not ours.
    g_clear_object(&application_);
    return;
  }
  // The handler gets the raw pointer and no reference is taken, so the window must outlive the
  // activations this application can deliver.
  g_signal_connect(application_, "activate", G_CALLBACK(presentWindow), window);
}

WindowOwner::~WindowOwner() {
  if (application_ != nullptr) g_object_unref(application_);
}

bool presentRunningWindow(const std::filesystem::path& dataDir) {
  GApplication* application = registeredApplication(dataDir);
  if (application == nullptr) return false;
  const bool remote = g_application_get_is_remote(application);
  if (remote) {
    g_application_activate(application);
    if (GDBusConnection* bus = g_application_get_dbus_connection(application)) {
      // Activating a remote application only queues a message, and main exits right after a true
      // result, so the message has to be written out first.
      g_dbus_connection_flush_sync(bus, nullptr, nullptr);
    }
  }
  g_object_unref(application);
  return remote;
}

}  // namespace quorbit
