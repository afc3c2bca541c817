/*
 * Keeps the front end's files in memory, keyed by URL path, and answers lookups for them. Loading
 * from a folder passes each file through add, which derives the content type from the path and
 * keeps one entry per path. Loading fails without a start page, and resolve relies on that when it
 * falls back to the page for an unknown path.
 */
#include "host/packaged_files.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quorbit {

namespace {

constexpr std::string_view kStartPage = "/index.html";

}  // namespace

std::string contentTypeFor(std::string_view path) {
  static const std::pair<std::string_view, std::string_view> types[] = {
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".json", "application/json"},
      {".webmanifest", "application/manifest+json"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".ico", "image/x-icon"},
      {".woff2", "font/woff2"},
      {".woff", "font/woff"},
      {".wasm", "application/wasm"},
      {".txt", "text/plain; charset=utf-8"},
  };
  for (const auto& [ext, type] : types) {
    // The size check comes first because the subtraction is unsigned: for "/a" and ".html", 2 - 5
    // would wrap and substr would throw.
    if (path.size() >= ext.size() && path.substr(path.size() - ext.size()) == ext) return std::string(type);
  }
  return "application/octet-stream";
}

PackagedFiles PackagedFiles::fromDirectory(const std::filesystem::path& dir) {
  PackagedFiles files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string body{std::istreambuf_iterator<char>(in), {}};
    std::string path = "/";
    // Relative to dir and with forward slashes on every platform, to match request paths:
    // dir/assets/app.js becomes "/assets/app.js".
    path += std::filesystem::relative(entry.path(), dir).generic_string();
    files.add(std::move(path), std::move(body));
  }
  if (!files.hasStartPage()) throw std::runtime_error("the web folder has no index.html");
  return files;
}

bool PackagedFiles::hasStartPage() const { return find(kStartPage) != nullptr; }

void PackagedFiles::add(std::string path, std::string body, std::string_view brotli) {
  std::string type = contentTypeFor(path);
  // path is copied here because it is still needed as the map key below. brotli is only a view, so
  // its bytes must outlive this object.
  PackagedFile file{path, std::move(type), std::move(body), brotli};
  files_.insert_or_assign(std::move(path), std::move(file));
}

const PackagedFile* PackagedFiles::find(std::string_view path) const {
  auto it = files_.find(path);
  return it == files_.end() ? nullptr : &it->second;
}

const PackagedFile& PackagedFiles::resolve(std::string_view path) const {
  if (const auto* file = find(path)) return *file;
  return *find(kStartPage);
}

std::vector<std::string> PackagedFiles::paths() const {
  std::vector<std::string> out;
  // The map iterates in key order, so the list comes out sorted.
  for (const auto& [path, file] : files_) out.push_back(path);
  return out;
}

}  // namespace quorbit
