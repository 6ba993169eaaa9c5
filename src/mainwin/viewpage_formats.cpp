// The View page's format dialogs: the templates go into a dialog, and after OK
// into the settings; then only what shows them is refreshed. Display texts of
// occurrences are made when the engine evaluates a day, so a template they use
// needs every kept day evaluated again, not just the new ones.

#include "editors/celebrationformatsdialog.h"
#include "editors/dateformatdialog.h"
#include "editors/periodicalformatdialog.h"
#include "editors/statusbarformatdialog.h"
#include "engine/dates.h"
#include "engine/eventscontainer.h"
#include "engine/selectionstats.h"
#include "mainwin/mainwindow.h"
#include "mainwin/settingspages.h"
#include "settings/enginesettingsfrom.h"
#include "settings/language.h"
#include "settings/messagetext.h"
#include "views/calendargrid.h"

namespace orv {
namespace {

/// Messages and help of a format dialog go where the main window's go.
void Wire(TFormatDialog& dialog, TfmMain& window)
{
  dialog.SetMessageHandler([&window](const QString& text) { window.Commands().Tell(text); });
  dialog.SetHelpHandler([&window](const QString& page) { window.OpenHelp(page); });
}

/// The days the status-bar sample counts: the calendar's selection, else the week
/// from today.
std::pair<TDateTime, TDateTime> SampleRange(const TfmMain& window)
{
  if (const TCalendarGrid* calendar = window.CalendarView(); calendar && calendar->RangeShown())
    return {std::min(calendar->RangeStart(), calendar->RangeEnd()),
            std::max(calendar->RangeStart(), calendar->RangeEnd())};
  const TDateTime today = window.Settings().Today();
  return {today, today + 6};
}

} // namespace

bool TViewPage::MayChangeSettings() const
{
  const TSettings& settings = Window().Settings();
  const TLanguage& language = Window().Language();
  if (settings.ReadOnlyMedia() && !Window().Commands().Ask(MessageText(language, 0)))
    return false;
  return !settings.NoWritePermission() || Window().Commands().Ask(MessageText(language, 22));
}

void TViewPage::EditDateFormats()
{
  if (!MayChangeSettings())
    return;
  TfmDateFormat dialog(&Window(), Window().Language());
  Wire(dialog, Window());
  TDateFormats& stored = Window().Settings().DateFormats();
  dialog.Load(stored, Window().Dates().Settings().texts, Window().Settings().Today());
  if (dialog.exec() != QDialog::Accepted)
    return;
  const TDateFormats edited = dialog.Formats();
  // The generic template and the names write the start dates of periodical texts
  // and the status bar's dates; the dates-list template the list's date column.
  const bool namesChanged =
      edited.useRegionWeekDay != stored.useRegionWeekDay || edited.useRegionMonth != stored.useRegionMonth;
  const bool commonChanged = namesChanged || edited.common != stored.common;
  const bool listChanged = commonChanged || edited.eventsList != stored.eventsList;
  stored = edited;
  // The engine's worker reads its settings: they change only while it is idle.
  Refresh([this, listChanged, commonChanged] {
    ApplyEngineSettings(Window());
    if (listChanged)
      Window().RecomputeViews({.updatePopup = true, .mode = TRefreshMode::RecomputeAll});
    if (commonChanged)
      Window().RecomputeStatistics();
  });
}

void TViewPage::EditCelebrationFormats()
{
  if (!MayChangeSettings())
    return;
  TfmEditCelebrationFormats dialog(&Window(), Window().Language());
  Wire(dialog, Window());
  TCelebrationFormats& stored = Window().Settings().CelebrationFormats();
  dialog.Load(stored);
  if (dialog.exec() != QDialog::Accepted)
    return;
  // The user was told the change would not be saved; the list stays as it is.
  if (Window().Settings().ReadOnlyMedia() || Window().Settings().NoWritePermission())
    return;
  const TCelebrationFormats edited = dialog.Formats();
  if (edited == stored)
    return;
  stored = edited;
  Refresh([this] {
    ApplyEngineSettings(Window());
    Window().RecomputeViews({.updatePopup = true, .mode = TRefreshMode::RecomputeAll});
  });
}

void TViewPage::EditPeriodicalFormats()
{
  if (!MayChangeSettings())
    return;
  TfmPeriodicalDateFormat dialog(&Window(), Window().Language());
  Wire(dialog, Window());
  TPeriodicalDateFormats& stored = Window().Settings().PeriodicalDateFormats();
  dialog.Load(stored, Window().Dates().Settings().texts, Window().Settings().Today());
  if (dialog.exec() != QDialog::Accepted)
    return;
  const TPeriodicalDateFormats edited = dialog.Formats();
  if (edited == stored)
    return;
  stored = edited;
  Refresh([this] {
    ApplyEngineSettings(Window());
    Window().RecomputeViews({.updatePopup = true, .mode = TRefreshMode::RecomputeAll});
  });
}

void TViewPage::EditStatusBarFormat()
{
  if (!MayChangeSettings())
    return;
  TfmStatusBarFormat dialog(&Window(), Window().Language());
  Wire(dialog, Window());
  QString& stored = Window().Settings().StatusBarFormats().selection;
  auto cache = std::make_shared<TEventsCountCache>();
  const auto [first, last] = SampleRange(Window());
  dialog.Load(StatusBarTemplateFrom(Window().Settings(), Window().Language()), [this, cache, first,
                                                                                last](const QString& tmpl) {
    // Occurrences may not be read while a computation writes them.
    const TEventsContainer& events = Window().Events();
    return events.IsBusy()
               ? QString()
               : SelectionStatusText(tmpl, first, last, *cache, events, Window().Dates().Settings());
  });
  if (dialog.exec() != QDialog::Accepted)
    return;
  if (dialog.Template() == stored)
    return;
  stored = dialog.Template();
  Refresh([this] { Window().RecomputeStatistics(); });
}

} // namespace orv
