// The main window with plug-ins: the Plugins page lists, enables, disables and
// configures them, the calendar takes their dates and cell looks, and "Use date in
// plugin..." hands them the menu's day. The plug-ins are the test plug-ins of
// tests/plugins/testplugin.c, which log every call.

#include "engine/eventscontainer.h"
#include "mainwin/mainmenu.h"
#include "mainwin/mainwindow_fixture.h"
#include "settings/pluginhost.h"
#include "views/calendargrid.h"
#include "views/gridcell.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLibrary>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <cstdlib>

namespace orv::test {
namespace {

class PluginsWindow : public MainWindowTest {
protected:
  void SetUp() override
  {
    MainWindowTest::SetUp();
    ::setenv("ORVANTA_TEST_PLUGIN_LOG", LogPath().toLocal8Bit().constData(), 1);
    // Without a settings file the first run would select sets and greet.
    PutIni("[State]\r\nFirstRun=0\r\n");
  }
  void TearDown() override
  {
    MainWindowTest::TearDown();
    ::unsetenv("ORVANTA_TEST_PLUGIN_LOG");
  }
  [[nodiscard]] QString LogPath() const { return Root() + QStringLiteral("/calls.log"); }
  [[nodiscard]] QStringList Log() const
  {
    return QString::fromUtf8(ReadBytes(LogPath())).split(u'\n', Qt::SkipEmptyParts);
  }
  QString Install(const char* subfolder, const char* target)
  {
    const QString folder = ProgramFolder() + QStringLiteral("/Plugins/") + QLatin1String(subfolder);
    QDir().mkpath(folder);
    const QString path = folder + u'/' + QLatin1String(target) + QStringLiteral(".ovd");
    EXPECT_TRUE(QFile::copy(
        QStringLiteral(ORVANTA_TEST_PLUGIN_DIR "/") + QLatin1String(target) + QStringLiteral(".ovd"), path));
    return path;
  }
  bool WaitIdle(TfmMain& window)
  {
    for (int i = 0; i < 3000 && window.Events().IsBusy(); ++i) {
      QCoreApplication::processEvents();
      QThread::msleep(1);
    }
    QCoreApplication::processEvents();
    return !window.Events().IsBusy();
  }
  /// The calendar's cell of a date of the shown year.
  TGridCell& CellOf(TfmMain& window, TDateTime date)
  {
    const auto pos = window.CalendarView()->PositionOfDate(date);
    EXPECT_TRUE(pos);
    return window.CalendarView()->CellAt(pos->col, pos->row);
  }
};

TEST_F(PluginsWindow, PageListsThePluginsByNameWithTheSelectedOnesDetails)
{
  Install("a", "tp_second");
  Install("b", "tp_first");
  TfmMain& window = Open();
  auto* list = Control<QListWidget>(window, "chlbOVDPlugins");
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("First"));
  EXPECT_EQ(list->item(1)->text(), QStringLiteral("Second"));
  EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_EQ(Control<QLabel>(window, "lbPNameT")->text(), QStringLiteral("Long First"));
  EXPECT_EQ(Control<QLabel>(window, "lbPAuthorT")->text(), QStringLiteral("Author"));
  EXPECT_EQ(Control<QLabel>(window, "lbPlugInfoT")->text(), QStringLiteral("Comment"));
  list->setCurrentRow(1);
  EXPECT_EQ(Control<QLabel>(window, "lbPNameT")->text(), QStringLiteral("Long Second"));
  EXPECT_EQ(window.Settings().Plugins().ovdItemIndex, 1);
  EXPECT_TRUE(Control<QPushButton>(window, "btOVDConfigure")->isEnabled());
}

TEST_F(PluginsWindow, TickingEnablesThePluginAndTheCalendarShowsItsDatesWithItsLook)
{
  const QString path = Install("a", "tp_first");
  TfmMain& window = OpenShown(QDate(2024, 3, 5));
  ASSERT_TRUE(WaitIdle(window));
  const TDateTime thirteenth = EncodeDate(2024, 3, 13);
  EXPECT_FALSE(CellOf(window, thirteenth).DayFlags() & 2048);

  auto* list = Control<QListWidget>(window, "chlbOVDPlugins");
  list->item(0)->setCheckState(Qt::Checked);
  ASSERT_TRUE(WaitIdle(window));
  EXPECT_TRUE(window.Settings().PluginHost().Plugins().at(QStringLiteral("First")).enabled);
  EXPECT_EQ(Log().filter(QStringLiteral("tp_first param 2")).size(), 1) << "the editor is sent when enabled";
  EXPECT_EQ(Log().filter(QStringLiteral("tp_first param 3")).size(), 1) << "and the program font";
  TGridCell& cell = CellOf(window, thirteenth);
  EXPECT_TRUE(cell.DayFlags() & 2048);
  ASSERT_TRUE(cell.PluginAppearanceValid());
  ASSERT_NE(cell.PluginAppearance(), nullptr);
  EXPECT_EQ(cell.PluginAppearance()->name, QStringLiteral("DejaVu Sans")) << "the plug-in's own cell look";
  EXPECT_FALSE(CellOf(window, EncodeDate(2024, 3, 14)).PluginAppearanceValid());
  // The date command is offered for it.
  EXPECT_NE(window.Menu().Menu()->findChild<QAction*>(QStringLiteral("miUseInPlugin0")), nullptr);

  list->item(0)->setCheckState(Qt::Unchecked);
  ASSERT_TRUE(WaitIdle(window));
  EXPECT_FALSE(CellOf(window, thirteenth).DayFlags() & 2048);
  EXPECT_EQ(Log().filter(QStringLiteral("tp_first save")).size(), 1) << "it saves its settings when disabled";
  EXPECT_EQ(window.Menu().Menu()->findChild<QAction*>(QStringLiteral("miUseInPlugin0")), nullptr);
  window.Settings().Save(false);
  EXPECT_FALSE(SavedIni().ReadBool(u"OVDPluginsSelected", path, false));
}

TEST_F(PluginsWindow, UseDateHandsAnEnabledPluginTheMenusDay)
{
  const QString path = Install("a", "tp_first");
  PutIni(("[State]\r\nFirstRun=0\r\n[OVDPluginsSelected]\r\n" + path + "=1\r\n").toUtf8());
  TfmMain& window = OpenShown(QDate(2024, 3, 5));
  ASSERT_TRUE(WaitIdle(window));
  QAction* use = window.Menu().Menu()->findChild<QAction*>(QStringLiteral("miUseInPlugin0"));
  ASSERT_NE(use, nullptr) << "an enabled plug-in with a date action has its item from the start";
  window.Menu().Offer({.owner = TMenuOwner::Calendar,
                       .day = TMenuDay{.date = EncodeDate(2024, 3, 13)},
                       .listRowEditable = false,
                       .listEmpty = true});
  EXPECT_TRUE(
      window.Menu().Menu()->findChild<QMenu*>(QStringLiteral("miUseInPlugin"))->menuAction()->isVisible());
  use->trigger();
  EXPECT_TRUE(Log().contains(QStringLiteral("tp_first use 2024-03-13")));
}

TEST_F(PluginsWindow, ConfigurationWithoutSupportIsReported)
{
  Install("n", "tp_noconfig");
  TfmMain& window = Open();
  Control<QPushButton>(window, "btOVDConfigure")->click();
  ASSERT_EQ(m_shownMessages.size(), 1u);
  EXPECT_EQ(m_shownMessages[0], QStringLiteral("Configuration for this plugin is not supported."));
  EXPECT_TRUE(window.isEnabled());
}

TEST_F(PluginsWindow, AsynchronousConfigurationKeepsTheWindowDisabledUntilDone)
{
  const QString path = Install("async", "tp_async");
  TfmMain& window = Open();
  // The plug-in's "window" closes 50 ms after it opened: a timer calls its done function.
  bool disabledMeanwhile = false;
  QTimer::singleShot(50, &window, [&] {
    disabledMeanwhile = !window.isEnabled();
    QLibrary library(path);
    ASSERT_TRUE(library.load());
    reinterpret_cast<void (*)(std::int32_t)>(library.resolve("TestFinishConfiguration"))(1);
  });
  Control<QPushButton>(window, "btOVDConfigure")->click();
  EXPECT_TRUE(disabledMeanwhile);
  EXPECT_TRUE(window.isEnabled());
  const QStringList log = Log();
  EXPECT_TRUE(log.contains(QStringLiteral("tp_async done 1")));
  EXPECT_TRUE(log.contains(QStringLiteral("tp_async save"))) << "a changed, disabled plug-in saves";
  EXPECT_EQ(log.last(), QStringLiteral("tp_async free 0")) << "and is unloaded again";
}

} // namespace
} // namespace orv::test
