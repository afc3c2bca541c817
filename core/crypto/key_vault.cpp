/*
 * Creates, opens and re-wraps the data key, and converts its wrapped record to and from text. A
 * password and the record's salt give a wrapping key, which seals the 32 raw key bytes with
 * AES-GCM. Raw and wrapping keys live in SecureBytes, so they are wiped on return and also when an
 * exception is thrown. The tag check is what tells a right password from a wrong one; no password
 * hash is stored.
 */
#include "core/crypto/key_vault.hpp"

#include "core/crypto/aes_gcm.hpp"
#include "core/crypto/base64.hpp"
#include "core/crypto/key_access.hpp"
#include "core/crypto/random.hpp"
#include "core/errors.hpp"

namespace quorbit::crypto {

using detail::kKeyLength;

using detail::kSaltLength;

namespace {

// Opens the wrap into a wiped-on-exit buffer of 32 bytes.
SecureBytes unwrapKeyBytes(const WrappedKey& record, std::string_view password) {
  SecureBytes wrappingKey = detail::deriveWrappingKey(password, record.salt, record.iterations);
  // Decryption writes the input length less the tag, so exactly 48 bytes fill the 32-byte buffer
  // without running past it.
  if (record.wrapped.size() != kKeyLength + detail::kTagLength) throw WrongPasswordError();
  SecureBytes raw(kKeyLength);
  if (!detail::gcmDecrypt(wrappingKey.view(), record.iv, {}, record.wrapped, raw.data())) throw WrongPasswordError();
  return raw;
}

// One body serves both JSON types. It does not read "v", so the record keeps its default of 1.
template <class Json>
WrappedKey parseTextForm(const Json& text) {
  WrappedKey record;
  try {
    record.salt = fromBase64(text.at("salt").template get<std::string>());
    record.iterations = text.at("iterations").template get<long long>();
    record.iv = fromBase64(text.at("iv").template get<std::string>());
    record.wrapped = fromBase64(text.at("wrapped").template get<std::string>());
  } catch (const std::exception&) {
    throw UserError("The stored key record is damaged.");
  }
  // Checking the count here stops an excessive one before any derivation starts.
  if (record.salt.size() != kSaltLength || record.iv.size() != detail::kIvLength ||
      record.wrapped.size() != kKeyLength + detail::kTagLength || record.iterations < 1 ||
      record.iterations > kMaxIterations)
    throw UserError("The stored key record is damaged.");
  return record;
}

}  // namespace

WrappedKey wrapKeyBytes(ByteView raw, std::string_view password, long long iterations) {
  if (raw.size() != kKeyLength) throw std::invalid_argument("A data key has 32 bytes.");
  WrappedKey record;
  // A new salt gives a new wrapping key even for an unchanged password.
  record.salt = randomBytes(kSaltLength);
  record.iv = randomBytes(detail::kIvLength);
  record.iterations = iterations;
  SecureBytes wrappingKey = detail::deriveWrappingKey(password, record.salt, iterations);
  record.wrapped = detail::gcmEncrypt(wrappingKey.view(), record.iv, {}, raw);
  return record;
}

NewDataKey createDataKey(std::string_view password, long long iterations) {
  ensureCryptoAvailable();
  SecureBytes raw(kKeyLength);
  fillRandom(raw.data(), raw.size());
  NewDataKey result;
  result.wrapped = wrapKeyBytes(raw.view(), password, iterations);
  // import copies the bytes, so the local buffer can be wiped on return.
  result.key = detail::KeyAccess::import(raw.data());
  return result;
}

DataKeyPtr openWrappedKey(const WrappedKey& record, std::string_view password) {
  SecureBytes raw = unwrapKeyBytes(record, password);
  return detail::KeyAccess::import(raw.data());
}

WrappedKey rewrap(const WrappedKey& record, std::string_view currentPassword, std::string_view newPassword,
                  long long iterations) {
  // A wrong current password throws here, before a new record is made.
  SecureBytes raw = unwrapKeyBytes(record, currentPassword);
  return wrapKeyBytes(raw.view(), newPassword, iterations);
}

nlohmann::ordered_json toTextForm(const WrappedKey& record) {
  // ordered_json keeps the order of insertion, so these assignments fix the field order of the
  // text.
  nlohmann::ordered_json text;
  text["v"] = 1;
  text["salt"] = toBase64(record.salt);
  text["iterations"] = record.iterations;
  text["iv"] = toBase64(record.iv);
  text["wrapped"] = toBase64(record.wrapped);
  return text;
}

WrappedKey fromTextForm(const nlohmann::json& text) { return parseTextForm(text); }
WrappedKey fromTextForm(const nlohmann::ordered_json& text) { return parseTextForm(text); }

}  // namespace quorbit::crypto
