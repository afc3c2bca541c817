#pragma once
// The instant every test fixture's clock starts at. A fixed constant, so no
// test reads the machine's clock; QUORBIT_TEST_NOW (an ISO instant with "Z" or
// an offset) moves every fixture at once, which is how scripts/test-dates runs
// the whole suite on month ends, leap days and clock changes. A test that
// needs a particular day pins its own instant instead.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "core/settings/instant.hpp"

namespace quorbit::testing {

// Tuesday 15 December 2026, 10:30 in Amsterdam.
inline constexpr const char* kFixtureNow = "2026-12-15T09:30:00.000Z";

inline std::int64_t instantOf(const std::string& iso) {
  const auto ms = parseIsoInstant(iso);
  if (!ms) throw std::invalid_argument("not an ISO instant: " + iso);
  return *ms;
}

// `at("2026-12-14T22:59:59.000Z")`: a literal instant, for tests that pin one.
inline std::int64_t at(const char* iso) { return instantOf(iso); }

inline std::int64_t testNowMs() {
  const char* moved = std::getenv("QUORBIT_TEST_NOW");
  return instantOf(moved && *moved ? moved : kFixtureNow);
}

}  // namespace quorbit::testing
