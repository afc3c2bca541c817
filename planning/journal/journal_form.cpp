/*
 * Turns the form's JSON into EntryValues for a save, and a stored entry back into the JSON the
 * form shows. Reading checks type, mood range and length, and throws a UserError at the first
 * value it refuses, so a caller gets complete values or none. Blank lines and outer spaces pass
 * through here; the store's save cleans them. Reading and formLimits share the same limits and
 * sentences.
 */
#include "planning/journal/journal_form.hpp"

#include "core/errors.hpp"
#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::journal {
namespace {

using nlohmann::json;

constexpr const char* kGratitudeTooLong = "Keep each line under 300 characters.";
constexpr const char* kTextTooLong = "This entry is too long (50,000 characters max).";
constexpr const char* kReviewTooLong = "Keep this under 5,000 characters.";

// A missing key and a null both read as an empty text; any other type is refused. Length is
// counted in characters, so 300 times "é", 600 bytes in UTF-8, still fits a limit of 300.
std::string textAt(const json& object, const std::string& key, std::size_t max, const char* message,
                   const std::string& field) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return {};
  if (!found->is_string()) throw UserError("Enter valid text.", field);
  std::string text = found->get<std::string>();
  if (texts::charCount(text) > max) throw UserError(message, field);
  return text;
}

}  // namespace

EntryValues readEntryValues(const json& values) {
  if (!values.is_object()) throw UserError("Enter valid text.");
  EntryValues out;
  // No mood is a valid choice and leaves out.mood unset, while 0 or 6 is refused.
  if (const auto mood = values.find("mood"); mood != values.end() && !mood->is_null()) {
    const auto value = texts::wholeNumber(*mood);
    if (!value || *value < 1 || *value > 5) throw UserError("Pick a mood from the scale.", "mood");
    out.mood = *value;
  }
  if (const auto lines = values.find("gratitude"); lines != values.end() && lines->is_array()) {
    if (lines->size() > kGratitudeLines) throw UserError("Keep it to three lines.", "gratitude");
    for (std::size_t i = 0; i < lines->size(); ++i) {
      // Wrapping the line in an object lets textAt check it like a named member, and the index
      // goes into the field name.
      const json line = {{"line", (*lines)[i]}};
      out.gratitude.push_back(textAt(line, "line", kGratitudeMax, kGratitudeTooLong, "gratitude." + std::to_string(i)));
    }
  }
  out.text = textAt(values, "text", kTextMax, kTextTooLong, "text");
  // A null review leaves out.review unset; an object yields a Review even when all its texts are
  // blank.
  if (const auto review = values.find("review"); review != values.end() && review->is_object()) {
    Review read;
    for (const ReviewPrompt& prompt : reviewPrompts()) {
      const std::string key(prompt.key);
      read.*prompt.member = textAt(*review, key, kReviewMax, kReviewTooLong, "review." + key);
    }
    out.review = std::move(read);
  }
  return out;
}

json formValues(const JournalEntry* entry) {
  json gratitude = json::array();
  // A save drops blank lines, so the list is padded here: a stored {"Tea"} becomes "Tea", "", "".
  for (std::size_t i = 0; i < kGratitudeLines; ++i)
    gratitude.push_back(entry && i < entry->gratitude.size() ? entry->gratitude[i] : "");
  json review = nullptr;
  if (entry && entry->review) {
    review = json::object();
    for (const ReviewPrompt& prompt : reviewPrompts())
      review[std::string(prompt.key)] = (*entry->review).*prompt.member;
  }
  return {{"mood", entry && entry->mood ? json(*entry->mood) : json(nullptr)},
          {"gratitude", gratitude},
          {"text", entry ? entry->text : ""},
          {"review", review}};
}

json formLimits() {
  return {{"gratitude", {{"max", kGratitudeMax}, {"message", kGratitudeTooLong}}},
          {"text", {{"max", kTextMax}, {"message", kTextTooLong}}},
          {"review", {{"max", kReviewMax}, {"message", kReviewTooLong}}}};
}

}  // namespace quorbit::journal
