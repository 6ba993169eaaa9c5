#include "mainwin/mainmenu.h"

#include "engine/containersettings.h"
#include "settings/language.h"

#include <QActionGroup>
#include <QMenu>

#include <utility>

namespace orv {

TMainMenu::TMainMenu(QWidget* owner, TMainMenuHandlers handlers)
    : m_handlers(std::move(handlers))
{
  m_menu = new QMenu(owner);
  m_menu->setObjectName(QStringLiteral("pmMain"));
  const auto add = [this](QMenu* menu, const char* name, TMenuCommand command) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    QObject::connect(action, &QAction::triggered, m_menu, [this, command] {
      // The radio items report their check mark set from the settings as well.
      if (!m_syncing && m_handlers.run)
        m_handlers.run(command);
    });
    m_items.emplace(command, action);
    return action;
  };
  const auto submenu = [this](const char* name) {
    QMenu* menu = m_menu->addMenu(QString());
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
  };

  add(m_menu, "miEditExistingEvents", TMenuCommand::EditExistingEvents);
  add(m_menu, "miAddNote", TMenuCommand::AddNote);
  add(m_menu, "miAddPersonalEvent", TMenuCommand::AddPersonalEvent);
  add(m_menu, "miAddCelebration", TMenuCommand::AddCelebration);
  m_menu->addSeparator();
  m_miMovingWeekendDays = submenu("miMovingWeekendDays");
  add(m_miMovingWeekendDays, "miMoveWeekend", TMenuCommand::MoveWeekend);
  add(m_miMovingWeekendDays, "miDeleteMoving", TMenuCommand::AbortMoving);
  add(m_miMovingWeekendDays, "miConfigureMoving", TMenuCommand::ConfigureMoving);
  // Filled with one item per plug-in that offers a date action.
  m_miUseInPlugin = submenu("miUseInPlugin");
  add(m_menu, "miSetAsCurrent", TMenuCommand::SetAsCurrent);
  add(m_menu, "miScrollTo", TMenuCommand::ScrollTo);
  add(m_menu, "miSelectFrom", TMenuCommand::SelectFrom);
  add(m_menu, "miEditFromEventList", TMenuCommand::EditFromEventList);
  add(m_menu, "miCopyEventListSelected", TMenuCommand::CopyEventListSelected);
  add(m_menu, "miCopyEventListAll", TMenuCommand::CopyEventListAll);
  add(m_menu, "miExportEventListICalendar", TMenuCommand::ExportEventListICalendar);
  m_menu->addSeparator();
  add(m_menu, "miFindInDatesList", TMenuCommand::FindInDatesList);
  add(m_menu, "miGoToYear", TMenuCommand::GoToYear);
  add(m_menu, "miImportICalendar", TMenuCommand::ImportICalendar);
  m_menu->addSeparator();
  auto* viewModes = new QActionGroup(m_menu);
  for (QAction* action : {add(m_menu, "miViewModeYearly", TMenuCommand::ViewModeYearly),
                          add(m_menu, "miViewModeMonthly", TMenuCommand::ViewModeMonthly)}) {
    action->setCheckable(true);
    viewModes->addAction(action);
  }
  m_menu->addSeparator();
  for (QAction* action : {add(m_menu, "miYearPanelVisible", TMenuCommand::YearPanelVisible),
                          add(m_menu, "miEventsListVisible", TMenuCommand::EventsListVisible),
                          add(m_menu, "miSettingsPanelVisible", TMenuCommand::SettingsPanelVisible),
                          add(m_menu, "miStatusBarVisible", TMenuCommand::StatusBarVisible)})
    action->setCheckable(true);
  m_menu->addSeparator();
  add(m_menu, "miHelpMain", TMenuCommand::Help);
  Offer({});
}

void TMainMenu::SetPluginItems(const std::vector<std::pair<QString, int>>& items,
                               const std::function<void(int)>& use)
{
  m_miUseInPlugin->clear();
  for (const auto& [name, index] : items) {
    QAction* action = m_miUseInPlugin->addAction(name);
    action->setObjectName(QStringLiteral("miUseInPlugin%1").arg(index));
    QObject::connect(action, &QAction::triggered, m_menu, [use, index = index] { use(index); });
  }
}

