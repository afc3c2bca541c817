#pragma once
// Locale-aware comparison of names and titles (ICU collator), as the web
// platform's localeCompare does. Used on the core thread.
#include <string>
#include <string_view>

namespace quorbit::stores {

// e.g. "nl-NL"; empty = the process's default locale. Stores re-sort on their next load.
void setCollationLocale(const std::string& locale);
// <0, 0 or >0.
int collate(std::string_view a, std::string_view b);
// Bytes whose plain comparison orders texts as collate() does.
std::string collationKey(std::string_view text);

}  // namespace quorbit::stores
