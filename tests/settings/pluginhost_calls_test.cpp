// Enabling and disabling, parameters, configuration (with the asynchronous answer
// 2), the date command and saving.

#include "settings/plugin_fixture.h"
#include "settings/settingsgroups.h"

#include <QLibrary>

namespace orv::test {
namespace {

using PluginCalls = PluginTreeTest;

TEST_F(PluginCalls, EnablingSendsTheThreeParametersAndDisablingSavesAndUnloads)
{
  Install(QStringLiteral("a"), QStringLiteral("tp_first"));
  TPluginHost host;
  host.Discover(Discovery());
  TPluginInfo& plugin = *host.Find(QStringLiteral("First"));
  ClearLog();
  TFontSpec font;
  font.name = QStringLiteral("DejaVu Sans");
  font.size = 10;
  font.style = fsBold;
  ASSERT_TRUE(host.EnablePlugin(
      plugin, {.languageId = 0x0419, .editor = QStringLiteral("/usr/bin/kate"), .font = &font}));
  EXPECT_TRUE(plugin.enabled);
  EXPECT_TRUE(plugin.Loaded());
  EXPECT_EQ(
      LogOf(QStringLiteral("tp_first")),
      (QStringList{"init 1", "param 1 1049 1", "param 2 /usr/bin/kate 1", "param 3 DejaVu Sans 10 1 1"}));
  EXPECT_EQ(host.EnabledPaths(), QStringList{plugin.filePath});

  ClearLog();
  host.DisablePlugin(plugin, true);
  EXPECT_FALSE(plugin.enabled);
  EXPECT_FALSE(plugin.Loaded());
  EXPECT_EQ(LogOf(QStringLiteral("tp_first")), (QStringList{"save", "free 0"}));

  host.EnablePlugin(plugin, {});
  ClearLog();
  host.DisablePlugin(plugin, false); // read-only media: the plug-in may not write
  EXPECT_EQ(LogOf(QStringLiteral("tp_first")), QStringList{"free 0"});
}

TEST_F(PluginCalls, EnablingAVanishedFileFailsAndLeavesThePluginDisabled)
{
  const QString path = Install(QStringLiteral("a"), QStringLiteral("tp_first"));
  TPluginHost host;
  host.Discover(Discovery());
  ASSERT_TRUE(QFile::remove(path));
  TPluginInfo& plugin = *host.Find(QStringLiteral("First"));
  EXPECT_FALSE(host.EnablePlugin(plugin, {}));
  EXPECT_FALSE(plugin.enabled);
  EXPECT_TRUE(host.EnabledPaths().isEmpty());
}

TEST_F(PluginCalls, LanguageChangeReachesDisabledPluginsToo)
{
  const QString on = Install(QStringLiteral("a"), QStringLiteral("tp_first"));
  Install(QStringLiteral("b"), QStringLiteral("tp_second"));
  TPluginHost host;
  host.Discover(Discovery({on}));
  ClearLog();
  host.LanguageChanged(0x0422);
  EXPECT_EQ(LogOf(QStringLiteral("tp_first")), (QStringList{"param 1 1058 1", "info 64"}));
  EXPECT_EQ(LogOf(QStringLiteral("tp_second")),
            (QStringList{"init 0", "param 1 1058 0", "info 64", "free 0"}));
  ClearLog();
  host.EditorChanged(QStringLiteral("vim"));
  EXPECT_EQ(Log(), QStringList{"tp_first param 2 vim 1"}) << "editor and font go to enabled plug-ins only";
}

TEST_F(PluginCalls, ConfigurationOfADisabledPlugin)
{
  struct Case {
    const char* name;
    int doneWith;
    bool mayWrite;
    int result;
    bool saved;
  };
  for (const Case& c : {Case{"changed", 1, true, 1, true}, Case{"unchanged", 0, true, 0, false},
                        Case{"changed on read-only media", 1, false, 1, false}}) {
    SCOPED_TRACE(c.name);
    const QString path = Install(QStringLiteral("async"), QStringLiteral("tp_async"));
    TPluginHost host;
    host.Discover(Discovery());
    TPluginInfo& plugin = *host.Find(QStringLiteral("Asynchronous"));
    ClearLog();
    bool waited = false;
    const std::optional<int> result = host.Configure(plugin, {}, c.mayWrite, [&] {
      waited = true;
      EXPECT_TRUE(TPluginHost::ConfigurationPending());
      // The plug-in's window closes: it calls the done function it was given.
      QLibrary library(path);
      ASSERT_TRUE(library.load());
      const auto finish =
          reinterpret_cast<void (*)(std::int32_t)>(library.resolve("TestFinishConfiguration"));
      ASSERT_NE(finish, nullptr);
      finish(0x100 | c.doneWith); // only the low byte counts
      EXPECT_FALSE(TPluginHost::ConfigurationPending());
    });
    EXPECT_TRUE(waited);
    EXPECT_EQ(result, c.result);
    const QStringList calls = LogOf(QStringLiteral("tp_async"));
    EXPECT_EQ(calls.contains(QStringLiteral("save")), c.saved);
    EXPECT_EQ(calls.contains(QStringLiteral("info 64")), c.result != 0) << "description re-read on a change";
    EXPECT_EQ(calls.last(), QStringLiteral("free 0")) << "loaded for the configuration only";
    EXPECT_FALSE(plugin.Loaded());
  }
}

TEST_F(PluginCalls, ConfigurationOfAnEnabledPluginKeepsItLoadedAndDoesNotSave)
{
  const QString path = Install(QStringLiteral("a"), QStringLiteral("tp_first"));
  TPluginHost host;
  host.Discover(Discovery({path}));
  TPluginInfo& plugin = *host.Find(QStringLiteral("First"));
  ClearLog();
  bool waited = false;
  EXPECT_EQ(host.Configure(plugin, {}, true, [&] { waited = true; }), 1);
  EXPECT_FALSE(waited) << "a synchronous answer needs no waiting";
  EXPECT_EQ(LogOf(QStringLiteral("tp_first")), (QStringList{"configure 1", "info 64"}));
  EXPECT_TRUE(plugin.Loaded());
}

TEST_F(PluginCalls, PluginWithoutConfigurationIsReportedAndUnloaded)
{
  Install(QStringLiteral("n"), QStringLiteral("tp_noconfig"));
  TPluginHost host;
  host.Discover(Discovery());
  TPluginInfo& plugin = *host.Find(QStringLiteral("No configuration"));
  EXPECT_EQ(host.Configure(plugin, {}, true, {}), std::nullopt);
  EXPECT_FALSE(plugin.Loaded());
}

TEST_F(PluginCalls, UseDateAndSaveSettingsReachEnabledPlugins)
{
  const QString on = Install(QStringLiteral("a"), QStringLiteral("tp_first"));
  Install(QStringLiteral("b"), QStringLiteral("tp_second"));
  TPluginHost host;
  host.Discover(Discovery({on}));
  ClearLog();
  EXPECT_TRUE(host.UseDate(*host.Find(QStringLiteral("First")), EncodeDate(2025, 3, 13)));
  EXPECT_FALSE(host.UseDate(*host.Find(QStringLiteral("First")), EncodeDate(2025, 3, 14)));
  EXPECT_FALSE(host.UseDate(*host.Find(QStringLiteral("Second")), EncodeDate(2025, 3, 13))) << "not loaded";
  host.SaveSettings();
  EXPECT_EQ(Log(), (QStringList{"tp_first use 2025-03-13", "tp_first use 2025-03-14", "tp_first save"}));
}

} // namespace
} // namespace orv::test
