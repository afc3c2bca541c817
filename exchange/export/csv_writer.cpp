/*
 * Turns typed values into the text of a CSV file. Each cell takes the same path: written() picks a
 * text form from the type the value holds and the kind of its column, then quoted() wraps the
 * result if the separator, a quote or a line break is in it. Guarding comes before quoting, so an
 * added "'" lands inside the quotes. Headers pass through csvCell like the values do.
 */
#include "exchange/export/csv_writer.hpp"

#include <cmath>
#include <cstdio>

#include "core/settings/number_locale.hpp"
#include "core/stores/json_writer.hpp"

namespace quorbit::exports {
namespace {

std::string moneyText(std::int64_t cents, char decimal) {
  // Negating in unsigned arithmetic keeps the smallest int64 right, where -cents would overflow.
  const std::uint64_t magnitude = cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  std::string text;
  if (cents < 0) text += '-';
  text += std::to_string(magnitude / 100);
  text += decimal;
  // Both digits are written even when zero: 7 cents gives 0, then 7 % 100 / 10 = 0, then 7, so
  // "0.07".
  text += static_cast<char>('0' + magnitude % 100 / 10);
  text += static_cast<char>('0' + magnitude % 10);
  return text;
}

std::string numberText(double value, int digits, char decimal) {
  // NaN and the infinities become an empty cell.
  if (!std::isfinite(value)) return {};
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
  std::string text = buffer;
  // Without a point the zeros belong to the number: 40 with no decimals must not shrink to "4".
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // Must follow the stripping: -0.01 with one decimal prints "-0.0", which only then is "-0".
  if (text == "-0") text = "0";
  // The mark is swapped last because the steps above look for ".".
  for (char& c : text)
    if (c == '.') c = decimal;
  return text;
}

// Numbers outside the money and number columns keep the "." of JSON.
std::string plainNumber(double value) {
  stores::JsonWriter out;
  out.number(value);
  return out.take();
}

// "-12", "-12,5", "-0.50": a negative number, which a spreadsheet reads as one.
bool isNegativeNumber(std::string_view text) {
  if (text.size() < 2 || text[0] != '-') return false;
  std::size_t i = 1;
  const auto digitsFrom = [&text](std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at > start;
  };
  if (!digitsFrom(i)) return false;
  if (i == text.size()) return true;
  if (text[i] != ',' && text[i] != '.') return false;
  ++i;
  // Digits must follow the mark and end the text, so "-12," is no number.
  return digitsFrom(i) && i == text.size();
}

// A text a spreadsheet would take for a formula gets a "'" in front.
std::string guarded(std::string text) {
  if (text.empty()) return text;
  const char first = text[0];
  const bool formula = first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' || first == '\r';
  if (formula && !isNegativeNumber(text)) text.insert(text.begin(), '\'');
  return text;
}

std::string quoted(std::string text, char separator) {
  // find_first_of takes this as a C string, so the closing '\0' marks where the set ends.
  const char special[] = {'"', '\r', '\n', separator, '\0'};
  if (text.find_first_of(special) == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

std::string written(const CsvValue& value, const CsvColumn& column, const CsvStyle& style) {
  if (std::holds_alternative<std::monostate>(value)) return {};
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "yes" : "no";
  const auto* integer = std::get_if<std::int64_t>(&value);
  const auto* real = std::get_if<double>(&value);
  if (column.kind == CsvKind::Money && integer) return moneyText(*integer, style.decimal);
  if (column.kind == CsvKind::Number && (integer || real))
    return numberText(integer ? static_cast<double>(*integer) : *real, column.digits, style.decimal);
  if (integer) return std::to_string(*integer);
  if (real) return plainNumber(*real);
  return guarded(std::get<std::string>(value));
}

void endRow(std::string& out) { out += "\r\n"; }

}  // namespace

CsvStyle csvStyleOf(std::string_view numberLocale) {
  // The separator must differ from the decimal mark, or "12,5" would need quotes in each such
  // cell.
  return decimalSeparatorOf(numberLocale) == "," ? CsvStyle{';', ','} : CsvStyle{',', '.'};
}

std::string csvCell(const CsvValue& value, const CsvColumn& column, const CsvStyle& style) {
  return quoted(written(value, column, style), style.separator);
}

std::string writeCsv(const std::vector<CsvColumn>& columns, const std::vector<CsvRow>& rows, const CsvStyle& style) {
  std::string out = "\xEF\xBB\xBF";
  // The default kind is Text, so a header such as "=Odd" is guarded too.
  const CsvColumn header;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) out += style.separator;
    out += csvCell(columns[i].header, header, style);
  }
  endRow(out);
  for (const CsvRow& row : rows) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (i > 0) out += style.separator;
      // A row shorter than the columns still gets its separators, and values past the last column
      // are dropped.
      if (i < row.size()) out += csvCell(row[i], columns[i], style);
    }
    endRow(out);
  }
  return out;
}

}  // namespace quorbit::exports
