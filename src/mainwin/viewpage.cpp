#include "engine/containersettings.h"
#include "mainwin/mainwindow.h"
#include "mainwin/settingspages.h"
#include "settings/language.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orv {

TViewPage::TViewPage(TfmMain& window, QWidget* page)
    : TSettingsPage(window, page)
{
  QBoxLayout* modes = nullptr;
  m_rgViewMode = AddGroup("rgViewMode", modes);
  m_viewModes = new QButtonGroup(m_rgViewMode);
  for (const int mode : {vmYearly, vmMonthly}) {
    auto* button = new QRadioButton(m_rgViewMode);
    button->setObjectName(mode == vmYearly ? QStringLiteral("rbViewModeYearly")
                                           : QStringLiteral("rbViewModeMonthly"));
    m_viewModes->addButton(button, mode);
    modes->addWidget(button);
  }
  connect(m_viewModes, &QButtonGroup::idClicked, this, [this](int mode) {
    if (Live())
      Window().SwitchViewMode(mode);
  });

  QBoxLayout* formats = nullptr;
  m_gbFormats = AddGroup("gbFormats", formats);
  const char* names[] = {"btDateFormat", "btCelebrationFormat", "btPeriodicalDateFormat",
                         "btStatusBarFormat"};
  for (std::size_t i = 0; i < m_formatButtons.size(); ++i) {
    m_formatButtons[i] = new QPushButton(m_gbFormats);
    m_formatButtons[i]->setObjectName(QString::fromLatin1(names[i]));
    formats->addWidget(m_formatButtons[i]);
  }
  connect(m_formatButtons[0], &QPushButton::clicked, this, &TViewPage::EditDateFormats);
  connect(m_formatButtons[1], &QPushButton::clicked, this, &TViewPage::EditCelebrationFormats);
  connect(m_formatButtons[2], &QPushButton::clicked, this, &TViewPage::EditPeriodicalFormats);
  connect(m_formatButtons[3], &QPushButton::clicked, this, &TViewPage::EditStatusBarFormat);
  m_btRefresh = new QPushButton(page);
  m_btRefresh->setObjectName(QStringLiteral("btRefresh"));
  Layout()->addWidget(m_btRefresh);
  connect(m_btRefresh, &QPushButton::clicked, this, [this] {
    if (Live())
      Window().RefreshAll({.updateStatistics = true, .reloadSets = true});
  });
  Layout()->addStretch(1);
}

void TViewPage::Load()
{
  m_loading = true;
  if (QAbstractButton* button = m_viewModes->button(Window().Settings().ViewMode()))
    button->setChecked(true);
  m_loading = false;
}

void TViewPage::Retranslate(const TLanguage& l)
{
  m_rgViewMode->setTitle(l.Text(u"Options", u"16_1"));
  m_viewModes->button(vmYearly)->setText(l.Text(u"Options", u"16_1_0"));
  m_viewModes->button(vmMonthly)->setText(l.Text(u"Options", u"16_1_1"));
  m_gbFormats->setTitle(l.Text(u"Options", u"16_0"));
  m_formatButtons[0]->setText(l.Text(u"DateFormat", u"0"));
  m_formatButtons[1]->setText(l.Text(u"EditCelebrationFormats", u"0"));
  m_formatButtons[2]->setText(l.Text(u"PeriodicalDateFormat", u"0"));
  m_formatButtons[3]->setText(l.Text(u"StatusBarFormat", u"0"));
  m_btRefresh->setText(l.Text(u"Options", u"16_2"));
}

} // namespace orv
