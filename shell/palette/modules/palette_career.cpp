// Job applications, courses and education activities in the palette while
// Career is on; each opens on its page with its editor.
#include "household/career/career_display.hpp"
#include "household/career/career_store.hpp"
#include "shell/palette/palette_module.hpp"
#include "shell/palette/palette_modules.hpp"

namespace quorbit::palette {

// Registers three kinds from one CareerStore, then two quick-create entries. The editor names need
// care: the kind "pe" opens the editor "education", and the quick-create for education hours uses
// that same editor name.
void addCareerToPalette(Registry& registry, session::Session&) {
  using career::CareerStore;
  constexpr auto kOn = &Settings::careerEnabled;
  registry.kind<CareerStore, career::Application>({
      .name = "application",
      .heading = "Job applications",
      .table = "careerApplications",
      .enabled = kOn,
      .records = [](const CareerStore& store) { return store.applications().pointers(); },
      .texts =
          [](const career::Application& a, const CareerStore&, const Formatter&, RecordTexts& texts) {
            // With a role the title is role and company joined by a dot, otherwise the company
            // alone, which avoids a leading separator. The entry below repeats this expression, so
            // change both together or the searched title will differ from the shown one.
            texts.title = a.role.empty() ? a.company : a.role + " · " + a.company;
            // The braces hold addresses, so the strings are not copied into the list, and the
            // fields must all have the same type for the loop to compile. The company is passed
            // here as well as in the title.
            for (const auto* text : {&a.company, &a.location, &a.contactPerson, &a.source, &a.notes, &a.nextAction})
              texts.other(*text);
            // Interviews have no kind of their own here; their rounds, interviewers, questions and
            // notes are added to the application, which is what opens.
            for (const auto& interview : a.interviews)
              for (const auto* text :
                   {&interview.round, &interview.interviewers, &interview.questions, &interview.notes})
                texts.other(*text);
          },
      .entry =
          [](const career::Application& a, const CareerStore&, const EntryContext&) {
            // The stage is shown as stored, without a display name.
            return ResultEntry{a.role.empty() ? a.company : a.role + " · " + a.company, "Job application · " + a.stage,
                               openEditor("/career", "application", a.id)};
          },
  });
  registry.kind<CareerStore, career::Course>({
      .name = "course",
      .heading = "Courses & certifications",
      .table = "courses",
      .enabled = kOn,
      .records = [](const CareerStore& store) { return store.courses().pointers(); },
      .texts =
          [](const career::Course& course, const CareerStore&, const Formatter&, RecordTexts& texts) {
            texts.title = course.title;
            texts.other(course.provider);
            texts.other(course.notes);
          },
      .entry =
          [](const career::Course& course, const CareerStore&, const EntryContext& context) {
            // The expiry date is optional and is dereferenced only once known to be set; a course
            // without one contributes an empty part.
            const std::string expires =
                course.expiryDate ? "expires " + context.formatter.formatDate(*course.expiryDate) : "";
            // Any kind other than exactly "certification" is labelled "Course", so a new kind
            // would need its own case here.
            return ResultEntry{
                course.title,
                joinedParts({course.kind == "certification" ? "Certification" : "Course", course.provider, expires}),
                openEditor("/career/courses", "course", course.id)};
          },
  });
  registry.kind<CareerStore, career::PeActivity>({
      .name = "pe",
      .heading = "Education log",
      .table = "peActivities",
      .enabled = kOn,
      .records = [](const CareerStore& store) { return store.activities().pointers(); },
      .texts =
          [](const career::PeActivity& pe, const CareerStore&, const Formatter&, RecordTexts& texts) {
            texts.title = pe.activity;
            texts.other(pe.provider);
            texts.other(pe.category);
            texts.other(pe.notes);
          },
      .entry =
          [](const career::PeActivity& pe, const CareerStore& store, const EntryContext& context) {
            // Hours go through CareerContext, which needs the store as well as the formatter; that
            // is why this entry names its store parameter while the other two leave it unnamed.
            // The line is not const, because the provider may be appended and the string is then
            // moved into the result.
            std::string line = context.formatter.formatDate(pe.date) + " · " +
                               career::CareerContext(store, context.formatter).hours(pe.hours);
            // The separator is added together with the provider, so a missing provider leaves no
            // trailing dot.
            if (!pe.provider.empty()) line += " · " + pe.provider;
            return ResultEntry{pe.activity, std::move(line), openEditor("/career/education", "education", pe.id)};
          },
  });
  registry.quickCreate({.slot = "newApplication",
                        .label = "New job application",
                        .action = openEditor("/career", "application"),
                        .enabled = kOn});
  // Passes no activity id, unlike the result entry for a logged activity.
  registry.quickCreate({.slot = "logEducation",
                        .label = "Log education hours",
                        .action = openEditor("/career/education", "education"),
                        .enabled = kOn});
}

}  // namespace quorbit::palette
