// The Popup window page in the real window: the docked edges keep one edge and
// exclude opposite ones, the start-up display pulls in the options it needs, the
// maximal size is corrected after its pause against a minimum that follows the
// title bar, and the popup's own list limits refill its list.

#include "mainwindow_fixture.h"

#include "list/eventsgrid.h"
#include "mainwin/popupwindow.h"
#include "mainwin/settingspage.h"
#include "mainwin/traycontroller.h"
#include "settings/messagetext.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

class PopupPageTest : public MainWindowTest {
protected:
  TfmMain& OpenOnPage(const char* ini = "", const char* state = "")
  {
    PutIni(
        (std::string("[State]\r\nFirstRun=0\r\n") + state + "[SettingsPanelParameters]\r\nPage=3\r\n" + ini)
            .c_str());
    return OpenShown();
  }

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

  template <typename Done> static bool WaitFor(Done done)
  {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 3000)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
  }

  QCheckBox* Check(const char* name) const { return Control<QCheckBox>(*m_window, name); }
};

TEST_F(PopupPageTest, DockedEdgesKeepOneEdgeAndExcludeTheOppositeOne)
{
  // Docked to the right and the bottom.
  OpenOnPage("[PopupWindow]\r\nPosition=1\r\nStickPosition=0101\r\n");
  QCheckBox* left = Check("chbStickLeft");
  QCheckBox* right = Check("chbStickRight");
  QCheckBox* top = Check("chbStickTop");
  QCheckBox* bottom = Check("chbStickBottom");
  ASSERT_TRUE(right->isEnabled());
  ASSERT_TRUE(right->isChecked());
  ASSERT_TRUE(bottom->isChecked());
  const auto docked = [this] { return m_window->Settings().PopupWindow().stickPosition; };

  top->setChecked(true);
  EXPECT_TRUE(top->isChecked());
  EXPECT_FALSE(bottom->isChecked());
  EXPECT_TRUE(docked().test(2));
  EXPECT_FALSE(docked().test(3));

  right->setChecked(false);
  EXPECT_FALSE(docked().test(1));
  // Top is the last docked edge now: it cannot be unchecked.
  top->setChecked(false);
  EXPECT_TRUE(top->isChecked());
  EXPECT_EQ(docked().count(), 1U);
  EXPECT_TRUE(docked().test(2));

  left->setChecked(true);
  EXPECT_TRUE(docked().test(0));
  // The edges mean something only while the popup docks to them.
  Control<QRadioButton>(*m_window, "rbPositionDesktopCenter")->click();
  EXPECT_EQ(m_window->Settings().PopupWindow().position, 2);
  EXPECT_FALSE(left->isEnabled());
  // The preview shows the popup for a moment.
  EXPECT_TRUE(m_window->Tray().Popup().isVisible());
}

TEST_F(PopupPageTest, ShowingAtStartupTurnsOnTheTrayOptionsItNeeds)
{
  OpenOnPage("[Program]\r\nHideToTray=0\r\nAutoStart=0\r\nHideToTrayWhenAutoStart=0\r\n"
             "[PopupWindow]\r\nDisplayOnSystemStartup=0\r\nOnSystemStartupHideType=0\r\n");
  auto* seconds = Control<QSpinBox>(*m_window, "udPopupSecToDisplay");
  ASSERT_FALSE(seconds->isEnabled());
  ASSERT_FALSE(Control<QRadioButton>(*m_window, "rbHidePopupManual")->isEnabled());

  Check("chbPopupWindowOnAutoStart")->setChecked(true);
  const TProgram& p = m_window->Settings().Program();
  EXPECT_TRUE(m_window->Settings().PopupWindow().displayOnSystemStartup);
  EXPECT_TRUE(p.hideToTray);
  EXPECT_TRUE(p.autoStart);
  EXPECT_TRUE(p.hideToTrayWhenAutoStart);
  // The Program page shows them, and asked nothing (the program is on a fixed drive).
  for (const char* name : {"chbHideToTray", "chbAutoStart", "chbHideToTrayWhenAutoStart"})
    EXPECT_TRUE(Check(name)->isChecked()) << name;
  EXPECT_TRUE(m_questions.empty());
  EXPECT_NE(m_window->Tray().TrayIcon(), nullptr);
  EXPECT_TRUE(seconds->isEnabled());

  // Hidden manually: no seconds to count.
  Control<QRadioButton>(*m_window, "rbHidePopupManual")->click();
  EXPECT_EQ(m_window->Settings().PopupWindow().startupHideType, 1);
  EXPECT_FALSE(seconds->isEnabled());

  // Without the start into the tray the popup cannot show at the start either.
  Check("chbHideToTray")->setChecked(false);
  EXPECT_FALSE(m_window->Settings().PopupWindow().displayOnSystemStartup);
  EXPECT_FALSE(Check("chbPopupWindowOnAutoStart")->isChecked());
}

