// The Islamic and Chinese feasts of the shipped "Other calendars' holidays"
// plug-in, listed by `orvanta-cli events --plugin`.

#include "cli/commands.h"

#include <QDate>
#include <QMap>

#include <gtest/gtest.h>

namespace orv::cli {
namespace {

/// The plug-in's lines of `events` from..to as "yyyy-MM-dd<TAB>text".
QStringList PluginDates(const QString& from, const QString& to)
{
  QString out, err;
  QTextStream o(&out), e(&err);
  const int code = RunEvents(
      {"--plugin", QStringLiteral(ORVANTA_CALENDARS_PLUGIN), "--from", from, "--to", to, "--format", "tsv"},
      o, e);
  EXPECT_EQ(code, kExitOk) << err.toStdString();
  QStringList dates;
  for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts)) {
    const QStringList fields = line.split(u'\t');
    if (fields.size() == 3)
      dates << fields[0] + u'\t' + fields[2];
  }
  return dates;
}

QStringList IslamicFeasts(const QString& from, const QString& to)
{
  QStringList feasts;
  for (const QString& line : PluginDates(from, to))
    if (line.contains(QLatin1String("\tIslamic New Year")) || line.endsWith(QLatin1String("\tMawlid")) ||
        line.contains(QLatin1String("\tEid ")))
      feasts << line;
  return feasts;
}

TEST(IslamicFeastsOfThePlugin, FallOnTheTabularDatesOfPublishedSampleDays)
{
  // Each feast is counted from a sample day of E. M. Reingold and N. Dershowitz,
  // "Calendrical Calculations" (3rd ed., 2008), Appendix C, with the tabular month
  // lengths (odd months 30 days, even months 29) -- e.g. 5 Shawwal 1416 = 25 February
  // 1996, so 1 Shawwal was four days before.
  struct TCase {
    const char* sample; // the published day and its Islamic date
    const char* day;    // the feast counted from it
    const char* text;
  };
  const TCase cases[] = {
      {"1839-03-27 = 11 Muharram 1255", "1839-03-17", "Islamic New Year 1255"},
      {"1903-04-19 = 21 Muharram 1321", "1903-03-30", "Islamic New Year 1321"},
      {"1929-08-25 = 19 Rabi I 1348", "1929-08-18", "Mawlid"},
      {"1992-03-17 = 13 Ramadan 1412", "1992-04-04", "Eid al-Fitr"},
      {"1996-02-25 = 5 Shawwal 1416", "1996-02-21", "Eid al-Fitr"},
      {"2038-11-10 = 12 Shawwal 1460", "2038-10-30", "Eid al-Fitr"},
      {"1819-08-02 = 10 Shawwal 1234", "1819-09-30", "Eid al-Adha"},
      {"1943-10-07 = 7 Shawwal 1362", "1943-12-08", "Eid al-Adha"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.sample);
    const QDate day = QDate::fromString(QLatin1String(c.day), Qt::ISODate);
    // Only on that day: neither the day before nor the day after.
    EXPECT_EQ(IslamicFeasts(day.addDays(-1).toString(Qt::ISODate), day.addDays(1).toString(Qt::ISODate)),
              QStringList{QLatin1String(c.day) + u'\t' + QLatin1String(c.text)});
  }
}

