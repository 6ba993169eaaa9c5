// Adding and editing personal events from the calendar, as a user does it: a
// double-click on a day opens the event editor, the text is typed and Enter
// confirms; the event is then in the calendar, the dates list and the set file,
// and still there when the program starts again.

#include "editors/editeventdialog.h"
#include "editors/editsetinfodialog.h"
#include "editors/internaleditor.h"
#include "editors/modal.h"
#include "editors/selecteventorsetdialog.h"
#include "engine/eventkinds.h"
#include "list/eventsgrid.h"
#include "mainwindow_fixture.h"
#include "views/calendargrid.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace orv {
namespace {

class EventEditingTest : public test::MainWindowTest {
protected:
  QString SetPath() const { return ProgramFolder() + QStringLiteral("/Dates/Mine.pdt"); }

  /// A personal set "Mine.pdt" with the given sections, selected (or not).
  void PutPersonalSet(const QByteArray& sections, bool selected = true)
  {
    ASSERT_TRUE(QDir().mkpath(ProgramFolder() + QStringLiteral("/Dates")));
    test::WriteBytes(SetPath(),
                     "\xEF\xBB\xBF[DatesInfo]\r\nEncoding=UTF-8\r\nName=Mine\r\nOwner=Me\r\n" + sections);
    PutIni(QByteArray("[State]\r\nFirstRun=0\r\n") +
           (selected ? "[PersonalDatesSelected]\r\nMine.pdt=1\r\n" : ""));
  }

  /// Runs `action` on the event editor once it is shown modally.
  void WhenEditorShown(std::function<void(TfmEditEvent&)> action)
  {
    m_editorSeen = false;
    m_activationWaits = 0;
    auto* timer = new QTimer(m_window.get());
    QObject::connect(timer, &QTimer::timeout, m_window.get(), [this, timer, action] {
      auto* editor = qobject_cast<TfmEditEvent*>(QApplication::activeModalWidget());
      if (!editor || !editor->isVisible())
        return;
      // The window system activates the dialog a moment after it shows; until then
      // the focus is still the main window's.
      if (QApplication::activeWindow() != editor && ++m_activationWaits < 300)
        return;
      timer->stop();
      timer->deleteLater();
      m_editorSeen = true;
      action(*editor);
      // A failed check inside `action` leaves the editor open: close it, so the
      // test fails instead of waiting in the dialog for ever.
      if (editor->isVisible())
        editor->reject();
    });
    timer->start(10);
  }

  /// Types the text where the focus is and presses Enter.
  static void TypeAndConfirm(TfmEditEvent& editor, const QString& text)
  {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // Typing anywhere else would reach the main window's shortcuts.
    ASSERT_EQ(focus->objectName(), QStringLiteral("edEventText")) << "the editor opens in the event text";
    QTest::keyClicks(focus, text);
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_FALSE(editor.isVisible());
  }

  void DoubleClickDay(QDate day, Qt::KeyboardModifiers modifiers)
  {
    const auto pos = m_window->CalendarView()->PositionOfDate(EncodeDate(day.year(), day.month(), day.day()));
    ASSERT_TRUE(pos.has_value());
    QWidget* viewport = m_window->dgrCalendarGrid().viewport();
    const QPoint at = m_window->dgrCalendarGrid().CellRect(pos->col, pos->row).center();
    test::MouseClick(viewport, Qt::LeftButton, at);
    test::SendMouse(viewport, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, at, modifiers);
    test::MouseRelease(viewport, Qt::LeftButton, at);
  }

  std::uint16_t CalendarFlags(QDate day) const
  {
    const TDateTime date = EncodeDate(day.year(), day.month(), day.day());
    const auto pos = m_window->CalendarView()->PositionOfDate(date);
    return pos ? m_window->CalendarView()->CellAt(pos->col, pos->row).DayFlags() : 0;
  }

  bool ListShows(const QString& text) const
  {
    const TEventsGrid* list = m_window->DatesList();
    for (int row = 0; list && row < list->EventRowCount(); ++row)
      if (list->RowText(row).contains(text))
        return true;
    return false;
  }

  QStringList FileLines() const
  {
    return QString::fromUtf8(test::ReadBytes(SetPath())).split(QStringLiteral("\r\n"));
  }