TEST_F(PopupPageTest, OnARemovableDriveShowingAtStartupIsAskedFirst)
{
  m_drive = TDriveFacts{.runsFromFixedDrive = false, .readOnlyMedia = false};
  OpenOnPage("[PopupWindow]\r\nDisplayOnSystemStartup=0\r\n");
  m_answer = false;
  QCheckBox* atStart = Check("chbPopupWindowOnAutoStart");
  atStart->setChecked(true);
  ASSERT_EQ(m_questions.size(), 1U);
  EXPECT_EQ(m_questions[0], MessageText(m_window->Language(), 35));
  EXPECT_FALSE(atStart->isChecked());
  EXPECT_FALSE(m_window->Settings().PopupWindow().displayOnSystemStartup);
  EXPECT_FALSE(Control<QWidget>(*m_window, "pnHidePopupWindow")->isEnabled());
}

TEST_F(PopupPageTest, TheMaximalHeightIsCorrectedToOneRowAndTheTitleBar)
{
  OpenOnPage("[PopupWindow]\r\nBorderEnabled=1\r\n");
  const TSettings& s = m_window->Settings();
  const int row = s.PopupWindow().list.rowHeight;
  auto* height = Control<QSpinBox>(*m_window, "udPopupWindowHeight");
  TypeOver(height, QStringLiteral("1"));
  // Nothing is stored while the user may still be typing.
  EXPECT_NE(s.State().popupHeight, 1);
  ASSERT_TRUE(WaitFor([&] { return s.State().popupHeight == row + s.PopupNonClientHeight(); }));
  EXPECT_EQ(height->value(), row + s.PopupNonClientHeight());

  // Without the title bar one row is enough.
  Check("chbPopupWindowBorder")->setChecked(false);
  EXPECT_EQ(height->minimum(), row);
  TypeOver(height, QStringLiteral("2"));
  ASSERT_TRUE(WaitFor([&] { return s.State().popupHeight == row; }));
  EXPECT_EQ(SpinEdit(height)->text().toStdString(), std::to_string(row));
  // The largest is the work area's height.
  EXPECT_EQ(height->maximum(), 900);
  EXPECT_TRUE(m_window->Tray().Popup().windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(PopupPageTest, ApplyingTheMaximalSizeResizesTheKeptRectangle)
{
  OpenOnPage("", "PopupWindow.Left=100\r\nPopupWindow.Top=50\r\nPopupWindow.Right=300\r\n"
                 "PopupWindow.Bottom=150\r\nPopupWindow.Width=400\r\nPopupWindow.Height=300\r\n");
  TypeOver(Control<QSpinBox>(*m_window, "udPopupWindowWidth"), QStringLiteral("500"));
  // The button applies a pending edit first.
  Control<QPushButton>(*m_window, "btPopupWindowApplyToCurrentSizes")->click();
  const TState& state = m_window->Settings().State();
  EXPECT_EQ(state.popupWidth, 500);
  EXPECT_EQ(state.popupWindow.left, 100);
  EXPECT_EQ(state.popupWindow.right, 600);
  EXPECT_EQ(state.popupWindow.bottom, 50 + 300);
  EXPECT_EQ(state.popupLastShownHeight, 300);
}

TEST_F(PopupPageTest, ThePopupsOwnLimitsRefillItsList)
{
  PutSelectedCommonSet("Test", "[National]\r\n01.03=Early March\r\n20.03=Late March\r\n");
  // The set file stays; the settings file is written anew with the set selected.
  OpenOnPage("[CommonDatesSelected]\r\nTest.cdt=1\r\n[Limitations.PopupWindow]\r\nLimitDatesCount=1\r\n"
             "LimitBefore=10\r\nLimitAfter=30\r\n");
  TEventsGrid* list = m_window->Tray().Popup().List();
  ASSERT_NE(list, nullptr);
  const auto texts = [list] {
    std::vector<std::string> rows;
    for (int row = 0; row < list->EventRowCount(); ++row)
      rows.push_back(list->RowText(row).toStdString());
    return rows;
  };
  using Rows = std::vector<std::string>;
  ASSERT_EQ(texts(), (Rows{"Early March", "Today", "Late March"}));

  auto* before = Control<QSpinBox>(*m_window, "udLimitPopupBefore");
  TypeOver(before, QString());
  ASSERT_TRUE(WaitFor([&] { return m_window->Settings().PopupWindow().list.limitBefore == 0; }));
  EXPECT_EQ(before->cleanText().toStdString(), "0");
  ASSERT_TRUE(WaitFor([&] { return texts() == Rows{"Today", "Late March"}; }));
  // The dates list of the main window keeps its own limits.
  EXPECT_EQ(m_window->Settings().EventList().limitBefore, 10);

  // Unlimited: the whole year again.
  Check("chbLimitPopupDates")->setChecked(false);
  EXPECT_FALSE(before->isEnabled());
  EXPECT_TRUE(WaitFor([&] { return texts() == Rows{"Early March", "Today", "Late March"}; }));
}

} // namespace
} // namespace orv::test