TEST(IslamicFeastsOfThePlugin, EveryYearOf1900To2100HasItsFourFeastsInTheirPlaces)
{
  // From 1 Muharram the tabular months put 12 Rabi al-Awwal 70 days on, 1 Shawwal
  // 266 (nine months of 30, 29, ... 30 days) and 10 Dhu al-Hijjah 334; the next year
  // begins 354 or 355 days on. A Gregorian year may hold two of one feast (two
  // Islamic New Years in 2008).
  const QStringList feasts = IslamicFeasts(QStringLiteral("1900-01-01"), QStringLiteral("2100-12-31"));
  QMap<QDate, QString> byDay;
  for (const QString& f : feasts)
    byDay.insert(QDate::fromString(f.left(10), Qt::ISODate), f.mid(11));
  ASSERT_EQ(byDay.size(), feasts.size()) << "two feasts on one day";
  QDate previousNewYear;
  int newYears = 0;
  for (auto it = byDay.cbegin(); it != byDay.cend(); ++it) {
    if (!it.value().startsWith(QLatin1String("Islamic New Year ")))
      continue;
    const QDate n = it.key();
    SCOPED_TRACE(n.toString(Qt::ISODate).toStdString());
    ++newYears;
    if (previousNewYear.isValid()) {
      const qint64 length = previousNewYear.daysTo(n);
      EXPECT_TRUE(length == 354 || length == 355) << length;
      EXPECT_EQ(it.value().mid(17).toInt(), byDay.value(previousNewYear).mid(17).toInt() + 1);
    }
    previousNewYear = n;
    if (n.addDays(334) > QDate(2100, 12, 31))
      continue;
    EXPECT_EQ(byDay.value(n.addDays(70)), QStringLiteral("Mawlid"));
    EXPECT_EQ(byDay.value(n.addDays(266)), QStringLiteral("Eid al-Fitr"));
    EXPECT_EQ(byDay.value(n.addDays(334)), QStringLiteral("Eid al-Adha"));
  }
  // 201 Gregorian years are 207 Islamic ones, give or take one.
  EXPECT_GE(newYears, 206);
  EXPECT_LE(newYears, 208);
  // The other three come once a year too, none of them stray.
  for (const char* text : {"\tMawlid", "\tEid al-Fitr", "\tEid al-Adha"}) {
    const auto count = feasts.filter(QLatin1String(text)).size();
    EXPECT_TRUE(count >= newYears - 1 && count <= newYears + 1) << text << ' ' << count;
  }
  // 2008 had two, as the observed calendar had (10 January and 29 December).
  EXPECT_EQ(feasts.filter(QStringLiteral("\tIslamic New Year")).filter(QStringLiteral("2008-")).size(), 2);
}

TEST(ChineseFeastsOfThePlugin, ComeOnceAYearFrom1901To2100)
{
  const QStringList dates = PluginDates(QStringLiteral("1900-01-01"), QStringLiteral("2101-12-31"));
  for (const char* text :
       {"\tChinese New Year", "\tLantern Festival", "\tDragon Boat Festival", "\tMid-Autumn Festival"}) {
    SCOPED_TRACE(text);
    const QStringList feasts = dates.filter(QLatin1String(text));
    ASSERT_EQ(feasts.size(), 200);
    for (int year = 1901; year <= 2100; ++year)
      EXPECT_TRUE(feasts[year - 1901].startsWith(QString::number(year) + u'-'))
          << feasts[year - 1901].toStdString();
  }
  // Hong Kong Observatory: 31 January 2033, and 19 February 2034 after the leap
  // 11th month (python-holidays, holidays/calendars/chinese.py).
  EXPECT_TRUE(dates.contains(QStringLiteral("2033-01-31\tChinese New Year")));
  EXPECT_TRUE(dates.contains(QStringLiteral("2034-02-19\tChinese New Year")));
}

TEST(ChineseFeastsOfThePlugin, TheFourFeastsOf2025)
{
  // Hong Kong Observatory, 2025: New Year 29 January, Lantern 12 February, Dragon
  // Boat 31 May, Mid-Autumn 6 October (a month late after the leap 6th month).
  QStringList chinese;
  for (const QString& line : PluginDates(QStringLiteral("2025-01-01"), QStringLiteral("2025-12-31")))
    if (line.contains(QLatin1String("\tChinese")) || line.endsWith(QLatin1String(" Festival")))
      chinese << line;
  EXPECT_EQ(chinese, QStringList({"2025-01-29\tChinese New Year", "2025-02-12\tLantern Festival",
                                  "2025-05-31\tDragon Boat Festival", "2025-10-06\tMid-Autumn Festival"}));
}

} // namespace
} // namespace orv::cli
