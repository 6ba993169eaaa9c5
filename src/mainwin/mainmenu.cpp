#include "mainwin/mainmenu.h"

#include "engine/containersettings.h"
#include "settings/language.h"

#include <QActionGroup>
#include <QMenu>

namespace orv {

TMainMenu::TMainMenu(QWidget* owner, TMainMenuHandlers handlers)
    : m_handlers(std::move(handlers))
{
  m_menu = new QMenu(owner);
  m_menu->setObjectName(QStringLiteral("pmMain"));
  const auto add = [this](const char* name, auto handler) {
    QAction* action = m_menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    QObject::connect(action, &QAction::triggered, m_menu, handler);
    return action;
  };
  m_miGoToYear = add("miGoToYear", [this] { m_handlers.goToYear(); });
  m_menu->addSeparator();
  auto* viewModes = new QActionGroup(m_menu);
  m_miViewModeYearly = add("miViewModeYearly", [this] {
    if (!m_syncing)
      m_handlers.switchViewMode(vmYearly);
  });
  m_miViewModeMonthly = add("miViewModeMonthly", [this] {
    if (!m_syncing)
      m_handlers.switchViewMode(vmMonthly);
  });
  for (QAction* action : {m_miViewModeYearly, m_miViewModeMonthly}) {
    action->setCheckable(true);
    viewModes->addAction(action);
  }
  m_menu->addSeparator();
  const auto toggle = [this](TMainPanel panel) { return [this, panel] { m_handlers.togglePanel(panel); }; };
  m_miYearPanelVisible = add("miYearPanelVisible", toggle(TMainPanel::YearPanel));
  m_miEventsListVisible = add("miEventsListVisible", toggle(TMainPanel::DatesList));
  m_miSettingsPanelVisible = add("miSettingsPanelVisible", toggle(TMainPanel::SettingsPanel));
  m_miStatusBarVisible = add("miStatusBarVisible", toggle(TMainPanel::StatusBar));
  for (QAction* action :
       {m_miYearPanelVisible, m_miEventsListVisible, m_miSettingsPanelVisible, m_miStatusBarVisible})
    action->setCheckable(true);
}

void TMainMenu::Retranslate(const TLanguage& l)
{
  const QString viewCaption = l.Text(u"Options", u"16_1") + QStringLiteral(": ");
  m_miGoToYear->setText(l.Text(u"GoToYearDialog", u"0") + QStringLiteral("\tCtrl+T"));
  m_miViewModeYearly->setText(viewCaption + l.Text(u"Options", u"16_1_0") + QStringLiteral("\tCtrl+1"));
  m_miViewModeMonthly->setText(viewCaption + l.Text(u"Options", u"16_1_1") + QStringLiteral("\tCtrl+2"));
  m_miYearPanelVisible->setText(l.PopupItemText(u"6"));
  m_miEventsListVisible->setText(l.PopupItemText(u"0"));
  m_miSettingsPanelVisible->setText(l.PopupItemText(u"1"));
  m_miStatusBarVisible->setText(l.PopupItemText(u"2"));
}

void TMainMenu::SyncViewMode(bool monthly)
{
  m_syncing = true;
  m_miViewModeYearly->setChecked(!monthly);
  m_miViewModeMonthly->setChecked(monthly);
  m_syncing = false;
}

void TMainMenu::SyncPanels(TPanelsShown shown)
{
  m_miYearPanelVisible->setChecked(shown.yearPanel);
  m_miEventsListVisible->setChecked(shown.datesList);
  m_miSettingsPanelVisible->setChecked(shown.settingsPanel);
  m_miStatusBarVisible->setChecked(shown.statusBar);
}

} // namespace orv
