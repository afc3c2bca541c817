// Attachment figures: one 5 MB file from the picked bytes to its stored,
// sealed record on an owner's list; and an unlock that loads 40 such files,
// with the memory it keeps (every file is decrypted with its collection).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "bench/median_timing.hpp"
#include "bench/resident_memory.hpp"
#include "core/files/stored_file.hpp"
#include "core/testing/temp_database.hpp"
#include "household/vault/vault_store.hpp"

using namespace quorbit;
using quorbit::bench::medianMs;
using quorbit::bench::residentBytes;

namespace {

constexpr int kLoadedFiles = 40;

// Bytes that do not compress, as a scan's would not.
std::string scanBytes(std::size_t size) {
  // The fixed seed gives the same bytes on each run, so figures from different runs stay
  // comparable.
  std::mt19937_64 random(7);
  std::string bytes(size, '\0');
  for (auto& c : bytes) c = static_cast<char>(random());
  return bytes;
}

files::NewFile scan(const std::string& bytes) { return {"scan.pdf", "application/pdf", bytes.size(), bytes}; }

}  // namespace

int main() {
  // One scan at the largest allowed size serves both measurements.
  const std::string bytes = scanBytes(files::kMaxFileBytes);
  {
    // Declared before the stores, so it is destroyed after them; they work on its database and
    // clock. The block ends all three before the second measurement.
    quorbit::testing::TempDatabase temp(1773144000000, "quorbit-attachments-bench");  // 2026-03-10
    files::AttachmentsStore attachments(*temp.db, temp.clock);
    vault::VaultStore store(*temp.db, temp.clock, attachments);
    attachments.load(temp.key);
    store.load(temp.key);
    vault::VaultInput input;
    input.title = "Passport";
    const files::OwnerRef owner{"vaultItems", store.createItem(input).id};
    // Each timed run attaches another copy to the same owner, so the list grows while it is
    // measured.
    std::printf("attachments.add_5mb: %.2f ms\n",
                medianMs([&] { attachments.attach(owner, 1, [&](std::size_t) { return scan(bytes); }); }));
  }

  // Outlives the block below: the stores that write the files go, while the records stay for the
  // load to read.
  quorbit::testing::TempDatabase temp(1773144000000, "quorbit-attachments-bench");
  std::size_t storedBase64 = 0;
  {
    files::AttachmentsStore attachments(*temp.db, temp.clock);
    vault::VaultStore store(*temp.db, temp.clock, attachments);
    attachments.load(temp.key);
    store.load(temp.key);
    vault::VaultInput input;
    input.title = "Scans";
    const files::OwnerRef owner{"vaultItems", store.createItem(input).id};
    for (int i = 0; i < kLoadedFiles; ++i) attachments.attach(owner, 1, [&](std::size_t) { return scan(bytes); });
    // Base64 turns 3 bytes into 4 characters, so 200 MB of scans come to about 267 MB of text.
    for (const files::Attachment& a : attachments.items()) storedBase64 += files::base64Of(a.dataUrl).size();
  }
  // Read before either store exists, so the growth covers what both keep after loading.
  const std::size_t before = residentBytes();
  const auto start = std::chrono::steady_clock::now();
  files::AttachmentsStore loaded(*temp.db, temp.clock);
  vault::VaultStore owners(*temp.db, temp.clock, loaded);
  loaded.load(temp.key);
  owners.load(temp.key);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // A load that missed files would give a flattering figure, so the run stops instead. The time is
  // already taken, so this check does not count.
  if (loaded.items().size() != static_cast<std::size_t>(kLoadedFiles)) std::abort();
  const double rssMb = static_cast<double>(residentBytes() - before) / (1024.0 * 1024.0);
  std::printf("attachments.load_40x5mb: %.2f ms\n", ms);
  std::printf("attachments.load_40x5mb_rss: %.1f MB (stored Base64 %.1f MB)\n", rssMb,
              static_cast<double>(storedBase64) / (1024.0 * 1024.0));
}
