// Go to year, Find, Select to, Input box and the progress window, driven by the
// names of their controls.
#include "mainwin/finddialog.h"
#include "mainwin/gotoyeardialog.h"
#include "mainwin/inputbox.h"
#include "mainwin/progresswindow.h"
#include "mainwin/selecttodialog.h"

#include "dialogtest.h"
#include "settings/language.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::Control;

TEST(Placement, CentresWithHalvesTruncatedTowardZero)
{
  struct TCase {
    QRect reference;
    QSize dialog;
    QPoint expected;
  };
  const TCase cases[] = {
      {{100, 50, 1000, 700}, {300, 101}, {(100 + 1100 - 300) / 2, (50 + 750 - 101) / 2}},
      // Left of the primary screen: -1503 / 2 is -751, not -752.
      {{-1001, 0, 1000, 100}, {501, 50}, {-751, 25}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(CenteredOver(c.reference, c.dialog), c.expected);
}

TEST(GoToYearText, OnlyALoneZeroBecomesOne)
{
  const std::pair<const char*, const char*> cases[] = {{"0", "1"}, {"", ""}, {"10", "10"}, {"2024", "2024"}};
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(GoToYearText(QString::fromLatin1(text)), QString::fromLatin1(expected)) << text;
}

TEST(SelectToDays, RefilledIndex)
{
  struct TCase {
    const char* name;
    int oldIndex, newCount, expected;
  };
  const TCase cases[] = {
      {"15th stays", 14, 29, 14},
      {"31 January to a leap February: 29th", 30, 29, 28},
      {"31 January to a common February: 28th", 30, 28, 27},
      {"29 February to a common year: 28th", 28, 28, 27},
      {"30th to a 31-day month stays", 29, 31, 29},
      {"nothing selected yet", -1, 30, 0},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(RefilledDayIndex(c.oldIndex, c.newCount), c.expected) << c.name;
}

TEST(InputBoxResult, TrimsAndRefusesEmptyText)
{
  EXPECT_EQ(InputBoxResult("  Family  "), QString("Family"));
  EXPECT_EQ(InputBoxResult("   "), std::nullopt);
  EXPECT_EQ(InputBoxResult(""), std::nullopt);
}

TEST(ProgressGeometry, HalfTheMainWindowCentred)
{
  EXPECT_EQ(ProgressGeometry({100, 50, 1001, 700}, 25),
            QRect((100 + 1101 - 500) / 2, (50 + 750 - 25) / 2, 500, 25));
}

class SmallDialogs : public ::testing::Test {
protected:
  test::TOwnerWindow owner;
  TLanguage language;
};

TEST_F(SmallDialogs, GoToYearZeroBecomesOne)
{
  TfmGoToYear dialog(&owner.window);
  dialog.Retranslate(language);
  EXPECT_EQ(dialog.windowTitle(), "Go to year");
  dialog.Preset(2024, 5, false);
  dialog.show();
  auto* edit = Control<QLineEdit>(dialog, "edTargetYear");
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->text(), "2024");
  EXPECT_EQ(edit->selectedText(), "2024");                                // shown with its text selected
  EXPECT_FALSE(Control<QComboBox>(dialog, "cbTargetMonth")->isVisible()); // yearly view

  QTest::keyClicks(edit, "0");
  EXPECT_EQ(edit->text(), "1");
  EXPECT_EQ(edit->cursorPosition(), 1);
  EXPECT_EQ(dialog.Year(), 1);
  QTest::keyClicks(edit, "999");
  EXPECT_EQ(dialog.Year(), 1999);
  QTest::keyClicks(edit, "9"); // four digits at most
  EXPECT_EQ(edit->text(), "1999");
  QTest::keyClick(edit, Qt::Key_Up);
  EXPECT_EQ(dialog.Year(), 2000);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), mrOk);
}

TEST_F(SmallDialogs, GoToYearMonthlyViewAndKeys)
{
  TfmGoToYear dialog(&owner.window);
  dialog.Retranslate(language);
  QString helpPage;
  dialog.SetHelpHandler([&helpPage](const QString& page) { helpPage = page; });
  dialog.Preset(9999, 12, true);
  dialog.show();
  auto* month = Control<QComboBox>(dialog, "cbTargetMonth");
  ASSERT_TRUE(month);
  EXPECT_TRUE(month->isVisible());
  EXPECT_EQ(month->currentText(), "12");
  EXPECT_EQ(dialog.Month(), 12);
  auto* edit = Control<QLineEdit>(dialog, "edTargetYear");
  QTest::keyClick(edit, Qt::Key_Up); // already the last year
  EXPECT_EQ(dialog.Year(), 9999);
  QTest::keyClick(edit, Qt::Key_F1);
  EXPECT_EQ(helpPage, "DialogGoToYear.htm");
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), mrCancel);
}

