// The format dialogs driven by their controls' names, as the user works them: a
// token goes where the caret is, samples follow the typing, defaults come back,
// the weekday template without a weekday token is refused, and celebration rows
// are numbered once per editing session.

#include "editors/celebrationformatsdialog.h"
#include "editors/dateformatdialog.h"
#include "editors/periodicalformatdialog.h"
#include "editors/statusbarformatdialog.h"
#include "settings/language.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace orv {
namespace {

template <typename T> T* Control(const QObject& parent, const QString& name)
{
  T* control = parent.findChild<T*>(name);
  EXPECT_NE(control, nullptr) << "no control " << name.toStdString();
  return control;
}

/// Shows `dialog` without a modal loop and waits until it has the focus.
void ShowActive(QWidget& dialog)
{
  dialog.show();
  dialog.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

void Click(const QWidget& dialog, const QString& name)
{
  auto* button = Control<QAbstractButton>(dialog, name);
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
}

/// Saturday, 5 March 2016.
constexpr TDateTime kSaturday = EncodeDate(2016, 3, 5);

class DateFormatDialogTest : public ::testing::Test {
protected:
  DateFormatDialogTest()
  {
    dialog.SetMessageHandler([this](const QString& text) { messages << text; });
    texts.locale = QLocale(QLocale::German, QLocale::Germany); // the "system's" names
    dialog.Load(TDateFormats{.common = QStringLiteral("%D.%M"),
                             .eventsList = QStringLiteral("%r"),
                             .shortFormat = QString(), // empty: shows its default
                             .withDayOfWeek = QStringLiteral("%W %d")},
                texts, kSaturday);
    ShowActive(dialog);
  }
  QLineEdit* Edit(const char* name) { return Control<QLineEdit>(dialog, QString::fromLatin1(name)); }
  QString Sample(const char* name) { return Control<QLabel>(dialog, QString::fromLatin1(name))->text(); }
  bool PressOk()
  {
    dialog.setResult(QDialog::Rejected);
    Click(dialog, QStringLiteral("btOK"));
    return dialog.result() == QDialog::Accepted;
  }

  TLanguage language;
  TDisplayTextSettings texts;
  TfmDateFormat dialog{nullptr, language};
  QStringList messages;
};

TEST_F(DateFormatDialogTest, ATokenIsInsertedAtTheCaretOfTheLastFocusedEdit)
{
  QLineEdit* common = Edit("ledCommonFormat");
  common->setFocus();
  common->setCursorPosition(2); // right after "%D"
  Click(dialog, QStringLiteral("btTokenY"));
  EXPECT_EQ(common->text(), QStringLiteral("%D%Y.%M"));
  EXPECT_EQ(common->cursorPosition(), 4) << "the caret stands before the full stop";
  EXPECT_FALSE(common->hasSelectedText());
  EXPECT_EQ(QApplication::focusWidget(), common);

  // A selection is replaced, in whichever edit had the focus last.
  QLineEdit* list = Edit("ledEventsListFormat");
  list->setFocus();
  list->selectAll();
  Click(dialog, QStringLiteral("btTokenR"));
  EXPECT_EQ(list->text(), QStringLiteral("%R"));
  EXPECT_EQ(common->text(), QStringLiteral("%D%Y.%M"));
}

TEST_F(DateFormatDialogTest, ATokenClickedRightAfterOpeningIsAddedToTheFirstTemplate)
{
  // The first edit gets the focus as by Tab, which selects its whole text.
  Click(dialog, QStringLiteral("btTokenY"));
  EXPECT_EQ(Edit("ledCommonFormat")->text(), QStringLiteral("%D.%M%Y"));
}

TEST_F(DateFormatDialogTest, SamplesFollowTheTypingAndTheRegionalNames)
{
  EXPECT_EQ(Sample("pnCommonFormatSample"), QStringLiteral("05.03"));
  EXPECT_EQ(Sample("pnWithoutYearFormatSample"), QStringLiteral("05.03")) << "the default \"%D.%M\"";
  EXPECT_EQ(Sample("pnWithDayOfWeekFormatSample"), QStringLiteral("Saturday 5"));
  QLineEdit* common = Edit("ledCommonFormat");
  common->setFocus();
  common->end(false);
  QTest::keyClicks(common, QStringLiteral(".%Y"));
  EXPECT_EQ(Sample("pnCommonFormatSample"), QStringLiteral("05.03.2016"));
  // Without year only day and month are written.
  Edit("ledWithoutYearFormat")->setText(QStringLiteral("%d.%m.%Y%W"));
  EXPECT_EQ(Sample("pnWithoutYearFormatSample"), QStringLiteral("5.3."));
  // The switch takes the system's weekday names for the sample at once.
  Control<QCheckBox>(dialog, QStringLiteral("chbUseRegionWeekDay"))->click();
  EXPECT_EQ(Sample("pnWithDayOfWeekFormatSample"), QStringLiteral("Samstag 5"));
  EXPECT_TRUE(dialog.Formats().useRegionWeekDay);
  EXPECT_FALSE(dialog.Formats().useRegionMonth);
}

TEST_F(DateFormatDialogTest, TheWithoutYearEditDisablesTheTokensItWouldDrop)
{
  const auto enabled = [this](const char* token) {
    return Control<QToolButton>(dialog, QString::fromLatin1(token))->isEnabled();
  };
  Edit("ledWithoutYearFormat")->setFocus();
  for (const char* dropped : {"btTokenY", "btTokeny", "btTokenR", "btTokenr", "btTokenW", "btTokenw"})
    EXPECT_FALSE(enabled(dropped)) << dropped;
  EXPECT_TRUE(enabled("btTokenD"));
  EXPECT_TRUE(enabled("btTokenm"));
  Edit("ledWithDayOfWeekFormat")->setFocus();
  EXPECT_TRUE(enabled("btTokenY"));
  EXPECT_TRUE(enabled("btTokenw"));
}

TEST_F(DateFormatDialogTest, AWeekdayTemplateWithoutAWeekdayTokenIsRefused)
{
  QLineEdit* weekday = Edit("ledWithDayOfWeekFormat");
  weekday->setText(QStringLiteral("%D.%M.%Y"));
  Edit("ledCommonFormat")->setFocus();
  EXPECT_FALSE(PressOk());
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0], QStringLiteral("Day of the week comprising format must contain at least one of the "
                                        "special characters: %W, %w ."));
  EXPECT_EQ(QApplication::focusWidget(), weekday) << "the edit to correct gets the focus";

