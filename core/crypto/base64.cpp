/*
 * Turns bytes into padded Base64 text and back. Encoding walks the input in groups of three bytes
 * and pads a short last group. Decoding drops whitespace and padding, then collects six bits per
 * character in an accumulator, looking each character up in a reverse table built at compile time
 * from the same alphabet.
 */
#include "core/crypto/base64.hpp"

#include <array>
#include <stdexcept>

namespace quorbit::crypto {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> makeDecodeTable() {
  std::array<std::int8_t, 256> table{};
  // Zero is the value of "A", so characters outside the alphabet need -1 to be told apart.
  for (auto& v : table) v = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return table;
}
constexpr auto kDecode = makeDecodeTable();

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

}  // namespace

std::string toBase64(ByteView bytes) {
  std::string out;
  appendBase64(bytes, out);
  return out;
}

void appendBase64(ByteView bytes, std::string& out) {
  out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  // One byte left gives two characters and two signs: "f" (0x66) splits into 25 and 32, hence
  // "Zg==".
  if (std::size_t rest = bytes.size() - i; rest > 0) {
    std::uint32_t n = bytes[i] << 16;
    if (rest == 2) n |= bytes[i + 1] << 8;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
}

Bytes fromBase64(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text)
    if (!isSpace(c)) clean += c;
  std::size_t padding = 0;
  while (!clean.empty() && clean.back() == '=' && padding < 2) {
    clean.pop_back();
    ++padding;
  }
  // Padding may be absent, but if present it must complete a group of four: "Zg===" leaves three
  // characters plus two counted signs, five in all, and throws.
  if (clean.size() % 4 == 1 || (padding > 0 && (clean.size() + padding) % 4 != 0))
    throw std::invalid_argument("Invalid Base64 text.");
  Bytes out;
  out.reserve(clean.size() * 3 / 4);
  std::uint32_t acc = 0;
  int bits = 0;
  for (char c : clean) {
    const int v = kDecode[static_cast<unsigned char>(c)];
    if (v < 0) throw std::invalid_argument("Invalid Base64 text.");
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xFF));
    }
  }
  return out;
}

}  // namespace quorbit::crypto
