#pragma once
// The entry point every target defines: libFuzzer calls it in make fuzz,
// replay_main.cpp calls it with each corpus file in the normal build. A
// target catches the errors its reader is meant to throw (sentences for the
// user); anything else (a crash, a sanitizer report, another exception) is a
// finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace quorbit::fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace quorbit::fuzz
