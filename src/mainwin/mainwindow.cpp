#include "mainwin/mainwindow.h"
#include "mainwin/mainlayout.h"

#include "engine/dates.h"
#include "engine/eventscontainer.h"
#include "list/eventsgrid.h"
#include "mainwin/computegate.h"
#include "mainwin/messagedialog.h"
#include "mainwin/pluginactions.h"
#include "mainwin/selectionstatistics.h"
#include "mainwin/settingspages.h"
#include "mainwin/settingspanel.h"
#include "mainwin/traycontroller.h"
#include "mainwin/windowplace.h"
#include "mainwin/yearpanel.h"
#include "orvanta_version.h"
#include "platform/daywatcher.h"
#include "platform/gui/drawgrid.h"
#include "platform/systemdate.h"
#include "settings/containersettingsfrom.h"
#include "settings/enginesettingsfrom.h"
#include "settings/language.h"
#include "settings/messagetext.h"
#include "views/calendargrid.h"
#include "views/kzlfontqt.h"
#include "views/model/navigation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>

#include <QThread>
#include <QTimer>

#include <algorithm>

namespace orv {

TfmMain::TfmMain(TMainEnvironment environment, QWidget* parent)
    : QMainWindow(parent)
    , m_env(std::move(environment))
{
  setObjectName(QStringLiteral("fmMain"));
  // The form: every control, then the caption.
  CreateControls();
  setWindowTitle(QStringLiteral(ORVANTA_DISPLAY_NAME " " ORVANTA_VERSION));
  m_dialogs = std::make_unique<TMainDialogs>(this);
  m_dialogs->SetHelpHandler([this](const QString& page) { OpenHelp(page); });
  m_gate = std::make_unique<TComputeGate>(
      TComputeGateParts{.window = this,
                        .progress = m_dialogs->progress,
                        .panels = {m_pnLoadingEvents, m_yearPanel, m_settingsPanel},
                        .calendar = [this] { return m_calendar.get(); },
                        .engineBusy = [this] { return m_events && m_events->IsBusy(); },
                        .mayShow = [this] { return !m_hiddenToTray && isVisible(); },
                        .mayRefocus = [this] { return m_shown && !m_hiddenToTray; }});
  m_navigator = std::make_unique<TMainNavigator>(
      TNavigatorParts{.owner = this,
                      .gate = m_gate.get(),
                      .goToYear = m_dialogs->goToYear,
                      .yearPanel = m_yearPanel,
                      .settings = [this]() -> TSettings& { return *m_settings; },
                      .events = [this]() -> TEventsContainer& { return *m_events; },
                      .dates = [this]() -> TDates& { return *m_dates; },
                      .calendar = [this] { return m_calendar.get(); },
                      .recompute = [this](TRecompute request) { RecomputeViews(request); }});

  m_commands = std::make_unique<TMainCommands>(
      *this,
      TCommandsEnvironment{
          .message = [this](const QString& text) { Message(text); },
          .ask =
              m_env.ask
                  ? m_env.ask
                  : [this](
                        const QString&
                            text) { return ShowMessageDialog(text, mbYesNo, TMsgButton::Yes, this) == mrYes; },
          .setSystemDate = m_env.setSystemDate ? m_env.setSystemDate : SetSystemDate});

  // The settings speak before the language is loaded (reading the file); later
  // (the autostart entry, the save) in the user's language.
  m_settings = CreateMainSettings(
      m_env, [this](const TSettingsMessage& m) { Message(MessageText(m_language.get(), m)); });
  // A start by the session's autostart entry stays in the notification area when
  // the options say so (and there is an icon to come back from).
  m_settings->State().startedByAutostart = m_env.startedByAutostart;
  const TProgram& program = m_settings->Program();
  m_hiddenToTray = m_env.startedByAutostart && program.hideToTray && program.hideToTrayWhenAutoStart;
  m_placementPending = m_hiddenToTray;
  // The program font, for this window and every dialog it owns (they inherit it).
  setFont(ToQFont(m_settings->Program().font));
  m_yearPanel->SetCaption(m_settings->Year());
  m_settingsPanel->SelectPage(m_settings->SettingsPanel().page);
  m_language = std::make_unique<TLanguage>();
  m_language->SetErrorHandler([this](const QString& message) { Message(message); });
  LoadStartupLanguage(*m_settings, *m_language);
  Retranslate(); // before the views exist, so they are filled once, in this language
  CreateEngine();
  StartPluginsInWindow(*this);
  m_statistics = std::make_unique<TSelectionStatistics>(
      *m_sbMain, TSelectionStatisticsParts{*m_settings, *m_language, *m_events, *m_dates,
                                           [this] { return m_calendar.get(); }});
  if (m_settings->NoWritePermission())
    Message(MessageText(*m_language, 21, QStringLiteral(ORVANTA_DISPLAY_NAME),
                        QDir::toNativeSeparators(m_settings->Files().programFolder)));
  CreateCalendarView();
  m_pages = std::make_unique<TSettingsPages>(*this, *m_settingsPanel);
  m_pages->Retranslate(*m_language);
  RetranslateAccessibleNames(); // the pages' controls are there now
  m_pages->Load();
  ApplyPanelVisibility();
  if (!m_hiddenToTray)
    RestoreWindowPlace(*this, m_settings->State().MainWindow(), m_settings->WorkArea());
  RecomputeViews({.updatePopup = true, .mode = TRefreshMode::RecomputeAll});
  ApplySchemeLooks();

  CreateTray();
  m_dayWatcher = std::make_unique<TDayWatcher>(
      this, [this](QDate date) { OnNewDay(date); }, m_env.clock, m_env.dayCheckInterval);
}

TfmMain::~TfmMain()
{
  // No new-day notice may arrive while the window comes apart.
  m_dayWatcher.reset();
  m_tray.reset();
  if (m_events) {
    m_events->Cancel();
  }
  qApp->removeEventFilter(this);
  // The views go before the engine they read; the settings save themselves last.
  m_datesList.reset();
  m_calendar.reset();
}

void TfmMain::Message(const QString& text)
{
  if (m_env.showMessage)
    m_env.showMessage(text);
  else
    ShowMessageDialog(text, mbOk, TMsgButton::Ok);
}

// --- Construction steps ------------------------------------------------------------------

void TfmMain::CreateEngine()
{
  TEngineSettings engine = EngineSettingsFrom(*m_settings, *m_language);
  engine.today = m_settings->Today();
  engine.displayedYear = m_settings->Year();
  TCatalogueSource source = CatalogueSourceFrom(*m_settings);
  auto dates = std::make_unique<TDates>(
      engine, source, [this](const TDatesMessage& m) { Message(MessageText(m_language.get(), m)); });
  m_dates = dates.get();
  // The container reports from its worker thread too: both handlers hand their work
  // to this window's thread.
  auto progress = [this](int value, bool lockUi) {
    if (QThread::currentThread() == thread())
      m_gate->OnProgress(value, lockUi);
    else
      QMetaObject::invokeMethod(
          this, [this, value, lockUi] { m_gate->OnProgress(value, lockUi); }, Qt::QueuedConnection);
  };
  auto done = [this](int) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          // Ranges asked for while a computation ran are done: refill from the new
          // results without asking for another computation.
          if (m_calendar)
            m_calendar->Rebuild();
          RecomputeViews({.updatePopup = true, .mode = TRefreshMode::None});
          m_gate->RunDeferred();
        },
        Qt::QueuedConnection);
  };
  const TSettings& s = *m_settings;
  m_events = std::make_unique<TEventsContainer>(std::move(dates), ContainerSettingsFrom(s), progress, done,
                                                [&s] { return s.Today(); });
  m_events->SetFailureHandler([this](const std::string& what) {
    const QString text = QString::fromStdString(what);
    QMetaObject::invokeMethod(
        this, [this, text] { ReportFailure(text); }, Qt::QueuedConnection);
  });
  m_dates->Rescan(true, true);
  if (m_settings->State().firstRun)
    SelectFirstRunSets(*m_dates, *m_settings, *m_language);
}

