#include "core/crypto/aes_gcm.hpp"

#include <openssl/evp.h>

#include <array>
#include <atomic>
#include <climits>
#include <memory>
#include <stdexcept>

#include "core/crypto/pbkdf2.hpp"
#include "core/crypto/random.hpp"

namespace quorbit::crypto::detail {
namespace {

// Fetched once: the implicit lookup behind EVP_aes_256_gcm() costs a lock
// per call, which shows at 100000 records.
const EVP_CIPHER* cipher() {
  static EVP_CIPHER* c = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr);
  if (!c) ensureCryptoAvailable();
  return c;
}

// One context per thread, reset (and so wiped) after every use.
EVP_CIPHER_CTX* threadContext() {
  // The holder frees the context when its thread ends. Since a thread has just one, two operations
  // must never be under way on it at the same time.
  struct Holder {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~Holder() { EVP_CIPHER_CTX_free(ctx); }
  };
  thread_local Holder holder;
  if (!holder.ctx) throw std::bad_alloc();
  return holder.ctx;
}

// Runs on every way out, the throw in gcmEncrypt included, so no key stays behind in the context.
struct ResetOnExit {
  EVP_CIPHER_CTX* ctx;
  ~ResetOnExit() { EVP_CIPHER_CTX_reset(ctx); }
};

// OpenSSL takes lengths as int; the 64 bytes of headroom keep a length plus tag from overflowing
// one.
bool fitsInt(std::size_t n) { return n <= static_cast<std::size_t>(INT_MAX) - 64; }

// Works in two steps because the IV length has to be set after the cipher is chosen and before the
// IV is read. The second call passes no cipher, which keeps the one already set.
bool init(EVP_CIPHER_CTX* ctx, bool encrypt, ByteView key, ByteView iv) {
  if (key.size() != kKeyLength || iv.empty() || !fitsInt(iv.size())) return false;
  if (EVP_CipherInit_ex2(ctx, cipher(), nullptr, nullptr, encrypt ? 1 : 0, nullptr) != 1) return false;
  if (iv.size() != kIvLength &&
      EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(iv.size()), nullptr) != 1)
    return false;
  return EVP_CipherInit_ex2(ctx, nullptr, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) == 1;
}

// A null output tells OpenSSL that the input is additional data: authenticated but not encrypted.
bool feedAad(EVP_CIPHER_CTX* ctx, ByteView aad) {
  if (aad.empty()) return true;
  int len = 0;
  return fitsInt(aad.size()) && EVP_CipherUpdate(ctx, nullptr, &len, aad.data(), static_cast<int>(aad.size())) == 1;
}

// The rest of one message on a context whose key and IV are set: the
// ciphertext and tag written to out.
bool sealOn(EVP_CIPHER_CTX* ctx, ByteView aad, ByteView plaintext, std::uint8_t* out) {
  int len = 0, finalLen = 0;
  return fitsInt(plaintext.size()) && feedAad(ctx, aad) &&
         EVP_EncryptUpdate(ctx, out, &len, plaintext.data(), static_cast<int>(plaintext.size())) == 1 &&
         EVP_EncryptFinal_ex(ctx, out + len, &finalLen) == 1 &&
         EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagLength, out + plaintext.size()) == 1;
}

// As sealOn, opening: false when the tag does not verify; out is then wiped.
// input holds at least the tag.
bool openOn(EVP_CIPHER_CTX* ctx, ByteView aad, ByteView input, std::uint8_t* out) {
  const std::size_t ctLength = input.size() - kTagLength;
  std::uint8_t tag[kTagLength];
  std::copy(input.begin() + static_cast<std::ptrdiff_t>(ctLength), input.end(), tag);
  int len = 0, finalLen = 0;
  const bool ok = feedAad(ctx, aad) &&
                  EVP_DecryptUpdate(ctx, out, &len, input.data(), static_cast<int>(ctLength)) == 1 &&
                  EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagLength, tag) == 1 &&
                  EVP_DecryptFinal_ex(ctx, out + len, &finalLen) == 1;
  if (!ok && ctLength > 0) wipeMemory(out, ctLength);
  return ok;
}

}  // namespace

void gcmEncrypt(ByteView key, ByteView iv, ByteView aad, ByteView plaintext, std::uint8_t* out) {
  EVP_CIPHER_CTX* ctx = threadContext();
  ResetOnExit reset{ctx};
  const bool ok = init(ctx, true, key, iv) && sealOn(ctx, aad, plaintext, out);
  if (!ok) throw std::runtime_error("Encryption failed.");
}

