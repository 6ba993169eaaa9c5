// Numbers out of range in a hand-edited settings file: every integer key takes
// its default (or keeps a value that is valid for it), nothing throws, and the
// counted sections never loop past what they hold.

#include "numerickeys.h"
#include "settings_fixture.h"

#include "settings/languagelist.h"
#include "settings/schemefile.h"

#include <QTextStream>

namespace orv::test {
namespace {

class RangesTest : public SettingsTest {
protected:
  [[nodiscard]] std::unique_ptr<TSettings> Load(const QByteArray& ini)
  {
    PutIni(ini);
    TSettingsEnvironment env = Env();
    env.saveAtExit = false;
    return Make(env);
  }
};

TEST_F(RangesTest, EveryNumericKeyFallsBackToItsDefaultOutsideItsRange)
{
  const auto defaults = Load({});
  for (std::size_t v = 0; v < BadNumbers().size(); ++v) {
    const QByteArray& value = BadNumbers()[v];
    std::unique_ptr<TSettings> s;
    ASSERT_NO_THROW(s = Load(EveryNumericKey(value))) << value.constData();
    for (const TNumericKey& k : NumericKeys()) {
      const int expected = v == 0 ? k.zero : v == 1 ? k.minus : v == 2 ? k.huge : kDefault;
      EXPECT_EQ(k.value(*s), expected == kDefault ? k.value(*defaults) : expected)
          << "[" << k.section << "] " << k.key << "=" << value.constData();
    }
    EXPECT_TRUE(s->MoveWeekend().moves.empty()) << value.constData();
    EXPECT_TRUE(s->CelebrationFormats().formats.empty()) << value.constData();
  }
}

TEST_F(RangesTest, ValuesAtTheEdgesOfTheirRangesAreKept)
{
  // The first and last valid value of some keys whose whole range a user may use.
  struct TCase {
    QByteArray line;
    std::function<int(const TSettings&)> value;
    int expected;
  };
  const TCase cases[] = {
      {"[CalendarParameters]\r\nFirstWeekDay=7\r\n",
       [](const TSettings& s) { return s.Calendar().firstWeekDay; }, 7},
      {"[CalendarParameters]\r\nFirstWeekDay=1\r\n",
       [](const TSettings& s) { return s.Calendar().firstWeekDay; }, 1},
      {"[CalendarParameters]\r\nFirstWeekDay=8\r\n",
       [](const TSettings& s) { return s.Calendar().firstWeekDay; }, 1},
      {"[CalendarParameters]\r\nMonthsInCol=12\r\n",
       [](const TSettings& s) { return s.Calendar().monthsInCol; }, 12},
      {"[CalendarParameters]\r\nMonthsInCol=13\r\n",
       [](const TSettings& s) { return s.Calendar().monthsInCol; }, 3},
      {"[PopupWindow]\r\nTransparentValue=255\r\n",
       [](const TSettings& s) { return s.PopupWindow().transparentValue; }, 255},
      {"[PopupWindow]\r\nTransparentValue=256\r\n",
       [](const TSettings& s) { return s.PopupWindow().transparentValue; }, 192},
      {"[Limitations]\r\nLimitAfter=366\r\n", [](const TSettings& s) { return s.EventList().limitAfter; },
       366},
      {"[Limitations]\r\nLimitAfter=367\r\n", [](const TSettings& s) { return s.EventList().limitAfter; },
       10},
      {"[State]\r\nMainWindow.Left=-32768\r\n",
       [](const TSettings& s) { return s.State().mainWindow.yearly.bounds.left; }, -32768},
      {"[State]\r\nMainWindow.Left=-32769\r\n",
       [](const TSettings& s) { return s.State().mainWindow.yearly.bounds.left; }, 0},
      {"[Program]\r\nFont.Color=-2147483633\r\n",
       [](const TSettings& s) { return static_cast<int>(s.Program().font.color); },
       -2147483633}, // a system colour
      {"[Program]\r\nFont.Color=16777215\r\n",
       [](const TSettings& s) { return static_cast<int>(s.Program().font.color); }, 16777215},
      {"[Program]\r\nFont.Color=16777216\r\n",
       [](const TSettings& s) { return static_cast<int>(s.Program().font.color); }, 0},
      // The older key moves into the new one; a count the new key cannot hold gives its default.
      {"[Program]\r\nPopupWindowSecToDisplay=2147483647\r\n",
       [](const TSettings& s) { return s.PopupWindow().startupSecondsToHide; }, 90},
      {"[Program]\r\nPopupWindowSecToDisplay=-5\r\n",
       [](const TSettings& s) { return s.PopupWindow().startupHideType; }, 1},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(c.value(*Load(c.line)), c.expected) << c.line.constData();
}

TEST_F(RangesTest, FirstWeekDayWithBlanksAroundTheEqualsSign)
{
  const auto s = Load("[CalendarParameters]\r\nFirstWeekDay = 7\r\n\tMonthsInCol\t=\t4 \r\n");
  EXPECT_EQ(s->Calendar().firstWeekDay, 7);
  EXPECT_EQ(s->Calendar().monthsInCol, 4);
}

// --- Counted sections --------------------------------------------------------------

TEST_F(RangesTest, MoveWeekendCountNeverRunsPastTheEntries)
{
  // A huge count over three moves: the three are read, at once. Numbers past the
  // count are not, and a key is matched by its exact number only.
  const auto s = Load("[MoveWeekend]\r\nCount=2147483647\r\n"
                      "0=01.05.2010.08.05.2010\r\n"
                      "1=03.01.2015.05.01.2015\r\n"
                      "2=09.05.2020.11.05.2020\r\n"
                      "02=10.10.2020.12.10.2020\r\n");
  ASSERT_EQ(s->MoveWeekend().moves.size(), 3u);
  EXPECT_EQ(s->MoveWeekend().moves[2].from, EncodeDate(2020, 5, 9));

  const auto two = Load("[MoveWeekend]\r\nCount=2\r\n"
                        "2=09.05.2020.11.05.2020\r\n"
                        "1=03.01.2015.05.01.2015\r\n"
                        "0=01.05.2010.08.05.2010\r\n");
  ASSERT_EQ(two->MoveWeekend().moves.size(), 2u);
  EXPECT_EQ(two->MoveWeekend().moves[0].from, EncodeDate(2010, 5, 1)); // in number order
  EXPECT_EQ(two->MoveWeekend().moves[1].from, EncodeDate(2015, 1, 3));
}

TEST_F(RangesTest, CelebrationFormatsCountNeverRunsPastTheEntries)
{
  const auto s = Load("[CelebrationFormats]\r\nCount=2147483647\r\n"
                      "1.UN=5\r\n1=%Y years\r\n"
                      "7.UN=9\r\n7=%Y anniversary\r\n");
  const auto& formats = s->CelebrationFormats().formats;
  ASSERT_EQ(formats.size(), 2u);
  EXPECT_EQ(formats[0].number, 5);
  EXPECT_EQ(formats[1].number, 9);
  EXPECT_EQ(formats[1].format, u"%Y anniversary");
}

// --- Scheme and language files -----------------------------------------------------

TEST_F(RangesTest, SchemeNumbersOutsideTheirRangesTakeTheFileDefaults)
{
  struct TCase {
    const char* line;
    std::function<int(const TKzlFont&)> value;
    int expected;
  };
  const TCase cases[] = {
      {"Size=0", [](const TKzlFont& e) { return e.size; }, 8},
      {"Size=2147483647", [](const TKzlFont& e) { return e.size; }, 8},
      {"Size=64", [](const TKzlFont& e) { return e.size; }, 64},
      {"HIndent=-1000", [](const TKzlFont& e) { return e.hIndent; }, -1000},
      {"HIndent=-1001", [](const TKzlFont& e) { return e.hIndent; }, 0},
      {"VIndent=2147483647", [](const TKzlFont& e) { return e.vIndent; }, 0},
      {"HAlign=-1", [](const TKzlFont& e) { return e.hAlign; }, haCenter},
      {"FColor=-1", [](const TKzlFont& e) { return static_cast<int>(e.color); }, 0},
      {"BColor=2147483647", [](const TKzlFont& e) { return static_cast<int>(e.backColor); }, 0xFFFFFF},
      {"Size = 12", [](const TKzlFont& e) { return e.size; }, 12},
  };
  for (const TCase& c : cases) {
    std::vector<TKzlFont> elements(kSchemeElementCount);
    std::map<int, TMarker> markers;
    const TIniFile ini = TIniFile::FromText(QStringLiteral("[Font9]\r\n") + QLatin1String(c.line));
    ReadScheme(ini, elements, markers);
    EXPECT_EQ(c.value(elements[9]), c.expected) << c.line;
  }
}

TEST_F(RangesTest, LanguageIdsBeyondSixteenBitsAreNone)
{
  struct TCase {
    const char* line;
    int id;
  };
  const TCase cases[] = {
      {"LangID=407", 0x407}, {"LangID = FFFF", 0xFFFF}, {"LangID=10000", 0}, {"LangID=7FFFFFFF", 0}};
  for (const TCase& c : cases) {
    const QString path = Root() + QStringLiteral("/x.lng");
    WriteBytes(path, QByteArray("[LangFileInfo]\r\nLangNameEng=X\r\n") + c.line + "\r\n");
    const auto info = ReadLanguageInfo(path);
    ASSERT_TRUE(info) << c.line;
    EXPECT_EQ(info->id, c.id) << c.line;
  }
}

} // namespace
} // namespace orv::test
