#include "mainwin/calendarpicturecommand.h"

#include "engine/eventscontainer.h"
#include "export/picturecommand.h"
#include "mainwin/mainwindow.h"
#include "mainwin/messagedialog.h"
#include "settings/language.h"
#include "settings/languagetext.h"

namespace orv {

void SaveCalendarPictureOfWindow(TfmMain& window)
{
  TCalendarGrid* view = window.CalendarView();
  // The cells read the engine's rules, which a running computation owns.
  if (!view || window.Events().IsBusy())
    return;
  const TPictureSaveResult result =
      SaveCalendarAsPicture(&window, *view, window.Settings(), window.Language(), window.devicePixelRatioF());
  if (result.outcome != TPictureSaveOutcome::Failed)
    return;
  const QString text = FormatText(window.Language().Message(33), result.fileName);
  ShowMessageDialog(result.error.isEmpty() ? text : text + u'\n' + result.error, mbOk, TMsgButton::Ok);
}

} // namespace orv
