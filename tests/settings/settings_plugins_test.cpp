// The settings and the plug-ins: the enabled list saved and read back, the
// plug-ins' own saving, and the guard that skips a plug-in which crashed the
// program while it loaded.

#include "settings/plugin_fixture.h"
#include "settings/settings_fixture.h"

#include <QFileInfo>

#include <thread>

namespace orv::test {
namespace {

class SettingsPlugins : public SettingsTest {
protected:
  void SetUp() override
  {
    SettingsTest::SetUp();
    ::setenv("ORVANTA_TEST_PLUGIN_LOG", LogPath().toLocal8Bit().constData(), 1);
  }
  void TearDown() override
  {
    ::unsetenv("ORVANTA_TEST_PLUGIN_LOG");
    SettingsTest::TearDown();
  }
  [[nodiscard]] QString LogPath() const { return Root() + QStringLiteral("/calls.log"); }
  [[nodiscard]] QStringList Log() const
  {
    return QString::fromUtf8(ReadBytes(LogPath())).split(u'\n', Qt::SkipEmptyParts);
  }
  QString Install(const QString& subfolder, const QString& target)
  {
    const QString folder = ProgramFolder() + QStringLiteral("/Plugins/") + subfolder;
    QDir().mkpath(folder);
    const QString path = folder + u'/' + target + QStringLiteral(".ovd");
    QFile::remove(path);
    EXPECT_TRUE(
        QFile::copy(QStringLiteral(ORVANTA_TEST_PLUGIN_DIR "/") + target + QStringLiteral(".ovd"), path));
    return path;
  }
};

TEST_F(SettingsPlugins, EnabledPluginsAreSavedAndComeBackEnabled)
{
  const QString path = Install(QStringLiteral("a"), QStringLiteral("tp_first"));
  const QString second = Install(QStringLiteral("b"), QStringLiteral("tp_second"));
  const QString elsewhere = QStringLiteral("/media/usb/Plugins/x/x.ovd"); // not there this session
  PutIni(("[OVDPluginsSelected]\n" + second + "=1\n" + elsewhere + "=1\n").toUtf8());
  {
    auto settings = Make();
    ASSERT_EQ(settings->PluginHost().Plugins().size(), 2u);
    TPluginInfo& first = *settings->PluginHost().Find(QStringLiteral("First"));
    ASSERT_TRUE(settings->PluginHost().EnablePlugin(first, {}));
    settings->PluginHost().DisablePlugin(*settings->PluginHost().Find(QStringLiteral("Second")), true);
    ASSERT_TRUE(settings->Save(false));
    EXPECT_TRUE(Log().contains(QStringLiteral("tp_first save"))) << "the plug-in saves with the settings";
    EXPECT_EQ(SavedIni().SectionKeys(u"OVDPluginsSelected"), (QStringList{path, elsewhere}));
  }
  auto again = Make();
  EXPECT_TRUE(again->PluginHost().Plugins().at(QStringLiteral("First")).enabled);
  EXPECT_FALSE(again->PluginHost().Plugins().at(QStringLiteral("Second")).enabled);
}

TEST_F(SettingsPlugins, TheLanguageInUseIsTheFirstParameter)
{
  Install(QStringLiteral("a"), QStringLiteral("tp_first"));
  auto settings = Make();
  EXPECT_EQ(settings->LanguageIdInUse(), std::nullopt) << "built-in English";
  EXPECT_TRUE(Log().contains(QStringLiteral("tp_first param 1 null 0")));
}

TEST_F(SettingsPlugins, NoPluginsWhenTheEnvironmentSaysSo)
{
  Install(QStringLiteral("a"), QStringLiteral("tp_first"));
  TSettingsEnvironment env = Env();
  env.loadPlugins = false;
  auto settings = Make(env);
  EXPECT_TRUE(settings->PluginHost().Plugins().empty());
  EXPECT_TRUE(Log().isEmpty());
}

TEST_F(SettingsPlugins, PluginThatCrashesAtLoadIsSkippedFromTheNextStartUntilItsFileChanges)
{
  GTEST_FLAG_SET(death_test_style, "fast"); // the child must see this fixture's folder
  const QString crash = Install(QStringLiteral("crash"), QStringLiteral("tp_crash"));
  Install(QStringLiteral("good"), QStringLiteral("tp_first"));
  const QString marker = IniPath() + QStringLiteral(".pluginload");
  EXPECT_DEATH({ TSettings settings(ExePath(), Env()); }, "");
  ASSERT_TRUE(QFileInfo::exists(marker)) << "the marker names the plug-in that was loading";

  {
    auto settings = Make();
    EXPECT_FALSE(QFileInfo::exists(marker));
    ASSERT_EQ(settings->Notices().size(), 1u);
    EXPECT_EQ(settings->Notices()[0].key, QString::number(kPluginCrashedMessage));
    EXPECT_EQ(settings->Notices()[0].args, QStringList{crash});
    EXPECT_TRUE(settings->Notices()[0].defaultText.contains(QLatin1String("%0")));
    QStringList names;
    for (const auto& [name, plugin] : settings->PluginHost().Plugins())
      names << name;
    EXPECT_EQ(names, QStringList{QStringLiteral("First")}) << "the others still load";
    EXPECT_TRUE(SavedIni().ReadString(u"OVDPluginsFailed", crash).size() > 0);
  }
  {
    auto settings = Make();
    EXPECT_TRUE(settings->Notices().empty()) << "reported once";
    EXPECT_FALSE(settings->PluginHost().Find(QStringLiteral("Crash")));
  }
  // A new version of the file (here a working plug-in in its place) is tried again.
  std::this_thread::sleep_for(std::chrono::milliseconds(20)); // a different file time
  ASSERT_TRUE(QFile::remove(crash));
  ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANTA_TEST_PLUGIN_DIR "/tp_second.ovd"), crash));
  QFile file(crash);
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write("padding", 7); // a different size too
  file.close();
  auto settings = Make();
  EXPECT_TRUE(settings->PluginHost().Find(QStringLiteral("Second")));
}

} // namespace
} // namespace orv::test
