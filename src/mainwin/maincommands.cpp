#include "mainwin/maincommands.h"

#include "engine/dates.h"
#include "engine/eventkinds.h"
#include "engine/eventscontainer.h"
#include "engine/weekend.h"
#include "list/dateslistexport.h"
#include "list/eventsgrid.h"
#include "list/listtext.h"
#include "mainwin/dateslistactions.h"
#include "mainwin/eventediting.h"
#include "mainwin/finddialog.h"
#include "mainwin/icsimportcommand.h"
#include "mainwin/mainwindow.h"
#include "mainwin/selecttodialog.h"
#include "platform/gui/drawgrid.h"
#include "settings/helppage.h"
#include "settings/messagetext.h"
#include "views/calendargrid.h"

#include <QApplication>
#include <QMenu>

#include <algorithm>
#include <utility>

namespace orv {
namespace {

/// The help page of the place the menu was opened on.
QString HelpTopicOf(TMenuOwner owner)
{
  switch (owner) {
  case TMenuOwner::Calendar:
    return QString::fromStdU16String(std::u16string(kHelpCalendar));
  case TMenuOwner::DatesList:
    return QString::fromStdU16String(std::u16string(kHelpDatesList));
  case TMenuOwner::YearPanel:
    return QString::fromStdU16String(std::u16string(kHelpYearPanel));
  case TMenuOwner::StatusBar:
    return QString::fromStdU16String(std::u16string(kHelpStatusBar));
  case TMenuOwner::Other:
    break;
  }
  return {};
}

QDate ToQDate(TDateTime date)
{
  return QDate(YearOf(date), MonthOf(date), DayOf(date));
}

TEventCommand EventCommandOf(TMenuCommand command)
{
  switch (command) {
  case TMenuCommand::AddNote:
    return TEventCommand::AddNote;
  case TMenuCommand::AddPersonalEvent:
    return TEventCommand::AddPersonal;
  case TMenuCommand::AddCelebration:
    return TEventCommand::AddCelebration;
  default:
    return TEventCommand::Edit;
  }
}

} // namespace

TMainCommands::TMainCommands(TfmMain& window, TCommandsEnvironment environment)
    : m_window(window)
    , m_env(std::move(environment))
{
}

bool TMainCommands::Available(TMenuCommand)
{
  // Every item has its window now; the menu keeps asking, so an item whose window
  // is missing can still be shown disabled.
  return true;
}

void TMainCommands::Run(TMenuCommand command)
{
  const TMenuContext& context = m_window.Menu().Context();
  switch (command) {
  case TMenuCommand::EditExistingEvents:
  case TMenuCommand::AddNote:
  case TMenuCommand::AddPersonalEvent:
  case TMenuCommand::AddCelebration:
    if (context.day)
      TEventEditing(m_window, m_env).AddOrEditEvent(EventCommandOf(command), context.day->date);
    break;
  case TMenuCommand::EditFromEventList:
    TEventEditing(m_window, m_env).EditFromDatesList();
    break;
  case TMenuCommand::SetAsCurrent:
    if (context.day)
      SetAsCurrent(context.day->date);
    break;
  case TMenuCommand::ScrollTo:
    if (context.day)
      ScrollListTo(context.day->date);
    break;
  case TMenuCommand::SelectFrom:
    if (context.day)
      SelectFrom(context.day->date);
    break;
  case TMenuCommand::AbortMoving:
    if (context.day)
      AbortMoving(*context.day);
    break;
  case TMenuCommand::MoveWeekend:
    if (context.day)
      MoveWeekend(context.day->date);
    break;
  case TMenuCommand::ConfigureMoving:
    ConfigureMoving();
    break;
  case TMenuCommand::CopyEventListSelected:
  case TMenuCommand::CopyEventListAll:
    CopyDatesList(command == TMenuCommand::CopyEventListAll);
    break;
  case TMenuCommand::ExportEventListICalendar:
    ExportDatesListICalendarOfWindow(m_window);
    break;
  case TMenuCommand::FindInDatesList:
    FindInDatesList(false);
    break;
  case TMenuCommand::GoToYear:
    m_window.Navigator().GoToYearMonth(0, 1, TRefreshMode::CurrentWay);
    break;
  case TMenuCommand::ImportICalendar:
    ImportICalendar(m_window, m_env);
    break;
  case TMenuCommand::ViewModeYearly:
  case TMenuCommand::ViewModeMonthly:
    m_window.SwitchViewMode(command == TMenuCommand::ViewModeMonthly ? vmMonthly : vmYearly);
    break;
  case TMenuCommand::YearPanelVisible:
    m_window.TogglePanel(TMainPanel::YearPanel);
    break;
  case TMenuCommand::EventsListVisible:
    m_window.TogglePanel(TMainPanel::DatesList);
    break;
  case TMenuCommand::SettingsPanelVisible:
    m_window.TogglePanel(TMainPanel::SettingsPanel);
    break;
  case TMenuCommand::StatusBarVisible:
    m_window.TogglePanel(TMainPanel::StatusBar);
    break;
  case TMenuCommand::Help:
    m_window.OpenHelp(HelpTopicOf(context.owner));
    break;
  default:
    break;
  }
}

TMenuContext TMainCommands::ContextAt(TMenuOwner owner, int col, int row) const
{
  TMenuContext context{.owner = owner};
  if (const TEventsGrid* list = m_window.DatesList()) {
    context.listEmpty = list->EventRowCount() == 0;
    const int selected = list->SelectionFirst();
    const auto kind = KindOfDayTypeFlag(list->RowKind(selected));
    context.listRowEditable =
        owner == TMenuOwner::DatesList && kind && (*kind == ekPersonalEvent || *kind == ekNote);
  }
  const TCalendarGrid* calendar = m_window.CalendarView();
  if (owner != TMenuOwner::Calendar || !calendar)
    return context;
  const std::optional<TDateTime> date = calendar->StrictDateAt(col, row);
  if (!date)
    return context;
  const TEngineSettings& engine = m_window.Dates().Settings();
  TMenuDay day{.date = *date,
               .dayOff = WeekendType(*date, engine.weekend, engine.weekendMoves) == kDayOff,
               .weekendWeekday = IsWeekendWeekday(engine.weekend, *date)};
  // The occurrences may be read only while the engine is not writing them.
  const TEventsContainer& events = m_window.Events();
  if (!events.IsBusy()) {
    if (const auto* records = events.EventsOf(*date)) {
      day.personalOrNote = std::any_of(records->begin(), records->end(), [](const TEventRecord& e) {
        return e.dayType == DayTypeFlagOfKind(ekPersonalEvent) || e.dayType == DayTypeFlagOfKind(ekNote);
      });
    }
  }
  context.day = day;
  return context;
}

void TMainCommands::PopupMenu(TMenuOwner owner, QWidget* widget, QPoint pos)
{
  // While the move window picks a day on the calendar, a menu would start other
  // commands under it.
  if (m_weekendPicker)
    return;
  TGridCoord cell;
  if (owner == TMenuOwner::Calendar)
    cell = m_window.dgrCalendarGrid().MouseCoord(pos);
  m_pending = ContextAt(owner, cell.col, cell.row);
  m_window.Menu().Menu()->popup(widget->mapToGlobal(pos));
}

void TMainCommands::OfferMenu()
{
  if (m_weekendPicker) {
    // The menu key still reaches the menu: it closes again before it is used.
    QMetaObject::invokeMethod(m_window.Menu().Menu(), &QMenu::close, Qt::QueuedConnection);
    return;
  }
  TMenuContext context;
  if (m_pending) {
    context = *m_pending;
    m_pending.reset();
  } else {
    const QWidget* focus = QApplication::focusWidget();
    TDrawGrid& calendarGrid = m_window.dgrCalendarGrid();
    if (focus == &calendarGrid)
      context = ContextAt(TMenuOwner::Calendar, calendarGrid.Col(), calendarGrid.Row());
    else if (const TEventsGrid* list = m_window.DatesList(); list && focus == &list->DrawGrid())
      context = ContextAt(TMenuOwner::DatesList, -1, -1);
  }
  if (TCalendarGrid* calendar = m_window.CalendarView())
    calendar->CancelHint();
  m_window.Menu().Offer(context);
}

void TMainCommands::DayDoubleClick(TDateTime date, Qt::KeyboardModifiers modifiers)
{
  TEventEditing(m_window, m_env).AddOrEditEvent(DoubleClickCommand(modifiers), date);
}

void TMainCommands::SetAsCurrent(TDateTime date)
{
  const TDisplayTextSettings& texts = m_window.Dates().Settings().texts;
  if (!m_env.ask(MessageText(m_window.Language(), 2, FormatDateText(texts, TDateTemplate::Common, date))))
    return;
  // Without the rights, or with network time on, the machine keeps its date; the
  // calendar takes the chosen day as today all the same.
  m_env.setSystemDate(ToQDate(date));
  m_window.Settings().SetToday(date);
  m_window.Dates().SetToday(date);
  m_window.Navigator().GoToYearMonth(YearOf(date), MonthOf(date), TRefreshMode::RecomputeAll);
  ScrollListTo(date);
}

void TMainCommands::SelectFrom(TDateTime date)
{
  TCalendarGrid* calendar = m_window.CalendarView();
  if (!calendar)
    return;
  TfmSelectTo& dialog = *m_window.Dialogs().selectTo;
  dialog.SetSourceDate(FormatDateText(m_window.Dates().Settings().texts, TDateTemplate::Common, date));
  dialog.Preset(date);
  if (dialog.exec() != mrOk)
    return;
  // The view may have been replaced while the dialog was open.
  if (TCalendarGrid* view = m_window.CalendarView()) {
    view->SetRangeEnd(date, true);
    view->SetRangeEnd(dialog.Result(), false);
  }
}

void TMainCommands::AbortMoving(const TMenuDay& day)
{
  TWeekendMoves& moves = m_window.Settings().MoveWeekend().moves;
  // A day off on a weekday is the target of a move; a working day on a weekend
  // weekday is its source.
  const auto move = std::find_if(moves.begin(), moves.end(), [&day](const TMoveWeekendItem& m) {
    return (day.dayOff && !day.weekendWeekday && m.to == day.date) ||
           (!day.dayOff && day.weekendWeekday && m.from == day.date);
  });
  if (move == moves.end())
    return;
  const TDisplayTextSettings& texts = m_window.Dates().Settings().texts;
  const QString question = MessageText(m_window.Language(), 26, FormatDateText(texts, u"%r", move->from),
                                       FormatDateText(texts, u"%r", move->to));
  if (!m_env.ask(question))
    return;
  moves.erase(move);
  StoreWeekendMoves();
  m_window.RefreshAll();
}

bool TMainCommands::ShowDatesList()
{
  if (!m_window.Settings().EventList().Visible())
    m_window.TogglePanel(TMainPanel::DatesList);
  return m_window.DatesList() != nullptr && m_window.Settings().EventList().Visible();
}

void TMainCommands::ScrollListTo(TDateTime date)
{
  if (!ShowDatesList())
    return;
  TEventsGrid& list = *m_window.DatesList();
  const int row = list.RowOfDate(date);
  if (row >= 0)
    list.ShowRow(row, true, -1);
}

void TMainCommands::CopyDatesList(bool all)
{
  const TEventsGrid* list = m_window.DatesList();
  if (!list)
    return;
  CopyDatesListRows(*list, !all);
}

void TMainCommands::FindInDatesList(bool findNext)
{
  if (!ShowDatesList())
    return;
  if (!findNext || m_searchText.isEmpty()) {
    TfmFind& dialog = *m_window.Dialogs().find;
    if (dialog.exec() != mrOk)
      return;
    m_searchText = dialog.Text();
  }
  TEventsGrid* list = m_window.DatesList();
  if (!list)
    return;
  const int row = FindDatesListRow(*list, m_searchText, findNext ? list->SelectionLast() + 1 : 0);
  if (row < 0) {
    m_env.message(MessageText(m_window.Language(), 3, m_searchText));
    return;
  }
  list->SelectRows(row, row, true);
  list->DrawGrid().setFocus();
}

} // namespace orv
