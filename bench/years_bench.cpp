// Figures with years of data: a mixed vault of every module at 10 and 25
// years (bench/years), restored from its backup file into a fresh vault the
// way a user does (read, then replace), then unlocked in a fresh process.
// Prints the import time and the memory held right after it, and the unlock
// above the key derivation with the memory a fresh unlock holds. The 25-year
// vault stays in <build>/bench-years/25y for the browser figures.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/app.hpp"
#include "bench/median_timing.hpp"
#include "bench/resident_memory.hpp"
#include "bench/years/years_data.hpp"
#include "core/crypto/key_vault.hpp"

using namespace quorbit;
namespace fs = std::filesystem;

namespace {

// The browser figures unlock with the browser tests' password.
constexpr const char* kYearsPassword = "correct horse battery";

double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

nlohmann::json callYears(App& app, const std::string& method, const nlohmann::json& params = nlohmann::json::object()) {
  const nlohmann::json answer =
      nlohmann::json::parse(app.callAndWait(nlohmann::json{{"id", 1}, {"method", method}, {"params", params}}.dump()));
  if (answer.contains("error")) throw std::runtime_error(method + ": " + answer["error"].dump());
  return answer["result"];
}

std::string todayYears() {
  const auto days = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  return toIsoDate(static_cast<DayNumber>(days.time_since_epoch().count()));
}

// A collection some module joined that the fixture left empty, or one the
// fixture fills that no module has: either is a maker to add or fix.
bool coversEveryCollection(const App& app, const bench::YearsData& data) {
  static const std::set<std::string, std::less<>> kLeftEmpty = {"attachments", "bizFiles"};  // files, not records
  bool covered = true;
  std::set<std::string, std::less<>> joined;
  for (const backup::Collection* collection : app.collections().inListOrder()) {
    joined.emplace(collection->key);
    if (!kLeftEmpty.contains(collection->key) && !data.collections().contains(collection->key)) {
      std::fprintf(stderr, "years: no records for %s (add a maker in bench/years)\n",
                   std::string(collection->key).c_str());
      covered = false;
    }
  }
  for (const auto& [key, records] : data.collections())
    if (!joined.contains(key)) {
      std::fprintf(stderr, "years: %s is no module's collection\n", key.c_str());
      covered = false;
    }
  return covered;
}

// Restores the fixture into a fresh vault in `folder`: prints the import and
// the memory right after it.
bool importYears(const fs::path& folder, int years) {
  const std::string name = std::to_string(years) + "y";
  fs::remove_all(folder);
  fs::create_directories(folder);
  App app({folder});
  callYears(app, "session.init");
  callYears(app, "session.setup", {{"password", kYearsPassword}});
  std::string text;
  {
    // Only the file stays: the memory after the import is the app's own.
    const auto start = std::chrono::steady_clock::now();
    const bench::YearsData data = bench::makeYears({years, todayYears()});
    text = bench::yearsBackupText(data);
    std::printf("years.records_%s: %zu records\nyears.generate_%s: %.0f ms\n", name.c_str(), data.recordCount(),
                name.c_str(), msSince(start));
    if (!coversEveryCollection(app, data)) return false;
  }
  const std::string upload = app.inbox().put(std::move(text));
  const auto start = std::chrono::steady_clock::now();
  const nlohmann::json preview = callYears(app, "backup.read", {{"upload", upload}, {"name", "years.json"}});
  const double read = msSince(start);
  callYears(app, "backup.import", {{"mode", "replace"}});
  const double total = msSince(start);
  std::printf("years.import_%s: %.0f ms\nyears.import_read_%s: %.0f ms\n", name.c_str(), total, name.c_str(), read);
  std::printf("years.import_rss_%s: %.0f MB\n", name.c_str(), static_cast<double>(bench::residentBytes()) / 1e6);
  if (!preview["skippedLine"].is_null()) {
    std::fprintf(stderr, "years: %s\n", preview["skippedLine"].get<std::string>().c_str());
    return false;
  }
  return true;
}

// In a fresh process: the first unlock's memory, and the median unlock above
// the median key derivation.
int unlockYears(const fs::path& folder, const std::string& name) {
  App app({folder});
  callYears(app, "session.init");
  std::vector<double> unlocks;
  double rss = 0;
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    callYears(app, "session.unlock", {{"password", kYearsPassword}});
    unlocks.push_back(msSince(start));
    if (run == 0) rss = static_cast<double>(bench::residentBytes()) / 1e6;
    callYears(app, "session.lock");
  }
  std::sort(unlocks.begin(), unlocks.end());
  const auto created = crypto::createDataKey(kYearsPassword);
  const double derivation = bench::medianMs([&] { crypto::openWrappedKey(created.wrapped, kYearsPassword); });
  std::printf("years.unlock_%s: %.0f ms\nyears.unlock_rss_%s: %.0f MB\n", name.c_str(), unlocks[2] - derivation,
              name.c_str(), rss);
  return 0;
}

int inFreshProcess(const fs::path& folder, const std::string& name) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    execl("/proc/self/exe", "years_bench", "unlock", folder.c_str(), name.c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 4 && std::string(argv[1]) == "unlock") return unlockYears(argv[2], argv[3]);
    const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bench-years";
    for (int years : {10, 25}) {
      const fs::path folder = root / (std::to_string(years) + "y");
      if (!importYears(folder, years)) return 1;
      if (inFreshProcess(folder, std::to_string(years) + "y") != 0) return 1;
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "years: %s\n", e.what());
    return 1;
  }
}
