/*
 * Covers the calendar file on two levels: the text that writeCalendar and its helpers produce, and
 * the events that tasks, bills, deadlines and reminders are turned into. The event tests compare
 * written lines through linesOf, or only the rrule value where just the repeat matters. The
 * builders dueTask, rule and bill give a usable record, on which a test then changes the one thing
 * it is about. Dates, stamps, zones and the clock are fixed, so the results do not depend on the
 * day or the place of the run.
 */
#include <gtest/gtest.h>

#include "core/testing/test_now.hpp"
#include "exchange/export/calendar_writer.hpp"
#include "exchange/export/landed_calendar_sources.hpp"

namespace quorbit::exports {
namespace {

using quorbit::testing::testNowMs;

// The event's lines as written, unfolded, without the UID and DTSTAMP.
std::vector<std::string> linesOf(const CalendarEvent& event) {
  // Any valid stamp will do, since the DTSTAMP line that carries it is left out of the result.
  const std::string text = writeCalendar({event}, "20260310T120000Z");
  std::vector<std::string> lines;
  std::string unfolded;
  // Undoes the folding. The writer ends each line in CR LF, so find succeeds every time round; for
  // a text without that ending, end would be npos and at would wrap round to 1.
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    const std::string line = text.substr(at, end - at);
    at = end + 2;
    // A leading space marks the rest of the line before, so the space goes and the rest is
    // appended. The first line is BEGIN:VCALENDAR, so lines.back() exists by the time a
    // continuation comes.
    if (!line.empty() && line[0] == ' ')
      lines.back() += line.substr(1);
    else
      lines.push_back(line);
  }
  std::vector<std::string> body;
  bool inside = false;
  for (const std::string& line : lines) {
    // The order of these three checks keeps the frame out of the result: END:VEVENT clears the
    // flag before the push and BEGIN:VEVENT sets it after. The lines of an alarm stay in, as they
    // do not touch the flag.
    if (line == "END:VEVENT") inside = false;
    if (inside && line.rfind("UID:", 0) != 0 && line.rfind("DTSTAMP:", 0) != 0) body.push_back(line);
    if (line == "BEGIN:VEVENT") inside = true;
  }
  return body;
}

TEST(CalendarWriter, TextIsEscapedAndNeverStartsALine) {
  // Raw text on the left, the value in the file on the right. CR LF counts as one break, so
  // "one\r\ntwo" gets a single \n. A tab is a control character too and is dropped, which joins
  // "bad" and "tab".
  const std::pair<std::string, std::string> rows[] = {
      {"a\\b;c,d", "a\\\\b\\;c\\,d"},
      {"one\r\ntwo\nthree\rfour", "one\\ntwo\\nthree\\nfour"},
      {"bad\x01\x1F\x7F\ttab", "badtab"},
      {"x\r\nDTSTART:19700101", "x\\nDTSTART:19700101"},
      {"Zoë · €", "Zoë · €"},
  };
  for (const auto& [text, escaped] : rows) EXPECT_EQ(escapeCalendarText(text), escaped) << text;

  CalendarEvent hostile;
  // The uid takes another path than the summary: its breaks are dropped, not escaped, so what
  // followed them ends up inside the same UID line.
  hostile.uid = "task-1\r\nX-EVIL:1";
  hostile.date = "2026-03-10";
  hostile.summary = "Pay\rEND:VEVENT";
  const std::string text = writeCalendar({hostile}, "20260310T120000Z");
  EXPECT_NE(text.find("UID:task-1X-EVIL:1@quorbit\r\n"), std::string::npos);
  EXPECT_NE(text.find("SUMMARY:Pay\\nEND:VEVENT\r\n"), std::string::npos);
  EXPECT_EQ(text.find("\r\nX-EVIL"), std::string::npos);
  std::size_t lone = 0;
  // The two sides differ for a CR without an LF after it and for an LF without a CR before it, so
  // one pass counts both kinds of stray break.
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((text[i] == '\r') != (i + 1 < text.size() && text[i + 1] == '\n')) ++lone;
  EXPECT_EQ(lone, 0u);
}

TEST(CalendarWriter, LongLinesFoldByBytesWithoutSplittingACharacter) {
  std::string title;
  for (int i = 0; i < 100; ++i) title += i % 3 == 0 ? "€" : i % 3 == 1 ? "é" : "a";  // 100 characters
  const std::string folded = foldCalendarLine("SUMMARY:" + title);
  std::vector<std::string> pieces;
  // Pieces keep their leading space here, because it counts towards the 75 bytes checked below;
  // the CR LF does not.
  for (std::size_t at = 0; at < folded.size();) {
    const std::size_t end = folded.find("\r\n", at);
    pieces.push_back(folded.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_GT(pieces.size(), 2u);
  std::string joined = pieces[0];
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_LE(pieces[i].size(), 75u) << i;
    if (i > 0) {
      EXPECT_EQ(pieces[i][0], ' ');
      joined += pieces[i].substr(1);
    }
    // Each piece is whole UTF-8: it starts on a character, and the next piece does too.
    const unsigned char first = static_cast<unsigned char>(pieces[i][i > 0 ? 1 : 0]);
    EXPECT_NE(first & 0xC0, 0x80) << i;
  }
  // Stepping back to the start of a three-byte character costs at most two bytes, hence 73. Here
  // byte 75 lies one byte into a €, so the first piece has 74.
  EXPECT_GE(pieces[0].size(), 73u);  // as full as a character allows
  EXPECT_EQ(joined, "SUMMARY:" + title);
  // The edge of the limit: 75 bytes stay on one line, and the 76th moves to a second line behind
  // its space.
  EXPECT_EQ(foldCalendarLine(std::string(75, 'x')), std::string(75, 'x') + "\r\n");
  EXPECT_EQ(foldCalendarLine(std::string(76, 'x')), std::string(75, 'x') + "\r\n x\r\n");
}

TEST(CalendarWriter, FileFramesTheEventsWithHeaderAndFooter) {
  // An export without events is still a complete calendar, with header and footer.
  EXPECT_EQ(writeCalendar({}, "20260310T120000Z"),
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quorbit//Quorbit//EN\r\nCALSCALE:GREGORIAN\r\n"
            "METHOD:PUBLISH\r\nX-WR-CALNAME:Quorbit\r\nEND:VCALENDAR\r\n");
  CalendarEvent event;
  event.uid = "bill-b1";
  // The end date of an all-day event is the day after it, so the last day of the year shows that
  // both month and year carry over.
  event.date = "2026-12-31";
  event.summary = "Rent";
  const std::string text = writeCalendar({event}, "20260310T120000Z");
  EXPECT_NE(text.find("BEGIN:VEVENT\r\nUID:bill-b1@quorbit\r\nDTSTAMP:20260310T120000Z\r\n"
                      "DTSTART;VALUE=DATE:20261231\r\nDTEND;VALUE=DATE:20270101\r\nSUMMARY:Rent\r\nEND:VEVENT\r\n"),
            std::string::npos);
  EXPECT_EQ(calendarStamp(quorbit::testing::at("2026-03-10T08:05:09Z")), "20260310T080509Z");
}

// An open task with only an id, a title and a due moment. The comma in the title makes the
// escaping visible in the expected lines.
tasks::Task dueTask(std::string date, std::optional<std::string> time = std::nullopt) {
  tasks::Task task;
  task.id = "t1";
  task.title = "Water, plants";
  task.dueDate = std::move(date);
  task.dueTime = std::move(time);
  return task;
}

// The end of the rule is left at its default, which gives neither UNTIL nor COUNT.
tasks::Recurrence rule(std::string freq, std::int64_t interval = 1) {
  tasks::Recurrence r;
  r.freq = std::move(freq);
  r.interval = interval;
  return r;
}

TEST(CalendarTasks, TimedTasksAreWrittenInUtcAcrossDaylightSaving) {
  const Zone amsterdam("Europe/Amsterdam");
  // Amsterdam is one hour ahead of UTC in March and two in July, so the same 09:00 becomes 08:00
  // and 07:00 UTC. The event lasts half an hour.
  const std::pair<const char*, std::vector<std::string>> rows[] = {
      {"2026-03-10", {"DTSTART:20260310T080000Z", "DTEND:20260310T083000Z"}},
      {"2026-07-10", {"DTSTART:20260710T070000Z", "DTEND:20260710T073000Z"}},
  };
  for (const auto& [date, lines] : rows) {
    const auto event = taskEvent(dueTask(date, "09:00"), amsterdam);
    // Stops the test here when there is no event, before the optional is dereferenced.
    ASSERT_TRUE(event);
    const auto written = linesOf(*event);
    EXPECT_EQ(std::vector<std::string>(written.begin(), written.begin() + 2), lines) << date;
  }
  // Without a due time the task becomes an all-day event, and the zone plays no part in its dates.
  EXPECT_EQ(linesOf(*taskEvent(dueTask("2026-03-10"), amsterdam)),
            (std::vector<std::string>{"DTSTART;VALUE=DATE:20260310", "DTEND;VALUE=DATE:20260311",
                                      "SUMMARY:Water\\, plants"}));
}

TEST(CalendarTasks, OnlyOpenTasksWithADueDate) {
  const Zone zone("UTC");
  tasks::Task done = dueTask("2026-03-10");
  done.completed = true;
  EXPECT_FALSE(taskEvent(done, zone));
  // Has no due date, so there is no day to put it on and taskEvent returns an empty optional.
  tasks::Task undated;
  EXPECT_FALSE(taskEvent(undated, zone));
  tasks::Task full = dueTask("2026-03-10");
  full.notes = "Use rain water";
  // The comma inside the second tag is escaped and the one between the tags is not, so home,a\,b
  // still reads as two categories.
  full.tags = {"home", "a,b"};
  EXPECT_EQ(
      linesOf(*taskEvent(full, zone)),
      (std::vector<std::string>{"DTSTART;VALUE=DATE:20260310", "DTEND;VALUE=DATE:20260311", "SUMMARY:Water\\, plants",
                                "DESCRIPTION:Use rain water", "CATEGORIES:home,a\\,b"}));
}

TEST(CalendarTasks, RecurrenceBecomesTheMatchingRule) {
  const Zone amsterdam("Europe/Amsterdam");
  struct Case {
    const char* what;
    tasks::Task task;
    std::string rrule;
  };
  // Works on copies, so a case can change the rule and the task without touching another. The
  // change gets both because a count also depends on the task's occurrence. The rule is stored
  // last, since the task holds its own copy.
  const auto with = [](tasks::Task task, tasks::Recurrence r, auto change) {
    change(r, task);
    task.recurrence = r;
    return task;
  };
  const auto none = [](tasks::Recurrence&, tasks::Task&) {};
  // Day 31, from the due date or from anchorDay, becomes BYMONTHDAY=-1, the last day of each
  // month; a plain rule would skip the months without a 31st. Due on the 30th stays on the 30th,
  // even though that is the last day of April. The yearly rule names its month as well, because
  // BYMONTHDAY alone would repeat in every month of the year.
  const Case cases[] = {
      {"daily", with(dueTask("2026-03-10"), rule("daily", 3), none), "FREQ=DAILY;INTERVAL=3"},
      {"weekly with days",
       with(dueTask("2026-03-10"), rule("weekly"),
            [](auto& r, auto&) {
              // Weekdays count from Monday as 1 to Sunday as 7.
              r.weekdays = {1, 3, 7};
            }),
       "FREQ=WEEKLY;INTERVAL=1;BYDAY=MO,WE,SU"},
      {"monthly on the 31st", with(dueTask("2026-03-31"), rule("monthly"), none),
       "FREQ=MONTHLY;INTERVAL=1;BYMONTHDAY=-1"},
      {"monthly anchored on the 31st, due the 30th",
       with(dueTask("2026-04-30"), rule("monthly"), [](auto& r, auto&) { r.anchorDay = 31; }),
       "FREQ=MONTHLY;INTERVAL=1;BYMONTHDAY=-1"},
      {"monthly on the 30th", with(dueTask("2026-04-30"), rule("monthly"), none), "FREQ=MONTHLY;INTERVAL=1"},
      {"yearly on the 31st names its month", with(dueTask("2026-12-31"), rule("yearly"), none),
       "FREQ=YEARLY;INTERVAL=1;BYMONTHDAY=-1;BYMONTH=12"},
      {"until a date",
       with(dueTask("2026-03-10"), rule("daily"),
            [](auto& r, auto&) {
              // An all-day task takes a plain date as UNTIL, the same kind of value as its
              // DTSTART.
              r.end.type = "onDate";
              r.end.date = "2026-06-30";
            }),
       "FREQ=DAILY;INTERVAL=1;UNTIL=20260630"},
      {"timed until the end of the end date in the zone",
       with(dueTask("2026-03-10", "09:00"), rule("daily"),
            [](auto& r, auto&) {
              // A timed task needs UNTIL in UTC. The end date counts in full in the zone: 23:59:59
              // on 30 June in Amsterdam is 21:59:59 UTC.
              r.end.type = "onDate";
              r.end.date = "2026-06-30";
            }),
       "FREQ=DAILY;INTERVAL=1;UNTIL=20260630T215959Z"},
      {"after a count, from the occurrence",
       with(dueTask("2026-03-10"), rule("weekly"),
            [](auto& r, auto& t) {
              // The count covers the whole series, and this task is its fourth occurrence: 10 - 4
              // + 1 = 7 are left, this one included.
              r.end.type = "afterCount";
              r.end.count = 10;
              t.occurrence = 4;
            }),
       "FREQ=WEEKLY;INTERVAL=1;COUNT=7"},
      {"after a count already reached",
       with(dueTask("2026-03-10"), rule("weekly"),
            [](auto& r, auto& t) {
              // Here 3 - 5 + 1 would be -1. The count stops at 1, so the task that is still open
              // keeps its own day in the calendar.
              r.end.type = "afterCount";
              r.end.count = 3;
              t.occurrence = 5;
            }),
       "FREQ=WEEKLY;INTERVAL=1;COUNT=1"},
  };
  for (const Case& c : cases) EXPECT_EQ(taskEvent(c.task, amsterdam)->rrule, c.rrule) << c.what;
}

// Due on the 31st unless told otherwise, so that a frequency which asks for the last day of the
// month shows it. The amount is in cents: 123450 is 1.234,50.
bills::Bill bill(std::string frequency, std::string due = "2026-03-31") {
  bills::Bill b;
  b.id = "b1";
  b.name = "Rent";
  b.amountCents = 123450;
  b.frequency = std::move(frequency);
  b.nextDueDate = std::move(due);
  return b;
}

TEST(CalendarBills, FrequencyGivesTheRuleAndOnlyMonthlyTakesTheLastDay) {
  const ManualClock clock(testNowMs());
  const Formatter formatter(Settings{}, clock);
  const auto custom = [](std::string unit, std::int64_t n) {
    bills::Bill b = bill("custom");
    b.customUnit = std::move(unit);
    b.customInterval = n;
    return b;
  };
  // All rows but the one for the 30th are due on the 31st, and of these only "monthly" gets
  // BYMONTHDAY=-1. Longer steps, such as bimonthly, and custom months keep the plain rule.
  // Biweekly means every two weeks. A bill that is paid once has an empty rule and so no RRULE
  // line.
  const std::pair<bills::Bill, std::string> rows[] = {
      {bill("weekly"), "FREQ=WEEKLY"},
      {bill("biweekly"), "FREQ=WEEKLY;INTERVAL=2"},
      {bill("monthly"), "FREQ=MONTHLY;BYMONTHDAY=-1"},
      {bill("monthly", "2026-03-30"), "FREQ=MONTHLY"},
      {bill("bimonthly"), "FREQ=MONTHLY;INTERVAL=2"},
      {bill("quarterly"), "FREQ=MONTHLY;INTERVAL=3"},
      {bill("halfyearly"), "FREQ=MONTHLY;INTERVAL=6"},
      {bill("yearly"), "FREQ=YEARLY"},
      {custom("day", 10), "FREQ=DAILY;INTERVAL=10"},
      {custom("week", 3), "FREQ=WEEKLY;INTERVAL=3"},
      {custom("month", 4), "FREQ=MONTHLY;INTERVAL=4"},
      {custom("year", 2), "FREQ=YEARLY;INTERVAL=2"},
      {bill("once"), ""},
  };
  for (const auto& [b, expected] : rows) EXPECT_EQ(billEvent(b, formatter)->rrule, expected) << b.frequency;
}

TEST(CalendarBills, ActiveBillsWithAmountAndWhatToPayWith) {
  const ManualClock clock(testNowMs());
  const Formatter formatter(Settings{}, clock);
  bills::Bill rent = bill("monthly");
  rent.paymentMethod = "iDEAL";
  rent.notes = "Flat 2";
  // The amount follows the default settings' money format, and its decimal comma is then escaped
  // like any other comma. Payment method and notes share one description, with a line break
  // between them. TRANSPARENT keeps the bill from showing its day as busy.
  EXPECT_EQ(linesOf(*billEvent(rent, formatter)),
            (std::vector<std::string>{"DTSTART;VALUE=DATE:20260331", "DTEND;VALUE=DATE:20260401",
                                      "SUMMARY:Rent · €\u00A01.234\\,50", "TRANSP:TRANSPARENT",
                                      "DESCRIPTION:iDEAL\\nFlat 2", "RRULE:FREQ=MONTHLY;BYMONTHDAY=-1"}));
  bills::Bill paused = bill("monthly");
  paused.active = false;
  // Paid only rules out a bill here together with "once"; the unpaid one below still gives an
  // event.
  bills::Bill paidOnce = bill("once");
  paidOnce.paid = true;
  EXPECT_FALSE(billEvent(paused, formatter));
  EXPECT_FALSE(billEvent(paidOnce, formatter));
  EXPECT_TRUE(billEvent(bill("once"), formatter));
}

TEST(CalendarDeadlines, RepeatsAndOneAlarmPerReminderDay) {
  deadlines::Deadline d;
  d.id = "d1";
  d.title = "Tax";
  d.date = "2026-01-31";
  d.repeatUnit = "month";
  d.repeatInterval = 1;
  // An alarm goes off at nine in the morning of its day, counted from midnight at the start of the
  // event. On the day itself that is nine hours after, one day before it is 24 - 9 = 15 hours
  // before, and a week before it is 6 days and 15 hours before.
  d.reminderDays = {0, 1, 7};
  EXPECT_EQ(linesOf(*deadlineEvent(d)), (std::vector<std::string>{"DTSTART;VALUE=DATE:20260131",
                                                                  "DTEND;VALUE=DATE:20260201",
                                                                  "SUMMARY:Tax",
                                                                  "TRANSP:TRANSPARENT",
                                                                  "RRULE:FREQ=MONTHLY;INTERVAL=1;BYMONTHDAY=-1",
                                                                  "BEGIN:VALARM",
                                                                  "ACTION:DISPLAY",
                                                                  "DESCRIPTION:Tax",
                                                                  "TRIGGER:PT9H",
                                                                  "END:VALARM",
                                                                  "BEGIN:VALARM",
                                                                  "ACTION:DISPLAY",
                                                                  "DESCRIPTION:Tax",
                                                                  "TRIGGER:-PT15H",
                                                                  "END:VALARM",
                                                                  "BEGIN:VALARM",
                                                                  "ACTION:DISPLAY",
                                                                  "DESCRIPTION:Tax",
                                                                  "TRIGGER:-P6DT15H",
                                                                  "END:VALARM"}));
  const std::pair<std::string, std::string> repeats[] = {
      {"none", ""}, {"week", "FREQ=WEEKLY;INTERVAL=1"}, {"year", "FREQ=YEARLY;INTERVAL=1"}};
  // The date is still 31 January, so the rows also show that a weekly or yearly repeat gets no
  // last-day part.
  for (const auto& [unit, expected] : repeats) {
    d.repeatUnit = unit;
    EXPECT_EQ(deadlineEvent(d)->rrule, expected) << unit;
  }
  d.done = true;
  EXPECT_FALSE(deadlineEvent(d));
}

TEST(CalendarReminders, ReminderIsAnAllDayEventWithAWeeksAlarm) {
  // The fields are uid, title, date, notes and repeatMonths. Empty notes leave out the
  // description, and 0 months leaves out the rule. The alarm comes exactly seven days before the
  // start of the day, not at nine like a deadline's.
  EXPECT_EQ(linesOf(reminderEvent({"vault-v1", "Passport expires", "2027-05-01", "", 0})),
            (std::vector<std::string>{"DTSTART;VALUE=DATE:20270501", "DTEND;VALUE=DATE:20270502",
                                      "SUMMARY:Passport expires", "TRANSP:TRANSPARENT", "BEGIN:VALARM",
                                      "ACTION:DISPLAY", "DESCRIPTION:Passport expires", "TRIGGER:-P7D", "END:VALARM"}));
  // Twelve months stay a monthly rule with interval 12 and are not turned into a yearly one.
  EXPECT_EQ(reminderEvent({"apk-1", "APK", "2027-05-01", "Garage", 12}).rrule, "FREQ=MONTHLY;INTERVAL=12");
}

}  // namespace
}  // namespace quorbit::exports
