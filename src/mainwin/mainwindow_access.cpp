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
  // Controls whose label is not laid out beside them, or that fill their window.
  struct TNamed {
    const char* control;
    QStringView section;
    QStringView key;
  };
  static constexpr TNamed kNamed[] = {
      {"udPopupSecToDisplay", u"Options", u"18_6_1_0"}, // "Seconds to display"
      {"tbPopupTransparentValue", u"Options", u"18_2"}, // "Transparent"
      {"chlbOVDPlugins", u"Options", u"1_19"},          // "Plugins"
      {"edEditor", u"Options", u"14_2"},                // the external editor
      {"edTargetYear", u"GoToYearDialog", u"0"},        // "Go to year"
      {"edSelectToYear", u"SelectRange", u"0"},         // "Select range"
      {"edMoveToYear", u"MoveWeekend", u"0"},           // the dialog's title
      {"lvMovingWeekend", u"MoveWeekend", u"1"},        // the list's window title
      {"cbLanguage", u"Options", u"0_0"},               // the page's "Language"
  };
  for (const TNamed& n : kNamed)
    if (auto* control = findChild<QWidget*>(QString::fromLatin1(n.control)))
      control->setAccessibleName(l.Text(n.section, n.key));
  // The dialogs are the window's children: their buttons are named here too.
  NameControlsByHints(*this);
}

} // namespace orv
