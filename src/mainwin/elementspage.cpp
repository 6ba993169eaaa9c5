#include "mainwin/mainwindow.h"
#include "mainwin/settingspages.h"
#include "settings/language.h"
#include "views/calendargrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace orv {
namespace {

enum TElementColumn { ecList = 0, ecMarker = 1, ecFormat = 2 };

} // namespace

TElementsPage::TElementsPage(TfmMain& window, QWidget* page)
    : TSettingsPage(window, page)
{
  const char* groups[] = {"pnListChecks", "pnMarkerChecks", "pnFormatChecks"};
  for (int column = 0; column < 3; ++column) {
    QBoxLayout* inner = nullptr;
    m_columns[static_cast<std::size_t>(column)] = AddGroup(groups[column], inner);
    for (int kind = 0; kind < 8; ++kind) {
      auto* box = new QCheckBox(m_columns[static_cast<std::size_t>(column)]);
      box->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(groups[column])).arg(kind));
      inner->addWidget(box);
      m_checks[static_cast<std::size_t>(column)][static_cast<std::size_t>(kind)] = box;
      connect(box, &QCheckBox::toggled, this, [this, column, kind](bool on) {
        if (m_loading)
          return;
        TLimitations& limits = Window().Settings().Limitations();
        const auto bit = static_cast<std::size_t>(kind);
        if (column == ecList)
          limits.list.set(bit, on);
        else if (column == ecMarker)
          limits.marker.set(bit, on);
        else
          limits.format.set(bit, on);
        Refresh([this, column, on] {
          ApplyEngineSettings(Window());
          if (column == ecList) {
            Window().RecomputeViews({.updatePopup = true, .mode = TRefreshMode::CurrentWay});
            return;
          }
          // A kind that was neither marked nor formatted may not have been computed.
          if (on)
            Window().RecomputeViews({.updatePopup = true, .mode = TRefreshMode::RecomputeAll});
          if (TCalendarGrid* calendar = Window().CalendarView())
            calendar->Rebuild();
        });
      });
    }
  }
  Layout()->addStretch(1);
}

void TElementsPage::Load()
{
  m_loading = true;
  const TLimitations& limits = Window().Settings().Limitations();
  for (std::size_t kind = 0; kind < 8; ++kind) {
    m_checks[ecList][kind]->setChecked(limits.list.test(kind));
    m_checks[ecMarker][kind]->setChecked(limits.marker.test(kind));
    m_checks[ecFormat][kind]->setChecked(limits.format.test(kind));
  }
  m_loading = false;
}

void TElementsPage::Retranslate(const TLanguage& l)
{
  m_columns[ecList]->setTitle(l.Text(u"Options", u"0_4_1"));
  m_columns[ecMarker]->setTitle(l.Text(u"Options", u"0_4_0"));
  m_columns[ecFormat]->setTitle(l.Text(u"Options", u"0_4_2"));
  for (std::size_t column = 0; column < 3; ++column)
    for (std::size_t kind = 0; kind < 8; ++kind)
      m_checks[column][kind]->setText(l.Text(u"Options", QStringLiteral("0_9_%1").arg(kind)));
}

} // namespace orv
