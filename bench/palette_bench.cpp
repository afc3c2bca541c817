// The command palette over 50,000 records spread over every kind it
// searches (tasks with notes, tags and subtasks, notes with bodies of a few
// kilobytes, ...): one- to three-word queries, a word that matches nothing
// and a single letter that matches nearly everything, each timed to the
// finished answer of "palette.search" through the bridge. Also the first
// search after the records changed, when every kind folds its texts again.
#include <chrono>
#include <cstdio>
#include <future>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/app.hpp"
#include "bench/median_timing.hpp"

using nlohmann::json;
using quorbit::bench::medianMs;

namespace {

// Sends palette searches to a whole app as JSON messages and times each until its reply is back.
// Record texts come from this word list by index arithmetic, not at random, so each run searches
// the same data. The session has to be set up before the stores can be filled, and filling happens
// on the core thread while main waits. After that come the first search, the repeated queries and,
// last, searches that each follow an edit, so the earlier figures see unchanged records.
const std::vector<std::string> kWords = {"garden", "café",  "budget", "meeting",   "recipe", "travel", "book",
                                         "idea",   "plan",  "crème",  "window",    "river",  "friday", "call",
                                         "milk",   "bread", "school", "insurance", "music",  "walk"};

// Starts at word seed * 7 and steps by 3, wrapping at 20: words(0, 3) is "garden meeting book" and
// words(1, 2) is "idea window". Up to 20 words none repeats. The seed must not be negative,
// because the index is taken in unsigned arithmetic.
std::string words(int seed, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (i) out += ' ';
    out += kWords[(seed * 7 + i * 3) % kWords.size()];
  }
  return out;
}

// A heading of three words, then words until the text reaches the given number of bytes; the last
// word may run past it. Steps of 11 visit all 20 words in any 20 in a row, and those fit in 200
// bytes, the shortest body asked for here, so each body holds every word of the list.
std::string body(int seed, std::size_t bytes) {
  std::string out = "## " + words(seed, 3) + "\n\n";
  for (int w = 0; out.size() < bytes; ++w) {
    const bool marked = w % 19 == 0;  // a list line with emphasis now and then
    if (marked) out += "\n- [ ] **";
    out += kWords[(seed * 5 + w * 11) % kWords.size()];
    out += marked ? "** " : " ";
  }
  return out;
}

// `prefix` and the number (appended: GCC 12 misreads "s" + std::to_string(i)).
std::string named(const char* prefix, int number) { return std::string(prefix).append(std::to_string(number)); }

constexpr const char* kStamp = "2026-06-01T10:00:00.000Z";

