/*
 * Pins the exact text of the CSV writer at three levels: the style chosen for a locale, single
 * cells, and a whole file. The cell and file tests take their styles from csvStyleOf, so a wrong
 * style would show up there as well.
 */
#include "exchange/export/csv_writer.hpp"

#include <gtest/gtest.h>

namespace quorbit::exports {
namespace {

TEST(CsvWriter, StyleFollowsTheNumberLocale) {
  const std::pair<const char*, char> rows[] = {{"nl-NL", ';'}, {"de-DE", ';'}, {"fr-FR", ';'},
                                               {"en-GB", ','}, {"en-US", ','}, {"??", ','}};
  for (const auto& [locale, separator] : rows) {
    const CsvStyle style = csvStyleOf(locale);
    EXPECT_EQ(style.separator, separator) << locale;
    // The decimal mark is derived from the expected separator, so the two can't drift apart.
    EXPECT_EQ(style.decimal, separator == ';' ? ',' : '.') << locale;
  }
}

TEST(CsvWriter, CellsByKindGuardAndQuote) {
  const CsvStyle nl = csvStyleOf("nl-NL");
  const CsvStyle gb = csvStyleOf("en-GB");
  // The same value often appears under both styles, since the style alone can change the result.
  struct Case {
    CsvValue value;
    CsvColumn column;
    CsvStyle style;
    std::string expected;
  };
  // Some rows pin the order of steps. "\rx" is first guarded and then quoted, because a carriage
  // return is in both sets, which puts the "'" inside the quotes. "-12,5" counts as a number under
  // both styles, yet needs quotes under the British one, where the comma separates cells. 12.06
  // with one decimal rounds up to 12.1, and -0.01 loses its sign.
  const Case cases[] = {
      {std::int64_t{123450}, moneyColumn("Amount"), nl, "1234,50"},
      {std::int64_t{123450}, moneyColumn("Amount"), gb, "1234.50"},
      {std::int64_t{-50}, moneyColumn("Amount"), nl, "-0,50"},
      {std::int64_t{-123405}, moneyColumn("Amount"), gb, "-1234.05"},
      {std::int64_t{7}, moneyColumn("Amount"), gb, "0.07"},
      {std::int64_t{0}, moneyColumn("Amount"), nl, "0,00"},
      {12.345, numberColumn("Reading", 3), nl, "12,345"},
      {12.5, numberColumn("Tank", 1), gb, "12.5"},
      {12.0, numberColumn("Tank", 1), nl, "12"},
      {12.06, numberColumn("Tank", 1), gb, "12.1"},
      {-0.01, numberColumn("Tank", 1), gb, "0"},
      {std::int64_t{40}, numberColumn("Hours", 2), nl, "40"},
      {true, booleanColumn("Done"), nl, "yes"},
      {false, booleanColumn("Done"), nl, "no"},
      {std::monostate{}, moneyColumn("Price"), nl, ""},
      {std::int64_t{3}, textColumn("Times"), nl, "3"},
      {2.5, textColumn("Progress"), nl, "2.5"},
      {std::string("=SUM(A1)"), textColumn("Notes"), gb, "'=SUM(A1)"},
      {std::string("+31 6"), textColumn("Phone"), gb, "'+31 6"},
      {std::string("@home"), textColumn("Tags"), gb, "'@home"},
      {std::string("\tx"), textColumn("Notes"), gb, "'\tx"},
      {std::string("\rx"), textColumn("Notes"), gb, "\"'\rx\""},
      {std::string("-12"), textColumn("Notes"), gb, "-12"},
      {std::string("-12,5"), textColumn("Notes"), nl, "-12,5"},
      {std::string("-12,5"), textColumn("Notes"), gb, "\"-12,5\""},
      {std::string("-0.50"), textColumn("Notes"), gb, "-0.50"},
      {std::string("-12,"), textColumn("Notes"), nl, "'-12,"},
      {std::string("-1-2"), textColumn("Notes"), nl, "'-1-2"},
      {std::string("-"), textColumn("Notes"), nl, "'-"},
      {std::string("Meal plan: =1+1"), textColumn("From"), nl, "Meal plan: =1+1"},
      {std::string("a;b"), textColumn("Tags"), nl, "\"a;b\""},
      {std::string("a;b"), textColumn("Tags"), gb, "a;b"},
      {std::string("a,b"), textColumn("Tags"), gb, "\"a,b\""},
      {std::string("say \"hi\""), textColumn("Notes"), gb, "\"say \"\"hi\"\"\""},
      {std::string("two\nlines"), textColumn("Notes"), gb, "\"two\nlines\""},
  };
  // The expected text is also the failure message, as the loop has no other name for a case.
  for (const Case& c : cases) EXPECT_EQ(csvCell(c.value, c.column, c.style), c.expected) << c.expected;
}

TEST(CsvWriter, FileHasMarkHeaderAndCrLfAfterEveryRow) {
  const std::vector<CsvColumn> columns = {textColumn("Name"), moneyColumn("Amount"), textColumn("=Odd")};
  // The empty value leaves nothing between the last ";" and the line end, and "Gym; pool" is
  // quoted because it holds the Dutch separator.
  const std::vector<CsvRow> rows = {{std::string("Rent"), std::int64_t{95000}, std::monostate{}},
                                    {std::string("Gym; pool"), std::int64_t{-2999}, std::string("x")}};
  EXPECT_EQ(writeCsv(columns, rows, csvStyleOf("nl-NL")),
            "\xEF\xBB\xBFName;Amount;'=Odd\r\nRent;950,00;\r\n\"Gym; pool\";-29,99;x\r\n");
  // With no records the mark and the header row are still written.
  EXPECT_EQ(writeCsv(columns, {}, csvStyleOf("en-GB")), "\xEF\xBB\xBFName,Amount,'=Odd\r\n");
}

}  // namespace
}  // namespace quorbit::exports
