#pragma once
// What each module gives the palette: its result kinds (heading, the texts
// search reads, the entry it shows), its quick-create and create entries and
// the operations those run. A module joins with one file of registrations
// under shell/palette/ and one line in palette_modules.cpp; the orders of
// kinds and entries are fixed in palette_order.cpp, whoever registers first.
//
//   registry.kind<HabitsStore, Habit>({
//       .name = "habit", .heading = "Habits", .table = "habits",
//       .records = [](const HabitsStore& s) { return s.items().pointers(); },
//       .texts = [](const Habit& h, const HabitsStore&, RecordTexts& t) { t.title = h.name; },
//       .entry = [](const Habit& h, const HabitsStore&, const EntryContext&) { return ResultEntry{...}; }});
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/session/store_registry.hpp"
#include "core/settings/formatter.hpp"
#include "core/settings/settings.hpp"
#include "core/stores/collation.hpp"
#include "core/text/search_fold.hpp"
#include "shell/palette/palette_action.hpp"
#include "shell/palette/palette_search.hpp"

namespace quorbit::palette {

// The texts of one record as search reads them: the title as shown (folded
// and collated here) and the other texts, each folded on its own line.
class RecordTexts {
 public:
  std::string title;
  double bonus = 0;  // added to a match's score
  void other(std::string_view text);
  void tags(const std::vector<std::string>& tags);  // "#tag" each
  std::string& foldedOther() { return folded_; }

 private:
  std::string folded_;
};

// What an entry needs besides its record.
struct EntryContext {
  const Formatter& formatter;
  const std::vector<std::string>& words;  // the query's, folded
};

struct ResultEntry {
  std::string label = {}, subtitle = {};
  Action action = {};
};

// One kind's records, bound to its store for one answer.
class KindRecords {
 public:
  virtual ~KindRecords() = default;
  virtual const std::vector<Searchable>& searchables() const = 0;
  virtual std::string id(std::size_t record) const = 0;
  virtual ResultEntry entry(std::size_t record, const EntryContext& context) const = 0;
};

class ResultKind {
 public:
  ResultKind(std::string_view name, std::string_view heading, bool Settings::*enabled)
      : name_(name), heading_(heading), enabled_(enabled) {}
  virtual ~ResultKind() = default;
  std::string_view name() const { return name_; }
  std::string_view heading() const { return heading_; }
  bool on(const Settings& settings) const { return enabled_ == nullptr || settings.*enabled_; }
  // Nothing when the store is missing or did not load: its kind drops out,
  // the rest of the palette stands.
  virtual std::unique_ptr<KindRecords> open(const session::StoreRegistry& stores, const Formatter& formatter) const = 0;

 private:
  std::string_view name_, heading_;
  bool Settings::*enabled_;
};

template <class Store, class Record>
struct KindRules {
  std::string_view name = {}, heading = {};
  std::string_view table = {};  // where the store is found
  bool Settings::*enabled = nullptr;
  std::function<std::vector<const Record*>(const Store&)> records = {};
  std::function<void(const Record&, const Store&, const Formatter&, RecordTexts&)> texts = {};
  std::function<ResultEntry(const Record&, const Store&, const EntryContext&)> entry = {};
};

// What makes the store's search texts again: its records, and the date
// format some titles are written in.
using SearchTextsKey = std::pair<std::uint64_t, int>;

template <class Store, class Record>
class RegisteredKind final : public ResultKind {
 public:
  explicit RegisteredKind(KindRules<Store, Record> rules)
      : ResultKind(rules.name, rules.heading, rules.enabled), rules_(std::move(rules)) {}

  std::unique_ptr<KindRecords> open(const session::StoreRegistry& stores, const Formatter& formatter) const override {
    const auto* store = dynamic_cast<const Store*>(stores.storeFor(rules_.table));
    if (!store || store->status() != stores::StoreStatus::Ready) return nullptr;
    const SearchTextsKey key{store->revision(), static_cast<int>(formatter.settings().dateFormat)};
    const std::string slot = "palette." + std::string(name());
    const auto& prepared =
        store->derived().template get<Prepared>(slot, key, [&] { return prepare(*store, formatter); });
    return std::make_unique<Bound>(rules_, *store, prepared);
  }

