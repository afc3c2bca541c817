/*
 * Tests Base64, the wrapped data key, record envelopes and password envelopes. Many cases seal or
 * wrap something with a low iteration count, change one thing (password, label, key or a byte) and
 * check which error comes out: WrongPasswordError from the vault and password envelopes, OpenError
 * from records. Keys are compared by use, and one test reads the raw key bytes to set the kept
 * cipher against a freshly keyed one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "core/crypto/aes_gcm.hpp"
#include "core/crypto/base64.hpp"
#include "core/crypto/envelope.hpp"
#include "core/crypto/key_access.hpp"
#include "core/crypto/key_vault.hpp"
#include "core/crypto/password_envelope.hpp"
#include "core/errors.hpp"

using namespace quorbit;
using namespace quorbit::crypto;

namespace {

// Low iteration counts keep the suite fast; the stored count is what opens.
constexpr long long kFast = 1000;

// Proves two keys are the same key: what one seals, the other opens.
void expectSameKey(const DataKey& a, const DataKey& b) {
  // With different keys openValue throws OpenError, which leaves this helper and fails the calling
  // test.
  const auto envelope = sealValue(a, {{"id", "x"}}, "tasks:x");
  EXPECT_EQ(openValue(b, envelope, "tasks:x"), (nlohmann::json{{"id", "x"}}));
}

// Returns name and message as one string, so that callers can check that several failures look
// identical. An exception of another type passes through and fails the test; a call that throws
// nothing yields the marker text, which matches no expected message.
template <class Fn>
std::string wrongPasswordMessage(Fn fn) {
  try {
    fn();
  } catch (const WrongPasswordError& e) {
    return std::string(e.name()) + ": " + e.what();
  }
  return "no WrongPasswordError";
}

}  // namespace

// The prefixes of "foobar" cover each possible remainder of the length by three. The last row
// reaches the end of the alphabet: FF FE FD splits into 63, 63, 59 and 61, which gives "//79".
TEST(Base64, MatchesStandardVectors) {
  const std::vector<std::pair<std::string, std::string>> vectors = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xff\xfe\xfd", "//79"},
  };
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(toBase64(asBytes(plain)), encoded) << plain;
    const Bytes decoded = fromBase64(encoded);
    EXPECT_EQ(std::string(decoded.begin(), decoded.end()), plain) << encoded;
  }
}

TEST(Base64, LongInputRoundTripsAndEqualsOnePieceEncoding) {
  Bytes input(100000);
  // 31 is odd, so the pattern runs through all 256 byte values before it repeats.
  for (std::size_t i = 0; i < input.size(); ++i) input[i] = static_cast<std::uint8_t>(i * 31 + 7);
  const std::string encoded = toBase64(input);
  // 100000 leaves one byte over after 33333 groups, so the last of the 33334 groups is padded and
  // the text has 133336 characters.
  EXPECT_EQ(encoded.size(), (input.size() + 2) / 3 * 4);
  EXPECT_EQ(fromBase64(encoded), input);
  // Slices of 32768 bytes are multiples of 3 away from a boundary only by
  // chance; the encoding of the whole must not depend on slicing at all.
  const std::string firstPart = toBase64(ByteView(input).subspan(0, 32766));
  // 32766 is 3 * 10922, so the part ends on a group boundary, carries no padding and must be an
  // exact prefix of the whole.
  EXPECT_EQ(encoded.substr(0, firstPart.size()), firstPart);
}

TEST(Base64, DecodingAcceptsMissingPaddingAndWhitespace_RejectsGarbage) {
  EXPECT_EQ(fromBase64("Zm8"), fromBase64("Zm8="));
  EXPECT_EQ(fromBase64(" Zm9v\nYmFy "), fromBase64("Zm9vYmFy"));
  // Each text fails for its own reason: a foreign character, a single character, one character
  // beyond a full group, a third padding sign, and a sign at the front, which is not stripped and
  // has no value in the table.
  for (const char* bad : {"Zm9v!", "Z", "Zm9vY", "Zg===", "=Zg="})
    EXPECT_THROW(fromBase64(bad), std::invalid_argument) << bad;
}

TEST(KeyVault, WrappingTwiceGivesDifferentRecordsOfTheSameKey) {
  auto created = createDataKey("correct horse", kFast);
  auto again = openWrappedKey(created.wrapped, "correct horse");
  auto first = created.wrapped;
  // The password stays the same here, so the differences checked below can come only from the
  // fresh salt and IV.
  auto second = rewrap(first, "correct horse", "correct horse", kFast);
  EXPECT_NE(first.salt, second.salt);
  EXPECT_NE(first.iv, second.iv);
  EXPECT_NE(first.wrapped, second.wrapped);
  expectSameKey(*created.key, *again);
  expectSameKey(*created.key, *openWrappedKey(second, "correct horse"));
}

TEST(KeyVault, RecordLayout) {
  auto created = createDataKey("pw", kFast);
  EXPECT_EQ(created.wrapped.v, 1);
  EXPECT_EQ(created.wrapped.salt.size(), 16u);
  EXPECT_EQ(created.wrapped.iv.size(), 12u);
  // 32 key bytes plus the 16-byte tag.
  EXPECT_EQ(created.wrapped.wrapped.size(), 48u);
  EXPECT_EQ(created.wrapped.iterations, kFast);
}

TEST(KeyVault, DefaultIterationCountIsWrittenAndHonoured) {
  auto created = createDataKey("pw");
  // The number is written out, so a change of the default count fails here. This test and the next
  // run the derivation at realistic cost and are slower than the others.
  EXPECT_EQ(created.wrapped.iterations, 600000);
  expectSameKey(*created.key, *openWrappedKey(created.wrapped, "pw"));
}

// openWrappedKey takes no count of its own. 100000 differs from the default, so opening works only
// if the count comes from the record.
TEST(KeyVault, StoredIterationCountIsUsedWhenOpening) {
  auto created = createDataKey("pw", 100000);
  EXPECT_EQ(created.wrapped.iterations, 100000);
  expectSameKey(*created.key, *openWrappedKey(created.wrapped, "pw"));
}

TEST(KeyVault, RewrapKeepsRecordsReadableAndSwapsPasswords) {
  auto created = createDataKey("old password", kFast);
  // Sealed before the password change and opened after it with the key from the new record, which
  // shows that the data key itself did not change.
  const auto sealed = sealValue(*created.key, {{"title", "before"}}, "notes:1");
  auto renewed = rewrap(created.wrapped, "old password", "new password", kFast);

  EXPECT_EQ(openValue(*openWrappedKey(renewed, "new password"), sealed, "notes:1")["title"], "before");
  // rewrap returns a new record and leaves its input alone, so each record opens under its own
  // password and not under the other.
  EXPECT_THROW(openWrappedKey(created.wrapped, "new password"), WrongPasswordError);
  EXPECT_THROW(openWrappedKey(renewed, "old password"), WrongPasswordError);
  EXPECT_THROW(rewrap(created.wrapped, "not it", "new password", kFast), WrongPasswordError);
}

TEST(KeyVault, PasswordIsTakenExactlyAsTyped) {
  auto created = createDataKey("caf\xC3\xA9", kFast);  // é precomposed
  // The password goes into the derivation as raw bytes, with no Unicode normalisation, case
  // folding or trimming. The first variant looks the same on screen, but its accented letter is 65
  // CC 81 instead of C3 A9.
  for (const char* other : {"caf\x65\xCC\x81" /* e + combining accent */, "CAF\xC3\x89", "caf\xC3\xA9 ", ""})
    EXPECT_THROW(openWrappedKey(created.wrapped, other), WrongPasswordError) << other;
  EXPECT_NO_THROW(openWrappedKey(created.wrapped, "caf\xC3\xA9"));
}

