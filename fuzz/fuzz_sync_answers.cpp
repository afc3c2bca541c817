// What a sync server answers (health, vault, push, pull, errors): the first
// byte picks the status, the rest is the body, given to every request.
#include <memory>
#include <string>

#include "exchange/sync/sync_client.hpp"
#include "exchange/sync/sync_error.hpp"
#include "fuzz/fuzz_target.hpp"

namespace {

class CannedTransport final : public quorbit::HttpTransport {
 public:
  quorbit::HttpResponse response;
  quorbit::HttpResponse send(const quorbit::HttpRequest&) override { return response; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorbit;
  // An empty input has no status byte, and size - 1 below would wrap around to a huge length.
  if (size == 0) return 0;
  static constexpr long kStatuses[] = {200, 201, 204, 400, 401, 404, 413, 429, 500, 502, 302};
  auto transport = std::make_shared<CannedTransport>();
  // The remainder keeps the index inside the eleven statuses: byte 13 gives index 2, so 204.
  transport->response.status = kStatuses[data[0] % std::size(kStatuses)];
  transport->response.body = std::string(fuzz::asText(data + 1, size - 1));
  SyncClientOptions options;
  options.transport = transport;
  SyncClient client("https://sync.example", "token", options);
  // Each call gets its own try, so a UserError from health() doesn't keep the same answer from
  // reaching the four calls after it. Another kind of exception passes through and ends the run as
  // a finding.
  const auto attempt = [](auto call) {
    try {
      call();
    } catch (const UserError&) {
    }
  };
  attempt([&] { client.health(); });
  attempt([&] { client.getVault(); });
  attempt([&] { client.putVault(SyncJson::object()); });
  attempt([&] { client.push({SyncItem{"tasks", "a", "aXY=", "ZGF0YQ==", false, 1, "device"}}); });
  attempt([&] { client.pull(0, 500); });
  return 0;
}