TEST_F(SmallDialogs, FindTrimsAndCancelsOnBlanks)
{
  TfmFind dialog(&owner.window);
  dialog.Retranslate(language);
  EXPECT_EQ(dialog.windowTitle(), "Find in dates list");
  EXPECT_EQ(Control<QLabel>(dialog, "ledFindTextLabel")->text(), "Find text:");
  auto* edit = Control<QLineEdit>(dialog, "ledFindText");
  auto* ok = Control<QPushButton>(dialog, "btOK");
  ASSERT_TRUE(edit && ok);

  dialog.show();
  QTest::keyClicks(edit, "   ");
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), mrCancel);

  dialog.show();
  QTest::keyClicks(edit, "  Easter ");
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), mrOk);
  EXPECT_EQ(dialog.Text(), "Easter");

  // The previous search stays, selected, for the next showing.
  dialog.show();
  EXPECT_EQ(edit->selectedText(), "Easter");
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(dialog.result(), mrCancel);
}

TEST_F(SmallDialogs, SelectToThirtyFirstJanuaryToFebruary)
{
  TfmSelectTo dialog(&owner.window);
  dialog.Retranslate(language);
  dialog.SetSourceDate("15.01.2024");
  EXPECT_EQ(Control<QLabel>(dialog, "lbSourceDate")->text(), "Select range from 15.01.2024 to");
  auto* day = Control<QComboBox>(dialog, "cbSelectToDay");
  auto* month = Control<QComboBox>(dialog, "cbSelectToMonth");
  auto* year = Control<QLineEdit>(dialog, "edSelectToYear");
  ASSERT_TRUE(day && month && year);

  dialog.Preset(EncodeDate(2024, 1, 31));
  EXPECT_EQ(day->count(), 31);
  EXPECT_EQ(day->currentText(), "31");
  month->setCurrentIndex(1); // February of a leap year
  EXPECT_EQ(day->count(), 29);
  EXPECT_EQ(day->currentText(), "29");
  EXPECT_EQ(dialog.Result(), EncodeDate(2024, 2, 29));

  // Typing a common year shortens the list again.
  dialog.show();
  QTest::keyClicks(year, "2023");
  EXPECT_EQ(day->count(), 28);
  EXPECT_EQ(day->currentText(), "28");
  EXPECT_EQ(dialog.Result(), EncodeDate(2023, 2, 28));

  // A day that exists in the new month stays.
  day->setCurrentIndex(14);
  month->setCurrentIndex(2);
  EXPECT_EQ(day->count(), 31);
  EXPECT_EQ(dialog.Result(), EncodeDate(2023, 3, 15));
  QTest::keyClick(year, Qt::Key_Escape);
  EXPECT_EQ(dialog.result(), mrCancel);
}

TEST_F(SmallDialogs, InputBoxStaysOpenUntilSomethingIsEntered)
{
  TfmInputBox dialog(&owner.window);
  dialog.Retranslate(language);
  QString helpPage = "none";
  dialog.SetHelpHandler([&helpPage](const QString& page) { helpPage = page; });
  dialog.Preset("New set", "File name:", "");
  dialog.show();
  auto* edit = Control<QLineEdit>(dialog, "ledInputText");
  ASSERT_TRUE(edit);
  EXPECT_EQ(Control<QLabel>(dialog, "ledInputTextLabel")->text(), "File name:");
  QTest::keyClicks(edit, "  ");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  QTest::keyClick(edit, Qt::Key_F1);
  EXPECT_EQ(helpPage, ""); // the help's start page
  QTest::keyClicks(edit, "Family ");
  QTest::mouseClick(Control<QPushButton>(dialog, "btOK"), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), mrOk);
  EXPECT_EQ(dialog.Result(), "Family");
}

TEST_F(SmallDialogs, ProgressFollowsTheMainWindow)
{
  TfmProgress progress(&owner.window);
  int shown = 0;
  progress.SetOnShow([&shown] { ++shown; });
  auto* bar = Control<QProgressBar>(progress, "pbProgress");
  ASSERT_TRUE(bar);
  progress.SetMaximum(3);
  progress.StepIt();
  progress.StepIt();
  EXPECT_EQ(bar->value(), 2);
  progress.show();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(progress.geometry(), ProgressGeometry(owner.window.frameGeometry(), TfmProgress::kHeight));
  EXPECT_EQ(progress.width(), owner.window.frameGeometry().width() / 2);

  owner.window.setGeometry(20, 30, 800, 600);
  QCoreApplication::processEvents();
  EXPECT_EQ(progress.geometry(), ProgressGeometry(owner.window.frameGeometry(), TfmProgress::kHeight));
}

} // namespace
} // namespace orv
