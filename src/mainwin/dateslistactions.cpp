#include "mainwin/dateslistactions.h"

#include "export/dateslistsave.h"
#include "mainwin/maincommands.h"
#include "mainwin/mainwindow.h"

namespace orv {
namespace {

auto Teller(TfmMain& window)
{
  return [&window](const QString& message) { window.Commands().Tell(message); };
}

} // namespace

void SaveDatesListOfWindow(TfmMain& window, TDatesListFormat format)
{
  if (const TEventsGrid* list = window.DatesList())
    SaveDatesList(&window, *list, window.Settings(), window.Language(), format, Teller(window));
}

void ExportDatesListICalendarOfWindow(TfmMain& window)
{
  if (const TEventsGrid* list = window.DatesList())
    SaveDatesListICalendar(&window, *list, window.Settings(), window.Language(), Teller(window));
}

} // namespace orv