TEST(KeyVault, AlteredWrapFailsAsWrongPassword) {
  auto created = createDataKey("pw", kFast);
  // The first three change ciphertext, tag and IV and fail the tag check. The last leaves 40 of 48
  // bytes and is turned down by the length check before any decryption.
  std::vector<std::function<void(WrappedKey&)>> damages = {
      [](WrappedKey& r) { r.wrapped[0] ^= 1; },
      [](WrappedKey& r) { r.wrapped.back() ^= 0x80; },
      [](WrappedKey& r) { r.iv[3] ^= 4; },
      [](WrappedKey& r) { r.wrapped.resize(40); },
  };
  for (std::size_t i = 0; i < damages.size(); ++i) {
    // A copy for each round keeps the damages from adding up.
    WrappedKey record = created.wrapped;
    damages[i](record);
    EXPECT_THROW(openWrappedKey(record, "pw"), WrongPasswordError) << "damage " << i;
  }
}

TEST(KeyVault, TextFormKeepsFieldOrderAndForcesVersionOne) {
  auto created = createDataKey("pw", kFast);
  WrappedKey record = created.wrapped;
  // A version other than 1 in the binary record must not reach the text.
  record.v = 7;
  const auto text = toTextForm(record);
  EXPECT_EQ(text.dump().substr(0, 14), R"({"v":1,"salt":)");
  std::vector<std::string> keys;
  for (const auto& item : text.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"v", "salt", "iterations", "iv", "wrapped"}));

  // Plain json sorts its keys, so this also shows that reading does not depend on the field order.
  auto parsed = fromTextForm(nlohmann::json::parse(text.dump()));
  EXPECT_EQ(parsed.v, 1);
  EXPECT_EQ(parsed.salt, record.salt);
  EXPECT_EQ(parsed.wrapped, record.wrapped);
  expectSameKey(*created.key, *openWrappedKey(parsed, "pw"));
  // Comparison by serialisation: the same record gives the same text.
  EXPECT_EQ(toTextForm(parsed).dump(), text.dump());
  EXPECT_THROW(fromTextForm(nlohmann::json{{"v", 1}, {"salt", "!!"}}), UserError);
}

