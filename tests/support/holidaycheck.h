#pragma once

// Table checks of one shipped country set: single known dates (a holiday present
// with its exact text, or a text absent), and a whole year of public holidays
// compared day by day, so a holiday on a wrong day or one too many shows up.

#include "engine/eventkinds.h"
#include "support/shippedsets.h"

#include <QDate>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>
#include <string>

namespace orv::test {

constexpr int kAbsent = 0; // in a row: no occurrence of any kind contains the text

/// One known date: `kind` ekPublicHoliday, ekReligiousHoliday or ekOtherDate with the
/// whole text of one occurrence, or kAbsent with a part of a text no occurrence has.
struct THolidayRow {
  const char* date; // ISO
  int kind;
  const char* text;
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

inline void ExpectRows(TShippedSet& set, std::span<const THolidayRow> rows)
{
  for (const THolidayRow& row : rows) {
    SCOPED_TRACE(std::string(row.date) + " " + row.text);
    const QDate date = IsoDate(row.date);
    ASSERT_TRUE(date.isValid());
    const auto texts = set.Occurrences(date);
    const QString text = QString::fromUtf8(row.text);
    if (row.kind == kAbsent) {
      for (const auto& [kind, t] : texts)
        EXPECT_FALSE(t.contains(text)) << t.toStdString();
      continue;
    }
    const bool found = std::any_of(texts.begin(), texts.end(),
                                   [&](const auto& kt) { return kt.first == row.kind && kt.second == text; });
    EXPECT_TRUE(found) << "the date has: " << Describe(texts);
  }
}

/// Every day of `year`: the public holidays of the set are exactly the rows' texts of
/// that day (rows of public holidays only, dates within the year).
inline void ExpectPublicHolidaysOfYear(TShippedSet& set, int year, std::span<const THolidayRow> rows)
{
  std::map<QDate, QStringList> expected;
  for (const THolidayRow& row : rows) {
    ASSERT_EQ(row.kind, ekPublicHoliday) << row.date;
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
