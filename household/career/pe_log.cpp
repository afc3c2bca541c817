/*
 * Assembles the education log as one HTML string, appended front to back: head, title, meta line,
 * summary boxes, table and total row. The hours and dates arrive as finished text, so nothing is
 * summed, sorted or formatted here apart from the count of rows. The caller must therefore keep
 * the total, the categories and the rows in agreement.
 */
#include "household/career/pe_log.hpp"

#include "core/text/html_text.hpp"

namespace quorbit::career {
namespace {

// Inlined because the page's policy starts from default-src 'none' and opens styles only to inline
// ones; a linked stylesheet would be blocked.
constexpr const char* kPeLogStyle =
    "@page{margin:16mm}body{font:13px/1.4 -apple-system,Segoe UI,Helvetica,Arial,sans-serif;color:#1c1c1e;margin:0}"
    "h1{font-size:20px;margin:0 0 4px}.meta{color:#6e6e73;margin:0 0 16px}"
    ".boxes{display:flex;flex-wrap:wrap;gap:8px;margin-bottom:16px}"
    ".box{border:1px solid #d1d1d6;border-radius:6px;padding:6px 10px}.box b{display:block;font-size:16px}"
    "table{width:100%;border-collapse:collapse}th,td{text-align:left;padding:4px 6px;border-bottom:1px solid #e5e5ea;"
    "vertical-align:top}.num{text-align:right}.notes{color:#8e8e93;font-size:12px}tfoot td{font-weight:600}"
    ".made{color:#8e8e93;margin-top:16px}";

}  // namespace

std::string printableLog(const PeLogDocument& log) {
  using texts::escapeHtml;
  // Kept unescaped because it is inserted twice and escaped at each place; escaping it here too
  // would show "&amp;" for "&".
  const std::string title = "Professional education log · " + log.periodLabel;
  std::string html =
      "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">"
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'; "
      "img-src data:\"><title>" +
      escapeHtml(title) + "</title><style>" + kPeLogStyle + "</style></head><body><h1>" + escapeHtml(title) +
      "</h1><p class=\"meta\">";
  if (!log.displayName.empty()) html += escapeHtml(log.displayName) + " · ";
  html += "Generated " + escapeHtml(log.today) + "</p><div class=\"boxes\">";
  // Appends straight to html, so the order of the calls is the order of the boxes.
  const auto box = [&](const std::string& label, const std::string& value) {
    html += "<div class=\"box\">" + escapeHtml(label) + "<b>" + escapeHtml(value) + "</b></div>";
  };
  box("Total hours", log.totalHours);
  box("Activities", std::to_string(log.rows.size()));
  for (const auto& [name, hours] : log.categories) box(name, hours);
  html +=
      "</div><table><thead><tr><th>Date</th><th>Activity</th><th>Provider</th><th>Category</th>"
      "<th class=\"num\">Hours</th><th>Certificate</th></tr></thead><tbody>";
  for (const PeLogRow& row : log.rows) {
    html += "<tr><td>" + escapeHtml(row.date) + "</td><td>" + escapeHtml(row.activity);
    // The notes sit inside the activity cell, which the next statement closes, so a row has six
    // cells with or without them.
    if (!row.notes.empty()) html += "<div class=\"notes\">" + escapeHtml(row.notes) + "</div>";
    html += "</td><td>" + escapeHtml(row.provider) + "</td><td>" + escapeHtml(row.category) +
            "</td><td class=\"num\">" + escapeHtml(row.hours) + "</td><td>" + escapeHtml(row.certificate) +
            "</td></tr>";
  }
  // The label spans Date to Category, which puts the total under Hours; a change of columns must
  // change this span too.
  html += "</tbody><tfoot><tr><td colspan=\"4\">Total</td><td class=\"num\">" + escapeHtml(log.totalHours) +
          "</td><td></td></tr></tfoot></table><p class=\"made\">Made with Quorbit</p></body></html>";
  return html;
}

}  // namespace quorbit::career
