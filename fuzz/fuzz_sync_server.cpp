// A request body the sync server's handlers take (vault, push, mirror, pull
// parameters): the first byte picks the handler.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/clock.hpp"
#include "fuzz/fuzz_target.hpp"
#include "server/sqlite_item_store.hpp"
#include "server/sync_api.hpp"

namespace {

// Built on the first input and kept for the whole process, so what one input stores can still be
// there for the next, and a finding may depend on the inputs before it. The clock stands still, so
// time adds no difference between runs.
quorbit::server::SyncApi& api() {
  static const quorbit::ManualClock clock(1'780'000'000'000);
  static quorbit::server::SqliteItemStore* items = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorbit-fuzz-server-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return new quorbit::server::SqliteItemStore(std::filesystem::path(pattern) / "sync.sqlite", clock);
  }();
  static quorbit::server::SyncApi* instance = new quorbit::server::SyncApi(*items, nullptr, {});
  return *instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string body(quorbit::fuzz::asText(data + 1, size - 1));
  auto& handlers = api();
  // No try surrounds the handlers: an exception from one is a finding. Byte 7 leaves 2 and picks
  // mirror.
  switch (data[0] % 5) {
    case 0: handlers.putVault(body); break;
    case 1: handlers.push(body); break;
    case 2: handlers.mirror(body); break;
    case 3: {
      // "5&10" becomes "5" and "10", and "5&" gives an empty second parameter. Without '&' the
      // whole body is the first parameter and the second is absent.
      const auto split = body.find('&');
      handlers.pull(body.substr(0, split),
                    split == std::string::npos ? std::nullopt : std::optional(body.substr(split + 1)));
      break;
    }
    default: handlers.eraseEverything(body); break;
  }
  return 0;
}
