// The settings pages in the real window: values put into the controls at start,
// deferred numbers corrected after their pause, the weekend kept across a new
// first weekday, priorities moved within their lists, the language switched live.

#include "mainwindow_fixture.h"

#include "engine/dates.h"
#include "list/eventsgrid.h"
#include "mainwin/settingspage.h"
#include "mainwin/settingspages.h"
#include "mainwin/statuspanel.h"
#include "settings/language.h"
#include "settings/languagelist.h"
#include "views/calendargrid.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

class SettingsPagesTest : public MainWindowTest {
protected:
  /// Types `text` over the edit of a spin box, as the user does.
  static void TypeOver(QSpinBox* spin, const QString& text)
  {
    QLineEdit* edit = SpinEdit(spin);
    edit->selectAll();
    edit->del();
    for (const QChar c : text)
      QTest::keyClick(edit, c.toLatin1());
    if (text.isEmpty())
      emit edit->textEdited(QString());
  }

  /// The captions, texts and tips of a page's controls.
  static QStringList PageTexts(const QWidget& page)
  {
    QStringList texts;
    for (const QWidget* w : page.findChildren<QWidget*>()) {
      if (const auto* label = qobject_cast<const QLabel*>(w))
        texts << label->text();
      else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        texts << button->text();
      else if (const auto* group = qobject_cast<const QGroupBox*>(w))
        texts << group->title();
      texts << w->toolTip();
    }
    return texts;
  }

  /// Lets the events run until `done` holds, at most three seconds.
  template <typename Done> static bool WaitFor(Done done)
  {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 3000)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
  }
};

TEST_F(SettingsPagesTest, AMaximumHintWidthBelowTheRangeBecomesItsMinimumAfterThePause)
{
  OpenShown();
  auto* edit = Control<QSpinBox>(*m_window, "edMaxHintWidth");
  TypeOver(edit, QStringLiteral("99"));
  // Nothing is applied while the user may still be typing.
  EXPECT_NE(m_window->Settings().CalendarGrid().maxHintWidth, 99);
  ASSERT_TRUE(WaitFor([&] { return m_window->Settings().CalendarGrid().maxHintWidth == 100; }));
  EXPECT_EQ(SpinEdit(edit)->text().toStdString(), "100");
}

TEST_F(SettingsPagesTest, AClearedLimitBecomesZeroAndTheListIsRefilled)
{
  PutSelectedCommonSet("Test", "[National]\r\n01.03=Early March\r\n01.01=New Year\r\n");
  OpenShown(QDate(2024, 3, 5));
  m_window->Settings().EventList().limitDatesCount = true;
  m_window->Settings().EventList().limitBefore = 10;
  m_window->RefreshAll();
  ASSERT_EQ(m_window->DatesList()->RowText(0).toStdString(), "Early March"); // within ten days

  auto* before = Control<QSpinBox>(*m_window, "edLimitBefore");
  before->setEnabled(true);
  TypeOver(before, QString());
  ASSERT_TRUE(WaitFor([&] { return m_window->Settings().EventList().limitBefore == 0; }));
  EXPECT_EQ(before->cleanText().toStdString(), "0");
  // Only today and after are listed now.
  ASSERT_TRUE(WaitFor([&] { return m_window->DatesList()->RowText(0) != QStringLiteral("Early March"); }));
  EXPECT_EQ(m_window->DatesList()->RowDate(0), EncodeDate(2024, 3, 5));
}

