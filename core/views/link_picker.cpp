/*
 * Builds the JSON for a link picker and declares the shape of that JSON. linkOption makes the
 * entries, the caller gathers them into an array, and linkPicker wraps that array with its labels.
 * A key changed in a builder must also change in linkPickerShape, because declared objects accept
 * no other keys.
 */
#include "core/views/link_picker.hpp"

#include "core/text/search_fold.hpp"

namespace quorbit::views {
namespace {

using nlohmann::json;

// Lowers an ASCII capital only; a label starting with "É" stays as it is.
std::string lowerFirst(std::string_view text) {
  std::string out(text);
  if (!out.empty() && out[0] >= 'A' && out[0] <= 'Z') out[0] = static_cast<char>(out[0] - 'A' + 'a');
  return out;
}

}  // namespace

json linkOption(std::string id, std::string label, json hint, json icon, bool struck) {
  // The search text must be built before label and hint are moved into the result. With label
  // "Café" and hint "Work" it becomes "cafe work"; a null hint adds nothing.
  std::string search = texts::foldForSearch(label);
  if (hint.is_string()) search += " " + texts::foldForSearch(hint.get<std::string>());
  return {{"id", std::move(id)},     {"label", std::move(label)}, {"hint", std::move(hint)},
          {"icon", std::move(icon)}, {"struck", struck},          {"search", std::move(search)}};
}

json linkPicker(std::string_view label, std::string_view emptyText, json options) {
  return {{"label", label},
          {"searchLabel", "Search " + lowerFirst(label)},
          {"emptyText", emptyText},
          {"options", std::move(options)}};
}

Shape linkPickerShape() {
  return object({{"label", text()},
                 {"searchLabel", text()},
                 {"emptyText", text()},
                 {"options", listOf(object({{"id", text()},
                                            {"label", text()},
                                            {"hint", text().orNull()},
                                            {"icon", text().orNull()},
                                            {"struck", boolean()},
                                            {"search", text()}})
                                        .named("LinkOption"))}})
      .named("LinkPickerOptions");
}

}  // namespace quorbit::views
