/*
 * Builds the JSON the palette shows for a typed text. An empty query gives the fixed groups:
 * quick-create entries, pages and the lock. Otherwise each enabled kind is opened and searched,
 * the hits are ranked into groups, and the create entries and matching pages follow. Entry keys
 * start with their source, such as "page:" or a kind's name, which keeps entries from different
 * sources apart.
 */
#include "shell/palette/palette_answer.hpp"

#include "core/text/unicode.hpp"
#include "shell/palette/go_to_pages.hpp"

namespace quorbit::palette {
namespace {

using nlohmann::json;

json entryJson(std::string key, std::string label, std::string subtitle, const Action& action) {
  return json{{"key", std::move(key)},
              {"label", std::move(label)},
              {"subtitle", std::move(subtitle)},
              {"action", action.toJson()}};
}

json group(std::string_view heading, json entries) {
  return json{{"heading", heading}, {"entries", std::move(entries)}};
}

// A page needs its module present, and its setting on if it names one; a null setting means the
// module alone decides.
bool pageShown(const GoToPage& page, const AnswerContext& context) {
  return context.present(page.module) && (page.enabled == nullptr || context.settings.*page.enabled);
}

json pageEntries(const AnswerContext& context, std::string_view query) {
  json entries = json::array();
  for (const auto& page : goToPages())
    if (pageShown(page, context) && (query.empty() || pageMatches(page, query)))
      entries.push_back(
          entryJson("page:" + std::string(page.route), std::string(page.label), "", goTo(std::string(page.route))));
  return entries;
}

json quickCreateEntries(const AnswerContext& context) {
  json entries = json::array();
  for (const auto& entry : context.registry.quickCreates()) {
    if (entry.enabled && !(context.settings.*entry.enabled)) continue;
    // The settings are tested first, so a switched-off entry doesn't have its availability worked
    // out.
    if (entry.available && !entry.available(context.stores)) continue;
    entries.push_back(entryJson("quick:" + std::string(entry.slot), std::string(entry.label), "", entry.action));
  }
  return entries;
}

json createEntries(const AnswerContext& context, const std::string& query) {
  json entries = json::array();
  for (const auto& entry : context.registry.creates()) {
    if (entry.enabled && !(context.settings.*entry.enabled)) continue;
    entries.push_back(
        entryJson("create:" + std::string(entry.slot), createLabel(entry.label, query), "", entry.action(query)));
  }
  return entries;
}

json resultGroups(const AnswerContext& context, const std::vector<std::string>& words) {
  // These three vectors run in parallel: a kind that is off or can't be opened is added to none of
  // them, so one index fits all three.
  std::vector<const ResultKind*> kinds;
  std::vector<std::unique_ptr<KindRecords>> records;
  std::vector<std::vector<Hit>> hits;
  for (const auto& kind : context.registry.kinds()) {
    if (!kind->on(context.settings)) continue;
    auto opened = kind->open(context.stores, context.formatter);
    if (!opened) continue;
    hits.push_back(searchKind(words, opened->searchables()));
    kinds.push_back(kind.get());
    // The move comes last because the search above still reads the opened records. They are kept
    // until the end since each hit is resolved through them.
    records.push_back(std::move(opened));
  }
  const EntryContext entryContext{context.formatter, words};
  json groups = json::array();
  for (const auto& ranked : rankGroups(std::move(hits))) {
    const KindRecords& kindRecords = *records[ranked.kind];
    const std::string name(kinds[ranked.kind]->name());
    json entries = json::array();
    for (const Hit& hit : ranked.hits) {
      ResultEntry entry = kindRecords.entry(hit.record, entryContext);
      entries.push_back(entryJson(name + ":" + kindRecords.id(hit.record), std::move(entry.label),
                                  std::move(entry.subtitle), entry.action));
    }
    groups.push_back(group(kinds[ranked.kind]->heading(), std::move(entries)));
  }
  return groups;
}

}  // namespace

std::string createLabel(std::string_view pattern, std::string_view query) {
  // Only the first "{q}" is replaced, and a pattern without it comes back unchanged. A query that
  // itself contains "{q}" is not expanded again.
  std::string label(pattern);
  if (const auto at = label.find("{q}"); at != std::string::npos) label.replace(at, 3, query);
  return label;
}

json paletteAnswer(const AnswerContext& context, std::string_view typed) {
  const std::string query = texts::trim(typed);
  json groups = json::array();
  // The query is trimmed first, so typing only spaces counts as empty.
  if (query.empty()) {
    groups.push_back(group("Quick create", quickCreateEntries(context)));
    groups.push_back(group("Go to", pageEntries(context, "")));
    groups.push_back(group("App", json::array({entryJson("app:lock", "Lock Quorbit", "", {.run = "lock"})})));
    return json{{"query", query}, {"groups", std::move(groups)}};
  }
  groups = resultGroups(context, texts::searchWords(query));
  // This must be read before the "Create" group is added, as after that the groups are never
  // empty.
  const bool anyResults = !groups.empty();
  groups.push_back(group("Create", createEntries(context, query)));
  json pages = pageEntries(context, query);
  const bool anyPages = !pages.empty();
  if (anyPages) groups.push_back(group("Go to", std::move(pages)));
  json answer{{"query", query}, {"groups", std::move(groups)}};
  // The message appears only when neither records nor pages matched; the "Create" group is there
  // either way.
  if (!anyResults && !anyPages) answer["noResults"] = "No results for “" + query + "”. Create it instead:";
  return answer;
}

}  // namespace quorbit::palette