 private:
  struct Prepared {
    std::vector<const Record*> records;
    std::vector<Searchable> searchables;
  };
  Prepared prepare(const Store& store, const Formatter& formatter) const {
    Prepared p;
    p.records = rules_.records(store);
    p.searchables.reserve(p.records.size());
    for (const Record* record : p.records) {
      RecordTexts texts;
      rules_.texts(*record, store, formatter, texts);
      p.searchables.push_back({texts::foldForSearch(texts.title), std::move(texts.foldedOther()),
                               stores::collationKey(texts.title), texts.bonus});
    }
    return p;
  }
  class Bound final : public KindRecords {
   public:
    Bound(const KindRules<Store, Record>& rules, const Store& store, const Prepared& prepared)
        : rules_(rules), store_(store), prepared_(prepared) {}
    const std::vector<Searchable>& searchables() const override { return prepared_.searchables; }
    std::string id(std::size_t record) const override { return prepared_.records[record]->id; }
    ResultEntry entry(std::size_t record, const EntryContext& context) const override {
      return rules_.entry(*prepared_.records[record], store_, context);
    }

   private:
    const KindRules<Store, Record>& rules_;
    const Store& store_;
    const Prepared& prepared_;
  };
  KindRules<Store, Record> rules_;
};

// An entry of "Quick create" (empty query).
struct QuickCreate {
  std::string_view slot = {};  // its place in the fixed order
  std::string_view label = {};
  Action action = {};
  bool Settings::*enabled = nullptr;
  // Shown only while this holds (a vehicle in use exists); none: always.
  std::function<bool(const session::StoreRegistry&)> available = {};
};

// An entry of "Create" (a query): its label with "{q}" for the typed text.
struct CreateEntry {
  std::string_view slot = {};
  std::string_view label = {};
  std::function<Action(const std::string& query)> action = {};
  bool Settings::*enabled = nullptr;
};

// A core operation an action runs (`palette.run`): the text in, an answer
// with the notice and, for Undo, the operation that takes it back.
using Operation = std::function<nlohmann::json(const std::string& text)>;

class Registry {
 public:
  template <class Store, class Record>
  void kind(KindRules<Store, Record> rules) {
    const auto place = placeOf(kindOrder(), rules.name);
    insertInOrder<std::unique_ptr<ResultKind>>(kinds_, kindPlaces_, place,
                                               std::make_unique<RegisteredKind<Store, Record>>(std::move(rules)));
  }
  void quickCreate(QuickCreate entry);
  void create(CreateEntry entry);
  void operation(std::string name, Operation run);

  // In their fixed orders.
  const std::vector<std::unique_ptr<ResultKind>>& kinds() const { return kinds_; }
  const std::vector<QuickCreate>& quickCreates() const { return quick_; }
  const std::vector<CreateEntry>& creates() const { return creates_; }
  const Operation* findOperation(std::string_view name) const;

  // The fixed orders (palette_order.cpp).
  static std::span<const std::string_view> kindOrder();
  static std::span<const std::string_view> quickCreateOrder();
  static std::span<const std::string_view> createOrder();

 private:
  // Its place in `order`; a name outside it is a wiring fault.
  static std::size_t placeOf(std::span<const std::string_view> order, std::string_view name);
  // Keeps `list` in the order of `places`; a slot taken twice is a wiring fault.
  template <class T>
  static void insertInOrder(std::vector<T>& list, std::vector<std::size_t>& places, std::size_t place, T item) {
    const auto at = std::lower_bound(places.begin(), places.end(), place);
    if (at != places.end() && *at == place) throw std::logic_error("A palette entry was registered twice.");
    const auto index = at - places.begin();
    places.insert(at, place);
    list.insert(list.begin() + index, std::move(item));
  }
  std::vector<std::unique_ptr<ResultKind>> kinds_;
  std::vector<QuickCreate> quick_;
  std::vector<CreateEntry> creates_;
  std::vector<std::pair<std::string, Operation>> operations_;
  std::vector<std::size_t> kindPlaces_, quickPlaces_, createPlaces_;
};

}  // namespace quorbit::palette
