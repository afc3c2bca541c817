/*
 * Seals text under a password into a self-describing JSON envelope and opens it again. Sealing
 * stores the salt, iteration count and IV beside the data, and opening derives the key from those
 * stored values. The label is not stored, so both sides must pass the same one.
 */
#include "core/crypto/password_envelope.hpp"

#include "core/crypto/aes_gcm.hpp"
#include "core/crypto/base64.hpp"
#include "core/crypto/random.hpp"
#include "core/errors.hpp"

namespace quorbit::crypto {
using detail::kSaltLength;

namespace {

// Works in two stages. Without a readable salt and count no key can be derived, so that is
// reported as damage; once the key exists, failures are reported as a wrong password.
template <class Json>
std::string open(const Json& envelope, std::string_view password, std::string_view label) {
  Bytes salt;
  long long iterations = 0;
  try {
    const auto& kdf = envelope.at("kdf");
    salt = fromBase64(kdf.at("salt").template get<std::string>());
    iterations = kdf.at("iterations").template get<long long>();
  } catch (const std::exception&) {
    throw UserError("The encrypted data is damaged or incomplete.");
  }
  SecureBytes key = detail::deriveWrappingKey(password, salt, iterations);
  // Whatever goes wrong from here on reads as a wrong password.
  try {
    const Bytes iv = fromBase64(envelope.at("cipher").at("iv").template get<std::string>());
    const Bytes data = fromBase64(envelope.at("data").template get<std::string>());
    // Keeps the unsigned subtraction below from wrapping. Exactly 16 bytes is valid and opens to
    // empty text.
    if (data.size() < detail::kTagLength) throw WrongPasswordError();
    std::string text(data.size() - detail::kTagLength, '\0');
    if (!detail::gcmDecrypt(key.view(), iv, asBytes(label), data, reinterpret_cast<std::uint8_t*>(text.data())))
      throw WrongPasswordError();
    return text;
  } catch (const WrongPasswordError&) {
    // Passes the error on unchanged; the next handler turns JSON and Base64 errors into the same
    // type.
    throw;
  } catch (const std::exception&) {
    throw WrongPasswordError();
  }
}

}  // namespace

nlohmann::ordered_json sealTextWithPassword(std::string_view text, std::string_view password, std::string_view label,
                                            long long iterations) {
  const Bytes salt = randomBytes(kSaltLength);
  const Bytes iv = randomBytes(detail::kIvLength);
  SecureBytes key = detail::deriveWrappingKey(password, salt, iterations);
  const Bytes data = detail::gcmEncrypt(key.view(), iv, asBytes(label), asBytes(text));
  nlohmann::ordered_json envelope;
  // nlohmann reads a list of pairs that start with strings as an object, and ordered_json keeps
  // them in the order written.
  envelope["kdf"] = {{"name", "PBKDF2"}, {"hash", "SHA-256"}, {"iterations", iterations}, {"salt", toBase64(salt)}};
  envelope["cipher"] = {{"name", "AES-GCM"}, {"length", 256}, {"iv", toBase64(iv)}};
  envelope["data"] = toBase64(data);
  return envelope;
}

std::string openTextWithPassword(const nlohmann::json& envelope, std::string_view password, std::string_view label) {
  return open(envelope, password, label);
}
std::string openTextWithPassword(const nlohmann::ordered_json& envelope, std::string_view password,
                                 std::string_view label) {
  return open(envelope, password, label);
}

}  // namespace quorbit::crypto
