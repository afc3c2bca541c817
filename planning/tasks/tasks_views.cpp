/*
 * Picks the tasks a screen shows, puts them in order and counts them, without changing a task. A
 * screen's rows start in viewTasks or searchTasks, can be narrowed by filterByTag, and are then
 * ordered by sortForView or sortSearchResults. The rows are pointers into the store's own task
 * collection, so they are good only while that collection stays unchanged. Folded search texts,
 * tag choices and counts are kept in the store's derived cache under its revision. Due dates are
 * compared as text, which gives date order only while they and `today` share the yyyy-MM-dd form.
 */
#include "planning/tasks/tasks_views.hpp"

#include <algorithm>
#include <unordered_set>

#include "core/dates/calendar_date.hpp"
#include "core/db/parallel_for.hpp"
#include "core/stores/collation.hpp"
#include "core/text/search_fold.hpp"
#include "core/text/tags.hpp"

namespace quorbit::tasks {

// The table is static, so the pointers findSmartView hands out stay valid for the whole run.
const std::array<SmartView, 6>& smartViews() {
  static const std::array<SmartView, 6> views = {{
      {"today", "Today", "#0A84FF", "Nothing due today",
       "Enjoy the free time, or add something you want to get done today."},
      {"upcoming", "Upcoming", "#FF453A", "Nothing coming up", "Tasks with a due date after today will show up here."},
      {"overdue", "Overdue", "#FF9F0A", "You're all caught up", "No tasks are past their due date."},
      {"all", "All tasks", "#5E5CE6", "No open tasks", "Add your first task to get started."},
      {"inbox", "Inbox", "#64D2FF", "Inbox is empty", "Tasks that aren't in a list land here."},
      {"completed", "Completed", "#8E8E93", "Nothing completed yet", "Tasks you tick off will be collected here."},
  }};
  return views;
}

// Answers null for an unknown id. That includes "list", which kindOf knows but which has no row in
// the table.
const SmartView* findSmartView(std::string_view id) {
  for (const auto& view : smartViews())
    if (view.id == id) return &view;
  return nullptr;
}

namespace {
// None stands for an unknown view id; inView lets no task into it.
enum class ViewKind { Completed, All, Inbox, List, Today, Upcoming, Overdue, None };
ViewKind kindOf(std::string_view view) {
  static constexpr std::pair<std::string_view, ViewKind> kKinds[] = {
      {"completed", ViewKind::Completed}, {"all", ViewKind::All},     {"inbox", ViewKind::Inbox},
      {"list", ViewKind::List},           {"today", ViewKind::Today}, {"upcoming", ViewKind::Upcoming},
      {"overdue", ViewKind::Overdue}};
  for (const auto& [name, kind] : kKinds)
    if (name == view) return kind;
  return ViewKind::None;
}
// With today "2026-03-10", an open task due "2026-03-09" is overdue, one due "2026-03-10" is in
// today and one due "2026-03-11" is upcoming. An open task without a due date is in none of these
// three.
bool inView(const Task& task, ViewKind kind, std::string_view listId, std::string_view today) {
  if (kind == ViewKind::Completed) return task.completed;
  // Completed tasks stop here, so the cases below need not test for them.
  if (task.completed) return false;
  switch (kind) {
    case ViewKind::All: return true;
    case ViewKind::Inbox: return !task.listId;
    case ViewKind::List: return task.listId && *task.listId == listId;
    case ViewKind::Today: return task.dueDate && *task.dueDate == today;
    case ViewKind::Upcoming: return task.dueDate && *task.dueDate > today;
    case ViewKind::Overdue: return task.dueDate && *task.dueDate < today;
    default: return false;
  }
}
}  // namespace

bool inView(const Task& task, const ViewRef& ref, std::string_view today) {
  return inView(task, kindOf(ref.view), ref.listId, today);
}

bool byPosition(const Task& a, const Task& b) {
  // Tasks can share an order value; the creation time then decides.
  if (a.order != b.order) return a.order < b.order;
  return a.createdAt < b.createdAt;
}

namespace {
// Missing values last.
int compareOptional(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  if (a && b) return a->compare(*b);
  if (!a && !b) return 0;
  return a ? -1 : 1;
}

// Sorts only as far as the screen shows: the first `count` in order.
template <class Less>
void sortFirst(std::vector<const Task*>& tasks, std::size_t count, Less less) {
  // Only pointers move, the tasks stay where they are. Past `count` the order is unspecified, and
  // tasks that compare equal may come out either way round. The default count of SIZE_MAX is not
  // below any size, so it takes the full sort and never reaches the iterator arithmetic.
  const auto compare = [&](const Task* a, const Task* b) { return less(*a, *b); };
  if (count < tasks.size())
    std::partial_sort(tasks.begin(), tasks.begin() + static_cast<std::ptrdiff_t>(count), tasks.end(), compare);
  else
    std::sort(tasks.begin(), tasks.end(), compare);
}
}  // namespace

// On the same day a task at "09:00" comes before one at "14:00", and one without a time follows
// both. Tasks without a due date come after all dated ones.
bool byDue(const Task& a, const Task& b) {
  if (int c = compareOptional(a.dueDate, b.dueDate)) return c < 0;
  if (int c = compareOptional(a.dueTime, b.dueTime)) return c < 0;
  return byPosition(a, b);
}

// Newest first. A missing completion time becomes an empty view, which is less than any other
// text, so those tasks end up last.
bool byCompletion(const Task& a, const Task& b) {
  const std::string_view left = a.completedAt ? std::string_view(*a.completedAt) : std::string_view();
  const std::string_view right = b.completedAt ? std::string_view(*b.completedAt) : std::string_view();
  return left > right;
}

// The today view, the lists and any unknown id fall through to position order.
void sortForView(std::vector<const Task*>& tasks, const ViewRef& ref, std::size_t count) {
  if (ref.view == "completed")
    sortFirst(tasks, count, byCompletion);
  else if (ref.view == "upcoming" || ref.view == "overdue")
    sortFirst(tasks, count, byDue);
  else
    sortFirst(tasks, count, byPosition);
}

std::vector<const Task*> viewTasks(const TasksStore& store, const ViewRef& ref, std::string_view today) {
  // Resolved once here, so the loop compares enum values instead of looking up the view's name for
  // every task.
  const ViewKind kind = kindOf(ref.view);
  std::vector<const Task*> out;
  for (const auto& task : store.tasks())
    if (inView(task, kind, ref.listId, today)) out.push_back(&task);
  return out;
}

std::vector<const Task*> completedInList(const TasksStore& store, std::string_view listId) {
  std::vector<const Task*> out;
  for (const auto& task : store.tasks())
    if (task.completed && task.listId && *task.listId == listId) out.push_back(&task);
  sortFirst(out, out.size(), byCompletion);
  return out;
}

namespace {
// Every task's searchable text folded once (title, notes, list name, #tags,
// subtask titles, a line each), until the tasks or lists change.
using FoldedTexts = std::vector<std::pair<const Task*, std::string>>;
// The cached pointers and texts belong to one store revision; a new revision builds them again.
// Each newline keeps neighbouring fields apart: a title ending in "car" and notes starting with
// "pet" don't match "carpet".
const FoldedTexts& foldedTexts(const TasksStore& store) {
  return store.derived().get<FoldedTexts>("searchTexts", store.revision(), [&] {
    // Folded once per list rather than once per task. The keys are views of the lists' own ids and
    // are used only during this build.
    std::unordered_map<std::string_view, std::string> listNames;
    for (const auto& list : store.lists()) listNames.emplace(list.id, texts::foldForSearch(list.name));
    // Folded in parallel: the first search after unlock folds every task.
    const auto& tasks = store.tasks();
    // Sized up front so that each parallel range writes only its own slots. That needs no lock and
    // keeps the store's order. The list names are only read in there.
    FoldedTexts out(tasks.size());
    db::parallelFor(tasks.size(), [&](std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i) {
        const Task& task = tasks[i];
        std::string text;
        texts::appendFolded(task.title, text);
        text += '\n';
        texts::appendFolded(task.notes, text);
        // A list id without a matching list adds no line.
        if (task.listId)
          if (auto name = listNames.find(*task.listId); name != listNames.end()) text += "\n" + name->second;
        for (const auto& tag : task.tags) {
          text += "\n#";
          texts::appendFolded(tag, text);
        }
        for (const auto& subtask : task.subtasks) {
          text += '\n';
          texts::appendFolded(subtask.title, text);
        }
        out[i] = {&task, std::move(text)};
      }
    });
    return out;
  });
}
}  // namespace

