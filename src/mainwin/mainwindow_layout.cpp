// The main window's controls and their layout: the year panel with its buttons and
// splitter, the calendar, the dates list with its splitter, the settings panel, the
// status bar; the size limits and the fitting of the calendar cells.

#include "mainwin/mainwindow.h"
#include "mainwin/splitterbar.h"
#include "mainwin/tightlayout.h"

#include "engine/eventscontainer.h"
#include "list/eventsgrid.h"
#include "mainwin/finddialog.h"
#include "mainwin/gotoyeardialog.h"
#include "mainwin/inputbox.h"
#include "mainwin/mainlayout.h"
#include "mainwin/messagedialog.h"
#include "mainwin/selectionstatistics.h"
#include "mainwin/selecttodialog.h"
#include "mainwin/settingspages.h"
#include "mainwin/settingspanel.h"
#include "mainwin/yearpanel.h"
#include "platform/gui/drawgrid.h"
#include "settings/language.h"
#include "views/calendargrid.h"
#include "views/kzlfontqt.h"
#include "views/model/navigation.h"
#include "views/monthgrid.h"

#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace orv {
namespace {

QWidget* Panel(const char* name, QWidget* parent)
{
  auto* panel = new QWidget(parent);
  panel->setObjectName(QString::fromLatin1(name));
  return panel;
}

} // namespace

void TfmMain::CreateControls()
{
  auto* body = Panel("pnBody", this);
  auto* bodyLayout = TightLayout<QHBoxLayout>(body);
  setCentralWidget(body);

  m_pnMain = Panel("pnMain", body);
  auto* mainLayout = TightLayout<QVBoxLayout>(m_pnMain);
  bodyLayout->addWidget(m_pnMain, 1);

  m_yearPanel = new TYearPanelWidget(m_pnMain);
  m_yearPanel->Splitter()->SetBand([this] { return m_yearPanel->SplitterBand(*m_dgrCalendarGrid); });
  connect(m_yearPanel, &TYearPanelWidget::stepRequested, this,
          [this](int tag) { m_navigator->NavigateByTag(tag); });
  connect(m_yearPanel, &TYearPanelWidget::todayRequested, this, [this] { m_navigator->GoToCurrent(); });
  connect(m_yearPanel, &TYearPanelWidget::splitterMoved, this, [this](int dy) {
    TYearPanelParameters& panel = m_settings->YearPanel();
    panel.SetHeight(std::clamp(panel.Height() + dy, 0, TYearPanelWidget::kMaxHeight));
    m_layout->AfterLayoutChange();
  });
  mainLayout->addWidget(m_yearPanel);

  m_dgrCalendarGrid = new TDrawGrid(m_pnMain);
  m_dgrCalendarGrid->setObjectName(QStringLiteral("dgrCalendarGrid"));
  m_dgrCalendarGrid->setFrameShape(QFrame::NoFrame);
  m_dgrCalendarGrid->setMinimumSize(1, 1);
  mainLayout->addWidget(m_dgrCalendarGrid, 1);

  m_pnLoadingEvents = Panel("pnLoadingEvents", m_pnMain);
  auto* listLayout = TightLayout<QVBoxLayout>(m_pnLoadingEvents);
  m_pnSplitEvents = new TSplitterBar(m_pnLoadingEvents);
  m_pnSplitEvents->setObjectName(QStringLiteral("pnSplitEvents"));
  listLayout->addWidget(m_pnSplitEvents);
  m_dgrEventsList = new TDrawGrid(m_pnLoadingEvents);
  m_dgrEventsList->setObjectName(QStringLiteral("dgrEventsList"));
  m_dgrEventsList->setFrameShape(QFrame::NoFrame);
  m_dgrEventsList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  listLayout->addWidget(m_dgrEventsList, 1);
  mainLayout->addWidget(m_pnLoadingEvents);

  m_settingsPanel = new TSettingsPanel(body);
  connect(m_settingsPanel, &TSettingsPanel::pageChanged, this, [this](int page) {
    if (m_settings)
      m_settings->SettingsPanel().page = page;
  });
  connect(m_settingsPanel, &TSettingsPanel::helpRequested, this,
          [this](const QString& topic) { OpenHelp(topic); });
  bodyLayout->addWidget(m_settingsPanel);

  m_sbMain = new QStatusBar(this);
  m_sbMain->setObjectName(QStringLiteral("sbMain"));
  m_sbMain->setSizeGripEnabled(false);
  setStatusBar(m_sbMain);

  m_menu = std::make_unique<TMainMenu>(
      this, TMainMenuHandlers{.run = [this](TMenuCommand command) { m_commands->Run(command); },
                              .available = &TMainCommands::Available});
  connect(m_menu->Menu(), &QMenu::aboutToShow, this, [this] { m_commands->OfferMenu(); });
  const std::pair<TMenuOwner, QWidget*> owners[] = {{TMenuOwner::Calendar, m_dgrCalendarGrid},
                                                    {TMenuOwner::DatesList, m_pnLoadingEvents},
                                                    {TMenuOwner::YearPanel, m_yearPanel},
                                                    {TMenuOwner::StatusBar, m_sbMain}};
  for (const auto& [owner, widget] : owners) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this,
            [this, owner, widget](QPoint pos) { m_commands->PopupMenu(owner, widget, pos); });
  }

  m_layout = std::make_unique<TMainLayout>(
      TMainLayoutParts{.window = this,
                       .pnMain = m_pnMain,
                       .yearPanel = m_yearPanel,
                       .calendarGrid = m_dgrCalendarGrid,
                       .pnLoadingEvents = m_pnLoadingEvents,
                       .pnSplitEvents = m_pnSplitEvents,
                       .eventsList = m_dgrEventsList,
                       .statusBar = m_sbMain,
                       .settings = [this]() -> TSettings& { return *m_settings; },
                       .calendar = [this] { return m_calendar.get(); },
                       .datesList = [this] { return m_datesList.get(); },
                       .shown = [this] { return m_shown; }});

  // The form sees every key before the focused control (the shortcuts work wherever
  // the focus is), the application's focus loss ends a splitter drag, and the
  // calendar's resizes and the year caption's double-clicks arrive here as well.
  qApp->installEventFilter(this);
}