  bool m_editorSeen = false;
  int m_activationWaits = 0;
};

TEST_F(EventEditingTest, APersonalEventAddedByShiftDoubleClickStaysAfterARestart)
{
  PutPersonalSet("[Personal]\r\n01.03=Old friend\r\n20.03=Later\r\n[Notes]\r\n");
  OpenShown(QDate(2024, 3, 5));
  const QDate day(2024, 3, 15);
  EXPECT_FALSE(CalendarFlags(day) & DayTypeFlagOfKind(ekPersonalEvent));

  WhenEditorShown([](TfmEditEvent& editor) {
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Event adding"));
    TypeAndConfirm(editor, QStringLiteral("Ann's birthday"));
  });
  DoubleClickDay(day, Qt::ShiftModifier);
  ASSERT_TRUE(m_editorSeen);

  const QStringList lines = FileLines();
  const qsizetype added = lines.indexOf(QStringLiteral("15.03=Ann's birthday"));
  ASSERT_GE(added, 0) << lines.join(u'|').toStdString();
  EXPECT_EQ(lines[added - 1], QStringLiteral("01.03=Old friend")) << "in calendar order";
  EXPECT_EQ(lines[added + 1], QStringLiteral("20.03=Later"));
  EXPECT_TRUE(CalendarFlags(day) & DayTypeFlagOfKind(ekPersonalEvent));
  EXPECT_TRUE(ListShows(QStringLiteral("Ann's birthday")));

  m_window.reset();             // the program ends ...
  OpenShown(QDate(2024, 3, 5)); // ... and starts again
  EXPECT_TRUE(CalendarFlags(day) & DayTypeFlagOfKind(ekPersonalEvent));
  EXPECT_TRUE(ListShows(QStringLiteral("Ann's birthday")));
  EXPECT_TRUE(m_shownMessages.empty());
}

TEST_F(EventEditingTest, AltDoubleClickAddsANoteAndADoubleClickEditsIt)
{
  PutPersonalSet("[Personal]\r\n[Notes]\r\n");
  OpenShown(QDate(2024, 3, 5));
  const QDate day(2024, 3, 12);
  WhenEditorShown([](TfmEditEvent& editor) { TypeAndConfirm(editor, QStringLiteral("Dentist")); });
  DoubleClickDay(day, Qt::AltModifier);
  EXPECT_TRUE(FileLines().contains(QStringLiteral("12.03.2024=Dentist")));
  EXPECT_TRUE(CalendarFlags(day) & DayTypeFlagOfKind(ekNote));

  // A plain double-click edits the day's note; a cleared text deletes its line.
  WhenEditorShown([](TfmEditEvent& editor) {
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Event editing"));
    auto* text = editor.findChild<QLineEdit*>(QStringLiteral("edEventText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("Dentist"));
    text->clear();
    QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("btOK")), Qt::LeftButton);
  });
  DoubleClickDay(day, Qt::NoModifier);
  ASSERT_TRUE(m_editorSeen);
  EXPECT_FALSE(test::ReadBytes(SetPath()).contains("Dentist"));
  EXPECT_FALSE(CalendarFlags(day) & DayTypeFlagOfKind(ekNote));
}

TEST_F(EventEditingTest, AddingOntoAnExistingKeyJoinsTheTexts)
{
  PutPersonalSet("[Personal]\r\n15.03=Ann\r\n[Notes]\r\n");
  OpenShown(QDate(2024, 3, 5));
  WhenEditorShown([](TfmEditEvent& editor) { TypeAndConfirm(editor, QStringLiteral("Bob")); });
  DoubleClickDay(QDate(2024, 3, 15), Qt::ShiftModifier);
  const QStringList lines = FileLines();
  EXPECT_TRUE(lines.contains(QStringLiteral("15.03=Ann%nBob")));
  EXPECT_EQ(lines.filter(QStringLiteral("15.03=")).size(), 1);
  EXPECT_TRUE(ListShows(QStringLiteral("Bob")));
  EXPECT_TRUE(ListShows(QStringLiteral("Ann")));
}

TEST_F(EventEditingTest, CancelStillWritesTheCleanedFile)
{
  PutPersonalSet("[Personal]\r\n\r\n01.03=A\r\n01.03=B\r\n");
  OpenShown(QDate(2024, 3, 5));
  WhenEditorShown([](TfmEditEvent& editor) { editor.reject(); });
  DoubleClickDay(QDate(2024, 3, 15), Qt::ShiftModifier);
  ASSERT_TRUE(m_editorSeen);
  EXPECT_EQ(test::ReadBytes(SetPath()),
            QByteArray("\xEF\xBB\xBF[DatesInfo]\r\nEncoding=UTF-8\r\nName=Mine\r\n"
                       "Owner=Me\r\n\r\n[Personal]\r\n01.03=A%nB\r\n\r\n[Notes]\r\n"));
}

TEST_F(EventEditingTest, AddingToAnUncheckedPersonalSetChecksIt)
{
  PutPersonalSet("[Personal]\r\n[Notes]\r\n", false);
  OpenShown(QDate(2024, 3, 5));
  WhenEditorShown([](TfmEditEvent& editor) {
    // The refresh that loads the set may take the focus back to the calendar
    // while the editor opens, so the text is put in directly here.
    editor.findChild<QLineEdit*>(QStringLiteral("edEventText"))->setText(QStringLiteral("Party"));
    editor.accept();
  });
  DoubleClickDay(QDate(2024, 3, 9), Qt::ControlModifier);
  ASSERT_TRUE(m_editorSeen);
  EXPECT_TRUE(FileLines().contains(QStringLiteral("PDC.09.03.2024.0=Party")));
  EXPECT_TRUE(m_window->Settings().SelectedSets(TSetType::Personal).contains(QStringLiteral("Mine.pdt")));
  EXPECT_TRUE(CalendarFlags(QDate(2024, 3, 9)) & DayTypeFlagOfKind(ekPersonalEvent));
}

TEST_F(EventEditingTest, WithoutAPersonalSetNoLeavesItAndYesCreatesOneForTheEvent)
{
  PutIni("[State]\r\nFirstRun=0\r\n");
  OpenShown(QDate(2024, 3, 5));
  const QString created = ProgramFolder() + QStringLiteral("/Dates/Personal events.pdt");

  m_answer = false;
  DoubleClickDay(QDate(2024, 3, 15), Qt::ShiftModifier);
  ASSERT_EQ(m_questions.size(), 1u);
  EXPECT_TRUE(m_questions[0].startsWith(QStringLiteral("You have not created any sets of personal dates")));
  EXPECT_FALSE(QFile::exists(created));

  // Yes makes the set through the set information dialog, then the event goes in.
  m_answer = true;
  test::TWhenModal<TfmEditSetInfo> info([](TfmEditSetInfo& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add new set"));
    QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("ledSetName")),
                     QStringLiteral("Personal events"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btOK")), Qt::LeftButton);
  });
  WhenEditorShown([](TfmEditEvent& editor) { TypeAndConfirm(editor, QStringLiteral("Ann")); });
  DoubleClickDay(QDate(2024, 3, 15), Qt::ShiftModifier);
  ASSERT_TRUE(info.Seen());
  ASSERT_TRUE(m_editorSeen);
  ASSERT_TRUE(QFile::exists(created));
  EXPECT_TRUE(test::ReadBytes(created).contains("15.03=Ann"));
  EXPECT_TRUE(
      m_window->Settings().SelectedSets(TSetType::Personal).contains(QStringLiteral("Personal events.pdt")));
  EXPECT_TRUE(CalendarFlags(QDate(2024, 3, 15)) & DayTypeFlagOfKind(ekPersonalEvent));
}

TEST_F(EventEditingTest, WithTwoCheckedSetsTheUserChoosesWhereTheEventGoes)
{
  PutPersonalSet("[Personal]\r\n[Notes]\r\n");
  const QString other = ProgramFolder() + QStringLiteral("/Dates/Club.pdt");
  test::WriteBytes(other,
                   "\xEF\xBB\xBF[DatesInfo]\r\nEncoding=UTF-8\r\nName=Club\r\n[Personal]\r\n[Notes]\r\n");
  PutIni("[State]\r\nFirstRun=0\r\n[PersonalDatesSelected]\r\nMine.pdt=1\r\nClub.pdt=1\r\n");
  OpenShown(QDate(2024, 3, 5));
  test::TWhenModal<TfmSelectEventOrSet> choice([](TfmSelectEventOrSet& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add event"));
    auto* sets = dialog.findChild<QListWidget*>(QStringLiteral("lvDatesSetsList"));
    ASSERT_NE(sets, nullptr);
    ASSERT_EQ(sets->count(), 2);
    sets->setCurrentRow(0); // "Club", sorted first
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btOK")), Qt::LeftButton);
  });
  WhenEditorShown([](TfmEditEvent& editor) { TypeAndConfirm(editor, QStringLiteral("Match")); });
  DoubleClickDay(QDate(2024, 3, 16), Qt::ShiftModifier);
  ASSERT_TRUE(choice.Seen());
  ASSERT_TRUE(m_editorSeen);
  EXPECT_TRUE(test::ReadBytes(other).contains("16.03=Match"));
  EXPECT_FALSE(test::ReadBytes(SetPath()).contains("Match"));
  EXPECT_EQ(m_window->Settings().State().lastPersonalSetName, QStringLiteral("Club"));
  EXPECT_TRUE(ListShows(QStringLiteral("Match")));
}

TEST_F(EventEditingTest, ADayWithANoteAndAnEventOffersBothAndTheNoteOpensInNoteMode)
{
  PutPersonalSet("[Personal]\r\n12.03=Ann\r\n[Notes]\r\n12.03.2024=Dentist\r\n");
  OpenShown(QDate(2024, 3, 5));
  test::TWhenModal<TfmSelectEventOrSet> choice([](TfmSelectEventOrSet& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Edit/add event"));
    auto* events = dialog.findChild<QTreeWidget*>(QStringLiteral("lvEventsList"));
    ASSERT_NE(events, nullptr);
    ASSERT_EQ(events->topLevelItemCount(), 2);
    for (int row = 0; row < 2; ++row)
      if (events->topLevelItem(row)->text(0) == QStringLiteral("Dentist"))
        events->setCurrentItem(events->topLevelItem(row));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btOK")), Qt::LeftButton);
  });
  WhenEditorShown([](TfmEditEvent& editor) {
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Event editing"));
    EXPECT_EQ(editor.findChild<QLineEdit*>(QStringLiteral("edEventText"))->text(), QStringLiteral("Dentist"));
    editor.findChild<QLineEdit*>(QStringLiteral("edEventText"))->setText(QStringLiteral("Dentist at 9"));
    QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("btOK")), Qt::LeftButton);
  });
  DoubleClickDay(QDate(2024, 3, 12), Qt::NoModifier);
  ASSERT_TRUE(choice.Seen());
  ASSERT_TRUE(m_editorSeen);
  const QStringList lines = FileLines();
  EXPECT_TRUE(lines.contains(QStringLiteral("12.03.2024=Dentist at 9"))) << lines.join(u'|').toStdString();
  EXPECT_TRUE(lines.contains(QStringLiteral("12.03=Ann")));
}