TEST_F(SettingsPagesTest, SundayFirstKeepsTheSameWeekendDaysChecked)
{
  OpenShown();
  auto* first = Control<QComboBox>(*m_window, "cbFirstWeekDay");
  first->setCurrentIndex(6); // Sunday
  EXPECT_EQ(m_window->Settings().Calendar().firstWeekDay, 7);
  EXPECT_EQ(m_window->Dates().Settings().firstWeekday, 7);
  auto* weekend = Control<QListWidget>(*m_window, "chlbWeekendDays");
  ASSERT_EQ(weekend->count(), 7);
  EXPECT_EQ(weekend->item(0)->text().toStdString(), "Sunday");
  QStringList checked;
  for (int i = 0; i < weekend->count(); ++i)
    if (weekend->item(i)->checkState() == Qt::Checked)
      checked << weekend->item(i)->text();
  EXPECT_EQ(checked.join(u',').toStdString(), "Sunday,Saturday");

  // Unchecking Sunday in the new order changes Sunday, and the engine follows.
  weekend->item(0)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(m_window->Settings().Calendar().holidays.test(6));
  EXPECT_FALSE(m_window->Dates().Settings().weekend.test(6));
}

TEST_F(SettingsPagesTest, AStoredMonthsPerColumnTheGroupLacksShowsFour)
{
  PutIni("[State]\r\nFirstRun=0\r\n[CalendarParameters]\r\nMonthsInCol=5\r\n");
  OpenShown();
  EXPECT_TRUE(Control<QRadioButton>(*m_window, "rbMonthsInCol4")->isChecked());
  Control<QRadioButton>(*m_window, "rbMonthsInCol6")->click();
  EXPECT_EQ(m_window->Settings().Calendar().monthsInCol, 6);
}

TEST_F(SettingsPagesTest, PriorityEntriesMoveWithinTheirListOnly)
{
  OpenShown();
  auto* list = Control<QListWidget>(*m_window, "lbxCommonPriority");
  ASSERT_EQ(list->count(), 8);
  const QString top = list->item(0)->text();
  list->setCurrentRow(0);
  Control<QPushButton>(*m_window, "bbtCommonPriorityUp")->click(); // already at the top
  EXPECT_EQ(list->item(0)->text(), top);
  EXPECT_EQ(m_window->Settings().Priorities().common[0], 0);

  Control<QPushButton>(*m_window, "bbtCommonPriorityDown")->click();
  EXPECT_EQ(list->item(1)->text(), top);
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_EQ(m_window->Settings().Priorities().common[0], 1);
  EXPECT_EQ(m_window->Settings().Priorities().common[1], 0);
  // The engine orders the events of a date by the new list.
  EXPECT_EQ(m_window->Dates().Settings().commonPriority[0], 1);

  auto* background = Control<QListWidget>(*m_window, "lbxCalendarBackgroundPriority");
  background->setCurrentRow(9);
  Control<QPushButton>(*m_window, "bbtCalendarBackgroundPriorityDown")->click(); // already at the bottom
  EXPECT_EQ(m_window->Settings().Priorities().calendarBackground[9], 9);
}