// Records of each table, as a backup holds them.
std::vector<std::pair<std::string, json>> records(int perKind) {
  // A vector of pairs keeps the tables in the order they are added, which is also the order of
  // import.
  std::vector<std::pair<std::string, json>> tables;
  // Each make function returns only the fields of its own kind; the id and both stamps are set
  // afterwards and would overwrite any that make had set.
  const auto add = [&](const std::string& table, auto make) {
    json list = json::array();
    for (int i = 0; i < perKind; ++i) {
      json record = make(i);
      // Ids are the table name and the index, such as tasks-0. The trip bookings and the edits in
      // main build the same ids, so this form has to stay in step with them.
      record["id"] = std::string(table).append("-").append(std::to_string(i));
      record["createdAt"] = record["updatedAt"] = kStamp;
      list.push_back(std::move(record));
    }
    tables.emplace_back(table, std::move(list));
  };
  // The extra braces around the subtask make an array that holds one object. Nested records need
  // an id of their own here, as add sets only the outer one.
  add("tasks", [](int i) {
    return json{{"title", words(i, 3)},
                {"notes", body(i, 200)},
                {"tags", {kWords[i % 5]}},
                {"completed", i % 3 == 0},
                {"subtasks", {{{"id", named("s", i)}, {"title", words(i + 1, 2)}}}}};
  });
  add("lists", [](int i) { return json{{"name", words(i, 2)}}; });
  add("habits", [](int i) { return json{{"name", words(i, 2)}}; });
  add("goals", [](int i) { return json{{"title", words(i, 3)}, {"description", body(i, 300)}}; });
  // The longest texts of all the kinds, 3,000 bytes each, and every fourth note has no title.
  add("notes", [](int i) {
    return json{{"title", i % 4 ? words(i, 2) : ""}, {"body", body(i, 3000)}, {"tags", {kWords[i % 7]}}};
  });
  // add sets the id after this returns, so the day travels in _date until the loop at the end
  // moves it into id.
  add("journal", [](int i) {
    char date[32];
    // 336 is twelve months of 28 days, so each index gets a valid day of its own, as an id
    // requires: 0 is 1990-01-01 and 1999 is 1995-12-12.
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", 1990 + i / 336, 1 + i % 336 / 28, 1 + i % 28);
    return json{{"text", body(i, 800)}, {"gratitude", {words(i, 4)}}, {"_date", date}};
  });
  add("bills", [](int i) {
    return json{{"name", words(i, 2)}, {"nextDueDate", "2026-07-01"}, {"notes", words(i, 5)}};
  });
  add("deadlines", [](int i) { return json{{"title", words(i, 3)}, {"date", "2026-08-01"}, {"notes", words(i, 6)}}; });
  add("media", [](int i) {
    return json{{"title", words(i, 3)},
                {"creator", words(i + 2, 2)},
                {"notes", body(i, 300)},
                {"highlights", {{{"id", named("h", i)}, {"text", words(i, 8)}, {"createdAt", kStamp}}}}};
  });
  add("checklistTemplates", [](int i) {
    return json{{"name", words(i, 2)},
                {"sections",
                 {{{"id", named("x", i)},
                   {"title", words(i, 2)},
                   {"items", {{{"id", named("i", i)}, {"text", words(i + 3, 3)}}}}}}}};
  });
  add("checklistRuns", [](int i) {
    return json{
        {"name", words(i, 2)}, {"status", i % 2 ? "done" : "open"}, {"startedAt", kStamp}, {"note", words(i, 4)}};
  });
  add("vehicles", [](int i) {
    // Plates run from AB-100-C to AB-999-C and repeat after 900 vehicles.
    return json{{"name", words(i, 2)}, {"plate", named("AB-", 100 + i % 900).append("-C")}, {"make", "Volvo"}};
  });
  add("recipes", [](int i) {
    return json{{"title", words(i, 3)},
                {"description", words(i, 10)},
                {"ingredients", {{{"id", named("g", i)}, {"name", kWords[i % kWords.size()]}}}}};
  });
  add("vaultItems", [](int i) {
    return json{{"title", words(i, 2)}, {"number", std::to_string(i)}, {"notes", words(i, 5)}};
  });
  add("bizClients", [](int i) { return json{{"name", words(i, 2)}, {"notes", words(i, 5)}}; });
  add("bizInvoices", [](int i) {
    return json{{"clientName", words(i, 2)},
                {"issueDate", "2026-05-01"},
                {"dueDate", "2026-05-31"},
                {"reference", words(i, 3)}};
  });
  add("homeMaintenance", [](int i) {
    return json{{"title", words(i, 3)}, {"nextDue", "2026-09-01"}, {"area", words(i, 1)}, {"notes", words(i, 6)}};
  });
  add("homeAppliances", [](int i) { return json{{"name", words(i, 2)}, {"brand", "Bosch"}, {"notes", words(i, 5)}}; });
  add("homeContracts", [](int i) {
    return json{{"provider", words(i, 2)}, {"kind", "energy"}, {"description", words(i, 4)}};
  });
  add("trips", [](int i) {
    return json{{"name", words(i, 2)},
                {"destination", words(i + 1, 1)},
                {"startDate", "2026-07-01"},
                {"endDate", "2026-07-10"},
                {"notes", words(i, 8)}};
  });
  add("tripBookings", [](int i) {
    // The id add gave the trip with the same index, so each booking belongs to a trip of its own.
    return json{{"tripId", named("trips-", i)},
                {"kind", "hotel"},
                {"title", words(i, 3)},
                {"date", "2026-07-01"},
                {"confirmation", named("C", i)}};
  });
  add("wishItems", [](int i) {
    return json{{"name", words(i, 3)}, {"addedOn", "2026-05-01"}, {"notes", words(i, 6)}};
  });
  add("careerApplications", [](int i) {
    return json{{"company", words(i, 2)},
                {"role", words(i + 1, 1)},
                {"notes", body(i, 400)},
                {"interviews", {{{"id", named("v", i)}, {"date", "2026-04-01"}, {"questions", words(i, 10)}}}}};
  });
  add("courses", [](int i) { return json{{"title", words(i, 3)}, {"provider", words(i, 1)}, {"notes", words(i, 6)}}; });
  add("peActivities", [](int i) {
    return json{{"activity", words(i, 3)}, {"date", "2026-03-01"}, {"hours", 2}, {"notes", words(i, 6)}};
  });
  // Journal entries are keyed by their day.
  for (auto& [table, list] : tables)
    if (table == "journal")
      for (auto& entry : list) entry["id"] = entry["_date"], entry.erase("_date");
  return tables;
}

