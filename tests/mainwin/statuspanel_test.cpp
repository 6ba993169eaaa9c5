#include "mainwin/statuspanel.h"

#include "engine/dates.h"
#include "engine/eventscontainer.h"
#include "mainwin/mainwindow.h"
#include "mainwindow_fixture.h"
#include "views/calendargrid.h"

#include <QFontMetrics>
#include <QMainWindow>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

const QString kLong = QStringLiteral("365 days are selected from 01.01.2025 to 31.12.2025: Weekdays - 261, "
                                     "Weekends - 104, Public holidays - 12, Notes - 40.");

TEST(StatusPanelShorten, LongestStartThatFitsWithTheEllipsis)
{
  const QFontMetrics fm(QApplication::font());
  const QString text = QStringLiteral("Weekdays - 3, Weekends - 2");
  struct TCase {
    int room;
    QString expected;
  };
  const TCase cases[] = {
      {fm.horizontalAdvance(text), text},
      {fm.horizontalAdvance(QStringLiteral("Weekdays - 3, W...")), QStringLiteral("Weekdays - 3, W...")},
      // One pixel less: the "W" goes, and with it the blank it leaves at the end.
      {fm.horizontalAdvance(QStringLiteral("Weekdays - 3, W...")) - 1, QStringLiteral("Weekdays - 3,...")},
      {0, QStringLiteral("...")},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TStatusPanel::Shorten(text, fm, c.room), c.expected) << c.room;
}

class StatusPanelTest : public testing::Test {
protected:
  void SetUp() override
  {
    m_window.setStatusBar(m_bar);
    m_window.resize(1400, 300);
    ASSERT_TRUE(ShowAndWait(&m_window));
  }
  [[nodiscard]] TStatusPanel& Panel() const { return *Control<TStatusPanel>(m_window, "pnStatus"); }
  void Resize(int width)
  {
    m_window.resize(width, 300);
    QCoreApplication::processEvents();
  }

  QMainWindow m_window;
  QStatusBar* m_bar = new QStatusBar(&m_window);
  TStatusPanel* m_panel = new TStatusPanel(*m_bar);
};

TEST_F(StatusPanelTest, ShortTextIsShownWholeWithoutAHint)
{
  Panel().SetText(QStringLiteral("5 days"));
  EXPECT_EQ(Panel().ShownText(), QStringLiteral("5 days"));
  EXPECT_TRUE(m_bar->toolTip().isEmpty());
}

TEST_F(StatusPanelTest, NarrowWindowShortensAndHintsTheWholeText)
{
  Resize(260);
  Panel().SetText(kLong);
  const QString shown = Panel().ShownText();
  ASSERT_TRUE(shown.endsWith(QStringLiteral("..."))) << shown.toStdString();
  const QString kept = shown.chopped(3);
  EXPECT_FALSE(kept.isEmpty());
  EXPECT_TRUE(kLong.startsWith(kept)) << shown.toStdString();
  EXPECT_FALSE(kept.back().isSpace());
  EXPECT_LE(QFontMetrics(Panel().font()).horizontalAdvance(shown), Panel().width());
  EXPECT_EQ(m_bar->toolTip(), kLong);

  // Widening the window gives the whole text back, and the hint goes.
  Resize(1400);
  EXPECT_EQ(Panel().ShownText(), kLong);
  EXPECT_TRUE(m_bar->toolTip().isEmpty());
}

TEST_F(StatusPanelTest, PaintsTheShownTextOnTheButtonFace)
{
  const QImage empty = Panel().grab().toImage();
  Panel().SetText(QStringLiteral("5 days are selected"));
  const QImage drawn = Panel().grab().toImage();
  ASSERT_EQ(empty.size(), drawn.size());
  const QColor face = Panel().palette().color(QPalette::Button);
  // Nothing but the face without a text; with it, text pixels at the left and the
  // face at the far right, where the text does not reach.
  EXPECT_EQ(empty.pixelColor(empty.width() / 2, empty.height() / 2), face);
  EXPECT_EQ(drawn.pixelColor(drawn.width() - 2, drawn.height() / 2), face);
  EXPECT_NE(empty, drawn);
}