bool gcmDecrypt(ByteView key, ByteView iv, ByteView aad, ByteView input, std::uint8_t* out) {
  if (input.size() < kTagLength || !fitsInt(input.size())) return false;
  EVP_CIPHER_CTX* ctx = threadContext();
  ResetOnExit reset{ctx};
  if (init(ctx, false, key, iv)) return openOn(ctx, aad, input, out);
  if (input.size() > kTagLength) wipeMemory(out, input.size() - kTagLength);
  return false;
}

// Keyed contexts wait in a few slots; a thread starts at its own slot, so
// parallel loads rarely meet. A context finding every slot taken is freed.
struct KeyedGcm::Contexts {
  static constexpr std::size_t kSlots = 16;
  using Slots = std::array<std::atomic<EVP_CIPHER_CTX*>, kSlots>;
  Slots sealing{};
  Slots opening{};

  static std::size_t threadSlot() {
    static std::atomic<std::size_t> next{0};
    thread_local const std::size_t slot = next.fetch_add(1) % kSlots;
    return slot;
  }

  // A context keyed for one direction; nullptr when OpenSSL cannot make one.
  static EVP_CIPHER_CTX* take(Slots& slots, ByteView key, bool encrypt) {
    const std::size_t start = threadSlot();
    for (std::size_t k = 0; k < kSlots; ++k)
      if (auto* ctx = slots[(start + k) % kSlots].exchange(nullptr, std::memory_order_acquire)) return ctx;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (ctx && EVP_CipherInit_ex2(ctx, cipher(), key.data(), nullptr, encrypt ? 1 : 0, nullptr) == 1) return ctx;
    EVP_CIPHER_CTX_free(ctx);
    return nullptr;
  }

  static void give(Slots& slots, EVP_CIPHER_CTX* ctx) {
    const std::size_t start = threadSlot();
    for (std::size_t k = 0; k < kSlots; ++k) {
      EVP_CIPHER_CTX* empty = nullptr;
      if (slots[(start + k) % kSlots].compare_exchange_strong(empty, ctx, std::memory_order_release)) return;
    }
    EVP_CIPHER_CTX_free(ctx);
  }

  ~Contexts() {
    // Freeing a context wipes the key schedule it holds.
    for (Slots* slots : {&sealing, &opening})
      for (auto& slot : *slots) EVP_CIPHER_CTX_free(slot.exchange(nullptr));
  }
};

KeyedGcm::KeyedGcm(ByteView key) : key_(key), contexts_(std::make_unique<Contexts>()) {
  if (key.size() != kKeyLength) throw std::invalid_argument("Invalid key length.");
}

KeyedGcm::~KeyedGcm() = default;

void KeyedGcm::seal(ByteView iv, ByteView aad, ByteView plaintext, std::uint8_t* out) const {
  if (iv.size() != kIvLength) return gcmEncrypt(key_, iv, aad, plaintext, out);
  EVP_CIPHER_CTX* ctx = Contexts::take(contexts_->sealing, key_, true);
  // Only the IV changes: the key schedule set when the context was made stays.
  const bool ok =
      ctx && EVP_CipherInit_ex2(ctx, nullptr, nullptr, iv.data(), 1, nullptr) == 1 && sealOn(ctx, aad, plaintext, out);
  // A context that failed part-way is dropped, never reused.
  if (ok)
    Contexts::give(contexts_->sealing, ctx);
  else
    EVP_CIPHER_CTX_free(ctx);
  if (!ok) throw std::runtime_error("Encryption failed.");
}

bool KeyedGcm::open(ByteView iv, ByteView aad, ByteView input, std::uint8_t* out) const {
  if (iv.size() != kIvLength) return gcmDecrypt(key_, iv, aad, input, out);
  if (input.size() < kTagLength || !fitsInt(input.size())) return false;
  EVP_CIPHER_CTX* ctx = Contexts::take(contexts_->opening, key_, false);
  const bool keyed = ctx && EVP_CipherInit_ex2(ctx, nullptr, nullptr, iv.data(), 0, nullptr) == 1;
  const bool ok = keyed && openOn(ctx, aad, input, out);
  if (ok)
    Contexts::give(contexts_->opening, ctx);
  else
    EVP_CIPHER_CTX_free(ctx);
  if (!keyed && input.size() > kTagLength) wipeMemory(out, input.size() - kTagLength);
  return ok;
}

SecureBytes deriveWrappingKey(std::string_view password, ByteView salt, long long iterations) {
  ensureCryptoAvailable();
  if (iterations < 1 || iterations > INT_MAX) throw std::invalid_argument("Invalid key derivation iteration count.");
  SecureBytes key(kKeyLength);
  pbkdf2Sha256(password, salt, iterations, {key.data(), key.size()});
  return key;
}

}  // namespace quorbit::crypto::detail