// Runs `work` on the core thread and waits for it.
void onCore(quorbit::App& app, const std::function<void()>& work) {
  // The posted function refers to done and work on this stack, which holds because the wait below
  // ends only after work has returned. Called from the core thread itself, it would wait for a
  // function that cannot start.
  std::promise<void> done;
  app.loop().post([&] {
    work();
    done.set_value();
  });
  done.get_future().get();
}

}  // namespace

int main() {
  quorbit::App app({.dataDir = {}, .testHooks = false, .startAtMs = 1780308000000});  // 2026-06-01
  // Opens the session whose stores are filled below, so it has to be answered first.
  app.callAndWait(R"({"id":1,"method":"session.setup","params":{"password":"12345678"}})");
  const auto tables = records(2000);  // 25 tables of 2,000: 50,000 records
  std::size_t total = 0;
  // The total is written on the core thread and read here only after onCore returns, so it needs
  // no lock.
  onCore(app, [&] {
    for (const auto& [table, list] : tables) {
      app.session().stores().storeFor(table)->importJson(table, list);
      // Counted by the store after the import and not taken from the list, so the printed total
      // shows what was really kept.
      total += app.session().stores().storeFor(table)->count(table);
    }
  });
  std::printf("palette_search_50k.records: %zu\n", total);

  // The setup request used 1; each later request adds one first, so ids start at 2 and none is
  // used twice.
  int id = 1;
  const auto search = [&](const std::string& q) {
    // Building the request and its text is timed along with the round trip.
    const std::string answer =
        app.callAndWait(json{{"id", ++id}, {"method", "palette.search"}, {"params", {{"q", q}}}}.dump());
    // Looks for the result key in the reply text and otherwise prints its first 300 characters and
    // aborts, so a quick error reply cannot pass as a quick search.
    if (answer.find("\"result\"") == std::string::npos) {
      std::fprintf(stderr, "palette.search failed: %s\n", answer.substr(0, 300).c_str());
      std::abort();
    }
  };
  // The first search folds every kind's texts (once per store revision): one run.
  const auto start = std::chrono::steady_clock::now();
  // Timed by hand, as a median of fifteen runs would show a search over texts already folded.
  search("milk");
  std::printf("palette_search_50k.first_search: %.2f ms\n",
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  // In the three-word query only milk is in the word list, and the accented query is typed without
  // the accents that café and crème have in the records.
  const std::vector<std::pair<std::string, std::string>> queries{
      {"one_word", "garden"}, {"two_words", "plan river"}, {"three_words", "buy oat milk"},
      {"no_match", "zqxwv"},  {"one_letter", "e"},         {"accented", "creme cafe"},
  };
  for (const auto& [name, q] : queries)
    std::printf("palette_search_50k.%s: %.2f ms\n", name.c_str(), medianMs([&] { search(q); }));
  int edit = 0;
  // Renames a different task before each run, tasks-0 to tasks-14. callAndWait returns after the
  // reply, so the edit is finished before the clock starts and only the search is timed.
  const auto change = [&] {
    app.callAndWait(json{{"id", ++id},
                         {"method", "tasks.update"},
                         {"params", {{"id", "tasks-" + std::to_string(edit++)}, {"changes", {{"title", "changed"}}}}}}
                        .dump());
  };
  std::printf("palette_search_50k.after_a_task_changed: %.2f ms\n", medianMs([&] { search("garden"); }, change));
}