TEST_F(EventEditingTest, TheChoiceCanOpenTheSetEditorOnTheEvent)
{
  PutPersonalSet("[Personal]\r\n01.01=X\r\n12.03=Ann\r\n[Notes]\r\n01.01.2024=Y\r\n12.03.2024=Dentist\r\n");
  OpenShown(QDate(2024, 3, 5));
  test::TWhenModal<TfmSelectEventOrSet> choice([](TfmSelectEventOrSet& dialog) {
    auto* events = dialog.findChild<QTreeWidget*>(QStringLiteral("lvEventsList"));
    ASSERT_NE(events, nullptr);
    for (int row = 0; row < events->topLevelItemCount(); ++row)
      if (events->topLevelItem(row)->text(0) == QStringLiteral("Dentist"))
        events->setCurrentItem(events->topLevelItem(row));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btGoToInternalEditor")), Qt::LeftButton);
  });
  test::TWhenModal<TfmInternalEditor> setEditor([](TfmInternalEditor& editor) {
    EXPECT_EQ(editor.findChild<QTabBar*>(QStringLiteral("tcEvents"))->currentIndex(), 1) << "the Notes tab";
    auto* grid = editor.findChild<QTableWidget*>(QStringLiteral("sgrEvents"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->currentRow(), 1) << "on the note's row";
    editor.reject();
  });
  DoubleClickDay(QDate(2024, 3, 12), Qt::NoModifier);
  ASSERT_TRUE(choice.Seen());
  EXPECT_TRUE(setEditor.Seen());
  EXPECT_FALSE(m_editorSeen) << "the set editor instead of the event editor";
}

} // namespace
} // namespace orv
