#pragma once

// Table checks of the shipped country sets. A row is one known fact about one date:
// a holiday present with its exact text, or a text that must not be there. The
// dates are written out by hand from the laws and official calendars, never
// computed by the engine. A whole year of public holidays can also be compared day
// by day, so that a holiday on a wrong day or one too many shows up.

#include "engine/eventkinds.h"
#include "support/shippedsets.h"

#include <QDate>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace orv::test {

inline constexpr int kNational = ekPublicHoliday;
inline constexpr int kReligious = ekReligiousHoliday;
inline constexpr int kOther = ekOtherDate;
inline constexpr int kAbsent = 0; // in a row: no occurrence of any kind contains the text

/// One known date. With `kind` kNational, kReligious or kOther (ekExtended in an additional set)
/// and `present` true: an occurrence of that kind has exactly `text`. With `present` false: no
/// occurrence of that kind has exactly `text` (it may stand under another kind). With kAbsent: no
/// occurrence of any kind has `text` as a part of its text.
struct THolidayRow {
  const char* date; // ISO
  int kind;
  const char* text;
  bool present = true;
  const char* why = nullptr; // the law or calendar behind the row, where the table's comments do not say it
};

inline QDate IsoDate(const char* iso)
{
  return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

inline std::string Describe(const std::vector<std::pair<int, QString>>& texts)
{
  std::string all;
  for (const auto& [kind, t] : texts)
    all += std::to_string(kind) + ":" + t.toStdString() + "; ";
  return all;
}

/// Checks one row against `set`.
inline void ExpectRow(TShippedSet& set, const THolidayRow& row)
{
  SCOPED_TRACE(std::string(row.date) + " \"" + row.text + "\"" +
               (row.why ? std::string(" (") + row.why + ")" : ""));
  const QDate date = IsoDate(row.date);
  ASSERT_TRUE(date.isValid());
  const auto texts = set.Occurrences(date);
  const QString text = QString::fromUtf8(row.text);
  if (row.kind == kAbsent) {
    for (const auto& [kind, t] : texts)
      EXPECT_FALSE(t.contains(text)) << t.toStdString();
    return;
  }
  const bool found = std::any_of(texts.begin(), texts.end(),
                                 [&](const auto& kt) { return kt.first == row.kind && kt.second == text; });
  EXPECT_EQ(found, row.present) << "the date has: " << Describe(texts);
}

/// Checks every row against the one shipped set `file`.
inline void ExpectRows(const char* file, std::span<const THolidayRow> rows)
{
  SCOPED_TRACE(file);
  TShippedSet set(QString::fromUtf8(file));
  for (const THolidayRow& row : rows)
    ExpectRow(set, row);
}

/// Every day of `year`: the public holidays of the set `file` are exactly the rows'
/// texts of that day (rows of present public holidays only, dates within the year).
inline void ExpectPublicHolidaysOfYear(const char* file, int year, std::span<const THolidayRow> rows)
{
  SCOPED_TRACE(file);
  TShippedSet set(QString::fromUtf8(file));
  std::map<QDate, QStringList> expected;
  for (const THolidayRow& row : rows) {
    ASSERT_TRUE(row.kind == ekPublicHoliday && row.present) << row.date;
    ASSERT_EQ(IsoDate(row.date).year(), year) << row.date;
    expected[IsoDate(row.date)] << QString::fromUtf8(row.text);
  }
  for (QDate date(year, 1, 1); date.year() == year; date = date.addDays(1)) {
    QStringList actual;
    for (const auto& [kind, text] : set.Occurrences(date))
      if (kind == ekPublicHoliday)
        actual << text;
    QStringList wanted = expected.count(date) ? expected[date] : QStringList();
    actual.sort();
    wanted.sort();
    EXPECT_EQ(actual.join(u" | ").toStdString(), wanted.join(u" | ").toStdString())
        << date.toString(Qt::ISODate).toStdString();
  }
}

} // namespace orv::test
