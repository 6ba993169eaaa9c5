// The first start on a machine whose locale names no country (LANG=C.UTF-8, as the
// tests run): the time zone tells the country; without one only the sets of no
// country are selected and a notice names the Dates sets page.

#include "mainwindow_fixture.h"
#include "settings/firstrunsets.h"

#include <cstdlib>
#include <ctime>

namespace orv::test {
namespace {

class FirstRunCountryTest : public MainWindowTest {
protected:
  void SetUp() override
  {
    MainWindowTest::SetUp();
    m_oldTz = qgetenv("TZ");
    const QString dates = ProgramFolder() + QStringLiteral("/Dates/");
    ASSERT_TRUE(QDir().mkpath(dates));
    const auto put = [&dates](const char* file, const char* header) {
      WriteBytes(dates + QLatin1String(file), QByteArray("\xEF\xBB\xBF[DatesInfo]\r\nEncoding=UTF-8\r\n") +
                                                  header + "\r\n[National]\r\n01.01=Day\r\n");
    };
    put("Germany (English).cdt", "Name=Germany (English)\r\nLang=English\r\nCountry=Germany");
    put("Ireland.cdt", "Name=Ireland\r\nLang=English\r\nCountry=Ireland");
    put("Seasons.edt", "Name=Seasons\r\nLang=English");
  }
  void TearDown() override
  {
    m_window.reset();
    SetTimeZone(m_oldTz);
    MainWindowTest::TearDown();
  }
  static void SetTimeZone(const QByteArray& zone)
  {
    if (zone.isEmpty())
      qunsetenv("TZ");
    else
      qputenv("TZ", zone);
    tzset();
  }
  [[nodiscard]] bool NoCountryNoticed() const
  {
    for (const TSettingsMessage& m : m_window->Settings().Notices())
      if (m.key == QString::number(kNoCountryMessage))
        return m.defaultText.contains(u"Dates sets page");
    return false;
  }

  QByteArray m_oldTz;
};

TEST_F(FirstRunCountryTest, TheTimeZoneTellsTheCountry)
{
  SetTimeZone("Europe/Berlin");
  Open();
  const TSettings& s = m_window->Settings();
  EXPECT_EQ(s.SelectedSets(TSetType::Common), QStringList{"Germany (English).cdt"});
  EXPECT_TRUE(s.SelectedSets(TSetType::Extended).isEmpty());
  EXPECT_FALSE(NoCountryNoticed());
}

TEST_F(FirstRunCountryTest, WithoutACountryOnlySetsOfNoCountryAndANotice)
{
  SetTimeZone("UTC");
  Open();
  const TSettings& s = m_window->Settings();
  EXPECT_TRUE(s.SelectedSets(TSetType::Common).isEmpty());
  EXPECT_EQ(s.SelectedSets(TSetType::Extended), QStringList{"Seasons.edt"});
  EXPECT_TRUE(NoCountryNoticed());
}

} // namespace
} // namespace orv::test
