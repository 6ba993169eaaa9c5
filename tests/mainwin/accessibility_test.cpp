// The main window as a screen reader reads it: the calendar and the dates list
// are tables whose cells name their dates and events, and every control has a
// name, taken from the interface language.

#include "mainwindow_fixture.h"

#include "list/eventsgrid.h"
#include "mainwin/yearpanel.h"
#include "platform/gui/drawgrid.h"
#include "settings/language.h"
#include "settings/languagelist.h"
#include "support/spokenname.h"
#include "views/calendargrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <map>

namespace orv::test {
namespace {

const TDateTime kChristmas = EncodeDate(2024, 12, 25); // a Wednesday

class AccessibilityTest : public MainWindowTest {
protected:
  /// The window on 2024 with the shipped Irish set selected: it has Christmas Day
  /// on 25 December and St Stephen's Day on the 26th.
  TfmMain& OpenWithIrishSet()
  {
    EXPECT_TRUE(QDir().mkpath(ProgramFolder() + QStringLiteral("/Dates")));
    EXPECT_TRUE(QFile::copy(QStringLiteral(ORVANTA_SOURCE_DIR "/data/Dates/Ireland.cdt"),
                            ProgramFolder() + QStringLiteral("/Dates/Ireland.cdt")));
    PutIni("[State]\r\nFirstRun=0\r\n[CommonDatesSelected]\r\nIreland.cdt=1\r\n");
    return OpenShown(QDate(2024, 3, 5));
  }

  [[nodiscard]] static QAccessibleTableInterface* Table(QWidget& grid)
  {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&grid);
    return iface ? iface->tableInterface() : nullptr;
  }

  [[nodiscard]] QAccessibleInterface* CalendarCell(TDateTime date) const
  {
    const std::optional<TGridPos> pos = m_window->CalendarView()->PositionOfDate(date);
    if (!pos)
      return nullptr;
    return Table(m_window->dgrCalendarGrid())->cellAt(pos->row, pos->col);
  }

  [[nodiscard]] static QString Name(QAccessibleInterface* iface)
  {
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
  }
};

TEST_F(AccessibilityTest, ChristmasCellNamesItsDateAndTheHoliday)
{
  TfmMain& window = OpenWithIrishSet();
  ASSERT_NE(window.CalendarView(), nullptr);
  ASSERT_EQ(window.CalendarView()->ViewMode(), vmYearly);
  QAccessibleInterface* cell = CalendarCell(kChristmas);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->role(), QAccessible::Cell);
  const QString name = Name(cell);
  EXPECT_TRUE(name.contains(QStringLiteral("Wednesday, 25 December 2024"))) << name.toStdString();
  EXPECT_TRUE(name.contains(QStringLiteral("Christmas Day"))) << name.toStdString();
  EXPECT_FALSE(name.contains(QStringLiteral("St Stephen"))) << name.toStdString();
  EXPECT_TRUE(Name(CalendarCell(kChristmas + 1)).contains(QStringLiteral("St Stephen's Day")));
  // A plain day says its date alone.
  EXPECT_EQ(Name(CalendarCell(EncodeDate(2024, 12, 27))), QStringLiteral("Friday, 27 December 2024"));

  // Headed by its month's title and its weekday, and by its week's number.
  QStringList columnHeaders;
  for (QAccessibleInterface* header : cell->tableCellInterface()->columnHeaderCells())
    columnHeaders << Name(header);
  EXPECT_TRUE(columnHeaders.contains(QStringLiteral("Wednesday"))) << columnHeaders.join(u'|').toStdString();
  EXPECT_TRUE(columnHeaders.filter(QStringLiteral("December")).size() == 1)
      << columnHeaders.join(u'|').toStdString();
  const QList<QAccessibleInterface*> rowHeaders = cell->tableCellInterface()->rowHeaderCells();
  ASSERT_EQ(rowHeaders.size(), 1);
  EXPECT_EQ(rowHeaders.front()->role(), QAccessible::RowHeader);
  bool number = false;
  Name(rowHeaders.front()).toInt(&number);
  EXPECT_TRUE(number) << Name(rowHeaders.front()).toStdString();
}

