#pragma once
// A session over a real quorapp.sqlite in a fresh temporary folder, with a
// frozen clock and one real collection store joined to the registry.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/session/session.hpp"
#include "core/stores/collection_store.hpp"
#include "core/stores/test_chore.hpp"
#include "core/testing/temp_database.hpp"
#include "core/testing/test_now.hpp"

namespace quorbit::session::testing {

using ChoreStore = stores::CollectionStore<stores::testing::Chore>;

class SessionTest : public ::testing::Test, private quorbit::testing::TempFolder {
 protected:
  SessionTest() : TempFolder("quorbit-session"), dir_(folder), clock_(quorbit::testing::testNowMs()) { startSession(); }
  ~SessionTest() override {
    chores_ = {};
    session_.reset();
  }

  // A new session over the same folder, as after a restart.
  void startSession() {
    chores_ = {};
    session_.reset();
    session_ = std::make_unique<Session>(dir_, clock_);
    chores_ = session_->stores().add<ChoreStore>([](const StoreContext& c) {
      return std::make_unique<ChoreStore>(c.database, "habits", stores::testing::choreSchema(),
                                          stores::testing::choreOrder(), &c.notifier);
    });
  }

  stores::testing::Chore chore(std::string id, std::string title) {
    stores::testing::Chore c;
    c.id = std::move(id);
    c.title = std::move(title);
    c.createdAt = c.updatedAt = "2025-12-15T12:00:00.000Z";
    return c;
  }

  Session& session() { return *session_; }
  db::Database& db() { return session_->database(); }

  std::filesystem::path dir_;
  ManualClock clock_;
  std::unique_ptr<Session> session_;
  StoreRef<ChoreStore> chores_;
};

}  // namespace quorbit::session::testing
