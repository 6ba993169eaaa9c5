// An installed program (<prefix>/bin/orvanta with its data in <prefix>/share/orvanta)
// reads the shipped data from the prefix and keeps its settings, its theme and the
// sets it writes in the user's folders; a folder with its own sets stays portable.

#include "settings_fixture.h"

#include "platform/installlayout.h"

#include <QFileInfo>

namespace orv::test {
namespace {

class InstalledTest : public SettingsTest {
protected:
  void SetUp() override
  {
    SettingsTest::SetUp();
    ASSERT_TRUE(QDir().mkpath(Prefix() + QStringLiteral("/bin")));
    for (const char* folder : {"Scheme", "Dates"})
      ASSERT_TRUE(QDir().mkpath(Share() + QLatin1String(folder)));
    WriteBytes(Share() + QStringLiteral("Dates/Testland.cdt"),
               "[DatesInfo]\r\nName=Testland\r\n[National]\r\n01.01=New Year\r\n");
    WriteBytes(Share() + QStringLiteral("Scheme/default.sch"), "[Scheme]\r\n");
  }
  [[nodiscard]] QString Prefix() const { return Root() + QStringLiteral("/usr"); }
  [[nodiscard]] QString Share() const { return Prefix() + QStringLiteral("/share/orvanta/"); }
  [[nodiscard]] QString Config() const { return Root() + QStringLiteral("/home/.config"); }
  [[nodiscard]] QString Data() const { return Root() + QStringLiteral("/home/.local/share"); }
  [[nodiscard]] std::unique_ptr<TSettings> MakeInstalled()
  {
    TSettingsEnvironment env = Env();
    env.userConfigHome = Config();
    env.userDataHome = Data();
    return std::make_unique<TSettings>(Prefix() + QStringLiteral("/bin/orvanta"), std::move(env));
  }
};

TEST_F(InstalledTest, DataComesFromThePrefixAndWritesGoToTheUsersFolders)
{
  const auto settings = MakeInstalled();
  const TContextFiles& f = settings->Files();
  EXPECT_EQ(f.programFolder, Share());
  EXPECT_EQ(f.languageFolder, Share() + QStringLiteral("Language/"));
  EXPECT_EQ(f.helpFolder, Share() + QStringLiteral("Help/"));
  EXPECT_EQ(f.settingsFileName, Config() + QStringLiteral("/orvanta/orvanta.ini"));
  EXPECT_EQ(f.programDatesFolder, Data() + QStringLiteral("/orvanta/Dates/"));
  EXPECT_EQ(f.datesFolder, f.programDatesFolder);
  EXPECT_FALSE(f.noWritePermission);
  // The shipped sets were copied for this user, and the theme beside the settings.
  EXPECT_TRUE(QFileInfo::exists(f.programDatesFolder + QStringLiteral("Testland.cdt")));
  EXPECT_EQ(f.currentSchemeFile, Config() + QStringLiteral("/orvanta/current.sch"));
  EXPECT_TRUE(QFileInfo::exists(f.currentSchemeFile));

  ASSERT_TRUE(settings->Save(false));
  EXPECT_TRUE(QFileInfo::exists(f.settingsFileName));
  EXPECT_FALSE(QFileInfo::exists(Share() + QStringLiteral("orvanta.ini")));
}

TEST_F(InstalledTest, ASetTheUserDeletedIsNotCopiedAgain)
{
  const QString copied = MakeInstalled()->Files().programDatesFolder + QStringLiteral("Testland.cdt");
  ASSERT_TRUE(QFile::remove(copied));
  const auto again = MakeInstalled();
  EXPECT_EQ(again->Files().programDatesFolder + QStringLiteral("Testland.cdt"), copied);
  EXPECT_FALSE(QFileInfo::exists(copied));
}

TEST_F(InstalledTest, AFolderWithItsOwnSetsOrNotNamedBinStaysPortable)
{
  EXPECT_TRUE(InstalledLayout(Prefix() + QStringLiteral("/bin"), Config(), Data()).has_value());
  // Sets beside the executable: a portable folder that happens to be called bin.
  ASSERT_TRUE(QDir().mkpath(Prefix() + QStringLiteral("/bin/Dates")));
  EXPECT_FALSE(InstalledLayout(Prefix() + QStringLiteral("/bin"), Config(), Data()).has_value());
  // The usual portable folder.
  EXPECT_FALSE(InstalledLayout(ProgramFolder(), Config(), Data()).has_value());
  EXPECT_EQ(Make()->Files().settingsFileName, IniPath());
}

} // namespace
} // namespace orv::test