  weekday->setText(QStringLiteral("  %w, %D.%M.%Y "));
  Edit("ledCommonFormat")->setText(QStringLiteral(" %d.%m.%y\t"));
  EXPECT_TRUE(PressOk());
  EXPECT_EQ(messages.size(), 1);
  const TDateFormats formats = dialog.Formats();
  EXPECT_EQ(formats.withDayOfWeek, QStringLiteral("%w, %D.%M.%Y"));
  EXPECT_EQ(formats.common, QStringLiteral("%d.%m.%y"));
  EXPECT_EQ(formats.shortFormat, QStringLiteral("%D.%M"));
  EXPECT_EQ(Edit("ledCommonFormat")->text(), QStringLiteral("%d.%m.%y")) << "trimmed in the edit as well";
}

TEST_F(DateFormatDialogTest, DefaultButtonsAndEscape)
{
  Edit("ledCommonFormat")->setFocus();
  Click(dialog, QStringLiteral("btDefaultWithDayOfWeekFormat"));
  EXPECT_EQ(Edit("ledWithDayOfWeekFormat")->text(), QStringLiteral("%r, %W"));
  EXPECT_EQ(QApplication::focusWidget(), Edit("ledWithDayOfWeekFormat"));
  Click(dialog, QStringLiteral("btDefaultCommonFormat"));
  EXPECT_EQ(Edit("ledCommonFormat")->text(), QStringLiteral("%r"));
  // Escape typed into an edit cancels the dialog.
  QTest::keyClick(Edit("ledCommonFormat"), Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(PeriodicalFormatDialogTest, SamplesDefaultsAndTokens)
{
  TLanguage language;
  TfmPeriodicalDateFormat dialog(nullptr, language);
  dialog.Load(TPeriodicalDateFormats{.first = QStringLiteral("%N starts")}, TDisplayTextSettings{},
              kSaturday);
  ShowActive(dialog);
  const auto sample = [&](const char* name) {
    return Control<QLabel>(dialog, QString::fromLatin1(name))->text();
  };
  const auto edit = [&](const char* name) { return Control<QLineEdit>(dialog, QString::fromLatin1(name)); };
  // The empty templates show their defaults; samples show day 2 of a five-day event.
  EXPECT_EQ(edit("ledPeriodicalCommonFormat")->text(), QStringLiteral("%N. Day number %X"));
  EXPECT_EQ(sample("pnPeriodicalCommonFormatSample"), QStringLiteral("Event name. Day number 2"));
  EXPECT_EQ(sample("pnPeriodicalReverseFormatSample"), QStringLiteral("Event name. 4 days left"));
  EXPECT_EQ(sample("pnPeriodicalLastFormatSample"), QStringLiteral("Event name. Last day from 5"));

  Click(dialog, QStringLiteral("btDefaultPeriodicalFirstFormat"));
  QLineEdit* first = edit("ledPeriodicalFirstFormat");
  EXPECT_EQ(first->text(), QStringLiteral("%N. First day from %D"));
  EXPECT_EQ(QApplication::focusWidget(), first);
  first->setCursorPosition(2);
  Click(dialog, QStringLiteral("btTokenX"));
  EXPECT_EQ(first->text(), QStringLiteral("%N%X. First day from %D"));
  EXPECT_EQ(sample("pnPeriodicalFirstFormatSample"), QStringLiteral("Event name1. First day from 5"));
  Click(dialog, QStringLiteral("btOK"));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Formats().first, QStringLiteral("%N%X. First day from %D"));
}

TEST(StatusBarFormatDialogTest, TokensGoToTheCaretAndTheSampleIsMadeFromTheEditedText)
{
  TLanguage language;
  TfmStatusBarFormat dialog(nullptr, language);
  QStringList asked;
  dialog.Load(QString(), [&](const QString& tmpl) {
    asked << tmpl;
    return QStringLiteral("sample of ") + tmpl;
  });
  ShowActive(dialog);
  auto* edit = Control<QLineEdit>(dialog, QStringLiteral("ledStatusBarSelectionFormat"));
  EXPECT_EQ(edit->text(), language.Text(u"StatusBarFormat", u"1_0")) << "an empty template shows the default";
  edit->setText(QStringLiteral("Days: "));
  Click(dialog, QStringLiteral("btTokenC"));
  Click(dialog, QStringLiteral("btTokenp"));
  EXPECT_EQ(edit->text(), QStringLiteral("Days: %C%p"));
  EXPECT_EQ(Control<QLabel>(dialog, QStringLiteral("pnStatusBarSelectionFormatSample"))->text(),
            QStringLiteral("sample of Days: %C%p"));
  EXPECT_EQ(asked.last(), QStringLiteral("Days: %C%p"));
  Click(dialog, QStringLiteral("btOK"));
  EXPECT_EQ(dialog.Template(), QStringLiteral("Days: %C%p"));
}

class CelebrationFormatsDialogTest : public ::testing::Test {
protected:
  QStringList Numbers() const
  {
    auto* grid = Control<QTableWidget>(dialog, QStringLiteral("sgrEditedFormats"));
    QStringList out;
    for (int row = 0; grid && row < grid->rowCount(); ++row)
      out << grid->item(row, 0)->text();
    return out;
  }
  QLineEdit* Row(int row) const { return Control<QLineEdit>(dialog, QStringLiteral("edFormat%1").arg(row)); }

  TLanguage language;
  TfmEditCelebrationFormats dialog{nullptr, language};
};

TEST_F(CelebrationFormatsDialogTest, RowsAddedToAnEmptyListAreNumberedTwoThreeFourThenFive)
{
  dialog.Load(TCelebrationFormats{});
  ShowActive(dialog);
  EXPECT_EQ(Numbers(), QStringList{QStringLiteral("1")});
  for (int i = 0; i < 3; ++i)
    Click(dialog, QStringLiteral("btAdd"));
  EXPECT_EQ(Numbers().join(u' '), QStringLiteral("1 2 3 4"));
  EXPECT_EQ(QApplication::focusWidget(), Row(3)) << "the new row's template is ready for typing";
  Row(2)->setFocus();
  Click(dialog, QStringLiteral("btDelete"));
  EXPECT_EQ(Numbers().join(u' '), QStringLiteral("1 2 4"));
  Click(dialog, QStringLiteral("btAdd"));
  // The row below the deleted one is current; the new row goes below it.
  EXPECT_EQ(Numbers().join(u' '), QStringLiteral("1 2 4 5"));
}

TEST_F(CelebrationFormatsDialogTest, KeysAddDeleteAndConfirm)
{
  dialog.Load(TCelebrationFormats{.local = true, .formats = {{3, QStringLiteral("%N - %A")}}},
              QStringLiteral("/home/user/Dates/Family.pdt"));
  ShowActive(dialog);
  EXPECT_TRUE(
      Control<QLabel>(dialog, QStringLiteral("lbTitle"))->text().contains(QStringLiteral("Family.pdt")));
  EXPECT_EQ(QApplication::focusWidget(), Row(0));
  QTest::keyClick(Row(0), Qt::Key_Return); // a new row below, numbered after the highest
  EXPECT_EQ(Numbers().join(u' '), QStringLiteral("3 4"));
  QTest::keyClicks(Row(1), QStringLiteral("%N"));
  Click(dialog, QStringLiteral("btTokenY")); // appended to the current row
  EXPECT_EQ(Row(1)->text(), QStringLiteral("%N%Y"));
  QTest::keyClick(Row(1), Qt::Key_Return);
  EXPECT_EQ(Numbers().join(u' '), QStringLiteral("3 4 5"));
  QTest::keyClick(Row(2), Qt::Key_Backspace); // an empty row goes
  EXPECT_EQ(Numbers().join(u' '), QStringLiteral("3 4"));
  QTest::keyClick(Row(1), Qt::Key_Backspace); // a row with text only loses a character
  EXPECT_EQ(Row(1)->text(), QStringLiteral("%N%"));
  Click(dialog, QStringLiteral("btMoveUp"));
  EXPECT_EQ(Numbers().join(u' '), QStringLiteral("4 3"));
  EXPECT_EQ(dialog.CurrentRow(), 0) << "the cursor follows the moved row";
  QTest::keyClick(Row(0), Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  const std::vector<TCelebrationFormat_> expected{{4, QStringLiteral("%N%")}, {3, QStringLiteral("%N - %A")}};
  EXPECT_EQ(dialog.Formats().formats, expected);
  EXPECT_TRUE(dialog.Formats().local);
}

TEST_F(CelebrationFormatsDialogTest, AnEmptyRowIsLeftOutAndItsNumberNotHandedOutAgain)
{
  dialog.Load(TCelebrationFormats{.formats = {{1, QStringLiteral("%N")}}});
  ShowActive(dialog);
  Click(dialog, QStringLiteral("btAdd")); // 2, left empty
  Click(dialog, QStringLiteral("btAdd")); // 3
  QTest::keyClicks(Row(2), QStringLiteral("%A years"));
  const std::vector<TCelebrationFormat_> expected{{1, QStringLiteral("%N")}, {3, QStringLiteral("%A years")}};
  EXPECT_EQ(dialog.Formats().formats, expected);
  EXPECT_FALSE(dialog.Formats().local);
  EXPECT_EQ(Control<QLabel>(dialog, QStringLiteral("lbTitle"))->text(),
            QStringLiteral("Global celebrations format"));
}

} // namespace
} // namespace orv
