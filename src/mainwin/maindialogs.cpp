#include "mainwin/maindialogs.h"

#include "mainwin/finddialog.h"
#include "mainwin/gotoyeardialog.h"
#include "mainwin/inputbox.h"
#include "mainwin/messagedialog.h"
#include "mainwin/moveweekenddialog.h"
#include "mainwin/movingdaysdialog.h"
#include "mainwin/progresswindow.h"
#include "mainwin/selecttodialog.h"

#include <initializer_list>

namespace orv {

TMainDialogs::TMainDialogs(QWidget* owner)
    : find(new TfmFind(owner))
    , goToYear(new TfmGoToYear(owner))
    , selectTo(new TfmSelectTo(owner))
    , message(new TfmMessage(owner))
    , inputBox(new TfmInputBox(owner))
    , progress(new TfmProgress(owner))
    , moveWeekend(new TfmMoveWeekendDay(owner))
    , configMoving(new TfmConfigWeekendMoving(owner))
{
  // Dialogs are windows of their own: they take the program font from the main
  // window only when asked to.
  for (QWidget* dialog : std::initializer_list<QWidget*>{find, goToYear, selectTo, message, inputBox,
                                                         progress, moveWeekend, configMoving})
    dialog->setAttribute(Qt::WA_WindowPropagation);
}

void TMainDialogs::Retranslate(const TLanguage& language) const
{
  find->Retranslate(language);
  goToYear->Retranslate(language);
  selectTo->Retranslate(language);
  message->Retranslate(language);
  inputBox->Retranslate(language);
  moveWeekend->Retranslate(language);
  configMoving->Retranslate(language);
}

void TMainDialogs::SetHelpHandler(const std::function<void(const QString&)>& help) const
{
  for (TSmallDialog* dialog :
       std::initializer_list<TSmallDialog*>{goToYear, selectTo, inputBox, moveWeekend, configMoving})
    dialog->SetHelpHandler(help);
}

} // namespace orv