std::vector<const Task*> searchTasks(const TasksStore& store, std::string_view query) {
  const auto words = texts::searchWords(query);
  std::vector<const Task*> out;
  // Without this return an empty query would match every task, since all_of is true for no words.
  if (words.empty()) return out;
  for (const auto& entry : foldedTexts(store)) {
    const std::string& text = entry.second;
    // Words match as substrings, in any order and across fields: "milk" may be in the title and
    // "shop" in the list name.
    const bool all = std::all_of(words.begin(), words.end(),
                                 [&](const std::string& word) { return text.find(word) != std::string::npos; });
    if (all) out.push_back(entry.first);
  }
  return out;
}

bool bySearchRank(const Task& a, const Task& b) {
  if (a.completed != b.completed) return !a.completed;
  return byDue(a, b);
}

void sortSearchResults(std::vector<const Task*>& tasks, std::size_t count) { sortFirst(tasks, count, bySearchRank); }

void filterByTag(std::vector<const Task*>& tasks, std::string_view tag) {
  if (tag.empty()) return;
  const std::string key = texts::lowerCase(tag);
  std::erase_if(tasks, [&](const Task* task) {
    // The exact comparison comes first and saves lower-casing a tag that is already spelled the
    // same. Tasks without tags are dropped.
    return std::none_of(task->tags.begin(), task->tags.end(),
                        [&](const std::string& t) { return t == tag || texts::lowerCase(t) == key; });
  });
}