TEST_F(AccessibilityTest, CalendarTableHasTheGridsShapeAndEveryDayOnce)
{
  TfmMain& window = OpenWithIrishSet();
  QAccessibleTableInterface* table = Table(window.dgrCalendarGrid());
  ASSERT_NE(table, nullptr);
  // Three months above each other (the factory setting), four side by side; a
  // block is 8 x 8 positions, and the grid has a margin on every side.
  EXPECT_EQ(table->rowCount(), 3 * 8 + 2);
  EXPECT_EQ(table->columnCount(), 4 * 8 + 2);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&window.dgrCalendarGrid())->text(QAccessible::Name),
            QStringLiteral("Calendar"));
  int days = 0;
  int december = 0;
  int headers = 0;
  for (int row = 0; row < table->rowCount(); ++row)
    for (int col = 0; col < table->columnCount(); ++col) {
      QAccessibleInterface* cell = table->cellAt(row, col);
      ASSERT_NE(cell, nullptr);
      const QString name = Name(cell);
      if (cell->role() == QAccessible::Cell && !name.isEmpty()) {
        ++days;
        december += name.contains(QStringLiteral(" December 2024")) ? 1 : 0;
      } else if (cell->role() == QAccessible::ColumnHeader && name == QStringLiteral("Monday")) {
        ++headers;
      }
    }
  EXPECT_EQ(days, 366); // 2024 is a leap year
  EXPECT_EQ(december, 31);
  EXPECT_EQ(headers, 12); // one weekday header row per month
}

TEST_F(AccessibilityTest, FocusAndSelectionFollowTheCursor)
{
  TfmMain& window = OpenWithIrishSet();
  TDrawGrid& grid = window.dgrCalendarGrid();
  const std::optional<TGridPos> pos = window.CalendarView()->PositionOfDate(kChristmas);
  ASSERT_TRUE(pos);
  window.activateWindow();
  grid.setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(grid.hasFocus());
  ASSERT_TRUE(grid.MoveCursor(pos->col, pos->row));
  QAccessibleInterface* christmas = CalendarCell(kChristmas);
  ASSERT_NE(christmas, nullptr);
  EXPECT_TRUE(christmas->state().focused);
  EXPECT_TRUE(christmas->state().selected);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&grid)->focusChild(), christmas);

  KeyClick(&grid, Qt::Key_Right);
  QAccessibleInterface* stephen = CalendarCell(kChristmas + 1);
  EXPECT_TRUE(stephen->state().focused);
  EXPECT_FALSE(christmas->state().focused);
  EXPECT_TRUE(Name(QAccessible::queryAccessibleInterface(&grid)->focusChild())
                  .contains(QStringLiteral("26 December 2024")));

  // A range of days is the selection while it is shown.
  window.CalendarView()->SetRangeEnd(kChristmas - 1, true);
  window.CalendarView()->SetRangeEnd(kChristmas + 1, false);
  QAccessibleTableInterface* table = Table(grid);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->selectedCellCount(), 3);
  QStringList selected;
  for (QAccessibleInterface* cell : table->selectedCells())
    selected << Name(cell);
  EXPECT_TRUE(selected.filter(QStringLiteral("24 December 2024")).size() == 1)
      << selected.join(u'|').toStdString();
  EXPECT_TRUE(christmas->state().selected);
}

TEST_F(AccessibilityTest, DatesListRowsNameTheirDateAndEvent)
{
  TfmMain& window = OpenWithIrishSet();
  TEventsGrid* list = window.DatesList();
  ASSERT_NE(list, nullptr);
  int row = -1;
  for (int r = 0; r < list->EventRowCount(); ++r)
    if (list->RowDate(r) == kChristmas && list->RowText(r).contains(QStringLiteral("Christmas Day")))
      row = r;
  ASSERT_GE(row, 0);
  QAccessibleTableInterface* table = Table(list->DrawGrid());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->columnCount(), 2);
  EXPECT_EQ(table->rowCount(), list->EventRowCount());
  QAccessibleInterface* date = table->cellAt(row, 0);
  QAccessibleInterface* text = table->cellAt(row, 1);
  EXPECT_EQ(Name(date), QStringLiteral("Wednesday, 25 December 2024"));
  EXPECT_EQ(date->text(QAccessible::Description), list->RowDateText(row));
  EXPECT_EQ(Name(text), QStringLiteral("Christmas Day"));
  ASSERT_EQ(text->tableCellInterface()->rowHeaderCells().size(), 1);
  EXPECT_EQ(text->tableCellInterface()->rowHeaderCells().front(), date);
  EXPECT_EQ(table->rowDescription(row), QStringLiteral("Wednesday, 25 December 2024, Christmas Day"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&list->DrawGrid())->text(QAccessible::Name),
            QStringLiteral("Dates list"));

  list->SelectRows(row, row, false);
  EXPECT_TRUE(table->isRowSelected(row));
  EXPECT_EQ(table->selectedRows(), QList<int>{row});
  EXPECT_TRUE(text->state().selected);
}

// The controls a screen reader must be able to name: buttons, fields, lists.
bool IsControl(QWidget* widget)
{
  if (widget->focusPolicy() == Qt::NoFocus)
    return false; // out of the keyboard's reach (a year edit's arrow buttons)
  if (qobject_cast<QScrollBar*>(widget) || widget->inherits("QComboBoxListView") ||
      widget->inherits("QHeaderView"))
    return false; // the toolkit's own parts of a control that is named
  if (qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) ||
      qobject_cast<QComboBox*>(widget->parentWidget()))
    return false; // the editor inside a spin or combo box speaks for its box
  return qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
         qobject_cast<QComboBox*>(widget) || qobject_cast<QLineEdit*>(widget) ||
         qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QAbstractSlider*>(widget) ||
         qobject_cast<TDrawGrid*>(widget);
}

