/*
 * Checks the files built into the executable and the content type table. The first two tests
 * unpack the real embedded build, so they depend on what the front end produced; the last one
 * needs no files.
 */
#include "host/packaged_files.hpp"

#include <gtest/gtest.h>

namespace quorbit {
namespace {

TEST(PackagedFiles, EmbedsTheWholeFrontEndBuild) {
  const PackagedFiles files = PackagedFiles::embedded();
  for (const char* path : {"/index.html", "/sw.js", "/manifest.webmanifest", "/favicon.svg", "/icon-192.png",
                           "/icon-512.png", "/icon-maskable-512.png", "/apple-touch-icon.png"}) {
    EXPECT_NE(files.find(path), nullptr) << path;
  }
  EXPECT_NE(files.find("/index.html")->body.find("<div id=\"root\"></div>"), std::string::npos);
  EXPECT_NE(files.find("/sw.js")->body.find("quorbit-"), std::string::npos);
}

TEST(PackagedFiles, AnswersUnknownPathsWithTheStartPage) {
  const PackagedFiles files = PackagedFiles::embedded();
  // The fallback does not look at extensions, so a missing script answers with the start page just
  // as a route does.
  for (const char* path : {"", "/", "/settings", "/tasks/today", "/assets/missing.js"}) {
    EXPECT_EQ(files.resolve(path).path, "/index.html") << path;
  }
  EXPECT_EQ(files.resolve("/sw.js").path, "/sw.js");
}

TEST(PackagedFiles, NamesAContentTypePerExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"/index.html", "text/html; charset=utf-8"},
      {"/assets/index-abc.js", "text/javascript; charset=utf-8"},
      {"/assets/index-abc.css", "text/css; charset=utf-8"},
      {"/manifest.webmanifest", "application/manifest+json"},
      {"/favicon.svg", "image/svg+xml"},
      {"/icon-192.png", "image/png"},
      {"/assets/font.woff2", "font/woff2"},
      {"/assets/font.woff", "font/woff"},
      {"/assets/engine.wasm", "application/wasm"},
      {"/unknown.bin", "application/octet-stream"},
  };
  // contentTypeFor returns a std::string, so this compares text and not pointers.
  for (const auto& [path, type] : cases) EXPECT_EQ(contentTypeFor(path), type) << path;
}

}  // namespace
}  // namespace quorbit
