// Discovery: which files of a Plugins tree become plug-ins, in which order, and
// which calls each receives on the way.

#include "settings/plugin_fixture.h"

#include <QFile>

namespace orv::test {
namespace {

using PluginDiscovery = PluginTreeTest;

QStringList Names(const TPluginHost& host)
{
  QStringList names;
  for (const auto& [name, plugin] : host.Plugins())
    names << name;
  return names;
}

TEST_F(PluginDiscovery, SameNameInTwoSubfoldersRegistersTheOneFoundFirst)
{
  const QString first = Install(QStringLiteral("a"), QStringLiteral("tp_alpha"));
  Install(QStringLiteral("b"), QStringLiteral("tp_alpha_again"));
  TPluginHost host;
  host.Discover(Discovery());
  ASSERT_EQ(Names(host), QStringList{QStringLiteral("Alpha")});
  EXPECT_EQ(host.Plugins().at(QStringLiteral("Alpha")).filePath, first);
  // The second library was asked its name and, refused, let go again.
  EXPECT_EQ(LogOf(QStringLiteral("tp_alpha_again")),
            (QStringList{"init 0", "param 1 null 0", "name 64", "free 0"}));
}

TEST_F(PluginDiscovery, TwoFilesInOneSubfolderRegisterOnlyTheFirst)
{
  Install(QStringLiteral("both"), QStringLiteral("tp_first"));
  Install(QStringLiteral("both"), QStringLiteral("tp_second"));
  TPluginHost host;
  host.Discover(Discovery());
  EXPECT_EQ(Names(host), QStringList{QStringLiteral("First")});
  EXPECT_TRUE(LogOf(QStringLiteral("tp_second")).isEmpty()) << "the second file is never loaded";
}

TEST_F(PluginDiscovery, ARefusedFileLetsTheNextFileOfItsSubfolderIn)
{
  // A text file with the extension, then a library without the name export, then a good one.
  const QString folder = PluginsFolder() + QStringLiteral("mixed/");
  QDir().mkpath(folder);
  QFile junk(folder + QStringLiteral("0-junk.ovd"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not a library");
  junk.close();
  Install(QStringLiteral("mixed"), QStringLiteral("tp_noname"), QStringLiteral("1-noname.ovd"));
  Install(QStringLiteral("mixed"), QStringLiteral("tp_first"), QStringLiteral("2-first.ovd"));
  TPluginHost host;
  host.Discover(Discovery());
  EXPECT_EQ(Names(host), QStringList{QStringLiteral("First")});
}

TEST_F(PluginDiscovery, UnusableNamesAreRefused)
{
  struct Case {
    const char* target;
    const char* why;
  };
  for (const Case& c : {Case{"tp_noname", "no OVDGetPluginName"}, Case{"tp_blank", "a blank name"},
                        Case{"tp_empty", "an empty name"}}) {
    const QString sub = QString::fromLatin1(c.target);
    Install(sub, sub);
  }
  Install(QStringLiteral("z"), QStringLiteral("tp_first"));
  TPluginHost host;
  host.Discover(Discovery());
  EXPECT_EQ(Names(host), QStringList{QStringLiteral("First")});
  EXPECT_EQ(LogOf(QStringLiteral("tp_blank")).last(), QStringLiteral("free 0")) << "refused and unloaded";
}

TEST_F(PluginDiscovery, UnterminatedNameAndDescriptionAreCutAtTheirCapacity)
{
  Install(QStringLiteral("long"), QStringLiteral("tp_longname"));
  TPluginHost host;
  host.Discover(Discovery());
  const QString name(OVD_NAME_CAPACITY, u'n');
  ASSERT_EQ(Names(host), QStringList{name});
  for (const QString& field : host.Plugins().at(name).description)
    EXPECT_EQ(field, QString(OVD_INFO_CAPACITY, u'i'));
}

TEST_F(PluginDiscovery, DisabledPluginIsInitialisedToldTheLanguageAndUnloaded)
{
  const QString off = Install(QStringLiteral("a"), QStringLiteral("tp_first"));
  const QString on = Install(QStringLiteral("b"), QStringLiteral("tp_second"));
  {
    TPluginHost host;
    TPluginDiscovery discovery = Discovery({on});
    discovery.languageId = 0x0407; // German
    host.Discover(discovery);
    const TPluginInfo& first = host.Plugins().at(QStringLiteral("First"));
    const TPluginInfo& second = host.Plugins().at(QStringLiteral("Second"));
    EXPECT_FALSE(first.enabled);
    EXPECT_FALSE(first.Loaded());
    EXPECT_TRUE(second.enabled);
    EXPECT_TRUE(second.Loaded());
    EXPECT_EQ(first.index, 0);
    EXPECT_EQ(second.index, 1);
    EXPECT_EQ(first.filePath, off);
    EXPECT_EQ(first.description[0], QStringLiteral("Long First"));
    EXPECT_EQ(first.description[4], QStringLiteral("Comment"));
    EXPECT_EQ(LogOf(QStringLiteral("tp_first")),
              (QStringList{"init 0", "param 1 1031 0", "name 64", "info 64", "free 0"}));
    EXPECT_EQ(LogOf(QStringLiteral("tp_second")),
              (QStringList{"init 1", "param 1 1031 1", "name 64", "info 64"}));
    EXPECT_EQ(host.EnabledPaths(), QStringList{on});
  }
  EXPECT_EQ(LogOf(QStringLiteral("tp_second")).last(), QStringLiteral("free 1")) << "freed at shutdown";
}

TEST_F(PluginDiscovery, BuiltInEnglishIsANullLanguage)
{
  Install(QStringLiteral("a"), QStringLiteral("tp_first"));
  TPluginHost host;
  host.Discover(Discovery());
  EXPECT_EQ(LogOf(QStringLiteral("tp_first")).value(1), QStringLiteral("param 1 null 0"));
}

TEST_F(PluginDiscovery, SkippedAndAnnouncedFiles)
{
  const QString a = Install(QStringLiteral("a"), QStringLiteral("tp_first"));
  const QString b = Install(QStringLiteral("b"), QStringLiteral("tp_second"));
  QStringList announced;
  TPluginDiscovery discovery = Discovery();
  discovery.skip = [&](const QString& path) { return path == a; };
  discovery.loading = [&](const QString& path) { announced << path; };
  TPluginHost host;
  host.Discover(discovery);
  EXPECT_EQ(Names(host), QStringList{QStringLiteral("Second")});
  EXPECT_TRUE(LogOf(QStringLiteral("tp_first")).isEmpty());
  EXPECT_EQ(announced, (QStringList{b, QString()})) << "announced before loading, cleared after";
}

TEST_F(PluginDiscovery, ConsultedInNameOrderWhateverTheFolderOrder)
{
  Install(QStringLiteral("1"), QStringLiteral("tp_second"));
  Install(QStringLiteral("2"), QStringLiteral("tp_first"));
  TPluginHost host;
  host.Discover(Discovery());
  EXPECT_EQ(Names(host), (QStringList{"First", "Second"}));
  EXPECT_EQ(host.FindByIndex(0)->name, QStringLiteral("Second")) << "indexes follow registration";
  EXPECT_EQ(host.FindByIndex(7), nullptr);
}

} // namespace
} // namespace orv::test
