// Five job applications, one per stage from interview to saved, education
// hours of this year and last, and three courses and certifications; each
// expiring one gets its renewal reminder task, as the career module makes it.
#include "core/stores/record_conventions.hpp"
#include "household/career/career_records.hpp"
#include "household/career/education_rules.hpp"
#include "shell/sample/sample_steps.hpp"

namespace quorbit::sample {
namespace {

// Drafts the career module's sample records: applications, education hours and courses.
// Applications and courses are dated relative to today, while the education hours sit on fixed
// calendar days. A course goes through the module's own reminder rule first, and if that asks for
// a reminder, a task is added before the course so that the course can store its id. The tasks
// therefore end up in the same table as the other sample tasks.
void addApplications(SampleDraft& draft) {
  // Shared by the calls below through the lambda's reference, so the applications get order 1 to 5
  // in the order they are written here.
  double order = 1;
  const auto application = [&](json fields) {
    fields["order"] = order++;
    draft.add("careerApplications", std::move(fields));
  };
  application({{"company", "Northwind Studio"},
               {"role", "Senior product designer"},
               {"location", "Utrecht"},
               {"stage", "interview"},
               {"appliedDate", draft.day(-21)},
               {"responseDate", draft.day(-14)},
               {"source", "Company website"},
               {"interviews",
                {{{"date", draft.day(-7)},
                  {"round", "First interview"},
                  {"interviewers", "Design lead and a product manager"},
                  {"notes", "Friendly team; asked about a past project."},
                  {"followUpSent", true}}}}});
  application({{"company", "Bluebird Logistics"},
               {"role", "UX researcher"},
               {"location", "Rotterdam"},
               {"stage", "applied"},
               {"appliedDate", draft.day(-5)},
               {"source", "Job board"}});
  // Salaries are in cents: 5400000 is 54,000.00.
  application({{"company", "Lumen Health"},
               {"role", "Interaction designer"},
               {"location", "Remote"},
               {"stage", "offer"},
               {"salaryMinCents", 5400000},
               {"salaryMaxCents", 6200000},
               {"appliedDate", draft.day(-40)},
               {"responseDate", draft.day(-30)}});
  application({{"company", "Granite Bank"},
               {"role", "Service designer"},
               {"stage", "rejected"},
               {"appliedDate", draft.day(-60)},
               {"responseDate", draft.day(-45)}});
  // Has no appliedDate, as a saved vacancy has not been applied for yet.
  application({{"company", "Orchard Games"}, {"role", "Game UI designer"}, {"stage", "saved"}});
}

void addEducation(SampleDraft& draft) {
  const std::string year = std::to_string(draft.year());
  const std::string lastYear = std::to_string(draft.year() - 1);
  struct Activity {
    std::string date;
    double hours;
    const char* activity;
    const char* category;
  };
  // Fixed days instead of offsets from today, so the split between the years is the same whenever
  // the load runs: 2 + 8 + 3 + 6.5 = 19.5 hours this year and 4 last year. Some dates can lie
  // ahead of today.
  const Activity activities[] = {
      {year + "-02-14", 2, "Webinar on accessible forms", "Technical"},
      {year + "-04-09", 8, "Design systems workshop", "Technical"},
      {year + "-06-20", 3, "Ethics in research, evening course", "Ethics"},
      {year + "-09-02", 6.5, "Facilitation training", "Professional skills"},
      {lastYear + "-11-18", 4, "Conference talks on research methods", "Professional skills"},
  };
  for (const Activity& a : activities)
    draft.add("peActivities",
              {{"activity", a.activity}, {"date", a.date}, {"hours", a.hours}, {"category", a.category}});
}

// A course, with the renewal reminder task the module links to one that expires.
void addCourse(SampleDraft& draft, json fields) {
  // Set before the course is read through the schema, so the rule below sees the record with the
  // id it will be stored under.
  fields["id"] = stores::newId();
  // The module's rule decides on the reminder and supplies its title, notes and due date; nothing
  // about it is worked out here.
  const career::ReminderWish wish = career::courseReminder(career::courseSchema().fromJson(fields));
  // Title and due date are optional values that are read below without a further check, so this
  // test has to come first.
  if (wish.wanted())
    fields["reminderTaskId"] = draft.add("tasks", {{"title", *wish.title},
                                                   {"notes", wish.notes},
                                                   {"tags", {"career"}},
                                                   {"dueDate", *wish.dueDate},
                                                   {"order", draft.nextOrder("tasks")}});
  // Comes last because the course must already hold the task's id, and because fields is given
  // away here.
  draft.add("courses", std::move(fields));
}

void addCareerSample(SampleDraft& draft) {
  addApplications(draft);
  addEducation(draft);
  // Expires in 40 days with a reminder wanted 60 days ahead, so the reminder point already lies 20
  // days back. The bridge test expects 15 tasks after a load; a change that adds or drops a
  // reminder shifts that count.
  addCourse(draft, {{"title", "Certified usability analyst"},
                    {"kind", "certification"},
                    {"provider", "Example Institute"},
                    {"status", "completed"},
                    {"progress", 100},
                    {"completedDate", draft.month(-23)},
                    {"expiryDate", draft.day(40)},
                    {"remindDaysBefore", 60}});
  // Has no expiry date, so there is nothing to renew and no reminder task.
  addCourse(draft, {{"title", "Data visualisation"},
                    {"provider", "Online academy"},
                    {"status", "in_progress"},
                    {"progress", 45},
                    {"startDate", draft.day(-30)}});
  // Expires only after 430 days and sets no remindDaysBefore, which leaves the lead time to the
  // schema and the module's rule.
  addCourse(draft, {{"title", "Accessibility specialist"},
                    {"kind", "certification"},
                    {"provider", "Example Institute"},
                    {"status", "completed"},
                    {"progress", 100},
                    {"completedDate", draft.month(-6)},
                    {"expiryDate", draft.day(430)}});
}

}  // namespace

// Pairs the step's name with its function; nothing is drafted until the step is run.
SampleStep careerSample() { return {"career", addCareerSample}; }

}  // namespace quorbit::sample
