/*
 * Runs the stay-on-top events popup. The window holds one draw grid, and the events list inside it
 * is created only by the first fill. Showing places the window through the placement model, then
 * either fades in by stepping through a table of opacities on a timer or sets the target opacity
 * at once, and then starts the countdown for its reason. All three countdowns tick every 100 ms
 * into one shared counter; at zero the popup hides unless the pointer is on the tray icon or near
 * the window, or the left button is down. Hiding stores the rectangle in the state settings before
 * any fade-out. m_placing marks geometry changes made by the code itself, so the move and resize
 * handlers leave them alone.
 */
#include "mainwin/popupwindow.h"

#include "engine/eventscontainer.h"
#include "list/eventsgrid.h"
#include "platform/gui/drawgrid.h"
#include "platform/gui/screens.h"
#include "platform/gui/trayiconposition.h"
#include "platform/gui/windowopacity.h"
#include "settings/settings.h"
#include "views/appicon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {
namespace {

// Each tick subtracts this from m_countdown, so it must equal the interval the constructor gives
// the three countdown timers.
constexpr int kCountdownTickMs = 100;
// Added back when a tick finds a reason to stay: 2000 / 100 means the check repeats after 20 more
// ticks.
constexpr int kCountdownRestartMs = 2000; // the pointer still there: two more seconds
// A preview starts at 2000 ms, that is 20 ticks, before its first check.
constexpr int kPreviewMs = 2000;
constexpr int kHoverMargin = 16; // pixels around a hover popup that keep it open
constexpr int kOtherMargin = 8;  // the same for the other reasons

// QRect's right() and bottom() are inclusive, so one is added to store edges one past the last
// pixel: at x 10 and width 200, right() is 209 and 210 is stored.
TBounds BoundsOf(const QRect& r)
{
  return TBounds{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

// Inverse of BoundsOf: the rectangle is rebuilt from the left-top corner and the bounds' width and
// height.
QRect RectOf(const TBounds& b)
{
  return QRect(b.left, b.top, b.Width(), b.Height());
}

// Only a hover and an automatic start-up display fade; a preview and a manual start-up display
// appear and vanish at once.
bool Fades(TPopupReason reason)
{
  return reason == TPopupReason::Hover || reason == TPopupReason::StartupAuto;
}

} // namespace

// The window starts without a parent and without the events list; FillPopupList creates the list
// and attaches the grid's input handlers the first time it runs.
TfmPopupWindow::TfmPopupWindow(TSettings& settings, TLanguage& language, TEventsContainer& events,
                               TPopupEnvironment environment)
    : QWidget(nullptr)
    , m_settings(settings)
    , m_language(language)
    , m_events(events)
    , m_env(std::move(environment))
{
  setObjectName(QStringLiteral("fmPopupWindow"));
  setWindowIcon(AppIcon());
  // Showing never takes the focus; only ShowPopup with takeFocus asks for it.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_QuitOnClose, false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_dgrPopupEventsList = new TDrawGrid(this);
  m_dgrPopupEventsList->setObjectName(QStringLiteral("dgrPopupEventsList"));
  m_dgrPopupEventsList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(m_dgrPopupEventsList);
  // Sets the flags before the first show; ApplyBorder also restores visibility when a later flag
  // change hides the window.
  ApplyBorder();

  // Each timer gets its table name and this window as its QObject parent, so it can be found among
  // the window's children by that name.
  const std::pair<QTimer*, const char*> timers[] = {{&m_hoverCountdown, "tmHoverCountdown"},
                                                    {&m_previewCountdown, "tmPreviewCountdown"},
                                                    {&m_startupCountdown, "tmStartupCountdown"},
                                                    {&m_fadeIn, "tmFadeIn"},
                                                    {&m_fadeOut, "tmFadeOut"}};
  for (auto [timer, name] : timers) {
    timer->setObjectName(QLatin1String(name));
    timer->setParent(this);
  }
  // The three countdowns share one handler and one counter; StartCountdown stops the others, so
  // only one runs at a time.
  for (QTimer* countdown : {&m_hoverCountdown, &m_previewCountdown, &m_startupCountdown}) {
    countdown->setInterval(kCountdownTickMs);
    connect(countdown, &QTimer::timeout, this, [this] { CountdownTick(); });
  }
  m_fadeIn.setInterval(kFadeStepMs);
  m_fadeOut.setInterval(kFadeStepMs);
  // Both fades step through m_fadeValues with one shared index, one value per tick.
  connect(&m_fadeIn, &QTimer::timeout, this, [this] { FadeStep(true); });
  connect(&m_fadeOut, &QTimer::timeout, this, [this] { FadeStep(false); });
}

TfmPopupWindow::~TfmPopupWindow()
{
  m_list.reset(); // detaches from the grid, a child of this window
}

void TfmPopupWindow::ApplyBorder()
{
  // setWindowFlags hides a visible window, so visibility is read first and restored afterwards;
  // unchanged flags skip the call entirely.
  const bool wasVisible = isVisible();
  // A tool window kept above others; the frameless hint is added only when the border setting is
  // off.
  Qt::WindowFlags flags = Qt::Tool | Qt::WindowStaysOnTopHint;
  if (!m_settings.PopupWindow().borderEnabled)
    flags |= Qt::FramelessWindowHint;
  if (flags != windowFlags())
    setWindowFlags(flags); // hides the window
  if (wasVisible && !isVisible())
    show();
}

// --- Sizes ----------------------------------------------------------------------------------

int TfmPopupWindow::RowsClientHeight() const
{
  const TEventListParameters& list = m_settings.PopupWindow().list;
  // At least one row counts, so an empty grid still asks for one row's height.
  const int rows = std::max(1, m_dgrPopupEventsList->RowCount());
  // Example: 5 rows of 18 px, a grid line of 1 and a 1 px frame give 5 * 18 + 1 + 2 = 93.
  return rows * list.rowHeight + list.gridWidth + 2 * m_dgrPopupEventsList->frameWidth();
}

int TfmPopupWindow::OneRowClientHeight() const
{
  // One row and the frame, without the grid line that RowsClientHeight adds.
  return m_settings.PopupWindow().list.rowHeight + 2 * m_dgrPopupEventsList->frameWidth();
}

void TfmPopupWindow::ApplySizeLimits()
{
  // PopupSizeLimits derives the minimum and maximum window size from the one-row height and the
  // all-rows height.
  const TPopupSizeLimits limits = PopupSizeLimits(OneRowClientHeight(), RowsClientHeight());
  setMinimumSize(limits.minimum);
  setMaximumSize(limits.maximum);
}

TPopupPlaceInput TfmPopupWindow::PlaceInput() const
{
  const TState& state = m_settings.State();
  const TPopupWindowParameters& popup = m_settings.PopupWindow();
  // If WorkArea has no answer for this window, a 1024 x 768 rectangle at the origin is used.
  const QRect work = WorkArea(this).value_or(QRect(0, 0, 1024, 768));
  // The window's own screen, else the primary one; if both are missing, the work area also serves
  // as the desktop below.
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  QRect stored = RectOf(state.popupWindow);
  // A rectangle never kept (or kept narrower than any popup may be) takes the maximum width.
  if (stored.width() < kPopupMinClientWidth)
    stored.setWidth(state.popupWidth);
  // An injected trayCorner wins, and an empty hook falls back to a corner from the screen
  // geometry. With no corner at all, the stored top-left is passed and trayIconKnown is false.
  const std::optional<QPoint> corner =
      m_env.trayCorner ? m_env.trayCorner() : FallbackTrayCorner(screen ? screen->geometry() : work);
  return TPopupPlaceInput{.mode = static_cast<TPopupPosition>(popup.position),
                          .docked = popup.stickPosition,
                          .stored = stored,
                          .storedHeight =
                              state.popupLastShownHeight > 0 ? state.popupLastShownHeight : state.popupHeight,
                          .maximum = QSize(state.popupWidth, state.popupHeight),
                          .rowsHeight = RowsClientHeight(),
                          .oneRowHeight = OneRowClientHeight(),
                          .trayCorner = corner.value_or(stored.topLeft()),
                          .trayIconKnown = corner.has_value(),
                          .workArea = work,
                          .desktop = screen ? screen->geometry() : work};
}

void TfmPopupWindow::SetGeometryQuietly(const QRect& rect)
{
  // The old flag is saved and restored rather than cleared, so a call nested inside another
  // placement leaves the outer flag set. moveEvent and resizeEvent skip their corrections while it
  // is set.
  const bool wasPlacing = m_placing;
  m_placing = true;
  setGeometry(rect);
  m_placing = wasPlacing;
}

void TfmPopupWindow::PlacePopup()
{
  // Limits come first, so the rectangle the model returns is applied under the current row count.
  ApplySizeLimits();
  // During a Ctrl + drag the user's position wins; only the limits and the column widths update.
  if (!m_dragging)
    SetGeometryQuietly(orv::PlacePopup(PlaceInput()));
  if (m_list)
    m_list->ApplyColumnWidths(false);
}

// --- The list ------------------------------------------------------------------------------------

bool TfmPopupWindow::ListEmpty() const
{
  // Before the list exists, the popup counts as empty.
  return !m_list || m_list->EventRowCount() == 0;
}

void TfmPopupWindow::FillPopupList(bool keepPosition, bool recompute, bool resetToToday)
{
  // The hook runs only when asked for and set; otherwise the fill uses the events as they stand.
  if (recompute && m_env.recompute)
    m_env.recompute();
  TEventListParameters& list = m_settings.PopupWindow().list;
  // The list is bound to the grid and to the popup's own list settings, and the input handlers are
  // attached once, right after.
  if (!m_list) {
    m_list = std::make_unique<TEventsGrid>(*m_dgrPopupEventsList, m_settings, m_language, m_events, nullptr,
                                           list, true, nullptr, nullptr);
    AttachInput();
  }
  // Jumps to today on request, or on any fill before the first show, since only ShowPopup clears
  // m_firstShow.
  m_list->FillList(keepPosition, resetToToday || m_firstShow);
  // The popup's date column always fits its widest date.
  list.dateColWidth = m_list->DateWidth();
  // Widths are reapplied with the new date width, and the limits are refreshed because the row
  // count may have changed.
  m_list->ApplyColumnWidths(false);
  ApplySizeLimits();
  // A hidden window is placed at its next show, so only a visible one moves now.
  if (isVisible())
    PlacePopup();
}

// --- Showing and hiding --------------------------------------------------------------------------

bool TfmPopupWindow::OpacityWorks() const
{
  // An injected answer wins over the platform check.
  return m_env.opacityWorks ? m_env.opacityWorks() : WindowOpacityWorks();
}

int TfmPopupWindow::TargetOpacity() const
{
  const TPopupWindowParameters& popup = m_settings.PopupWindow();
  // Opacity uses a 0-255 scale; with transparency off, the window is fully opaque.
  return popup.transparentEnabled ? popup.transparentValue : 255;
}

void TfmPopupWindow::ApplyOpacity(int value)
{
  // Maps 0-255 to Qt's 0.0-1.0 after clamping: 128 becomes about 0.502.
  setWindowOpacity(std::clamp(value, 0, 255) / 255.0);
}

void TfmPopupWindow::ShowPopup(TPopupReason reason, bool takeFocus)
{
  const bool startup = reason == TPopupReason::StartupAuto || reason == TPopupReason::StartupManual;
  // The first show fills the list first, jumping to today.
  if (!m_list)
    FillPopupList(false, false, true);
  // A start-up display of an empty list shows nothing and starts no countdown.
  if (startup && ListEmpty())
    return;
  // Only a hover sets the flag; other reasons leave it as it was.
  if (reason == TPopupReason::Hover)
    m_shownByHover = true;
  // A fade-out still running is stopped, so a new show takes over a popup that was fading away.
  m_fadeOut.stop();
  PlacePopup();
  const bool opacity = OpacityWorks();
  // Fade-in: the window appears at opacity 0 and the timer then steps through FadeInValues up to
  // the target.
  if (opacity && m_settings.PopupWindow().slowDisplay && Fades(reason)) {
    m_fadeTarget = TargetOpacity();
    m_fadeValues = FadeInValues(m_fadeTarget);
    m_fadeIndex = 0;
    ApplyOpacity(0);
    show();
    m_fadeIn.start();
  } else {
    m_fadeIn.stop();
    // Without translucency support, the window shows fully opaque whatever the setting says.
    ApplyOpacity(opacity ? TargetOpacity() : 255);
    show();
  }
  raise();
  if (m_list) {
    // After showing, the row of the kept top date and the row of the kept selected date are
    // brought back through ShowRow.
    m_list->ShowRow(m_list->RowOfDate(m_list->KeptTopDate()), true, -2);
    m_list->ShowRow(m_list->RowOfDate(m_list->KeptSelectedDate()), false, -1);
  }
  m_firstShow = false;
  // A manual start-up display stays until it is closed; every other reason starts its countdown.
  if (reason != TPopupReason::StartupManual)
    StartCountdown(reason);
  // A preview leaves the focus where the user is editing the settings.
  if (takeFocus && reason != TPopupReason::Preview)
    activateWindow();
}

void TfmPopupWindow::StartCountdown(TPopupReason reason)
{
  m_hoverCountdown.stop();
  m_previewCountdown.stop();
  m_startupCountdown.stop();
  // Tells the shared tick which countdown runs, and which reason to hide with.
  m_countdownReason = reason;
  switch (reason) {
  case TPopupReason::Hover:
    m_countdown = 0; // the pointer's place decides at the first tick
    m_hoverCountdown.start();
    break;
  case TPopupReason::Preview:
    m_countdown = kPreviewMs;
    m_previewCountdown.start();
    break;
  case TPopupReason::StartupAuto:
    // Seconds become milliseconds: 5 s gives 5000, that is 50 ticks.
    m_countdown = m_settings.PopupWindow().startupSecondsToHide * 1000;
    m_startupCountdown.start();
    break;
  case TPopupReason::StartupManual:
    break;
  }
}

void TfmPopupWindow::CountdownTick()
{
  // A hover countdown starts at 0, so its first tick reaches -100 and checks at once.
  m_countdown -= kCountdownTickMs;
  if (m_countdown > 0)
    return;
  const int margin = m_countdownReason == TPopupReason::Hover ? kHoverMargin : kOtherMargin;
  // The outer frame grown on each side: 16 px around a hover popup, 8 px for the other reasons.
  const QRect keepOpen = frameGeometry().adjusted(-margin, -margin, margin, margin);
  const bool stay = (m_env.pointerOverTrayIcon && m_env.pointerOverTrayIcon()) ||
                    keepOpen.contains(QCursor::pos()) || (QGuiApplication::mouseButtons() & Qt::LeftButton);
  if (stay) {
    m_countdown = kCountdownRestartMs;
    return;
  }
  // Hides with the reason that showed the popup, so hover and automatic start-up popups fade out.
  HidePopup(m_countdownReason);
}

void TfmPopupWindow::StoreRect()
{
  TState& state = m_settings.State();
  // Kept in the state settings, where PlaceInput reads the rectangle and the last height at the
  // next placement.
  state.popupWindow = BoundsOf(geometry());
  state.popupLastShownHeight = height();
}

void TfmPopupWindow::HidePopup(TPopupReason reason)
{
  // Stored only while visible, so a hidden window's geometry never overwrites the kept one.
  if (isVisible())
    StoreRect();
  if (reason == TPopupReason::Hover)
    m_shownByHover = false;
  // Every countdown and any fade-in stop; a running fade-out is stopped only on the immediate path
  // below.
  m_hoverCountdown.stop();
  m_previewCountdown.stop();
  m_startupCountdown.stop();
  m_fadeIn.stop();
  if (isVisible() && OpacityWorks() && m_settings.PopupWindow().slowDisplay && Fades(reason)) {
    m_fadeTarget = TargetOpacity();
    // Down by a sixteenth each step: the fade-in's values backwards, ending at 0.
    std::vector<int> up = FadeInValues(m_fadeTarget);
    m_fadeValues.clear();
    // The reversed first element, the target already shown, is skipped and 0 is appended: up
    // values 16, 32, 48 give 32, 16, 0.
    for (auto it = up.rbegin() + 1; it != up.rend(); ++it)
      m_fadeValues.push_back(*it);
    m_fadeValues.push_back(0);
    m_fadeIndex = 0;
    m_fadeOut.start();
    return;
  }
  m_fadeOut.stop();
  // Immediate hide for the other reasons, without translucency, or when already hidden.
  hide();
  emit hidden();
}

void TfmPopupWindow::FadeStep(bool in)
{
  QTimer& timer = in ? m_fadeIn : m_fadeOut;
  // An empty or used-up table stops the timer without touching the opacity.
  if (m_fadeIndex >= m_fadeValues.size()) {
    timer.stop();
    return;
  }
  const int value = m_fadeValues[m_fadeIndex++];
  ApplyOpacity(value);
  // Each fade-out step cancels the grid's hint, so none stays over a vanishing window.
  if (!in)
    m_dgrPopupEventsList->CancelHint();
  emit fadeStepped(value);
  // The step that sets the last value ends the fade; a fade-in simply stops at the target.
  if (m_fadeIndex < m_fadeValues.size())
    return;
  timer.stop();
  if (!in) {
    hide();
    ApplyOpacity(TargetOpacity()); // the next show starts from the setting
    emit hidden();
  }
}

void TfmPopupWindow::closeEvent(QCloseEvent* event)
{
  // The window's close command hides it, and so does the application's quit, which
  // closes every window and goes on only when each one closed: at once, without a
  // fade. Closing it never ends the program (WA_QuitOnClose is off).
  HidePopup(TPopupReason::Hover);
  // HidePopup with Hover may have started a fade-out. It is cut short here, the opacity reset and
  // hidden emitted, because the close itself takes the window away now.
  if (m_fadeOut.isActive()) {
    m_fadeOut.stop();
    ApplyOpacity(TargetOpacity());
    emit hidden();
  }
  QWidget::closeEvent(event);
}

bool TfmPopupWindow::MayShowOnHover() const
{
  // No hover display for an empty list, for a popup already shown, or while a popup widget such as
  // a menu is open.
  if (ListEmpty() || isVisible() || QApplication::activePopupWidget())
    return false;
  // Mode 0 always shows, 1 only while the main window is hidden to the tray, and 2 unless the main
  // window is in the foreground. An empty hook counts as no, so mode 2 then shows; any other value
  // never shows.
  switch (m_settings.PopupWindow().displayMode) {
  case 0:
    return true;
  case 1:
    return m_env.mainHiddenToTray && m_env.mainHiddenToTray();
  case 2:
    return !(m_env.mainInForeground && m_env.mainInForeground());
  default:
    return false;
  }
}

} // namespace orv
