#pragma once
// The web build served beside the API (WEB_APP_DIR): the app and its sync
// server then share one origin, so the browser needs no CORS. The files are
// read once at start; a request can only ever name one of them.
#include <string_view>

namespace httplib {
class Server;
}

namespace quorbit {
class PackagedFiles;
}

namespace quorbit::server {

// "/api" and everything under it: never answered from the folder.
bool isApiPath(std::string_view path);

// Answers every GET outside /api/ from `files` (the start page for the app's
// own routes). `files` must outlive the server.
void serveWebApp(httplib::Server& http, const PackagedFiles& files);

}  // namespace quorbit::server
