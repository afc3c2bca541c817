#include "core/text/browser_platform.hpp"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

// JavaScript bodies: clang-format would read them as C++.
// clang-format off
// The answer is copied into memory the caller frees; null for no answer.
EM_JS(char*, quorbit_ask_browser, (const char* question, const char* a, int aLength, const char* b, int bLength), {
  const answer = Module.platform.answer(UTF8ToString(question), UTF8ToString(a, aLength), UTF8ToString(b, bLength));
  if (answer === null || answer === undefined) return 0;
  const size = lengthBytesUTF8(answer) + 1;
  const out = _malloc(size);
  stringToUTF8(answer, out, size);
  return out;
});
// clang-format on

namespace quorbit::texts {

std::optional<std::string> askBrowser(const char* question, std::string_view a, std::string_view b) {
  std::unique_ptr<char, decltype(&std::free)> answer(
      quorbit_ask_browser(question, a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size())),
      &std::free);
  if (!answer) return std::nullopt;
  return std::string(answer.get());
}

}  // namespace quorbit::texts