TEST_F(StatusPanelTest, TheTextNeverWidensTheWindow)
{
  Resize(260);
  Panel().SetText(kLong);
  EXPECT_LT(m_window.minimumSizeHint().width(), 260);
}

// The main window: a selection in the calendar fills the panel.
class StatusBarInWindow : public MainWindowTest {
protected:
  void OpenWithHoliday()
  {
    ASSERT_TRUE(QDir().mkpath(ProgramFolder() + QStringLiteral("/Dates")));
    WriteBytes(ProgramFolder() + QStringLiteral("/Dates/Testland.cdt"),
               "[DatesInfo]\r\nName=Testland\r\nCountry=Testland\r\n[National]\r\n08.03=Women's Day\r\n");
    PutIni("[State]\r\nFirstRun=0\r\n[CommonDatesSelected]\r\nTestland.cdt=1\r\n"
           "[Formats]\r\nDate.Common=%D.%M.%Y\r\n");
    OpenShown(QDate(2024, 3, 5));
  }
  void Select(TDateTime a, TDateTime b)
  {
    m_window->CalendarView()->SetRangeEnd(a, true);
    m_window->CalendarView()->SetRangeEnd(b, false);
  }
  [[nodiscard]] QString Text() const { return Control<TStatusPanel>(*m_window, "pnStatus")->Text(); }
};

TEST_F(StatusBarInWindow, SelectionIsCountedWithTheDefaultTemplate)
{
  OpenWithHoliday();
  // Monday 4 .. Sunday 10 March 2024, Women's Day on the Friday.
  const QString expected = QStringLiteral("7 days are selected from 04.03.2024 to 10.03.2024: Weekdays - 5, "
                                          "Weekends - 2, Public holidays - 1.");
  Select(EncodeDate(2024, 3, 4), EncodeDate(2024, 3, 10));
  EXPECT_EQ(Text(), expected);
  Select(EncodeDate(2024, 3, 10), EncodeDate(2024, 3, 4));
  EXPECT_EQ(Text(), expected);
  Select(EncodeDate(2024, 3, 9), EncodeDate(2024, 3, 9));
  EXPECT_EQ(Text(), QStringLiteral("1 days are selected from 09.03.2024 to 09.03.2024: Weekends - 1."));
  m_window->CalendarView()->ClearRange();
  EXPECT_TRUE(Text().isEmpty());
}

TEST_F(StatusBarInWindow, HiddenStatusBarCountsNothing)
{
  OpenWithHoliday();
  m_window->TogglePanel(TMainPanel::StatusBar);
  ASSERT_FALSE(m_window->Settings().StatusBar().Visible());
  Select(EncodeDate(2024, 3, 4), EncodeDate(2024, 3, 10));
  EXPECT_TRUE(Text().isEmpty());
  // Showing the bar counts the selection there is.
  m_window->TogglePanel(TMainPanel::StatusBar);
  EXPECT_TRUE(Text().startsWith(QStringLiteral("7 days"))) << Text().toStdString();
}

TEST_F(StatusBarInWindow, FullRecomputeHasAFarSelectionComputedFirst)
{
  OpenWithHoliday();
  // 30 December 2024 .. 2 January 2026: 2025 (from a Wednesday, 52 weeks and a day)
  // has 261 working days and 104 weekend days; the four days around it are
  // working days. Women's Day 2025 is the only holiday in the range.
  Select(EncodeDate(2024, 12, 30), EncodeDate(2026, 1, 2));
  EXPECT_EQ(Text(), QStringLiteral("369 days are selected from 30.12.2024 to 02.01.2026: Weekdays - 265, "
                                   "Weekends - 104.")); // 2025 not computed yet
  m_window->RefreshAll({.updateStatistics = true});
  EXPECT_EQ(Text(), QStringLiteral("369 days are selected from 30.12.2024 to 02.01.2026: Weekdays - 265, "
                                   "Weekends - 104, Public holidays - 1."));
  EXPECT_EQ(m_window->Dates().Settings().displayedYear, 2024); // the shown year's rules are back
}

} // namespace
} // namespace orv::test
