#pragma once
// The front end's build output, packaged inside the executable (Brotli) and
// served under its path by both containers: decompressed, or as the stored
// Brotli bytes to a client that accepts them.
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit {

// One compressed file as the build embeds it (see host/tools/embed_files.cpp).
struct EmbeddedFile {
  const char* path;
  const unsigned char* data;
  std::size_t size;
  std::size_t originalSize;
};

// Generated at build time from web/dist.
const std::vector<EmbeddedFile>& embeddedFiles();

struct PackagedFile {
  std::string path;
  std::string contentType;
  std::string body;
  // The embedded Brotli bytes of `body`; empty for files read from a folder.
  std::string_view brotli;
};

class PackagedFiles {
 public:
  // Decompresses the files embedded in this executable (the host only).
  static PackagedFiles embedded();
  // Reads a front-end build output folder instead (serve --web-dir).
  static PackagedFiles fromDirectory(const std::filesystem::path& dir);

  // The file at `path`, or nullptr.
  const PackagedFile* find(std::string_view path) const;
  // The file at `path`; the empty path and every path that is no packaged file
  // (a route of the front end) answer with the start page.
  const PackagedFile& resolve(std::string_view path) const;

  std::vector<std::string> paths() const;

 private:
  bool hasStartPage() const;
  void add(std::string path, std::string body, std::string_view brotli = {});
  std::map<std::string, PackagedFile, std::less<>> files_;
};

std::string contentTypeFor(std::string_view path);

}  // namespace quorbit
