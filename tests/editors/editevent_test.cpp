// The event editor driven by its controls' names: a key opens on its page with
// its values, OK builds it back, the dependent controls follow, and OK refuses
// with the messages of the form.

#include "editors/editeventdialog.h"
#include "settings/language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace orv {
namespace {

template <typename T> T* Control(const QObject& parent, const char* name)
{
  T* control = parent.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(control, nullptr) << "no control " << name;
  return control;
}

class EditEventTest : public ::testing::Test {
protected:
  EditEventTest()
  {
    dialog.SetMessageHandler([this](const QString& text) { messages << text; });
  }

  void Open(const QString& key, const QString& text = QStringLiteral("Text"), bool note = false,
            TEditEventMode mode = TEditEventMode::Edit, TDateTime date = EncodeDate(2016, 3, 10))
  {
    dialog.Execute(TEditEventRequest{.mode = mode,
                                     .key = key,
                                     .text = text,
                                     .date = date,
                                     .displayedYear = 2016,
                                     .noteMode = note,
                                     .formats = {.local = true, .formats = {{7, QStringLiteral("%N: %A")}}}});
  }
  /// Presses OK; true when the dialog closed with OK.
  bool PressOk()
  {
    dialog.setResult(QDialog::Rejected);
    QTest::mouseClick(Control<QPushButton>(dialog, "btOK"), Qt::LeftButton);
    return dialog.result() == QDialog::Accepted;
  }
  QWidget* Page() { return Control<QStackedWidget>(dialog, "pnDatePages")->currentWidget(); }
  bool Shown(const char* name) { return Control<QWidget>(dialog, name)->isVisibleTo(&dialog); }
  QComboBox* Combo(const char* name) { return Control<QComboBox>(dialog, name); }
  QCheckBox* Check(const char* name) { return Control<QCheckBox>(dialog, name); }

  TLanguage language;
  TfmEditEvent dialog{nullptr, language};
  QStringList messages;
};

// Every form opens on its page with the key's values in the controls: OK
// without a change builds the same key.
TEST_F(EditEventTest, EveryFormOpensOnItsPageAndOkBuildsTheSameKey)
{
  const struct {
    const char* key;
    int index; // in the date-type list
    const char* page;
  } rows[] = {
      {"05.11", 0, "cpnSimple"},
      {"WDM.7.-2.00.0", 1, "cpnWDM"},
      {"WDM.1.1.05.1", 1, "cpnWDM"},
      {"ROE.-7", 2, "cpnEaster"},
      {"RCE.49", 3, "cpnEaster"},
      {"PDC.29.02.1980.7", 4, "cpnSimple"},
      {"CD.2.01.01.2016.31.12.2016.1.0.0", 5, "cpnRecurring"},
      {"CD.1.04.01.2016.31.12.9999.0.1.21", 5, "cpnRecurring"},
      {"CD.WDM.1.5.-1.06.0.2005.31.12.9999.0.3.127", 6, "cpnRecurring"},
      {"PED.0.3.22.09.2022.30.0.22.09.2022", 7, "cpnPeriodical"},
      {"PED.1.1.28.02.2016.1.1.03.03.2016", 7, "cpnPeriodical"},
      {"PED.2.1.31.01.2016.0.2.10.03.2016", 7, "cpnPeriodical"},
      {"PD.5.13", 8, "cpnParticularInMonth"},
      {"PD.256", 9, "cpnParticularInYear"},
      {"JCD.25.12", 10, "cpnSimple"},
      {"MDS.01.01.6.7.1.1.1", 11, "cpnMovable"},
      {"MDD.25.12.6.6.1.1.7.7.2.1.1", 12, "cpnMovable"},
      {"MDR.WDM.24.12.7.-1.01.1.2.1", 13, "cpnMovableWDM"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.key);
    Open(QString::fromLatin1(row.key));
    EXPECT_EQ(Combo("cbDateType")->currentIndex(), row.index);
    EXPECT_EQ(Page()->objectName(), QString::fromLatin1(row.page));
    ASSERT_TRUE(PressOk()) << messages.join(u'|').toStdString();
    EXPECT_EQ(dialog.ResultKey(), QString::fromLatin1(row.key));
    EXPECT_TRUE(messages.isEmpty());
  }
}

TEST_F(EditEventTest, OpensWithTheFocusInTheTextAndEnterConfirms)
{
  Open(QString(), QString(), false, TEditEventMode::Add);
  dialog.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog.focusWidget(), Control<QWidget>(dialog, "edEventText"));
  EXPECT_TRUE(Control<QPushButton>(dialog, "btOK")->isDefault());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Event adding"));
  QTest::keyClicks(dialog.focusWidget(), QStringLiteral("Birthday of Ann"));
  QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.ResultKey(), QStringLiteral("10.03")) << "a new event is a yearly date of the clicked day";
  EXPECT_EQ(dialog.ResultText(), QStringLiteral("Birthday of Ann"));
}

