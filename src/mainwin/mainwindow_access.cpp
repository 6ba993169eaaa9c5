// Names for a screen reader of the main window's controls that show no text of
// their own: the two painted grids, the settings panel's page list, and every
// icon button, which takes its hint.

#include "mainwin/mainwindow.h"

#include "engine/kzlfont.h"
#include "platform/gui/accessiblenames.h"
#include "platform/gui/drawgrid.h"
#include "settings/language.h"

#include <QListWidget>

namespace orv {

void TfmMain::RetranslateAccessibleNames()
{
  const TLanguage& l = *m_language;
  // The theme page's names of the two areas: "Calendar" and "Dates list".
  m_dgrCalendarGrid->setAccessibleName(l.SchemeElementNames().value(seCalendar));
  m_dgrEventsList->setAccessibleName(l.SchemeElementNames().value(seDatesList));
  if (auto* pages = findChild<QListWidget*>(QStringLiteral("lbxPoints")))
    pages->setAccessibleName(l.Text(u"Popup", u"1")); // "Settings panel"
  // The dialogs are the window's children: their buttons are named here too.
  NameControlsByHints(*this);
}

} // namespace orv