TEST_F(SettingsPagesTest, ChoosingGermanRetranslatesTheOpenWindowAtOnce)
{
  const QString folder = ProgramFolder() + QStringLiteral("/Language");
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANTA_SOURCE_DIR "/data/Language/German.lng"),
                          folder + QStringLiteral("/German.lng")));
  PutIni("[State]\r\nFirstRun=0\r\n");
  OpenShown();
  auto* languages = Control<QComboBox>(*m_window, "cbLanguage");
  const int german =
      languages->findText(LanguageDisplayName(QStringLiteral("German"), QStringLiteral("Deutsch")));
  ASSERT_GT(german, 0);
  languages->setCurrentIndex(german);
  emit languages->activated(german);

  EXPECT_FALSE(m_window->Language().IsDefaultLanguage());
  EXPECT_EQ(m_window->Settings().Program().language.toStdString(), "German.lng");
  // The page list, a page's control and the context menu speak German.
  EXPECT_EQ(Control<QListWidget>(*m_window, "lbxPoints")->item(0)->text().toStdString(), "Ansicht");
  EXPECT_EQ(Control<QGroupBox>(*m_window, "rgViewMode")->title().toStdString(), "Kalenderansicht");
  EXPECT_TRUE(Control<QLabel>(*m_window, "lbFirstWeekDay")->text().startsWith(QStringLiteral("Woche")));
  EXPECT_TRUE(m_window->Menu()
                  .Item(TMenuCommand::YearPanelVisible)
                  ->text()
                  .startsWith(QStringLiteral("Jahresleiste")));

  // Every page speaks German: its name in the page list and a caption on it (the
  // Language page shows only language names, each in its own language; its list
  // caption keeps the English word so that it can always be found).
  struct PageCase {
    const char* page;
    const char* listCaption;
    const char* onPage;
  };
  const PageCase pages[] = {{"opnDisplay", "Ansicht", "Kalenderansicht"},
                            {"opnCalendar", "Kalender", "Woche beginnt am"},
                            {"opnDatesList", "Terminliste", "Zeilenhöhe"},
                            {"opnPopupWindow", "Popup-Fenster", "Beim Zeigen auf das Symbol anzeigen"},
                            {"opnSchemes", "Design", "Design"},
                            {"opnPriorities", "Priorität", "Allgemeine Priorität"},
                            {"opnLimitations", "Elemente", "In der Terminliste anzeigen"},
                            {"opnDateSets", "Terminsammlungen", "Persönliche Terminsammlungen"},
                            {"opnPlugins", "Plugins", "Plugin konfigurieren"},
                            {"opnExport", "Export", "Nach Excel exportieren"},
                            {"opnProgram", "Programm", "Programmoptionen"},
                            {"opnLanguage", "Sprache (Language)", nullptr}};
  auto* pageList = Control<QListWidget>(*m_window, "lbxPoints");
  for (int i = 0; i < static_cast<int>(std::size(pages)); ++i) {
    const PageCase& c = pages[i];
    EXPECT_EQ(pageList->item(i)->text().trimmed().toStdString(), c.listCaption) << c.page;
    if (c.onPage) {
      EXPECT_TRUE(PageTexts(*Control<QWidget>(*m_window, c.page)).contains(QString::fromUtf8(c.onPage)))
          << c.page;
    }
  }
  // The status bar counts a selection in German.
  m_window->CalendarView()->SetRangeEnd(EncodeDate(2024, 3, 4), true);
  m_window->CalendarView()->SetRangeEnd(EncodeDate(2024, 3, 10), false);
  EXPECT_TRUE(
      Control<TStatusPanel>(*m_window, "pnStatus")->Text().startsWith(QStringLiteral("Ausgewählte Tage: 7")))
      << Control<TStatusPanel>(*m_window, "pnStatus")->Text().toStdString();

  // Back to the built-in English.
  languages->setCurrentIndex(0);
  emit languages->activated(0);
  EXPECT_TRUE(m_window->Language().IsDefaultLanguage());
  EXPECT_TRUE(m_window->Settings().Program().language.isEmpty());
  EXPECT_EQ(Control<QListWidget>(*m_window, "lbxPoints")->item(0)->text().toStdString(), "View");
}

} // namespace
} // namespace orv::test

namespace orv::test {
namespace {

TEST_F(SettingsPagesTest, OnlyTheChosenPageIsShownAndItsControlsAreVisible)
{
  PutIni("[State]\r\nFirstRun=0\r\n[SettingsPanelParameters]\r\nPage=1\r\n");
  OpenShown();
  ASSERT_TRUE(Control<QWidget>(*m_window, "pnSettings")->isVisible());
  EXPECT_TRUE(Control<QWidget>(*m_window, "opnCalendar")->isVisible());
  EXPECT_FALSE(Control<QWidget>(*m_window, "opnDisplay")->isVisible());
  auto* first = Control<QComboBox>(*m_window, "cbFirstWeekDay");
  EXPECT_TRUE(first->isVisible());
  EXPECT_GT(first->height(), 0);
  EXPECT_GT(Control<QWidget>(*m_window, "sbSettings")->height(), 200);

  Control<QListWidget>(*m_window, "lbxPoints")->setCurrentRow(5);
  EXPECT_EQ(m_window->Settings().SettingsPanel().page, 5);
  EXPECT_TRUE(Control<QWidget>(*m_window, "lbxCommonPriority")->isVisible());
  EXPECT_FALSE(first->isVisible());
}

} // namespace
} // namespace orv::test