TEST_F(AccessibilityTest, EveryControlOfTheWindowAndItsDialogsHasAName)
{
  TfmMain& window = OpenShown();
  QStringList unnamed;
  // The input box's prompt names its field when it opens; it is empty till then.
  QList<QWidget*> prompted;
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (label->buddy() && label->text().isEmpty())
      prompted << label->buddy();
  int controls = 0;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!IsControl(widget) || prompted.contains(widget))
      continue;
    ++controls;
    if (const QString name = SpokenName(widget); !SaysSomething(name))
      unnamed << widget->metaObject()->className() + QStringLiteral(" ") + widget->objectName() +
                     QStringLiteral(": \"") + name + u'"';
  }
  EXPECT_GT(controls, 100); // the settings pages are there
  EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
  EXPECT_EQ(Button("bbtYearPrev")->accessibleName(), QStringLiteral("Previous year"));
}

TEST_F(AccessibilityTest, NamesFollowTheLanguage)
{
  const QString path = PutLanguageFile(ProgramFolder() + QStringLiteral("/Language"),
                                       "[Navigation]\r\n4=Vorjahr\r\n[Options]\r\n2_35=Kalender\r\n"
                                       "[Popup]\r\n1=Einstellungen\r\n");
  TfmMain& window = OpenShown();
  ASSERT_EQ(Button("bbtYearPrev")->accessibleName(), QStringLiteral("Previous year"));
  ASSERT_TRUE(window.Language().LoadLanguage(
      TLanguageInfo{.id = 0x409, .englishName = QStringLiteral("Test"), .path = path, .utf8 = true}));
  window.Retranslate();
  EXPECT_EQ(Button("bbtYearPrev")->accessibleName(), QStringLiteral("Vorjahr"));
  EXPECT_EQ(window.dgrCalendarGrid().accessibleName(), QStringLiteral("Kalender"));
  EXPECT_EQ(Control<QWidget>(window, "lbxPoints")->accessibleName(), QStringLiteral("Einstellungen"));
}

// The separate small windows are the main window's children: a switch of the
// language names their controls anew, in the shipped German here.
TEST_F(AccessibilityTest, TheSmallWindowsNamesFollowTheLanguage)
{
  const QString german = QStringLiteral(ORVANTA_SOURCE_DIR "/data/Language/German.lng");
  TfmMain& window = OpenShown();
  const char* const dialogs[] = {"fmFind",    "fmGoToYear",       "fmSelectTo",           "fmInputBox",
                                 "fmMessage", "fmMoveWeekendDay", "fmConfigWeekendMoving"};
  const auto names = [&] {
    std::map<QString, QString> byControl; // "dialog/control" -> name
    for (const char* dialog : dialogs) {
      auto* root = Control<QWidget>(window, dialog);
      for (QWidget* widget : root->findChildren<QWidget*>())
        if (IsControl(widget) && !widget->objectName().isEmpty()) {
          byControl[QString::fromLatin1(dialog) + u'/' + widget->objectName()] = SpokenName(widget);
        }
    }
    return byControl;
  };
  const std::map<QString, QString> english = names();
  ASSERT_TRUE(window.Language().LoadLanguage(ReadLanguageInfo(german)));
  window.Retranslate();
  const std::map<QString, QString> translated = names();

  ASSERT_EQ(translated.size(), english.size());
  EXPECT_GT(translated.size(), 15U);
  int changed = 0;
  for (const auto& [control, name] : translated) {
    // The input box's field is named by its prompt, which comes with each question.
    if (control != QStringLiteral("fmInputBox/ledInputText"))
      EXPECT_TRUE(SaysSomething(name)) << control.toStdString() << ": \"" << name.toStdString() << '"';
    changed += name != english.at(control) ? 1 : 0;
  }
  EXPECT_GT(changed, static_cast<int>(translated.size()) / 2);
  const TLanguage& l = window.Language();
  EXPECT_EQ(translated.at(QStringLiteral("fmGoToYear/edTargetYear")), l.Text(u"GoToYearDialog", u"0"));
  EXPECT_EQ(translated.at(QStringLiteral("fmConfigWeekendMoving/lvMovingWeekend")),
            l.Text(u"MoveWeekend", u"1"));
  EXPECT_NE(l.Text(u"GoToYearDialog", u"0"), english.at(QStringLiteral("fmGoToYear/edTargetYear")));
}

} // namespace
} // namespace orv::test