std::vector<std::string> tagChoices(const TasksStore& store) {
  return store.derived().get<std::vector<std::string>>("tagChoices", store.revision(), [&] {
    std::unordered_set<std::string_view> spellings;  // every spelling met: most repeats stop here
    std::unordered_set<std::string> seen;            // lower case
    std::vector<std::string> out;
    // For "Work", "work", "Work" the first is kept, the second is a new spelling but its lower
    // case is already seen, and the third stops at `spellings` without being lower-cased.
    for (const auto& task : store.tasks())
      for (const auto& tag : task.tags)
        if (spellings.insert(tag).second && seen.insert(texts::lowerCase(tag)).second) out.push_back(tag);
    std::sort(out.begin(), out.end(),
              [](const std::string& a, const std::string& b) { return stores::collate(a, b) < 0; });
    return out;
  });
}

namespace {
// Repeats the rules of inView in a single pass, so a change to either must be made in both or the
// counts stop matching the views.
TaskCounts countAll(const TasksStore& store, std::string_view today) {
  TaskCounts counts;
  // Every list starts at zero, so lists without open tasks are present too. A task whose list
  // isn't here still counts in `all`, but in no list and not in the inbox.
  for (const auto& list : store.lists()) counts.lists[list.id] = 0;
  for (const auto& task : store.tasks()) {
    if (task.completed) {
      ++counts.completed;
      continue;
    }
    ++counts.all;
    if (!task.listId)
      ++counts.inbox;
    else if (auto it = counts.lists.find(*task.listId); it != counts.lists.end())
      ++it->second;
    if (task.dueDate) {
      const int c = task.dueDate->compare(today);
      if (c == 0)
        ++counts.today;
      else if (c > 0)
        ++counts.upcoming;
      else
        ++counts.overdue;
    }
  }
  return counts;
}
}  // namespace

TaskCounts countTasks(const TasksStore& store, std::string_view today) {
  // The day is part of the key because today, upcoming and overdue change at midnight even when
  // the store doesn't.
  const auto key = std::make_pair(store.revision(), std::string(today));
  return store.derived().get<TaskCounts>("counts", key, [&] { return countAll(store, today); });
}

// The preset makes the new task belong to the view it was added in. Upcoming gets tomorrow, since
// a task due today is not in that view. The other smart views set nothing.
Preset presetFor(const ViewRef& ref, std::string_view today) {
  Preset preset;
  if (ref.isList())
    preset.listId = ref.listId;
  else if (ref.view == "today")
    preset.dueDate = std::string(today);
  else if (ref.view == "upcoming")
    preset.dueDate = addDays(today, 1);
  return preset;
}

}  // namespace quorbit::tasks