TEST(RecordEnvelope, OpensOnlyWithItsKeyLabelAndUndamagedBytes) {
  // Both keys come from the same password, yet they differ, because the data key is drawn at
  // random and the password only wraps it.
  auto key = createDataKey("pw", kFast).key;
  auto otherKey = createDataKey("pw", kFast).key;
  const nlohmann::json value = {{"id", "a1"}, {"title", "Käse 🧀"}, {"n", 3}};
  const auto envelope = sealValue(*key, value, "tasks:a1");
  EXPECT_EQ(envelope.iv.size(), 12u);
  EXPECT_EQ(openValue(*key, envelope, "tasks:a1"), value);
  // Sealing the same value again must draw a new IV; GCM loses its protection when an IV repeats
  // under one key.
  EXPECT_NE(sealValue(*key, value, "tasks:a1").iv, envelope.iv);

  // An empty damage means that the envelope stays intact and only the label or the key is wrong.
  struct Case {
    const char* name;
    std::function<void(RecordEnvelope&)> damage;
    const DataKey* key;
    std::string label;
  };
  const std::vector<Case> cases = {
      {"other table", {}, key.get(), "bills:a1"},
      {"other id", {}, key.get(), "tasks:a2"},
      {"other key", {}, otherKey.get(), "tasks:a1"},
      {"data bit", [](RecordEnvelope& e) { e.data[5] ^= 1; }, key.get(), "tasks:a1"},
      {"tag bit", [](RecordEnvelope& e) { e.data.back() ^= 1; }, key.get(), "tasks:a1"},
      {"iv bit", [](RecordEnvelope& e) { e.iv[0] ^= 1; }, key.get(), "tasks:a1"},
      {"truncated", [](RecordEnvelope& e) { e.data.resize(10); }, key.get(), "tasks:a1"},
  };
  for (const auto& c : cases) {
    RecordEnvelope copy = envelope;
    // Calling an empty std::function would throw std::bad_function_call, so it is tested first.
    if (c.damage) c.damage(copy);
    // Only OpenError passes. "truncated" leaves 10 bytes, fewer than the tag, and so is refused
    // before the cipher runs.
    try {
      openValue(*c.key, copy, c.label);
      ADD_FAILURE() << c.name << " opened";
    } catch (const WrongPasswordError&) {
      ADD_FAILURE() << c.name << " reported a wrong password";
    } catch (const OpenError&) {
    }
  }
}

// The key stays set between records: the bytes must still be those of a
// cipher keyed afresh, a record that fails to open must not spoil the next,
// and threads sealing and opening at once must not share a record's state.
TEST(RecordEnvelope, AKeptKeySealsAsAFreshOneAcrossFailuresAndThreads) {
  auto key = createDataKey("pw", kFast).key;
  // A view into the key object, not a copy; key must outlive it.
  const ByteView raw = detail::KeyAccess::bytes(*key);
  for (const std::string& text : std::vector<std::string>{"", "x", std::string(1000, 'q')}) {
    const auto envelope = sealText(*key, text, "notes:n1");
    // Sealing again with the envelope's own IV makes the two results comparable byte for byte. For
    // the empty text they consist of the tag alone.
    EXPECT_EQ(envelope.data, detail::gcmEncrypt(raw, envelope.iv, asBytes("notes:n1"), asBytes(text)));
    RecordEnvelope damaged = envelope;
    damaged.data.back() ^= 1;
    std::string out;
    EXPECT_FALSE(tryOpenText(*key, damaged.iv, damaged.data, "notes:n1", out));
    EXPECT_FALSE(tryOpenText(*key, envelope.iv, envelope.data, "notes:n2", out));
    EXPECT_EQ(openText(*key, envelope.iv, envelope.data, "notes:n1"), text);
  }

  std::vector<std::thread> threads;
  // One int per thread, so no two threads write the same element. std::vector<bool> would pack
  // neighbours into shared bytes and cause a data race.
  std::vector<int> opened(8, 0);
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 500; ++i) {
        const std::string label = "tasks:" + std::to_string(t) + "-" + std::to_string(i);
        const auto envelope = sealText(*key, label + " body", label);
        std::string out;
        // Adds 1 for each record that opens with the right text; the totals are read only after
        // all threads have joined.
        opened[t] += tryOpenText(*key, envelope.iv, envelope.data, label, out) && out == label + " body";
      }
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(opened, std::vector<int>(8, 500));
}

