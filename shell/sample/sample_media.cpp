// Books, films, a series and a podcast, and this year's reading goal when the
// user has none for it.
#include "shell/sample/sample_steps.hpp"

namespace quorbit::sample {
namespace {

void addMediaSample(SampleDraft& draft) {
  // Falls by 8 per item, so the nine calls get 70, 62 and so on down to 6, and later items count
  // as newer. A tenth call would pass -2, so raise the start when adding more.
  int minutes = 70;
  // Takes the counter by reference, so the order of the calls below sets the order in time.
  const auto item = [&](json fields) {
    fields["updatedAt"] = draft.minutesAgo(minutes);
    fields["createdAt"] = draft.minutesAgo(minutes);
    minutes -= 8;
    draft.add("media", std::move(fields));
  };
  // The braces around the two highlights become a JSON array, because their elements are objects
  // and not name and value pairs.
  item({{"kind", "book"},
        {"title", "The Quiet Garden"},
        {"creator", "A. Fernhout"},
        {"status", "inProgress"},
        {"startedOn", draft.day(-12)},
        {"highlights",
         {{{"text", "Growth is slow until it is not."}, {"location", "p. 42"}, {"createdAt", draft.now()}},
          {{"text", "Tend the soil, not the flower."}, {"location", "p. 87"}, {"createdAt", draft.now()}}}}});
  // Dates count back from today, so in the first weeks of January both finished books fall in the
  // previous year.
  item({{"kind", "book"},
        {"title", "Rivers of Stone"},
        {"creator", "M. Okonkwo-Lind"},
        {"status", "done"},
        {"rating", 5},
        {"startedOn", draft.day(-60)},
        {"finishedOn", draft.day(-41)}});
  item({{"kind", "book"},
        {"title", "Small Habits, Big Days"},
        {"creator", "J. Verbeek"},
        {"status", "done"},
        {"rating", 4},
        {"startedOn", draft.day(-35)},
        {"finishedOn", draft.day(-20)}});
  item({{"kind", "book"}, {"title", "The Long Coast"}, {"creator", "E. Marsh"}, {"status", "want"}});
  item({{"kind", "book"},
        {"title", "A Treatise on Everything"},
        {"creator", "P. Quill"},
        {"status", "abandoned"},
        {"notes", "Too dense for now."}});
  item({{"kind", "film"},
        {"title", "Northern Lights"},
        {"status", "done"},
        {"rating", 4},
        {"finishedOn", draft.day(-5)}});
  item({{"kind", "film"}, {"title", "The Last Ferry"}, {"status", "want"}});
  item({{"kind", "series"}, {"title", "Harbour Town"}, {"status", "inProgress"}, {"startedOn", draft.day(-14)}});
  item({{"kind", "podcast"}, {"title", "Ten Minute History"}, {"status", "inProgress"}});

  // Keyed by the year, which allows one goal a year. The linked goal is looked up by title, so the
  // text here must match that record's.
  draft.addUnlessPresent("readingGoals", {{"id", std::to_string(draft.year())},
                                          {"target", 12},
                                          {"goalId", draft.idOf("goals", "title", "Read 12 books this year")}});
}

}  // namespace

SampleStep mediaSample() { return {"media", addMediaSample}; }

}  // namespace quorbit::sample
