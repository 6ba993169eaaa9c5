#include "mainwin/settingspages.h"

#include "engine/dates.h"
#include "mainwin/mainwindow.h"
#include "mainwin/settingspanel.h"
#include "settings/enginesettingsfrom.h"

namespace orv {

void ApplyEngineSettings(TfmMain& window)
{
  TEngineSettings& engine = window.Dates().Settings();
  TEngineSettings fresh = EngineSettingsFrom(window.Settings(), window.Language());
  fresh.today = engine.today;
  fresh.displayedYear = engine.displayedYear;
  engine = std::move(fresh);
}

TSettingsPages::TSettingsPages(TfmMain& window, TSettingsPanel& panel)
{
  m_pages.push_back(std::make_unique<TViewPage>(window, panel.Page(0)));
  auto calendar = std::make_unique<TCalendarPage>(window, panel.Page(1));
  m_calendar = calendar.get();
  m_pages.push_back(std::move(calendar));
  m_pages.push_back(std::make_unique<TDatesListPage>(window, panel.Page(2)));
  m_pages.push_back(std::make_unique<TPopupWindowPage>(window, panel.Page(3)));
  m_popup = m_pages.back().get();
  auto theme = std::make_unique<TThemePage>(window, panel.Page(4));
  m_theme = theme.get();
  m_pages.push_back(std::move(theme));
  m_pages.push_back(std::make_unique<TPriorityPage>(window, panel.Page(5)));
  m_pages.push_back(std::make_unique<TElementsPage>(window, panel.Page(6)));
  auto sets = std::make_unique<TDatesSetsPage>(window, panel.Page(7));
  m_datesSets = sets.get();
  m_pages.push_back(std::move(sets));
  auto plugins = std::make_unique<TPluginsPage>(window, panel.Page(8));
  m_plugins = plugins.get();
  m_pages.push_back(std::move(plugins));
  m_pages.push_back(std::make_unique<TExportOptionsPage>(window, panel.Page(9)));
  m_pages.push_back(std::make_unique<TProgramOptionsPage>(window, panel.Page(10)));
  m_program = m_pages.back().get();
  m_pages.push_back(std::make_unique<TLanguagePage>(window, panel.Page(11)));
}

TSettingsPages::~TSettingsPages() = default;

void TSettingsPages::Load()
{
  for (const auto& page : m_pages)
    page->Load();
}

void TSettingsPages::ReloadTrayOptions()
{
  m_popup->Load();
  m_program->Load();
}

void TSettingsPages::Retranslate(const TLanguage& language)
{
  for (const auto& page : m_pages)
    page->Retranslate(language);
}

} // namespace orv