TEST(RecordEnvelope, NonJsonPlaintextFailsToOpenAsValue) {
  auto key = createDataKey("pw", kFast).key;
  const auto envelope = sealText(*key, "not json {", "meta:syncConfig");
  // Opening as text works, so the failure below comes from the JSON parser and not from the
  // cipher.
  EXPECT_EQ(openText(*key, envelope.iv, envelope.data, "meta:syncConfig"), "not json {");
  EXPECT_THROW(openValue(*key, envelope, "meta:syncConfig"), OpenError);
}

TEST(PasswordEnvelope, LayoutAndRoundTrip) {
  const auto envelope = sealTextWithPassword("{\"format\":\"x\"}", "pw", "backup", kFast);
  // The first 53 characters end right after "iterations" and so pin the order of the leading
  // fields.
  EXPECT_EQ(envelope.dump().substr(0, 53), R"({"kdf":{"name":"PBKDF2","hash":"SHA-256","iterations")");
  EXPECT_EQ(envelope["cipher"]["name"], "AES-GCM");
  EXPECT_EQ(envelope["cipher"]["length"], 256);
  EXPECT_EQ(fromBase64(envelope["kdf"]["salt"].get<std::string>()).size(), 16u);
  EXPECT_EQ(fromBase64(envelope["cipher"]["iv"].get<std::string>()).size(), 12u);
  EXPECT_EQ(openTextWithPassword(envelope, "pw", "backup"), "{\"format\":\"x\"}");
  // Through plain (unordered) JSON as it comes back from a file.
  EXPECT_EQ(openTextWithPassword(nlohmann::json::parse(envelope.dump()), "pw", "backup"), "{\"format\":\"x\"}");
}

// GCM ciphertext is as long as its plaintext, so an empty text leaves just the 16 bytes of tag,
// which still prove password and label.
TEST(PasswordEnvelope, EmptyTextIsTheTagAlone) {
  const auto envelope = sealTextWithPassword("", "pw", "backup", kFast);
  EXPECT_EQ(fromBase64(envelope["data"].get<std::string>()).size(), 16u);
  EXPECT_EQ(openTextWithPassword(envelope, "pw", "backup"), "");
}

TEST(PasswordEnvelope, EveryDecryptionFailureIsTheSameWrongPasswordError) {
  const auto envelope = sealTextWithPassword("secret text", "pw", "backup", kFast);
  auto altered = envelope;
  auto data = fromBase64(altered["data"].get<std::string>());
  data[0] ^= 1;
  // The changed byte is encoded again, so the field is valid Base64 and the failure comes from
  // decryption; the "%%%" case below covers text that cannot be decoded.
  altered["data"] = toBase64(data);
  auto notBase64 = envelope;
  notBase64["cipher"]["iv"] = "%%%";

  const std::string expected = "WrongPasswordError: That password is not correct.";
  EXPECT_EQ(wrongPasswordMessage([&] { openTextWithPassword(envelope, "PW", "backup"); }), expected);
  EXPECT_EQ(wrongPasswordMessage([&] { openTextWithPassword(envelope, "pw", "other label"); }), expected);
  EXPECT_EQ(wrongPasswordMessage([&] { openTextWithPassword(altered, "pw", "backup"); }), expected);
  EXPECT_EQ(wrongPasswordMessage([&] { openTextWithPassword(notBase64, "pw", "backup"); }), expected);
}

TEST(PasswordEnvelope, MissingKdfIsDamageNotAWrongPassword) {
  auto envelope = sealTextWithPassword("x", "pw", "backup", kFast);
  envelope.erase("kdf");
  // Handlers are tried in order, so a wrong-password report is caught by its own branch before the
  // UserError branch could take it.
  try {
    openTextWithPassword(envelope, "pw", "backup");
    FAIL();
  } catch (const WrongPasswordError&) {
    FAIL() << "reported as a wrong password";
  } catch (const UserError& e) {
    EXPECT_STREQ(e.what(), "The encrypted data is damaged or incomplete.");
  }
}
