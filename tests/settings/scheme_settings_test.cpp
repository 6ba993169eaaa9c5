// The scheme file in the settings' life: read at start-up from the current scheme,
// written back at every save, the shipped default left alone.

#include "settings/fontscheme.h"
#include "settings/schemefile.h"
#include "settings_fixture.h"

#include <QDir>
#include <QFileInfo>

namespace orv::test {
namespace {

class SchemeSettingsTest : public SettingsTest {
protected:
  [[nodiscard]] QString SchemeFolder() const { return ProgramFolder() + QStringLiteral("/Scheme"); }
  [[nodiscard]] QString Current() const { return SchemeFolder() + QStringLiteral("/current.sch"); }
  [[nodiscard]] QString Default() const { return SchemeFolder() + QStringLiteral("/default.sch"); }
  void PutScheme(const QString& path, const QByteArray& bytes)
  {
    ASSERT_TRUE(QDir().mkpath(SchemeFolder()));
    WriteBytes(path, bytes);
  }
};

TEST_F(SchemeSettingsTest, StartUpReadsTheCurrentScheme)
{
  PutScheme(Default(), "[Font5]\r\nName=From default\r\n");
  PutScheme(Current(),
            "[Font5]\r\nName=From current\r\nSize=12\r\n[Font27]\r\nMarker.Type=2\r\nMarker.Color=255\r\n");
  TSettingsEnvironment env = Env();
  env.saveAtExit = false;
  const auto s = Make(env);
  EXPECT_EQ(s->SchemeElement(seWorkingDays).name, u"From current");
  EXPECT_EQ(s->SchemeElement(seWorkingDays).size, 12);
  EXPECT_EQ(s->MarkerOf(27), (TMarker{mkThickFrame, Rgb(255, 0, 0)}));
  EXPECT_TRUE(m_messages.empty());
}

TEST_F(SchemeSettingsTest, WithoutSchemeFilesTheBuiltInSchemeStaysAndTheFirstSaveWritesIt)
{
  {
    const auto s = Make();
    EXPECT_EQ(s->SchemeElements(), BuiltInSchemeElements());
    EXPECT_TRUE(m_messages.empty()); // nothing to complain about: the save creates it
    ASSERT_TRUE(s->Save(false));
  }
  std::vector<TKzlFont> elements(kSchemeElementCount);
  std::map<int, TMarker> markers;
  const TSchemeLoadResult written = LoadScheme(Current(), elements, markers);
  ASSERT_EQ(written.status, TSchemeLoadStatus::Loaded);
  EXPECT_TRUE(written.fallbacks.empty());
  EXPECT_EQ(markers, BuiltInMarkers());
  EXPECT_EQ(elements[seYearPanel], BuiltInSchemeElements()[seYearPanel]);
  EXPECT_FALSE(QFileInfo::exists(Default()));
}

TEST_F(SchemeSettingsTest, SaveWritesTheSchemeInMemoryToTheCurrentFileOnly)
{
  const QByteArray shipped("[Font0]\r\nName=Shipped\r\n");
  PutScheme(Default(), shipped);
  {
    const auto s = Make(); // copies default.sch to current.sch and reads it
    EXPECT_EQ(s->SchemeElement(seYearPanel).name, u"Shipped");
    s->SchemeElements()[seMonthNames].name = QStringLiteral("Changed");
    s->Markers()[11] = TMarker{mkFrame, Rgb(0, 0, 255)};
    ASSERT_TRUE(s->Save(false));
  }
  EXPECT_EQ(ReadBytes(Default()), shipped);
  TSettingsEnvironment env = Env();
  env.saveAtExit = false;
  const auto again = Make(env);
  EXPECT_EQ(again->SchemeElement(seMonthNames).name, u"Changed");
  EXPECT_EQ(again->MarkerOf(11), (TMarker{mkFrame, Rgb(0, 0, 255)}));
}

TEST_F(SchemeSettingsTest, ExitWithSavingSwitchedOffLeavesTheSchemeFile)
{
  PutIni("[Program]\r\nSaveSettingsOnExit=0\r\n");
  const QByteArray current("[Font0]\r\nName=Mine\r\n");
  PutScheme(Current(), current);
  {
    const auto s = Make();
    s->SchemeElements()[seYearPanel].name = QStringLiteral("Changed");
  } // Save(true) at destruction writes only "SaveSettingsOnExit"
  EXPECT_EQ(ReadBytes(Current()), current);
}

TEST_F(SchemeSettingsTest, UnreadableCurrentSchemeIsReportedAndTheSchemeKept)
{
  ASSERT_TRUE(QDir().mkpath(Current())); // a folder where the file should be
  TSettingsEnvironment env = Env();
  env.saveAtExit = false;
  const auto s = Make(env);
  EXPECT_EQ(s->SchemeElements(), BuiltInSchemeElements());
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_EQ(m_messages[0].key, u"33");
  EXPECT_EQ(m_messages[0].args, QStringList{Current()});
}

} // namespace
} // namespace orv::test
