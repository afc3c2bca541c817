/*
 * Defines what a valid wheel rating, year theme, dream and letter look like before they are
 * stored. Each schema names the fields with their cleaning and limits, and a closing rule covers
 * what a single field cannot express, such as the form of the id. Ratings and themes use their
 * month or year as id, so there is one record for each period. Bad scores and surplus photos are
 * dropped without an error, while a bad month or year refuses the record.
 */
#include "planning/vision/vision_records.hpp"

#include <algorithm>

#include "core/stores/fields.hpp"
#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::vision {
namespace {

bool isYear(std::string_view text) {
  return text.size() == 4 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
// Looks at the start of the text only. Covers and photos are kept inside the record as data, and a
// web address does not pass.
bool isDataImage(std::string_view text) { return text.starts_with("data:image/"); }

// Keeps only {score 1..10, note of at most 500 characters} under each area id.
nlohmann::json cleanScores(const nlohmann::json& scores) {
  // Builds a new object and copies over what passes, so unknown keys disappear. A bad entry is
  // skipped without failing the rating: a score of 11 is dropped, while 7 with the note " Busy "
  // is kept with the note "Busy". The wheel page relies on this, as it reads score and note from
  // each entry without checking.
  nlohmann::json kept = nlohmann::json::object();
  if (!scores.is_object()) return kept;
  for (const auto& [areaId, entry] : scores.items()) {
    // The score must be stored as an integer, so 7.5 is skipped and so is 7.0. The checks run from
    // left to right, each making the next one possible.
    if (!entry.is_object() || !entry.contains("score") || !entry["score"].is_number_integer()) continue;
    const auto score = entry["score"].get<std::int64_t>();
    if (score < 1 || score > 10) continue;
    std::string note = entry.contains("note") && entry["note"].is_string() ? entry["note"].get<std::string>() : "";
    // Trimming comes before cutting, so spaces at the start do not use up the 500 characters.
    note = texts::cutToChars(texts::trim(note), kNoteMax);
    kept[areaId] = {{"score", score}, {"note", std::move(note)}};
  }
  return kept;
}

}  // namespace

// The id is not among the listed fields, so the rule checks it. The month is tested first, and
// scores are cleaned only for a rating that will be kept.
const stores::Schema<WheelRating>& wheelRatingSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<WheelRating>{
      "rating",
      &WheelRating::id,
      {
          json("scores", &WheelRating::scores),
          timestamp("createdAt", &WheelRating::createdAt),
          timestamp("updatedAt", &WheelRating::updatedAt),
      }}.rule([](WheelRating& rating, stores::Problem& problem) {
    if (!texts::isMonth(rating.id)) {
      problem.message = "Pick a valid month.";
      return false;
    }
    rating.scores = cleanScores(rating.scores);
    return true;
  });
  return schema;
}

const stores::Schema<YearTheme>& yearThemeSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<YearTheme>{
      "theme",
      &YearTheme::id,
      {
          text("theme", &YearTheme::theme).trim().maxLength(kThemeMax),
          timestamp("createdAt", &YearTheme::createdAt),
          timestamp("updatedAt", &YearTheme::updatedAt),
      }}.rule([](YearTheme& theme, stores::Problem& problem) {
    // Four digits are enough here, and no range is applied, unlike the target year of a dream.
    if (isYear(theme.id)) return true;
    problem.message = "Pick a valid year.";
    return false;
  });
  return schema;
}

// Only the title has to be filled in. The area, cover, target year, cost and dates may stay unset,
// which is different from an empty text or a cost of 0.
const stores::Schema<Dream>& dreamSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<Dream>{
      "dream",
      &Dream::id,
      {
          text("title", &Dream::title).trim().required("Give the dream a name.").maxLength(120),
          text("description", &Dream::description).trim().maxLength(3000),
          optionalText("areaId", &Dream::areaId),
          optionalText("cover", &Dream::cover).format(isDataImage),
          oneOf("size", &Dream::size, {"small", "big", "lifetime"}).fallback("big"),
          oneOf("status", &Dream::status, {"dreaming", "planning", "inProgress", "achieved", "letGo"})
              .fallback("dreaming"),
          optionalInteger("targetYear", &Dream::targetYear).min(1900).max(2200),
          optionalInteger("costCents", &Dream::costCents).min(0),
          text("currency", &Dream::currency).trim().defaultValue("EUR"),
          text("why", &Dream::why).trim().maxLength(2000),
          text("notes", &Dream::notes).trim().maxLength(5000),
          optionalText("achievedOn", &Dream::achievedOn).date("Choose the date you achieved it."),
          text("reflection", &Dream::reflection).trim().maxLength(5000),
          textList("photos", &Dream::photos).each(isDataImage),
          text("letGoReason", &Dream::letGoReason).trim().maxLength(1000),
          optionalText("letGoOn", &Dream::letGoOn).date(),
          number("order", &Dream::order),
          timestamp("createdAt", &Dream::createdAt),
          timestamp("updatedAt", &Dream::updatedAt),
      }}.rule([](Dream& dream, stores::Problem&) {
    // The first six photos are kept. The size check is needed because resize would fill a shorter
    // list up with empty entries.
    if (dream.photos.size() > 6) dream.photos.resize(6);
    return true;
  });
  return schema;
}

// The body is not trimmed, so a letter keeps its spacing as written. The schema asks for a valid
// open day but not a future one, since stored letters whose day has passed must still load, for
// example from a backup.
const stores::Schema<FutureLetter>& letterSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<FutureLetter>{
      "letter",
      &FutureLetter::id,
      {
          text("title", &FutureLetter::title).trim().required("Give the letter a title.").maxLength(120),
          text("body", &FutureLetter::body).maxLength(50000),
          text("openOn", &FutureLetter::openOn)
              .required("Pick the day it may be opened.")
              .date("Pick the day it may be opened."),
          optionalText("goalId", &FutureLetter::goalId),
          optionalText("openedAt", &FutureLetter::openedAt).timestamp(),
          timestamp("createdAt", &FutureLetter::createdAt),
          timestamp("updatedAt", &FutureLetter::updatedAt),
      }};
  return schema;
}

// Leaves out what the dialog does not set, such as the achieved date, the reflection, the photos
// and the reason for letting go. A new dialog field has to be added here as well as in the schema.
const std::vector<std::string_view>& dreamInputKeys() {
  static const std::vector<std::string_view> keys = {"title",  "description", "areaId",    "cover", "size",
                                                     "status", "targetYear",  "costCents", "why",   "notes"};
  return keys;
}

}  // namespace quorbit::vision