// --- Showing and closing -------------------------------------------------------------------

void TfmMain::showEvent(QShowEvent* event)
{
  QMainWindow::showEvent(event);
  if (m_shown)
    return;
  m_shown = true;
  setTabOrder(m_yearPanel->Caption(), m_dgrCalendarGrid);
  if (isMinimized())
    return;
  ApplyStartPosition();
  m_layout->AfterLayoutChange();
  TState& state = m_settings->State();
  if (state.firstRun) {
    FitCalendarCells();
    const QString greeting = FirstRunGreeting(*m_settings, *m_dates, *m_language);
    // After the window is on the screen, so that the message has its owner.
    if (!greeting.isEmpty())
      QTimer::singleShot(0, this, [this, greeting] { Message(greeting); });
  }
  // The settings' notices (the user's dates folder missing, a first run without a
  // country), each once, after the window is on the screen.
  QStringList notices;
  for (const TSettingsMessage& notice : m_settings->Notices())
    notices << MessageText(m_language.get(), notice);
  m_settings->ClearNotices();
  if (!notices.isEmpty())
    QTimer::singleShot(0, this, [this, notices] {
      for (const QString& text : notices)
        Message(text);
    });
  state.firstRun = false;
}

void TfmMain::closeEvent(QCloseEvent* event)
{
  PrepareForQuit();
  QMainWindow::closeEvent(event);
}

void TfmMain::PrepareForQuit()
{
  m_gate->DropDeferred();
  if (m_events && m_events->IsBusy()) {
    // Half-computed results must not be shown if the window comes back: they go,
    // and the calendar stops showing hints from them.
    m_events->CancelAndClear();
    if (m_calendar)
      m_calendar->CancelHint();
  }
  m_navigator->StopScrolling();
  if (!m_hiddenToTray)
    StoreWindowPlace(*this, *m_dgrCalendarGrid, m_settings->State().MainWindow());
}

void TfmMain::ReportFailure(const QString& what)
{
  m_settings->Save(true);
  Message(MessageText(*m_language, kFailureMessage, what));
}

void TfmMain::ApplyStartPosition()
{
  const TWindowPlace& place = m_settings->State().MainWindow();
  m_dgrCalendarGrid->SetLeftCol(place.leftCol);
  m_dgrCalendarGrid->SetTopRow(place.topRow);
  if (isMinimized() || m_hiddenToTray)
    return;
  orv::ApplyStartPosition(*this, place, m_settings->WorkArea(), m_settings->Program().StartPosition());
}

void TfmMain::ShowFromOutside()
{
  m_tray->RestoreMainFromTray();
}

// --- A new day -----------------------------------------------------------------------------

void TfmMain::OnNewDay(QDate date)
{
  // The engine is busy with the old day; the new one follows when it is done.
  if (m_gate->DeferWhileBusy([this, date] { OnNewDay(date); }))
    return;
  const TDateTime today = EncodeDate(date.year(), date.month(), date.day());
  m_settings->SetToday(today);
  m_dates->SetToday(today);
  m_tray->OnNewDay(date.day());
  // Everything is computed again: the marking of today moves, and the lists that
  // are limited around today follow.
  m_navigator->GoToYearMonth(date.year(), date.month(), TRefreshMode::RecomputeAll);
}

} // namespace orv
