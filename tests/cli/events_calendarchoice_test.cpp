// The "Other calendars' holidays" plug-in listed by `orvanta-cli events --plugin`
// with its own settings file: the calendars it shows, the Islamic reckoning, and
// files that are bad or missing. The plug-in is copied into a folder of the test's,
// so that its settings file, beside the library, is the test's.

#include "cli/commands.h"
#include "commandrun.h"
#include "support/testfiles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace orv::cli {
namespace {

class CalendarChoice : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANTA_CALENDARS_PLUGIN), m_dir.Path("calendars.ovd")));
  }
  void WriteSettings(const QByteArray& text) { m_dir.Write("calendars.ini", text); }

  /// "yyyy-MM-dd<TAB>text" lines of the plug-in from..to.
  QStringList Listed(const char* from, const char* to)
  {
    QStringList lines;
    for (const QStringList& fields : test::PluginRows(m_dir.Path("calendars.ovd"), from, to))
      if (fields.size() == 3)
        lines << fields[0] + u'\t' + fields[2];
    return lines;
  }

  test::TTempFolder m_dir;
};

// 2023 holds one feast of each calendar on a day no other one has: Yom Kippur on
// 25 September, Eid al-Fitr on 21 April (Umm al-Qura; the tabular calendar has it
// on 22 April) and Qingming on 5 April.
constexpr const char* kYomKippur = "2023-09-25\tYom Kippur";
constexpr const char* kQingming = "2023-04-05\tQingming";
constexpr const char* kEidTabular = "2023-04-22\tEid al-Fitr";
constexpr const char* kEidUmmAlQura = "2023-04-21\tEid al-Fitr";

TEST_F(CalendarChoice, WithoutASettingsFileEveryCalendarShowsTabularIslamicMonths)
{
  const QStringList lines = Listed("2023-01-01", "2023-12-31");
  EXPECT_TRUE(lines.contains(QLatin1String(kYomKippur)));
  EXPECT_TRUE(lines.contains(QLatin1String(kQingming)));
  EXPECT_TRUE(lines.contains(QLatin1String(kEidTabular)));
  EXPECT_FALSE(lines.contains(QLatin1String(kEidUmmAlQura)));
}

TEST_F(CalendarChoice, EachCalendarCanBeLeftOut)
{
  struct TCase {
    const char* settings;
    bool jewish, islamic, chinese;
  };
  const TCase cases[] = {
      {"[Calendars]\nJewish=0\n", false, true, true},
      {"[Calendars]\nIslamic=0\n", true, false, true},
      {"[Calendars]\nChinese=0\n", true, true, false},
      {"[Calendars]\nJewish=0\nIslamic=0\nChinese=1\n", false, false, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.settings);
    WriteSettings(c.settings);
    const QStringList lines = Listed("2023-01-01", "2023-12-31");
    EXPECT_EQ(lines.contains(QLatin1String(kYomKippur)), c.jewish);
    EXPECT_EQ(lines.contains(QLatin1String(kEidTabular)), c.islamic);
    EXPECT_EQ(lines.contains(QLatin1String(kQingming)), c.chinese);
    // Nothing of a left-out calendar shows, not only the feast looked at.
    if (!c.jewish) {
      EXPECT_TRUE(lines.filter(QStringLiteral("Hanukkah")).isEmpty());
    }
    if (!c.islamic) {
      EXPECT_TRUE(lines.filter(QStringLiteral("Islamic New Year")).isEmpty());
    }
    if (!c.chinese) {
      EXPECT_TRUE(lines.filter(QStringLiteral("Chinese New Year")).isEmpty());
    }
  }
}

TEST_F(CalendarChoice, UmmAlQuraMovesTheIslamicFeastsToTheSaudiDays)
{
  WriteSettings("[Calendars]\nIslamicReckoning=1\n");
  const QStringList lines = Listed("2023-01-01", "2024-12-31");
  // Announced in Saudi Arabia: Eid al-Fitr 1444 on 21 April 2023, Eid al-Adha 1444 on
  // 28 June 2023, 1 Muharram 1445 on 19 July 2023, Eid al-Fitr 1445 on 10 April 2024.
  for (const char* line : {kEidUmmAlQura, "2023-06-28\tEid al-Adha", "2023-07-19\tIslamic New Year 1445",
                           "2024-04-10\tEid al-Fitr"})
    EXPECT_TRUE(lines.contains(QLatin1String(line))) << line;
  // The tabular calendar's days of the two that differ are gone.
  EXPECT_FALSE(lines.contains(QLatin1String(kEidTabular)));
  EXPECT_FALSE(lines.contains(QStringLiteral("2023-06-29\tEid al-Adha")));
  EXPECT_EQ(lines.filter(QStringLiteral("\tEid al-Fitr")).size(), 2);
}

TEST_F(CalendarChoice, ValuesOutOfRangeOrMalformedTakeTheirDefaults)
{
  for (const char* settings :
       {"[Calendars]\nJewish=2\nIslamic=yes\nChinese=\nIslamicReckoning=7\n",
        "[Calendars]\nIslamicReckoning=-1\nJewish\n=1\n", "Jewish=0\nIslamic=0\n[Calendars\nChinese=0\n",
        "\xEF\xBB\xBF[Calendars]\nIslamicReckoning=99999999999999999999\n", "\x01\x02garbage\xFF\xFE"}) {
    SCOPED_TRACE(settings);
    WriteSettings(settings);
    const QStringList lines = Listed("2023-01-01", "2023-12-31");
    EXPECT_TRUE(lines.contains(QLatin1String(kYomKippur)));
    EXPECT_TRUE(lines.contains(QLatin1String(kEidTabular)));
    EXPECT_TRUE(lines.contains(QLatin1String(kQingming)));
  }
}

TEST_F(CalendarChoice, AnOversizedFileIsNotRead)
{
  // A valid choice at the top of a file far larger than any settings file.
  WriteSettings("[Calendars]\nJewish=0\n" + QByteArray(2 * 1024 * 1024, ';'));
  EXPECT_TRUE(Listed("2023-09-25", "2023-09-25").contains(QLatin1String(kYomKippur)));
}

} // namespace
} // namespace orv::cli