// --- Texts -------------------------------------------------------------------------------------

void TfmMain::Retranslate()
{
  const TLanguage& l = *m_language;
  m_settingsPanel->SetPageCaptions(l.PageList());
  m_settingsPanel->SetHelpCaption(l.HelpItemText());
  m_yearPanel->Retranslate(l, m_settings->ViewMode() == vmMonthly);

  m_menu->Retranslate(l);

  m_dialogs->Retranslate(l);
  if (m_pages)
    m_pages->Retranslate(l);
  if (m_calendar)
    m_calendar->Rebuild();
  if (m_datesList)
    m_datesList->FillList(true, false);
  RetranslateAccessibleNames();
}

void TfmMain::ApplySchemeLooks()
{
  m_yearPanel->ApplyLook(m_settings->SchemeElement(seYearPanel));
  m_dgrCalendarGrid->SetBackgroundColor(ToQColor(m_settings->SchemeElement(seCalendar).backColor));
  if (m_datesList)
    m_datesList->ApplySchemeBackground();
}

// --- Layout ------------------------------------------------------------------------------------

void TfmMain::FitCalendarCells(bool forced)
{
  m_layout->FitCalendarCells(forced);
  // Fitted cells show their sizes on the Calendar page.
  if (m_pages)
    m_pages->Calendar().ShowCellSizes();
}

void TfmMain::ApplyPanelVisibility()
{
  m_yearPanel->setVisible(m_settings->YearPanel().Visible());
  m_pnLoadingEvents->setVisible(m_settings->EventList().Visible());
  m_settingsPanel->setVisible(m_settings->SettingsPanel().Visible());
  m_sbMain->setVisible(m_settings->StatusBar().Visible());
  m_menu->SyncPanels({.yearPanel = m_settings->YearPanel().Visible(),
                      .datesList = m_settings->EventList().Visible(),
                      .settingsPanel = m_settings->SettingsPanel().Visible(),
                      .statusBar = m_settings->StatusBar().Visible()});
  m_yearPanel->LayoutButtons(m_settings->ViewMode() == vmMonthly);
  m_layout->ApplyYearPanelHeight();
}

void TfmMain::resizeEvent(QResizeEvent* event)
{
  QMainWindow::resizeEvent(event);
  m_layout->OnResize();
}

// --- Visibility toggles ------------------------------------------------------------------------

void TfmMain::TogglePanel(TMainPanel panel)
{
  if (m_gate->DeferWhileBusy([this, panel] { TogglePanel(panel); }))
    return;
  // Each panel is shown or hidden per view mode; the control that loses the focus
  // with the panel hands it to the calendar.
  const auto flag = [](auto& group) -> bool& { return group.visible.For(group.viewMode); };
  const auto [visible, widget] = [&]() -> std::pair<bool*, QWidget*> {
    switch (panel) {
    case TMainPanel::YearPanel:
      return {&flag(m_settings->YearPanel()), m_yearPanel};
    case TMainPanel::DatesList:
      return {&flag(m_settings->EventList()), m_pnLoadingEvents};
    case TMainPanel::SettingsPanel:
      return {&flag(m_settings->SettingsPanel()), m_settingsPanel};
    case TMainPanel::StatusBar:
      break;
    }
    return {&flag(m_settings->StatusBar()), m_sbMain};
  }();
  // The settings panel needs its width and some calendar beside it.
  if (panel == TMainPanel::SettingsPanel && !*visible && width() < TSettingsPanel::kWidth + 100)
    resize(TSettingsPanel::kWidth + 100, height());
  *visible = !*visible;
  // Closing the settings panel always returns to the calendar, as its own close
  // button does.
  if (!*visible && (panel == TMainPanel::SettingsPanel || widget->isAncestorOf(QApplication::focusWidget())))
    m_dgrCalendarGrid->setFocus();
  ApplyPanelVisibility();
  // The monthly view's title shows the year while the year panel does not.
  if (panel == TMainPanel::YearPanel && m_calendar)
    m_calendar->Refresh(mrTitle);
  if (panel == TMainPanel::StatusBar)
    m_statistics->Recompute();
  if (panel == TMainPanel::DatesList && *visible) {
    m_navigator->UpdateContainerSettings();
    if (m_datesList)
      m_datesList->FillList(true, false);
    else
      RecomputeViews({.mode = TRefreshMode::None});
  }
  m_layout->AfterLayoutChange();
}

} // namespace orv
