#pragma once

// Rows of the per-country holiday tables: a date, the text expected on it (or that
// must be missing) and where the fact comes from. The dates are written out by
// hand from the laws and official calendars, never computed by the engine.

#include "engine/eventkinds.h"
#include "support/shippedsets.h"

#include <QDate>

#include <gtest/gtest.h>

#include <span>

namespace orv::test {

inline constexpr int kNational = ekPublicHoliday;
inline constexpr int kReligious = ekReligiousHoliday;
inline constexpr int kOther = ekOtherDate;
inline constexpr int kMissing = 0; // no occurrence of any kind has this text

struct THolidayCase {
  const char* date;    // ISO
  int kind;            // kMissing: any kind
  const char* text;    // the whole text of one occurrence
  bool present = true; // false: no occurrence of `kind` has the text (kMissing is always absent)
  const char* why;     // the law or calendar behind the row
};

/// Checks every row against the one set `file`.
inline void CheckHolidays(const QString& file, std::span<const THolidayCase> cases)
{
  TShippedSet set(file);
  for (const THolidayCase& c : cases) {
    const QDate date = QDate::fromString(QString::fromLatin1(c.date), Qt::ISODate);
    ASSERT_TRUE(date.isValid()) << c.date;
    const QString text = QString::fromUtf8(c.text);
    const bool expected = c.present && c.kind != kMissing;
    bool found = false;
    for (const auto& [kind, occurrence] : set.Occurrences(date))
      if (occurrence == text && (c.kind == kMissing || kind == c.kind))
        found = true;
    EXPECT_EQ(found, expected) << file.toStdString() << " " << c.date << " \"" << c.text << "\" (" << c.why
                               << ")";
  }
}

} // namespace orv::test
