// A set with one rule of each form in, its year of occurrences out, compared with a
// reference file whose dates were worked out by hand from the rules (comments in
// the set file name the forms).

#include "engine/dates.h"

#include <QDate>
#include <QFile>
#include <QSaveFile>

#include <gtest/gtest.h>

namespace orv {
namespace {

QString YearOfOccurrences(TDates& dates, int year)
{
  QString text;
  std::vector<TEventRecord> day;
  for (TDateTime d = EncodeDate(year, 1, 1); d <= EncodeDate(year, 12, 31); ++d) {
    day.clear();
    dates.EventsOfDate(d, day);
    const TYmd ymd = DecodeDate(d);
    const QString iso = QDate(ymd.year, ymd.month, ymd.day).toString(Qt::ISODate);
    for (const TEventRecord& r : day)
      text +=
          iso + u'\t' + QString::number(KindOfDayTypeFlag(r.dayType).value_or(-1)) + u'\t' + r.text + u'\n';
  }
  return text;
}

TEST(DatesGolden, OneRuleOfEachFormFor2016)
{
  TEngineSettings settings;
  settings.displayedYear = 2016;
  settings.today = EncodeDate(2000, 1, 1); // outside the year: no "Today" lines
  TDates dates(settings, {QStringLiteral(ORVANTA_TEST_DATA "/engine/golden"),
                          [](TSetType, const QString&) { return true; }});
  dates.Rescan(true, false);
  ASSERT_EQ(dates.Catalogue(TSetType::Common).size(), 1u);
  ASSERT_EQ(dates.Catalogue(TSetType::Personal).size(), 1u);

  const QString actual = YearOfOccurrences(dates, 2016);
  QFile ref(QStringLiteral(ORVANTA_TEST_DATA "/engine/golden/golden-2016.ref"));
  ASSERT_TRUE(ref.open(QIODevice::ReadOnly));
  const QString expected = QString::fromUtf8(ref.readAll());
  if (actual != expected) {
    // Leave the actual output beside the build for a diff.
    QSaveFile out(QStringLiteral(ORVANTA_BIN_DIR "/../golden-2016.out"));
    if (out.open(QIODevice::WriteOnly)) {
      out.write(actual.toUtf8());
      out.commit();
    }
  }
  EXPECT_EQ(actual.toStdString(), expected.toStdString());
}

} // namespace
} // namespace orv
