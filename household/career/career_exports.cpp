/*
 * Registers the CSV exports for applications, the education log and courses, and writes the
 * education log of one period as CSV text. Both routes for the education log share one column list
 * and one row builder, so their layout stays the same. They differ in where the certificate's name
 * comes from: the registered export asks its record source, the period export asks the store.
 * Cells are matched to columns by position alone, so a column list and its row must be changed
 * together.
 */
#include "household/career/career_exports.hpp"

#include <algorithm>

#include "household/career/career_views.hpp"

namespace quorbit::career {
namespace {

using exports::CsvRow;
using exports::CsvValue;
using exports::optionalCell;
using exports::RecordSource;

std::vector<exports::CsvColumn> careerActivityColumns() {
  using namespace exports;
  return {textColumn("Date"),       textColumn("Activity"),    textColumn("Provider"), textColumn("Category"),
          numberColumn("Hours", 2), textColumn("Certificate"), textColumn("Notes")};
}

// `certificate`: the file's name, "Yes" when the record names a file that is gone.
CsvRow careerActivityCsvRow(const PeActivity& a, const std::string& certificate) {
  return CsvRow{a.date, a.activity, a.provider, a.category, a.hours, certificate, a.notes};
}

// An empty name stands for a file that was not found. The id is tested first, so a record without
// a certificate gets an empty cell and not "Yes".
std::string careerCertificateOf(const std::optional<std::string>& fileId, const std::string& name) {
  if (!fileId) return "";
  return name.empty() ? "Yes" : name;
}

}  // namespace

void addCareerExports(exports::ExportRegistry& registry) {
  using namespace exports;
  registry.csv.add<Application>(
      "careerApplications", "Job applications", "careerApplications", applicationSchema(),
      {textColumn("Company"), textColumn("Role"), textColumn("Location"), textColumn("Stage"), textColumn("Applied"),
       textColumn("First reply"), moneyColumn("Salary from"), moneyColumn("Salary to"), textColumn("Contact"),
       textColumn("Source"), textColumn("Next action"), textColumn("Next action date"), numberColumn("Interviews", 0),
       textColumn("Link"), textColumn("Notes")},
      [](const Application& a, const RecordSource&) {
        // Fifteen values for the fifteen columns above, in the same order; a value added to one
        // list alone would put the later cells under the wrong headings. The stage is written as
        // its label, and interviews as their number, so two interviews give 2.
        return CsvRow{a.company,
                      a.role,
                      a.location,
                      std::string(stageOf(a.stage).label),
                      optionalCell(a.appliedDate),
                      optionalCell(a.responseDate),
                      optionalCell(a.salaryMinCents),
                      optionalCell(a.salaryMaxCents),
                      a.contactPerson,
                      a.source,
                      a.nextAction,
                      optionalCell(a.nextActionDate),
                      static_cast<std::int64_t>(a.interviews.size()),
                      a.link,
                      a.notes};
      });
  registry.csv.add<PeActivity>(
      "peActivities", "Education log", "peActivities", activitySchema(), careerActivityColumns(),
      [](const PeActivity& a, const RecordSource& source) {
        // The name is looked up even when there is no id. That does no harm to the cell, because
        // careerCertificateOf returns before it looks at the name.
        return careerActivityCsvRow(
            a, careerCertificateOf(a.certificateFileId, source.nameOf("careerFiles", a.certificateFileId)));
      },
      [](const PeActivity& x, const PeActivity& y) { return x.date < y.date; });
  registry.csv.add<Course>("courses", "Courses and certifications", "courses", courseSchema(),
                           {textColumn("Title"), textColumn("Type"), textColumn("Provider"), textColumn("Status"),
                            numberColumn("Progress (%)", 0), textColumn("Started"), textColumn("Completed"),
                            textColumn("Expires"), textColumn("Link"), textColumn("Notes")},
                           [](const Course& c, const RecordSource&) {
                             // Kind and status go out as labels, not as the stored keys. Progress
                             // is the bare number, since the column heading already carries the
                             // percent sign.
                             return CsvRow{c.title,
                                           std::string(courseKindLabel(c.kind)),
                                           c.provider,
                                           std::string(courseStatusLabel(c.status)),
                                           c.progress,
                                           optionalCell(c.startDate),
                                           optionalCell(c.completedDate),
                                           optionalCell(c.expiryDate),
                                           c.link,
                                           c.notes};
                           });
}

std::string periodCsv(const CareerContext& context, const LogPeriod& period) {
  std::vector<const PeActivity*> activities = periodActivities(context, period);
  // Stable, so activities of the same day keep the order periodActivities gave them. Only the
  // pointers are moved, not the records they point to.
  std::stable_sort(activities.begin(), activities.end(),
                   [](const PeActivity* x, const PeActivity* y) { return x->date < y->date; });
  std::vector<CsvRow> rows;
  for (const PeActivity* a : activities) {
    // A file that can't be found leaves a null pointer, which is passed on as an empty name and so
    // ends up as "Yes".
    const CareerFile* file = a->certificateFileId ? context.store().findFile(*a->certificateFileId) : nullptr;
    rows.push_back(careerActivityCsvRow(*a, careerCertificateOf(a->certificateFileId, file ? file->name : "")));
  }
  return exports::writeCsv(careerActivityColumns(), rows,
                           exports::csvStyleOf(context.formatter().settings().numberLocale));
}

}  // namespace quorbit::career
