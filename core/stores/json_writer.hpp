#pragma once
// A small, fast JSON text writer for records (the text that gets sealed).
// Strings are written as valid UTF-8 whatever they hold: broken sequences
// become U+FFFD, so a record always reads back.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit::stores {

class JsonWriter {
 public:
  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  void key(std::string_view name);
  void string(std::string_view value);
  void integer(std::int64_t value);
  void number(double value);  // shortest round-trip form; NaN/inf as null
  void boolean(bool value);
  void null();
  void raw(std::string_view json);  // already valid JSON text

  const std::string& text() const { return out_; }
  std::string take() { return std::move(out_); }

 private:
  void separate();
  std::string out_;
  std::vector<bool> first_;
  bool afterKey_ = false;
};

}  // namespace quorbit::stores
