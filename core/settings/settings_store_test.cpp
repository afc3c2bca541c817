#include "core/settings/settings_store.hpp"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "core/errors.hpp"

namespace quorbit {
namespace {

using nlohmann::json;

// Meta values in memory, with a switch that makes writes fail like a full disk.
class MemoryMeta : public MetaStore {
 public:
  std::optional<json> getMeta(std::string_view key) override {
    const auto it = values.find(std::string(key));
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  void putMeta(std::string_view key, const json& value) override {
    if (failWrites) throw UserError("Could not save settings.");
    values[std::string(key)] = value;
  }
  std::map<std::string, json> values;
  bool failWrites = false;
};

TEST(SettingsStore, DefaultsUntilLoadedThenTheStoredValue) {
  MemoryMeta meta;
  meta.values["settings"] = {{"theme", "dark"}, {"autoLockMinutes", 300}, {"navOrder", "broken"}};
  SettingsStore store(meta);
  EXPECT_FALSE(store.loaded());
  EXPECT_EQ(store.settings(), Settings{});
  store.load();
  EXPECT_TRUE(store.loaded());
  EXPECT_EQ(store.settings().theme, Theme::dark);
  EXPECT_EQ(store.settings().autoLockMinutes, 15);
  EXPECT_EQ(store.settings().navOrder, defaultNavOrder());
}

TEST(SettingsStore, AnAbsentValueLoadsAsDefaults) {
  MemoryMeta meta;
  SettingsStore store(meta);
  store.load();
  EXPECT_TRUE(store.loaded());
  EXPECT_EQ(store.settings(), Settings{});
  EXPECT_TRUE(meta.values.empty());  // loading writes nothing
}

TEST(SettingsStore, UpdateShowsFirstAndWritesTheNormalisedRecord) {
  MemoryMeta meta;
  SettingsStore store(meta);
  store.load();
  std::vector<Settings> seen;
  store.onChange([&](const Settings& s) {
    seen.push_back(s);
    // Listeners run before the write lands.
    EXPECT_FALSE(meta.values.contains("settings"));
  });
  store.update({{"timeFormat", "12h"}, {"autoLockMinutes", 500}, {"bogus", 1}});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(store.settings().timeFormat, TimeFormat::h12);
  EXPECT_EQ(store.settings().autoLockMinutes, 15);
  EXPECT_EQ(meta.values["settings"], toJson(store.settings()));
  EXPECT_FALSE(meta.values["settings"].contains("bogus"));
}

TEST(SettingsStore, AFailedWritePutsThePreviousRecordBack) {
  MemoryMeta meta;
  SettingsStore store(meta);
  store.load();
  store.update({{"displayName", "Anna"}});
  const Settings before = store.settings();
  std::vector<std::string> names;
  store.onChange([&](const Settings& s) { names.push_back(s.displayName); });

  meta.failWrites = true;
  EXPECT_THROW(store.update({{"displayName", "Bea"}}), UserError);
  EXPECT_EQ(store.settings(), before);
  EXPECT_EQ(names, (std::vector<std::string>{"Bea", "Anna"}));
  EXPECT_EQ(meta.values["settings"]["displayName"], "Anna");
}

TEST(SettingsStore, ResetWritesDefaultsAndReturnsTheRecordForUndo) {
  MemoryMeta meta;
  SettingsStore store(meta);
  store.load();
  store.update({{"theme", "dark"}, {"dashboard", {{"hidden", {"vault"}}}}});
  const Settings before = store.settings();

  meta.failWrites = true;
  EXPECT_THROW(store.reset(), UserError);
  EXPECT_EQ(store.settings(), before);  // nothing shown when the write failed

  meta.failWrites = false;
  const Settings previous = store.reset();
  EXPECT_EQ(previous, before);
  EXPECT_EQ(store.settings(), Settings{});
  EXPECT_EQ(meta.values["settings"], toJson(Settings{}));

  store.update(toJson(previous));  // undo
  EXPECT_EQ(store.settings(), before);
  EXPECT_EQ(store.settings().dashboard.hidden, std::vector<std::string>{"vault"});
}

}  // namespace
}  // namespace quorbit
