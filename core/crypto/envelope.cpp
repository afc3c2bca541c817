/*
 * Seals text or JSON under the data key and opens it again. The value functions only add JSON on
 * top of the text functions, and opening goes through tryOpenText, which reports failure as false;
 * openText turns that into OpenError. The label is authenticated but not stored, so the caller
 * must supply the same one to open.
 */
#include "core/crypto/envelope.hpp"

#include "core/crypto/aes_gcm.hpp"
#include "core/crypto/key_access.hpp"
#include "core/crypto/random.hpp"

namespace quorbit::crypto {

RecordEnvelope sealText(const DataKey& key, std::string_view plaintext, std::string_view label) {
  RecordEnvelope envelope;
  envelope.iv.resize(detail::kIvLength);
  fillRandom(envelope.iv.data(), envelope.iv.size());
  envelope.data.resize(plaintext.size() + detail::kTagLength);
  detail::KeyAccess::cipher(key).seal(envelope.iv, asBytes(label), asBytes(plaintext), envelope.data.data());
  return envelope;
}

bool tryOpenText(const DataKey& key, ByteView iv, ByteView data, std::string_view label, std::string& out) {
  // The sizes are unsigned: 10 bytes minus the 16-byte tag would wrap to a huge length below.
  if (data.size() < detail::kTagLength) return false;
  // Spare capacity lets a fast JSON parser read the text in place.
  out.reserve(data.size() - detail::kTagLength + 64);
  out.resize(data.size() - detail::kTagLength);
  // out is already resized at this point, so on false its content must not be used.
  return detail::KeyAccess::cipher(key).open(iv, asBytes(label), data, reinterpret_cast<std::uint8_t*>(out.data()));
}

std::string openText(const DataKey& key, ByteView iv, ByteView data, std::string_view label) {
  std::string out;
  if (!tryOpenText(key, iv, data, label, out)) throw OpenError();
  return out;
}

RecordEnvelope sealValue(const DataKey& key, const nlohmann::json& value, std::string_view label) {
  // Replace broken UTF-8 rather than fail: the text must stay valid JSON.
  return sealText(key, value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), label);
}

nlohmann::json openValue(const DataKey& key, const RecordEnvelope& envelope, std::string_view label) {
  const std::string text = openText(key, envelope.iv, envelope.data, label);
  // With exceptions off, a parse error gives a discarded value, which becomes the same OpenError
  // as a failed decryption.
  auto value = nlohmann::json::parse(text, nullptr, false);
  if (value.is_discarded()) throw OpenError();
  return value;
}

}  // namespace quorbit::crypto