namespace orv::test {
namespace {

TEST_F(SettingsPagesTest, TrayOptionsFollowHideToTray)
{
  PutIni("[State]\r\nFirstRun=0\r\n[Program]\r\nHideToTray=1\r\nCloseToTray=1\r\nAutoStart=1\r\n"
         "HideToTrayWhenAutoStart=1\r\n");
  OpenShown();
  auto* hide = Control<QCheckBox>(*m_window, "chbHideToTray");
  auto* close = Control<QCheckBox>(*m_window, "chbCloseToTray");
  auto* hiddenStart = Control<QCheckBox>(*m_window, "chbHideToTrayWhenAutoStart");
  ASSERT_TRUE(close->isChecked());
  ASSERT_TRUE(hiddenStart->isEnabled());

  hide->setChecked(false);
  const TProgram& p = m_window->Settings().Program();
  EXPECT_FALSE(p.hideToTray);
  for (QCheckBox* box : {close, hiddenStart}) {
    EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
  }
  EXPECT_FALSE(p.closeToTray);
  EXPECT_FALSE(p.hideToTrayWhenAutoStart);

  hide->setChecked(true);
  EXPECT_TRUE(close->isEnabled());
  EXPECT_TRUE(hiddenStart->isEnabled());
  Control<QCheckBox>(*m_window, "chbAutoStart")->setChecked(false);
  EXPECT_FALSE(hiddenStart->isEnabled());
}

} // namespace
} // namespace orv::test

namespace orv::test {
namespace {

TEST_F(SettingsPagesTest, ThemeChangesApplyAtOnceAndLooksCopyBetweenElements)
{
  OpenShown();
  auto* element = Control<QComboBox>(*m_window, "cbSchemeElement");
  ASSERT_EQ(element->count(), 41);

  // The year panel's caption follows its element's size at once.
  element->setCurrentIndex(0);
  auto* caption = Control<QWidget>(*m_window, "pnYear");
  const int before = caption->font().pointSize();
  Control<QSpinBox>(*m_window, "udSize")->setValue(before + 6);
  EXPECT_EQ(m_window->Settings().SchemeElement(0).size, before + 6);
  EXPECT_EQ(caption->font().pointSize(), before + 6);

  // Centred text has no indent to edit.
  element->setCurrentIndex(15);
  auto* align = Control<QComboBox>(*m_window, "cbHAlign");
  align->setCurrentIndex(haCenter);
  EXPECT_FALSE(Control<QSpinBox>(*m_window, "udHIndent")->isEnabled());
  align->setCurrentIndex(haLeft);
  EXPECT_TRUE(Control<QSpinBox>(*m_window, "udHIndent")->isEnabled());
  EXPECT_TRUE(
      Control<QWidget>(*m_window, "gbDateMarker")->isVisibleTo(Control<QWidget>(*m_window, "opnSchemes")));

  // Element 7 (a grid) onto 15 gives 15 only 7's colours.
  const TKzlFont fifteen = m_window->Settings().SchemeElement(15);
  const TKzlFont seven = m_window->Settings().SchemeElement(7);
  element->setCurrentIndex(7);
  EXPECT_TRUE(
      Control<QWidget>(*m_window, "gbFormatGrid")->isVisibleTo(Control<QWidget>(*m_window, "opnSchemes")));
  m_window->findChild<QAction*>("miCopyFont")->trigger();
  element->setCurrentIndex(15);
  m_window->findChild<QAction*>("miPasteFont")->trigger();
  const TKzlFont pasted = m_window->Settings().SchemeElement(15);
  EXPECT_EQ(pasted.name, fifteen.name);
  EXPECT_EQ(pasted.size, fifteen.size);
  EXPECT_EQ(pasted.color, seven.color);
  EXPECT_EQ(pasted.backColor, seven.backColor);
}

TEST_F(SettingsPagesTest, ALoadedThemeNamesEachMissingFontOnce)
{
  OpenShown();
  const QString path = ProgramFolder() + QStringLiteral("/odd.sch");
  WriteBytes(path,
             "[Font1]\r\nName=No Such Font Anywhere\r\nSize=9\r\n[Font2]\r\nName=No Such Font Anywhere\r\n"
             "Size=9\r\n");
  m_shownMessages.clear();
  m_window->Pages().Theme().LoadTheme(path);
  EXPECT_EQ(m_window->Settings().SchemeElement(1).name.toStdString(), "No Such Font Anywhere");
  EXPECT_EQ(m_window->Settings().FontScheme().loadFile, path);
  ASSERT_EQ(m_shownMessages.size(), 1U);
  EXPECT_EQ(m_shownMessages.front().count(QStringLiteral("No Such Font Anywhere")), 1)
      << m_shownMessages.front().toStdString();
}

} // namespace
} // namespace orv::test

