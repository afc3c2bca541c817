// A bridge request as the page sends it: JSON, method, Params, module code.
// Every request gets an answer (an error in words at worst).
#include <cstdlib>
#include <string>

#include "fuzz/app_under_fuzz.hpp"
#include "fuzz/fuzz_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& app = quorbit::fuzz::appUnderFuzz();
  const std::string request(quorbit::fuzz::asText(data, size));
  // Locking or erasing would make every later input meet a locked app.
  if (request.find("session.") != std::string::npos || request.find("erase") != std::string::npos) return -1;
  const std::string answer = app.callAndWait(request);
  if (answer.empty()) std::abort();
  return 0;
}
