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
#include "mainwin/settingspanel.h"
#include "mainwin/yearpanel.h"
#include "platform/gui/drawgrid.h"
#include "settings/language.h"
#include "views/calendargrid.h"
#include "views/kzlfontqt.h"
#include "views/model/navigation.h"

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
  connect(m_yearPanel, &TYearPanelWidget::stepRequested, this, &TfmMain::NavigateByTag);
  connect(m_yearPanel, &TYearPanelWidget::todayRequested, this, &TfmMain::GoToCurrent);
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
  bodyLayout->addWidget(m_settingsPanel);

  m_sbMain = new QStatusBar(this);
  m_sbMain->setObjectName(QStringLiteral("sbMain"));
  m_sbMain->setSizeGripEnabled(false);
  setStatusBar(m_sbMain);

  m_menu = std::make_unique<TMainMenu>(
      this, TMainMenuHandlers{.goToYear = [this] { GoToYearMonth(0, 1, TRefreshMode::CurrentWay); },
                              .switchViewMode = [this](int viewMode) { SwitchViewMode(viewMode); },
                              .toggleYearPanel = [this] { ToggleYearPanel(); },
                              .toggleDatesList = [this] { ToggleDatesList(); },
                              .toggleSettingsPanel = [this] { ToggleSettingsPanel(); },
                              .toggleStatusBar = [this] { ToggleStatusBar(); }});
  for (QWidget* owner : {static_cast<QWidget*>(m_yearPanel), static_cast<QWidget*>(m_pnLoadingEvents),
                         static_cast<QWidget*>(m_sbMain)}) {
    owner->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(owner, &QWidget::customContextMenuRequested, this,
            [this, owner](QPoint pos) { m_menu->Menu()->popup(owner->mapToGlobal(pos)); });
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

  m_scrollTimer = new QTimer(this);
  m_scrollTimer->setInterval(400);
  connect(m_scrollTimer, &QTimer::timeout, this, &TfmMain::OnScrollRepeat);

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
  m_yearPanel->Retranslate(l, m_settings->ViewMode() == vmMonthly);

  m_menu->Retranslate(l);

  m_fmFind->Retranslate(l);
  m_fmGoToYear->Retranslate(l);
  m_fmSelectTo->Retranslate(l);
  m_fmMessage->Retranslate(l);
  m_fmInputBox->Retranslate(l);
  if (m_calendar)
    m_calendar->Rebuild();
  if (m_datesList)
    m_datesList->FillList(true, false);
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

void TfmMain::ToggleYearPanel()
{
  if (m_gate->DeferWhileBusy([this] { ToggleYearPanel(); }))
    return;
  TYearPanelParameters& panel = m_settings->YearPanel();
  panel.SetVisible(!panel.Visible());
  if (!panel.Visible() && m_yearPanel->isAncestorOf(QApplication::focusWidget()))
    m_dgrCalendarGrid->setFocus();
  ApplyPanelVisibility();
  m_layout->AfterLayoutChange();
}

void TfmMain::ToggleDatesList()
{
  if (m_gate->DeferWhileBusy([this] { ToggleDatesList(); }))
    return;
  TEventListParameters& list = m_settings->EventList();
  list.SetVisible(!list.Visible());
  if (!list.Visible() && m_pnLoadingEvents->isAncestorOf(QApplication::focusWidget()))
    m_dgrCalendarGrid->setFocus();
  ApplyPanelVisibility();
  if (list.Visible()) {
    UpdateContainerSettings();
    if (m_datesList)
      m_datesList->FillList(true, false);
    else
      RecomputeViews({.mode = TRefreshMode::None});
  }
  m_layout->AfterLayoutChange();
}

void TfmMain::ToggleSettingsPanel()
{
  if (m_gate->DeferWhileBusy([this] { ToggleSettingsPanel(); }))
    return;
  TSettingsPanelParameters& panel = m_settings->SettingsPanel();
  if (!panel.Visible() && width() < TSettingsPanel::kWidth + 100)
    resize(TSettingsPanel::kWidth + 100, height());
  panel.SetVisible(!panel.Visible());
  if (!panel.Visible())
    m_dgrCalendarGrid->setFocus();
  ApplyPanelVisibility();
  m_layout->AfterLayoutChange();
}

void TfmMain::ToggleStatusBar()
{
  if (m_gate->DeferWhileBusy([this] { ToggleStatusBar(); }))
    return;
  TStatusBarParameters& bar = m_settings->StatusBar();
  bar.SetVisible(!bar.Visible());
  ApplyPanelVisibility();
  m_layout->AfterLayoutChange();
  m_statistics->Recompute();
}

} // namespace orv