namespace orv::test {
namespace {

TEST_F(SettingsPagesTest, AMarkerOfAKindNotComputedBeforeRecomputesTheCalendar)
{
  PutSelectedCommonSet("Test", "[National]\r\n08.03=Women's Day\r\n");
  OpenShown(QDate(2024, 3, 5));
  // Public holidays (kind 1) neither listed, marked nor formatted: not computed at all.
  TLimitations& limits = m_window->Settings().Limitations();
  limits.list.reset(1);
  limits.marker.reset(1);
  limits.format.reset(1);
  ApplyEngineSettings(*m_window);
  m_window->RefreshAll();
  m_window->Pages().Load();
  const auto flags = [this] {
    const auto at = m_window->CalendarView()->PositionOfDate(EncodeDate(2024, 3, 8));
    return at ? m_window->CalendarView()->CellAt(at->col, at->row).DayFlags() : 0;
  };
  ASSERT_EQ(flags() & 32, 0);

  auto* marker = Control<QCheckBox>(*m_window, "pnMarkerChecks1");
  ASSERT_FALSE(marker->isChecked());
  marker->setChecked(true);
  EXPECT_TRUE(m_window->Settings().Limitations().marker.test(1));
  EXPECT_TRUE(WaitFor([&] { return (flags() & 32) != 0; }))
      << "the day of the holiday carries its kind again";
}

TEST_F(SettingsPagesTest, AStandardLookPastedOntoAGridReplacesAllAndABadSizeIsRefused)
{
  OpenShown();
  auto* element = Control<QComboBox>(*m_window, "cbSchemeElement");
  // Element 15 onto the grid element 7: every value of 7 is replaced.
  element->setCurrentIndex(15);
  Control<QSpinBox>(*m_window, "udSize")->setValue(17);
  ASSERT_EQ(m_window->Settings().SchemeElement(15).size, 17);
  ASSERT_NE(m_window->Settings().SchemeElement(7), m_window->Settings().SchemeElement(15));
  m_window->findChild<QAction*>("miCopyFont")->trigger();
  element->setCurrentIndex(7);
  m_window->findChild<QAction*>("miPasteFont")->trigger();
  EXPECT_EQ(m_window->Settings().SchemeElement(7), m_window->Settings().SchemeElement(15));

  // A block whose size is not a number pastes nothing.
  QString block = QApplication::clipboard()->text();
  QStringList lines = block.split(QStringLiteral("\r\n"));
  ASSERT_GT(lines.size(), 10);
  lines[3] = QStringLiteral("abc");
  QApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")));
  element->setCurrentIndex(11);
  const TKzlFont before = m_window->Settings().SchemeElement(11);
  m_window->findChild<QAction*>("miPasteFont")->trigger();
  EXPECT_EQ(m_window->Settings().SchemeElement(11), before);
}

} // namespace
} // namespace orv::test
