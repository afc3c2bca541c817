#include "core/stores/json_writer.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace quorbit::stores {
namespace {

// Both builds must write a number alike: records and answers are compared and
// synced as text.
TEST(JsonWriterNumbers, ShortestTextFixedOrScientificWhicheverIsShorter) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {1.0, "1"},          {100.0, "100"},
      {-2.5, "-2.5"},      {0.1, "0.1"},
      {1e6, "1e+06"},      {123456.789, "123456.789"},
      {1.5e-7, "1.5e-07"}, {0.000123, "0.000123"},
      {1e21, "1e+21"},     {0.30000000000000004, "0.30000000000000004"},
      {-0.0, "-0"},        {std::numeric_limits<double>::infinity(), "null"},
  };
  for (const auto& c : cases) {
    JsonWriter writer;
    writer.number(c.value);
    EXPECT_EQ(writer.text(), c.text) << c.text;
  }
}

}  // namespace
}  // namespace quorbit::stores
