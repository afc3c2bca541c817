// Journal entries in the palette, titled by their day in the user's format,
// and "Write today's journal".
#include "core/text/unicode.hpp"
#include "planning/journal/journal_store.hpp"
#include "shell/palette/excerpt.hpp"
#include "shell/palette/palette_module.hpp"
#include "shell/palette/palette_modules.hpp"

namespace quorbit::palette {
namespace {

// The entry's own words: the text, the gratitude lines, the review's answers.
std::vector<std::string_view> journalTexts(const journal::JournalEntry& entry) {
  // The result holds views into the entry's strings, not copies, so it must not outlive the entry
  // or a change to it.
  std::vector<std::string_view> out{entry.text};
  for (const auto& line : entry.gratitude) out.push_back(line);
  // The review is optional and is dereferenced only when present. Each prompt carries a pointer to
  // its member, so the answers follow the list of prompts without being named here.
  if (entry.review)
    for (const auto& prompt : journal::reviewPrompts()) out.push_back((*entry.review).*prompt.member);
  return out;
}

}  // namespace

void addJournalToPalette(Registry& registry, session::Session&) {
  using journal::JournalEntry;
  using journal::JournalStore;
  registry.kind<JournalStore, JournalEntry>({
      .name = "journal",
      .heading = "Journal",
      .table = "journal",
      .records = [](const JournalStore& store) { return store.items().pointers(); },
      .texts =
          [](const JournalEntry& entry, const JournalStore&, const Formatter& formatter, RecordTexts& texts) {
            // The entry's id is what gets formatted as its day, and the same title is built again
            // for the label, so the search sees what is shown.
            texts.title = "Journal: " + formatter.formatDate(entry.id);
            for (const auto text : journalTexts(entry)) texts.other(text);
          },
      .entry =
          [](const JournalEntry& entry, const JournalStore&, const EntryContext& context) {
            // Non-empty texts are joined by single newlines: "a", "" and "b" become "a\nb", with
            // no blank line for the skipped one.
            std::string all;
            for (const auto text : journalTexts(entry)) {
              if (text.empty()) continue;
              if (!all.empty()) all += '\n';
              all += text;
            }
            // The searched words are passed along to the excerpt; if it comes out empty, the
            // subtitle falls back to a fixed text.
            std::string shown = excerpt(all, context.words);
            return ResultEntry{"Journal: " + context.formatter.formatDate(entry.id),
                               shown.empty() ? "Journal entry" : std::move(shown),
                               goTo(routeTo("/journal/", entry.id))};
          },
  });
  registry.quickCreate({.slot = "journalToday", .label = "Write today's journal", .action = goTo("/journal")});
}

}  // namespace quorbit::palette