TEST_F(EditEventTest, WeekdayOfAMonthFromTheControls)
{
  Open(QString(), QStringLiteral("x"), false, TEditEventMode::Add);
  Combo("cbDateType")->setCurrentIndex(1);
  EXPECT_EQ(Page()->objectName(), QStringLiteral("cpnWDM"));
  Combo("cbWDMDayOfWeek")->setCurrentIndex(6); // Sunday
  Combo("cbWDMWeekOrder")->setCurrentIndex(1); // second
  Check("chbWDMFromEnd")->setChecked(true);
  Check("chbWDMAnyMonth")->setChecked(true);
  EXPECT_FALSE(Combo("cbWDMMonth")->isEnabled());
  ASSERT_TRUE(PressOk());
  EXPECT_EQ(dialog.ResultKey(), QStringLiteral("WDM.7.-2.00.0"));
}

TEST_F(EditEventTest, EasterZeroBeforeIsEaster)
{
  Open(QStringLiteral("ROE.7"));
  Control<QSpinBox>(dialog, "medEasterRelation")->setValue(0);
  Check("chbEasterBefore")->setChecked(true);
  ASSERT_TRUE(PressOk());
  EXPECT_EQ(dialog.ResultKey(), QStringLiteral("ROE.0"));
}

TEST_F(EditEventTest, NotesWithAndWithoutRepetition)
{
  Open(QStringLiteral("24.12.2016"), QStringLiteral("Gifts"), true, TEditEventMode::Edit,
       EncodeDate(2016, 12, 24));
  EXPECT_FALSE(Combo("cbDateType")->isEnabled());
  EXPECT_EQ(Page()->objectName(), QStringLiteral("cpnRecurring"));
  EXPECT_TRUE(Shown("chbRepeatThisNote"));
  EXPECT_FALSE(Shown("pnRecurring"));
  EXPECT_EQ(Control<QGroupBox>(dialog, "gbRecurringBeginOrNote")->title(), QStringLiteral("Date"));
  ASSERT_TRUE(PressOk());
  EXPECT_EQ(dialog.ResultKey(), QStringLiteral("24.12.2016"));

  Check("chbRepeatThisNote")->setChecked(true);
  EXPECT_TRUE(Shown("pnRecurring"));
  EXPECT_EQ(Control<QGroupBox>(dialog, "gbRecurringBeginOrNote")->title(), QStringLiteral("Start date"));
  ASSERT_TRUE(PressOk());
  // Every year (the preset), no end, the weekday of 24 December 2016 (a Saturday) in the mask.
  EXPECT_EQ(dialog.ResultKey(), QStringLiteral("CD.1.24.12.2016.31.12.9999.0.3.32"));
}

TEST_F(EditEventTest, SeveralTexts)
{
  Open(QStringLiteral("05.11"), QStringLiteral("A%nB"));
  EXPECT_TRUE(Shown("pnMultiText"));
  EXPECT_FALSE(Shown("edEventText"));
  auto* rows = Control<QListWidget>(dialog, "sgrMultiEventText");
  ASSERT_EQ(rows->count(), 2);
  EXPECT_EQ(rows->item(0)->text(), QStringLiteral("A"));
  EXPECT_EQ(rows->item(1)->text(), QStringLiteral("B"));

  rows->setCurrentRow(0);
  Control<QToolButton>(dialog, "bbtItemAdd")->click(); // an empty row after A
  Control<QToolButton>(dialog, "bbtMoveDown")->click();
  rows->setCurrentRow(0);
  Control<QToolButton>(dialog, "bbtMoveDown")->click(); // A after B
  ASSERT_EQ(rows->count(), 3);
  ASSERT_TRUE(PressOk());
  EXPECT_EQ(dialog.ResultText(), QStringLiteral("B%nA")) << "empty rows are left out";

  QTest::keyClick(&dialog, Qt::Key_F4); // back to one line: the texts joined
  EXPECT_TRUE(Shown("edEventText"));
  EXPECT_EQ(Control<QLineEdit>(dialog, "edEventText")->text(), QStringLiteral("B%nA"));
}

