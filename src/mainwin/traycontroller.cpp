#include "mainwin/traycontroller.h"

#include "settings/language.h"
#include "settings/settings.h"
#include "views/appicon.h"
#include "views/model/popupplacement.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QWindowStateChangeEvent>

namespace orv {
namespace {

constexpr int kHoverDelayMs = 350;
constexpr int kStartupPopupDelayMs = 1000;
constexpr int kTrayRecheckMs = 250;
constexpr int kPointerWatchMs = 150;

/// The XEmbed tray icon is a widget of Qt's own; the pointer over it is the
/// pointer over the icon. (A StatusNotifierItem host tells no pointer moves.)
bool IsTrayIconWidget(const QObject* object)
{
  return object && object->isWidgetType() &&
         qstrcmp(object->metaObject()->className(), "QSystemTrayIconSys") == 0;
}

} // namespace

TTrayController::TTrayController(TTrayParts parts)
    : m_parts(std::move(parts))
{
  TSettings& settings = *m_parts.settings;
  m_popup = std::make_unique<TfmPopupWindow>(
      settings, *m_parts.language, *m_parts.events,
      TPopupEnvironment{.mainHiddenToTray = [this] { return Hidden(); },
                        .mainInForeground = [this] { return m_parts.window->isActiveWindow(); },
                        .trayCorner = [this] { return TrayCorner(); },
                        .pointerOverTrayIcon = [this] { return PointerOverTrayIcon(); },
                        .restoreMain =
                            [this](TDateTime date, const QString& text) {
                              RestoreMainFromTray();
                              if (m_parts.selectInDatesList && date > 0)
                                m_parts.selectInDatesList(date, text);
                            },
                        .recompute = m_parts.recompute,
                        .opacityWorks = m_parts.opacityWorks,
                        .openHelp = {}});
  m_popup->setFont(m_parts.window->font());

  const std::pair<QTimer*, const char*> timers[] = {{&m_trayHover, "tmTrayHover"},
                                                    {&m_startupPopup, "tmStartupPopup"},
                                                    {&m_trayWait, "tmTrayWait"},
                                                    {&m_trayPointer, "tmTrayPointer"}};
  for (auto [timer, name] : timers) {
    timer->setObjectName(QLatin1String(name));
    timer->setParent(this);
  }
  m_trayHover.setSingleShot(true);
  m_trayHover.setInterval(kHoverDelayMs);
  connect(&m_trayHover, &QTimer::timeout, this, [this] { HoverTimerFired(); });
  m_startupPopup.setSingleShot(true);
  m_startupPopup.setInterval(kStartupPopupDelayMs);
  connect(&m_startupPopup, &QTimer::timeout, this, [this] { StartupPopupFired(); });
  m_trayWait.setInterval(kTrayRecheckMs);
  connect(&m_trayWait, &QTimer::timeout, this, [this] { CheckTrayAvailable(); });
  m_trayPointer.setInterval(kPointerWatchMs);
  connect(&m_trayPointer, &QTimer::timeout, this, [this] { WatchPointer(); });

  m_parts.window->setWindowIcon(AppIcon());
  QApplication::setWindowIcon(AppIcon());
  m_parts.window->setWindowFlag(Qt::WindowStaysOnTopHint, settings.Program().alwaysOnTop);
  CreateMenu();
  UpdateTrayIcon();
  m_popup->FillPopupList(false, false, true);
  m_parts.window->installEventFilter(this);
  qApp->installEventFilter(this);
}

TTrayController::~TTrayController()
{
  qApp->removeEventFilter(this);
  if (m_parts.window)
    m_parts.window->removeEventFilter(this);
  m_position.SetIcon(nullptr);
}

// --- The icon and its menu ---------------------------------------------------------------------

void TTrayController::CreateMenu()
{
  m_pmTray = std::make_unique<QMenu>();
  m_pmTray->setObjectName(QStringLiteral("pmTray"));
  auto add = [this](const char* name, auto slot) {
    QAction* action = m_pmTray->addAction(QString());
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  m_miOpen = add("miOpen", [this] { ToggleMain(); });
  m_pmTray->setDefaultAction(m_miOpen);
  m_miHelp = add("miHelp", [] {});
  // The help pages and the web page come with later versions.
  m_miHelp->setEnabled(false);
  m_miWebSite = add("miWebSite", [] {});
  m_miWebSite->setEnabled(false);
  m_miExit = add("miExit", [this] { Exit(); });
  connect(m_pmTray.get(), &QMenu::aboutToShow, this, [this] { UpdateMenu(); });
  UpdateMenu();
}

void TTrayController::UpdateMenu()
{
  const TLanguage& l = *m_parts.language;
  const TTrayWords& words = l.TrayWords();
  m_miOpen->setText(Hidden() ? words.showCalendar : words.hideCalendar);
  QFont bold = m_pmTray->font();
  bold.setBold(true);
  m_miOpen->setFont(bold);
  m_miHelp->setText(l.Dialogs().help);
  m_miWebSite->setText(l.Text(u"TrayPopup", u"3"));
  m_miExit->setText(l.Text(u"TrayPopup", u"1"));
}

void TTrayController::UpdateTrayIcon()
{
  const bool wanted = m_parts.settings->Program().hideToTray && !m_exiting;
  if (!wanted) {
    m_trayPointer.stop();
    m_position.SetIcon(nullptr);
    m_trayIcon.reset();
    return;
  }
  if (m_trayIcon)
    return;
  m_trayIcon = std::make_unique<QSystemTrayIcon>();
  m_trayIcon->setObjectName(QStringLiteral("trayIcon"));
  m_iconDay = DecodeDate(m_parts.settings->Today()).day;
  m_trayIcon->setIcon(TrayDayIcon(m_iconDay));
  // The tip is the window's caption, cut as the notification area's tips are.
  m_trayIcon->setToolTip(m_parts.window->windowTitle().left(127));
  m_trayIcon->setContextMenu(m_pmTray.get());
  connect(m_trayIcon.get(), &QSystemTrayIcon::activated, this,
          [this](QSystemTrayIcon::ActivationReason reason) { OnActivated(reason); });
  m_trayIcon->show();
  m_position.SetIcon(m_trayIcon.get());
  m_trayPointer.start();
}

void TTrayController::OnNewDay(int dayOfMonth)
{
  if (m_trayIcon && dayOfMonth != m_iconDay) {
    m_iconDay = dayOfMonth;
    m_trayIcon->setIcon(TrayDayIcon(dayOfMonth));
  }
}

void TTrayController::FillPopupList(bool keepPosition)
{
  m_popup->FillPopupList(keepPosition, false, false);
}

void TTrayController::OnActivated(QSystemTrayIcon::ActivationReason reason)
{
  if (reason == QSystemTrayIcon::Trigger)
    ToggleMain();
}

std::optional<QPoint> TTrayController::TrayCorner() const
{
  QPoint corner;
  // No icon to be near: the popup stays where it was kept.
  if (m_position.IconPosition(corner) == CTrayIconPosition::NoIcon)
    return std::nullopt;
  return corner;
}

bool TTrayController::PointerOverTrayIcon() const
{
  QPoint corner;
  return m_position.IconPosition(corner) == CTrayIconPosition::Found && OverTrayIcon(QCursor::pos(), corner);
}

// --- Hover and the start-up popup -----------------------------------------------------------------

void TTrayController::OnTrayPointerMove()
{
  if (m_popup->MayShowOnHover())
    m_trayHover.start();
}

void TTrayController::WatchPointer()
{
  // The tray host passes the pointer's moves to an embedded icon only while it
  // has the pointer grabbed, and a StatusNotifierItem host never: a move seen
  // here inside the icon's rectangle counts as a move over the icon.
  const QPoint pointer = QCursor::pos();
  if (pointer == m_lastPointer)
    return;
  m_lastPointer = pointer;
  QPoint corner;
  if (m_position.IconPosition(corner) == CTrayIconPosition::Found && m_position.LastRect().contains(pointer))
    OnTrayPointerMove();
}

void TTrayController::HoverTimerFired()
{
  if (!m_popup->ShownByHover() && m_popup->MayShowOnHover() && PointerOverTrayIcon())
    m_popup->ShowPopup(TPopupReason::Hover, true);
}

void TTrayController::StartupPopupFired()
{
  const bool automatic = m_parts.settings->PopupWindow().startupHideType == 0;
  m_popup->ShowPopup(automatic ? TPopupReason::StartupAuto : TPopupReason::StartupManual, true);
}

// --- Showing and hiding the main window ----------------------------------------------------------

void TTrayController::ShowAtStart()
{
  TSettings& settings = *m_parts.settings;
  if (settings.State().startedByAutostart && settings.PopupWindow().displayOnSystemStartup)
    m_startupPopup.start();
  if (!Hidden()) {
    m_parts.window->show();
    return;
  }
  // A hidden start needs a tray to come back from; the session may bring its
  // panel up after the program, so the tray is looked for a while first.
  if (!QSystemTrayIcon::isSystemTrayAvailable()) {
    m_trayWaitStart = std::chrono::steady_clock::now();
    m_trayWait.start();
  }
}

void TTrayController::CheckTrayAvailable()
{
  if (!Hidden()) {
    m_trayWait.stop();
    return;
  }
  if (QSystemTrayIcon::isSystemTrayAvailable()) {
    m_trayWait.stop();
    // An icon made before the tray came may need showing again.
    if (m_trayIcon && !m_trayIcon->isVisible())
      m_trayIcon->show();
    return;
  }
  if (std::chrono::steady_clock::now() - m_trayWaitStart >= m_parts.trayWait) {
    m_trayWait.stop();
    RestoreMainFromTray();
  }
}

void TTrayController::HideMainToTray()
{
  QMainWindow& window = *m_parts.window;
  // Not while a dialog or a locked computation holds the window.
  if (!window.isEnabled() || QApplication::activeModalWidget())
    return;
  if (m_parts.storeWindowState && !Hidden())
    m_parts.storeWindowState();
  window.hide();
  *m_parts.hiddenToTray = true;
  if (m_parts.progress && m_parts.computing && m_parts.computing())
    m_parts.progress->hide();
  if (QWidget* move = m_parts.openMoveWindow ? m_parts.openMoveWindow() : nullptr)
    move->hide();
}

void TTrayController::RestoreMainFromTray()
{
  QMainWindow& window = *m_parts.window;
  const bool pending = *m_parts.placementPending;
  if (pending && m_parts.restoreWindowPlace)
    m_parts.restoreWindowPlace();
  if (window.isMinimized())
    window.showNormal();
  else
    window.show();
  window.raise();
  window.activateWindow();
  const int mode = m_parts.settings->PopupWindow().displayMode;
  if ((mode == 1 || mode == 2) && m_popup->isVisible())
    m_popup->HidePopup(TPopupReason::Hover);
  *m_parts.hiddenToTray = false;
  if (pending) {
    *m_parts.placementPending = false;
    if (m_parts.applyStartPosition)
      m_parts.applyStartPosition();
    if (m_parts.settings->Program().alwaysOnTop && m_popup->isVisible())
      m_popup->raise();
  }
  if (QWidget* move = m_parts.openMoveWindow ? m_parts.openMoveWindow() : nullptr)
    move->show();
  if (m_parts.progress && m_parts.computing && m_parts.computing())
    m_parts.progress->show();
}

void TTrayController::ToggleMain()
{
  if (Hidden())
    RestoreMainFromTray();
  else
    HideMainToTray();
}

bool TTrayController::TrayUsable() const
{
  return m_trayIcon && QSystemTrayIcon::isSystemTrayAvailable();
}

void TTrayController::EscapePressed()
{
  if (m_parts.settings->Program().hideToTray && TrayUsable())
    HideMainToTray();
  else
    m_parts.window->showMinimized();
}

void TTrayController::Exit()
{
  m_exiting = true;
  UpdateTrayIcon();
  if (m_popup->isVisible())
    m_popup->hide();
  m_parts.window->close();
}

// --- What the main window and the tray icon see ----------------------------------------------

bool TTrayController::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == qApp && event->type() == QEvent::Quit) {
    // The application quits and closes every window, going on only when none is
    // left: no close turns into hiding now, or a busy window would refuse the quit.
    m_quitting = true;
    QTimer::singleShot(0, this, [this] { m_quitting = false; }); // only runs if the quit was refused
    return false;
  }
  if (watched == m_parts.window) {
    switch (event->type()) {
    case QEvent::Close:
      // The user's close command (the window manager's); a close by the program,
      // as when the application quits, is never turned into hiding.
      if (event->spontaneous() && !m_exiting && !m_quitting && TrayUsable() &&
          m_parts.settings->Program().closeToTray) {
        HideMainToTray();
        event->ignore();
        return true;
      }
      break;
    case QEvent::WindowStateChange:
      // A minimise goes to the tray instead; the window's normal state comes back
      // with it afterwards, outside this notification.
      if (m_parts.window->isMinimized() && TrayUsable() && m_parts.settings->Program().hideToTray &&
          !Hidden()) {
        if (m_parts.storeWindowState)
          m_parts.storeWindowState();
        QTimer::singleShot(0, this, [this] {
          m_parts.window->setWindowState(m_parts.window->windowState() & ~Qt::WindowMinimized);
          HideMainToTray();
        });
      }
      break;
    case QEvent::WindowActivate:
      // An always-on-top window stays below the popup.
      if (m_parts.settings->Program().alwaysOnTop && m_popup->isVisible())
        m_popup->raise();
      break;
    default:
      break;
    }
    return false;
  }
  if ((event->type() == QEvent::Enter || event->type() == QEvent::MouseMove ||
       event->type() == QEvent::HoverMove) &&
      IsTrayIconWidget(watched))
    OnTrayPointerMove();
  return false;
}

} // namespace orv
