// The weekend-moving commands of the main window: the move window that borrows
// the calendar as its date picker, and the list of moves.

#include "mainwin/maincommands.h"

#include "engine/dates.h"
#include "engine/displaytexts.h"
#include "mainwin/mainwindow.h"
#include "mainwin/moveweekenddialog.h"
#include "mainwin/movingdaysdialog.h"
#include "mainwin/settingspages.h"
#include "views/calendargrid.h"

namespace orv {

void TMainCommands::MoveWeekend(TDateTime date)
{
  TfmMoveWeekendDay& dialog = *m_window.Dialogs().moveWeekend;
  dialog.SetHooks({.lendCalendar = [this](bool on) { LendCalendar(on); },
                   .apply = [this](TDateTime from, TDateTime to) { AddWeekendMove(from, to); }});
  const TEngineSettings& engine = m_window.Dates().Settings();
  if (TCalendarGrid* calendar = m_window.CalendarView()) {
    calendar->CancelHint();
    calendar->ClearRange();
  }
  dialog.Open({.date = date,
               .dateText = FormatDateText(engine.texts, TDateTemplate::WithDayOfWeek, date),
               .weekend = engine.weekend,
               .moves = m_window.Settings().MoveWeekend().moves});
}

void TMainCommands::LendCalendar(bool on)
{
  m_weekendPicker = on;
  if (TCalendarGrid* calendar = m_window.CalendarView()) {
    calendar->SetWeekendPickerActive(on);
    calendar->SetSelectionAllowed(!on);
  }
  m_window.SettingsPanelWidget().setEnabled(!on);
}

void TMainCommands::PickWeekendTarget(std::optional<TDateTime> date)
{
  if (m_weekendPicker)
    m_window.Dialogs().moveWeekend->PickDate(date);
}

void TMainCommands::AddWeekendMove(TDateTime from, TDateTime to)
{
  // The window refuses days that are taken; the list refuses them once more in
  // case another window changed it meanwhile.
  if (!orv::AddWeekendMove(m_window.Settings().MoveWeekend().moves, {.from = from, .to = to}))
    return;
  StoreWeekendMoves();
  m_window.RefreshAll();
}

void TMainCommands::StoreWeekendMoves()
{
  m_window.Settings().SaveMoveWeekend();
  // The worker reads the engine's settings while it computes: they change once it
  // is idle, before the refresh that is put off behind them.
  const auto apply = [this] { ApplyEngineSettings(m_window); };
  if (!m_window.Gate().DeferWhileBusy(apply))
    apply();
}

void TMainCommands::ConfigureMoving()
{
  TfmConfigWeekendMoving& dialog = *m_window.Dialogs().configMoving;
  TMoveWeekendParameters& parameters = m_window.Settings().MoveWeekend();
  const TDisplayTextSettings& texts = m_window.Dates().Settings().texts;
  dialog.Load(parameters, YearOf(m_window.Dates().Settings().today),
              [&texts](TDateTime date) { return FormatDateText(texts, TDateTemplate::WithDayOfWeek, date); });
  const bool ok = dialog.exec() == mrOk;
  // The filter is the list's own view: it is kept however the list closes.
  parameters.filterCurrentYear = dialog.FilterCurrentYear();
  if (ok) {
    parameters.moves = dialog.Moves();
    parameters.showInDatesList = dialog.ShowInDatesList();
    parameters.showHintInCalendar = dialog.ShowHintInCalendar();
  }
  StoreWeekendMoves();
  if (ok)
    m_window.RefreshAll();
}

} // namespace orv