TEST_F(EditEventTest, OkRefusesWithTheFormsMessages)
{
  const struct {
    const char* name;
    const char* key;
    const char* text;
    bool allowEmpty;
    const char* message; // empty: accepted
  } rows[] = {
      {"end a day before the start", "CD.1.02.01.2016.01.01.2016.1.3.0", "x", false,
       "End date must be later than start date."},
      {"fifth Monday of February 2015", "CD.WDM.1.1.5.02.0.2015.31.12.9999.0.3.0", "x", false,
       "Start date does not exist for specified month and year values."},
      {"periodical ending before it starts", "PED.0.1.05.05.2016.0.1.04.05.2016", "x", false,
       "End date must be later than start date."},
      {"empty text", "05.11", "  ", false, "Input event text."},
      {"empty text may delete an edited event", "05.11", "", true, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    messages.clear();
    dialog.Execute(TEditEventRequest{.mode = TEditEventMode::Edit,
                                     .key = QString::fromLatin1(row.key),
                                     .text = QString::fromLatin1(row.text),
                                     .date = EncodeDate(2016, 3, 10),
                                     .allowEmptyText = row.allowEmpty});
    const bool accepted = PressOk();
    EXPECT_EQ(accepted, *row.message == 0);
    EXPECT_EQ(messages, *row.message ? QStringList{QString::fromUtf8(row.message)} : QStringList{});
  }
  // An empty text with a changed key is no deletion.
  messages.clear();
  dialog.Execute(TEditEventRequest{.key = QStringLiteral("05.11"), .allowEmptyText = true});
  Combo("cbSimpleDay")->setCurrentIndex(0);
  EXPECT_FALSE(PressOk());
  EXPECT_EQ(messages, QStringList{"Input event text."});
}

TEST_F(EditEventTest, DayListsFollowTheMonthAndYear)
{
  Open(QStringLiteral("31.01"));
  QComboBox* day = Combo("cbSimpleDay");
  EXPECT_EQ(day->currentText(), QStringLiteral("31"));
  Combo("cbSimpleMonth")->setCurrentIndex(1); // February: a yearly date may be the 29th
  EXPECT_EQ(day->count(), 29);
  EXPECT_EQ(day->currentText(), QStringLiteral("29"));
  Combo("cbSimpleMonth")->setCurrentIndex(2);
  EXPECT_EQ(day->currentText(), QStringLiteral("29")) << "the selection stays where the list has it";

  Open(QStringLiteral("PDC.31.01.2015.0")); // a celebration counts in its year
  Combo("cbSimpleMonth")->setCurrentIndex(1);
  EXPECT_EQ(day->currentText(), QStringLiteral("28"));
  Control<QLineEdit>(dialog, "medSimpleYear")->setText(QStringLiteral("2016"));
  EXPECT_EQ(day->count(), 29);

  Open(QStringLiteral("PED.2.1.31.01.2016.0.0.31.01.2016"));
  Combo("cbPeriodicalBeginMonth")->setCurrentIndex(1);
  EXPECT_EQ(Combo("cbPeriodicalBeginDay")->count(), 31) << "a monthly event may start on any day";
  EXPECT_FALSE(Shown("cbPeriodicalBeginMonth"));
}

TEST_F(EditEventTest, DependentControls)
{
  Open(QStringLiteral("CD.1.04.01.2016.31.12.9999.0.3.0"));
  EXPECT_FALSE(Shown("chlbRepeatWeekdays"));
  EXPECT_FALSE(Shown("gbRecurringEnd"));
  Check("chbRecurringEnd")->setChecked(true);
  EXPECT_TRUE(Shown("gbRecurringEnd"));
  Combo("cbRepetitionType")->setCurrentIndex(1); // weeks
  EXPECT_TRUE(Shown("chlbRepeatWeekdays"));
  auto* weekdays = Control<QListWidget>(dialog, "chlbRepeatWeekdays");
  EXPECT_EQ(weekdays->item(0)->checkState(), Qt::Checked) << "4 January 2016, the start, was a Monday";
  weekdays->item(0)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(weekdays->item(0)->checkState(), Qt::Checked) << "the last ticked weekday stays";
  weekdays->item(2)->setCheckState(Qt::Checked);
  weekdays->item(0)->setCheckState(Qt::Unchecked);
  ASSERT_TRUE(PressOk());
  EXPECT_EQ(dialog.ResultKey(), QStringLiteral("CD.1.04.01.2016.31.12.9999.1.1.4"));

  Open(QStringLiteral("PED.0.3.22.09.2022.0.0.22.09.2022"));
  EXPECT_TRUE(Shown("edPeriodicalDuration"));
  EXPECT_FALSE(Shown("gbPeriodicalEnd"));
  EXPECT_FALSE(Check("chbReverseDaysCount")->isEnabled());
  Combo("cbPeriodicalDurationType")->setCurrentIndex(1);
  EXPECT_FALSE(Shown("edPeriodicalDuration"));
  EXPECT_TRUE(Shown("gbPeriodicalEnd"));
  Check("chbApplyFormats")->setChecked(true);
  EXPECT_TRUE(Check("chbReverseDaysCount")->isEnabled());
  Combo("cbPeriodicalRepeatType")->setCurrentIndex(1); // yearly: no year fields
  EXPECT_FALSE(Shown("medPeriodicalBeginYear"));

  Open(QStringLiteral("MDS.01.01.6.7.1.1.1"));
  EXPECT_FALSE(Shown("gbxMDDMovingCondition"));
  Combo("cbDateType")->setCurrentIndex(12);
  EXPECT_TRUE(Shown("gbxMDDMovingCondition"));
}

TEST_F(EditEventTest, CelebrationFormatsOfTheSet)
{
  Open(QStringLiteral("PDC.29.02.1980.7"));
  QComboBox* formats = Combo("cbCelebrationFormat");
  ASSERT_EQ(formats->count(), 2);
  EXPECT_EQ(formats->currentData().toInt(), 7);
  EXPECT_TRUE(formats->currentText().contains(QStringLiteral("%N: %A")));
  formats->setCurrentIndex(0);
  ASSERT_TRUE(PressOk());
  EXPECT_EQ(dialog.ResultKey(), QStringLiteral("PDC.29.02.1980.0"));
}

} // namespace
} // namespace orv
