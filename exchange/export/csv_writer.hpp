#pragma once
// Writing one CSV file for spreadsheets: the separator follows the number
// locale (";" with a decimal comma, else ","), money and numbers use its
// decimal mark, text that a spreadsheet would run as a formula is guarded.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorbit::exports {

// How a column writes its values: money from integer cents with two
// decimals, a number rounded to `digits` decimals, yes/no, or text.
enum class CsvKind { Text, Money, Number, Boolean };
struct CsvColumn {
  std::string header;
  CsvKind kind = CsvKind::Text;
  int digits = 0;
};
inline CsvColumn textColumn(std::string header) { return {std::move(header), CsvKind::Text, 0}; }
inline CsvColumn moneyColumn(std::string header) { return {std::move(header), CsvKind::Money, 0}; }
inline CsvColumn numberColumn(std::string header, int digits) { return {std::move(header), CsvKind::Number, digits}; }
inline CsvColumn booleanColumn(std::string header) { return {std::move(header), CsvKind::Boolean, 0}; }

// One cell's value; nothing writes an empty cell.
using CsvValue = std::variant<std::monostate, std::string, std::int64_t, double, bool>;
using CsvRow = std::vector<CsvValue>;

struct CsvStyle {
  char separator = ',';
  char decimal = '.';
};
// From the user's number locale ("nl-NL" → ";" and ",").
CsvStyle csvStyleOf(std::string_view numberLocale);

// One cell as written, guarded and quoted.
std::string csvCell(const CsvValue& value, const CsvColumn& column, const CsvStyle& style);
// The file: byte-order mark, header row, one row per record, CR LF after each.
std::string writeCsv(const std::vector<CsvColumn>& columns, const std::vector<CsvRow>& rows, const CsvStyle& style);

}  // namespace quorbit::exports