void TMainMenu::Retranslate(const TLanguage& l)
{
  const auto set = [this](TMenuCommand command, const QString& text) { m_items.at(command)->setText(text); };
  set(TMenuCommand::EditExistingEvents, l.PopupItemText(u"12"));
  set(TMenuCommand::AddNote, l.PopupItemText(u"13"));
  set(TMenuCommand::AddPersonalEvent, l.PopupItemText(u"14"));
  set(TMenuCommand::AddCelebration, l.PopupItemText(u"15"));
  m_miMovingWeekendDays->setTitle(l.PopupItemText(u"11"));
  set(TMenuCommand::MoveWeekend, l.PopupItemText(u"11_0"));
  set(TMenuCommand::AbortMoving, l.PopupItemText(u"11_1"));
  set(TMenuCommand::ConfigureMoving, l.PopupItemText(u"11_2"));
  m_miUseInPlugin->setTitle(l.PopupItemText(u"16"));
  set(TMenuCommand::SetAsCurrent, l.PopupItemText(u"5"));
  set(TMenuCommand::ScrollTo, l.PopupItemText(u"10"));
  set(TMenuCommand::SelectFrom, l.PopupItemText(u"17"));
  set(TMenuCommand::EditFromEventList, l.Text(u"Dialog", u"7") + QStringLiteral("\tDblClick"));
  set(TMenuCommand::CopyEventListSelected, l.PopupItemText(u"3"));
  set(TMenuCommand::CopyEventListAll, l.PopupItemText(u"4"));
  set(TMenuCommand::ExportEventListICalendar, l.Text(u"Popup", u"19"));
  set(TMenuCommand::FindInDatesList, l.Text(u"FindDialog", u"0") + QStringLiteral("\tCtrl+F"));
  set(TMenuCommand::GoToYear, l.Text(u"GoToYearDialog", u"0") + QStringLiteral("\tCtrl+T"));
  set(TMenuCommand::ImportICalendar, l.PopupItemText(u"18"));
  const QString viewCaption = l.Text(u"Options", u"16_1") + QStringLiteral(": ");
  set(TMenuCommand::ViewModeYearly, viewCaption + l.Text(u"Options", u"16_1_0") + QStringLiteral("\tCtrl+1"));
  set(TMenuCommand::ViewModeMonthly,
      viewCaption + l.Text(u"Options", u"16_1_1") + QStringLiteral("\tCtrl+2"));
  set(TMenuCommand::YearPanelVisible, l.PopupItemText(u"6"));
  set(TMenuCommand::EventsListVisible, l.PopupItemText(u"0"));
  set(TMenuCommand::SettingsPanelVisible, l.PopupItemText(u"1"));
  set(TMenuCommand::StatusBarVisible, l.PopupItemText(u"2"));
  set(TMenuCommand::Help, l.HelpItemText());
}

void TMainMenu::SyncViewMode(bool monthly)
{
  m_syncing = true;
  m_items.at(TMenuCommand::ViewModeYearly)->setChecked(!monthly);
  m_items.at(TMenuCommand::ViewModeMonthly)->setChecked(monthly);
  m_syncing = false;
}

void TMainMenu::SyncPanels(TPanelsShown shown)
{
  m_items.at(TMenuCommand::YearPanelVisible)->setChecked(shown.yearPanel);
  m_items.at(TMenuCommand::EventsListVisible)->setChecked(shown.datesList);
  m_items.at(TMenuCommand::SettingsPanelVisible)->setChecked(shown.settingsPanel);
  m_items.at(TMenuCommand::StatusBarVisible)->setChecked(shown.statusBar);
}

bool TMainMenu::Available(TMenuCommand command) const
{
  return !m_handlers.available || m_handlers.available(command);
}

void TMainMenu::Offer(const TMenuContext& context)
{
  m_context = context;
  const bool onCalendar = context.owner == TMenuOwner::Calendar;
  const bool onList = context.owner == TMenuOwner::DatesList;
  const bool onDay = onCalendar && context.day.has_value();
  const TMenuDay day = context.day.value_or(TMenuDay{});
  // A day off on a weekend weekday can be moved; a day whose type a move changed
  // (a day off on a weekday, a working day on a weekend weekday) can be moved back.
  const bool movable = onDay && day.dayOff && day.weekendWeekday;
  const bool moved = onDay && day.dayOff != day.weekendWeekday;

  struct TRule {
    TMenuCommand command;
    bool visible;
    bool enabled;
  };
  const TRule rules[] = {
      {TMenuCommand::EditExistingEvents, onDay && day.personalOrNote, true},
      {TMenuCommand::AddNote, onDay, true},
      {TMenuCommand::AddPersonalEvent, onDay, true},
      {TMenuCommand::AddCelebration, onDay, true},
      {TMenuCommand::MoveWeekend, true, movable},
      {TMenuCommand::AbortMoving, true, moved},
      {TMenuCommand::ConfigureMoving, true, true},
      {TMenuCommand::SetAsCurrent, onDay, true},
      {TMenuCommand::ScrollTo, onDay, true},
      {TMenuCommand::SelectFrom, onDay, true},
      {TMenuCommand::EditFromEventList, onList && context.listRowEditable, true},
      {TMenuCommand::CopyEventListSelected, onList, !context.listEmpty},
      {TMenuCommand::CopyEventListAll, onList, !context.listEmpty},
      {TMenuCommand::ExportEventListICalendar, onList, !context.listEmpty},
  };
  for (const auto& [command, action] : m_items)
    action->setEnabled(Available(command));
  for (const TRule& rule : rules) {
    QAction* action = m_items.at(rule.command);
    action->setVisible(rule.visible);
    action->setEnabled(rule.enabled && Available(rule.command));
  }
  m_miMovingWeekendDays->menuAction()->setVisible(onCalendar);
  m_miUseInPlugin->menuAction()->setVisible(onDay && !m_miUseInPlugin->isEmpty());
}

} // namespace orv
