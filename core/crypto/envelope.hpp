#pragma once
// Record envelopes: one value sealed under the data key, bound to a label
// (the record address "table:id", or "meta:syncConfig") as additional data,
// so a row copied to another table or id no longer opens.
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/crypto/bytes.hpp"
#include "core/crypto/data_key.hpp"

namespace quorbit::crypto {

struct RecordEnvelope {
  Bytes iv;    // 12 bytes, fresh for every seal
  Bytes data;  // ciphertext of the JSON text + 16-byte tag
};

// Any failure to open an envelope (wrong key or label, damaged bytes, not
// JSON). Never a WrongPasswordError: callers decide what it means.
class OpenError : public std::runtime_error {
 public:
  OpenError() : std::runtime_error("This record could not be decrypted.") {}
};

RecordEnvelope sealText(const DataKey& key, std::string_view plaintext, std::string_view label);
// The UTF-8 plaintext; throws OpenError.
std::string openText(const DataKey& key, ByteView iv, ByteView data, std::string_view label);
// Like openText, without throwing; false on failure.
bool tryOpenText(const DataKey& key, ByteView iv, ByteView data, std::string_view label, std::string& out);

RecordEnvelope sealValue(const DataKey& key, const nlohmann::json& value, std::string_view label);
nlohmann::json openValue(const DataKey& key, const RecordEnvelope& envelope, std::string_view label);

}  // namespace quorbit::crypto
