// Store figures: writing 10000 records in batches of 200 through a store,
// loading 100000 records spread over five tables (open, parse, validate,
// sort), the work of an unlock, and finding each of them by id.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/stores/collection_store.hpp"
#include "core/testing/temp_database.hpp"

using namespace quorbit;
using namespace quorbit::stores;

namespace {

// One record shape serves all five tables, so their load times differ by sort order and not by
// content.
struct Item {
  std::string id;
  std::string title;
  std::string kind = "home";
  bool done = false;
  std::int64_t order = 0;
  std::optional<std::string> date;
  std::int64_t amountCents = 0;
  std::string notes;
  std::vector<std::string> tags;
  std::string createdAt;
  std::string updatedAt;
};

// The schema is built on the first call and lives until the program ends, so the stores and the
// code that writes records directly work from the same rules.
const Schema<Item>& itemSchema() {
  using namespace fields;
  static const Schema<Item> schema{"item",
                                   &Item::id,
                                   {
                                       text("title", &Item::title).trim().required("Enter a title.").maxLength(200),
                                       oneOf("kind", &Item::kind, {"home", "garden", "car"}),
                                       boolean("done", &Item::done),
                                       integer("order", &Item::order),
                                       optionalText("date", &Item::date).date(),
                                       integer("amountCents", &Item::amountCents).min(0),
                                       text("notes", &Item::notes).trim().maxLength(2000),
                                       textList("tags", &Item::tags).trimEach(),
                                       timestamp("createdAt", &Item::createdAt),
                                       timestamp("updatedAt", &Item::updatedAt),
                                   }};
  return schema;
}

double seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

Item makeItem(int i, const Clock& clock) {
  Item item;
  // The id is new on every call, so the same i used for several tables still gives different
  // records.
  item.id = newId();
  // 7919 shares no factor with 100000, so numbers below 100000 give distinct titles in scattered
  // order, which leaves the title sort real work: 1 gives 7919, 13 gives 2947. The product is an
  // int and would overflow for i above 271181.
  item.title = "Item number " + std::to_string(i * 7919 % 100000) + " to look after";
  item.done = i % 5 == 0;
  item.order = i % 100;
  // The month runs from 01 to 12 and needs its zero up to 9, since dates are compared as text: i =
  // 8 gives 2026-09-15, i = 9 gives 2026-10-15.
  item.date = "2026-" + std::string(i % 12 < 9 ? "0" : "") + std::to_string(i % 12 + 1) + "-15";
  item.amountCents = i * 13;
  item.notes = "Some notes about this record that make it about three hundred bytes in all, as real ones are.";
  item.tags = {"house", "weekly"};
  stampCreated(item, clock);
  return item;
}

}  // namespace

int main() {
  quorbit::testing::TempDatabase temp(1773144000000, "quorbit-store-bench");
  auto& db = temp.db;
  const auto& key = temp.key;
  const Clock& clock = temp.clock;

  // db.put_10k: through the store, 50 batches of 200.
  {
    CollectionStore<Item> store(*db, "wishItems", itemSchema(), {asc(&Item::order), collated(&Item::title)});
    store.load(key);
    std::vector<std::vector<Item>> batches(50);
    // All records are made before the clock starts, so ids and strings don't count in the write
    // figure. Division picks the batch: records 200 to 399 go into batch 1.
    for (int i = 0; i < 10000; ++i) batches[static_cast<std::size_t>(i / 200)].push_back(makeItem(i, clock));
    const auto start = std::chrono::steady_clock::now();
    for (auto& batch : batches) store.put(std::move(batch));
    std::printf("db.put_10k: %.3f s\n", seconds(start));
  }

  // 100000 records over five tables with the orders real tables use.
  const std::vector<std::string_view> tables = {"notes", "media", "courses", "bizExpenses", "meterReadings"};
  // Kept only for its length, the size of one record as JSON text, printed beside the load time.
  const std::string sample = itemSchema().toJsonText(makeItem(1, clock));
  for (auto table : tables) {
    std::vector<db::RecordText> records;
    for (int i = 0; i < 20000; ++i) {
      Item item = makeItem(i, clock);
      records.push_back({item.id, itemSchema().toJsonText(item)});
    }
    // Written straight to the database, past any store, so the stores below start with nothing in
    // memory and must read it all.
    db->write(*key, table, records, {});
  }
  // Held by pointer so that a store keeps its address while the vector grows; the lookup list
  // below keeps raw pointers to these stores.
  std::vector<std::unique_ptr<CollectionStore<Item>>> stores;
  stores.push_back(std::make_unique<CollectionStore<Item>>(
      *db, "notes", itemSchema(), SortOrder<Item>{trueFirst(&Item::done), desc(&Item::updatedAt)}));
  stores.push_back(
      std::make_unique<CollectionStore<Item>>(*db, "media", itemSchema(), SortOrder<Item>{desc(&Item::updatedAt)}));
  stores.push_back(
      std::make_unique<CollectionStore<Item>>(*db, "courses", itemSchema(), SortOrder<Item>{collated(&Item::title)}));
  stores.push_back(std::make_unique<CollectionStore<Item>>(
      *db, "bizExpenses", itemSchema(), SortOrder<Item>{desc(&Item::date, Missing::Last), desc(&Item::createdAt)}));
  stores.push_back(std::make_unique<CollectionStore<Item>>(*db, "meterReadings", itemSchema(),
                                                           SortOrder<Item>{desc(&Item::date, Missing::Last)}));

  // Starts above any real time, so the first round always replaces it. The fastest of three rounds
  // is reported, which leaves out rounds slowed by other work on the machine.
  double best = 1e9;
  std::size_t loaded = 0;
  for (int round = 0; round < 3; ++round) {
    // Emptied before the clock starts, so each round loads from the database again and the
    // clearing isn't timed.
    for (auto& store : stores) store->reset();
    const auto start = std::chrono::steady_clock::now();
    // Counted anew each round; the check at the end expects the 100000 of one round, not the
    // 300000 of three.
    loaded = 0;
    for (auto& store : stores) {
      store->load(key);
      loaded += store->items().size();
    }
    best = std::min(best, seconds(start));
  }
  std::printf("store.load_100k: %.3f s\n", best);
  std::printf("store.record_bytes: %zu bytes\n", sample.size());

  // Every record of the five tables looked up by its id once.
  std::vector<std::pair<const CollectionStore<Item>*, std::string>> ids;
  for (const auto& store : stores)
    for (const auto& item : store->items()) ids.emplace_back(store.get(), item.id);
  std::size_t found = 0;
  const auto start = std::chrono::steady_clock::now();
  // Adds 1 for each hit. The sum feeds the exit code, so the lookups can't be optimized away and a
  // missed record fails the run.
  for (const auto& [store, id] : ids) found += store->find(id) != nullptr;
  std::printf("store.find_by_id_100k: %.2f ms\n", seconds(start) * 1000);

  // The pointers in ids dangle from here on, so no lookup may follow.
  stores.clear();
  return loaded == 100000 && found == 100000 ? 0 : 1;
}
