// What the main window shows around the calendar and how it behaves while the engine
// computes: the settings page list, the context menu's captions, the program font,
// and commands given during a computation.

#include "mainwindow_fixture.h"

#include "engine/eventscontainer.h"
#include "mainwin/gotoyeardialog.h"
#include "mainwin/messagedialog.h"
#include "settings/language.h"
#include "settings/languagelist.h"
#include "views/calendargrid.h"
#include "views/kzlfontqt.h"
#include "views/model/navigation.h"

#include <QFontDatabase>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace orv::test {
namespace {

QStringList PageCaptions(const TfmMain& window)
{
  const auto* list = Control<QListWidget>(window, "lbxPoints");
  QStringList captions;
  for (int i = 0; i < list->count(); ++i)
    captions << list->item(i)->text();
  return captions;
}

TEST_F(MainWindowTest, SettingsPageListHasTheTwelveCaptionsWithTheirIndents)
{
  TfmMain& window = OpenShown();
  // Sub-pages of View are indented; Dates sets, Plugins, Export and Program are
  // pages of their own; Language belongs to Program.
  EXPECT_EQ(PageCaptions(window),
            (QStringList{"View", "  Calendar", "  Dates list", "  Popup window", "  Theme", "  Priority",
                         "  Elements", "Dates sets", "Plugins", "Export", "Program", "  Language"}));

  const auto info = ReadLanguageInfo(PutLanguageFile(
      Root() + QStringLiteral("/lang"), "[Options]\r\n1_17=Datumss\xC3\xA4tze\r\n0_0=Sprache\r\n"));
  ASSERT_TRUE(info.has_value());
  ASSERT_TRUE(window.Language().LoadLanguage(info));
  window.Retranslate();
  const QStringList translated = PageCaptions(window);
  EXPECT_EQ(translated[7], QString::fromUtf8("Datumss\xC3\xA4tze"));
  EXPECT_EQ(translated.last(), "  Sprache (Language)") << "findable by someone who cannot read the language";
}

TEST_F(MainWindowTest, GoToYearMenuItemHasItsCaptionAndShortcut)
{
  TfmMain& window = OpenShown();
  const auto* item = window.findChild<QAction*>("miGoToYear");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "Go to year\tCtrl+T");
}

struct TFontCase {
  const char* name;
  QByteArray ini;     // the "Program" section's font keys
  const char* family; // nullptr: the desktop's general font
  int points;
};

class ProgramFontTest : public MainWindowTest, public ::testing::WithParamInterface<TFontCase> {};

TEST_P(ProgramFontTest, EveryWindowUsesIt)
{
  PutIni("[State]\r\nFirstRun=0\r\n[Program]\r\nAutoStart=0\r\n" + GetParam().ini);
  TfmMain& window = OpenShown();
  const QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  const QString family = GetParam().family ? QString::fromLatin1(GetParam().family) : general.family();
  const int points = GetParam().points > 0 ? GetParam().points : general.pointSize();
  EXPECT_EQ(window.Settings().Program().font.name, family);
  for (const QWidget* w :
       {static_cast<const QWidget*>(&window), static_cast<const QWidget*>(window.Dialogs().goToYear),
        static_cast<const QWidget*>(window.findChild<TfmMessage*>())}) {
    ASSERT_NE(w, nullptr);
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_EQ(w->font().family(), family);
    EXPECT_EQ(w->font().pointSize(), points);
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, ProgramFontTest,
                         ::testing::Values(TFontCase{"FromTheSettings",
                                                     "Font.Name=DejaVu Serif\r\nFont.Size=11\r\n",
                                                     "DejaVu Serif", 11},
                                           TFontCase{"DesktopDefault", "", nullptr, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

/// Runs `during` once while the window computes a refresh of everything.
void DuringAComputation(TfmMain& window, const std::function<void()>& during)
{
  window.Events().SetProgressDelay(std::chrono::milliseconds(0)); // every computation counts as long
  bool done = false;
  QTimer probe;
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (window.Gate().Computing() && !done) {
      done = true;
      during();
    }
  });
  probe.start(0);
  window.RefreshAll();
  probe.stop();
  ASSERT_TRUE(done) << "the computation ended before the command was given";
}

TEST_F(MainWindowTest, CommandsGivenDuringAComputationRunWhenItEnds)
{
  TfmMain& window = OpenShown();
  ASSERT_TRUE(window.Settings().EventList().Visible());
  DuringAComputation(window, [&] {
    window.TogglePanel(TMainPanel::DatesList);
    Button("bbtYearNext")->click(); // the panel is locked; the call itself must wait
    window.Navigator().NavigateByTag(ytYearNext);
  });
  EXPECT_TRUE(window.Settings().EventList().Visible()) << "not while the results are being written";
  for (int i = 0; i < 500 && Shown().first != 2025; ++i)
    QTest::qWait(10);
  EXPECT_FALSE(window.Settings().EventList().Visible()) << "the toggle was not lost";
  EXPECT_EQ(Shown().first, 2025) << "one year step, not lost";
  EXPECT_EQ(window.CalendarView()->Year(), 2025);
}

TEST_F(MainWindowTest, ClosingDuringAComputationDropsItsResults)
{
  TfmMain& window = OpenShown();
  ASSERT_FALSE(window.Events().Ranges().empty());
  DuringAComputation(window, [&] { window.close(); });
  EXPECT_FALSE(window.Events().IsBusy());
  EXPECT_TRUE(window.Events().Ranges().empty()) << "half-computed results must not be shown again";
}

} // namespace
} // namespace orv::test
