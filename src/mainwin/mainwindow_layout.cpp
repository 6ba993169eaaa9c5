// The main window's controls and their layout: the year panel with its buttons and
// splitter, the calendar, the dates list with its splitter, the settings panel, the
// status bar; the size limits and the fitting of the calendar cells.

#include "mainwin/mainwindow.h"
#include "mainwin/splitterbar.h"

#include "engine/eventscontainer.h"
#include "list/eventsgrid.h"
#include "mainwin/finddialog.h"
#include "mainwin/gotoyeardialog.h"
#include "mainwin/inputbox.h"
#include "mainwin/messagedialog.h"
#include "mainwin/selecttodialog.h"
#include "platform/gui/drawgrid.h"
#include "settings/language.h"
#include "views/calendargrid.h"
#include "views/kzlfontqt.h"
#include "views/model/navigation.h"

#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {
namespace {

constexpr int kSettingsPanelWidth = 282;
constexpr int kYearPanelMaxHeight = 100;
constexpr int kYearButtonWidthYearly = 48;
constexpr int kYearButtonWidthMonthly = 28;
constexpr int kPageCount = 12;

// The glyphs of the year-panel buttons: one or two triangles for the month and
// year steps, a dot for today.
enum class TGlyph { Left, Lefts, Right, Rights, Default };

QIcon GlyphIcon(TGlyph glyph, const QColor& color)
{
  constexpr int size = 16;
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  const auto triangle = [&painter](qreal x, bool left, qreal width) {
    QPainterPath path;
    if (left) {
      path.moveTo(x + width, 3);
      path.lineTo(x, size / 2.0);
      path.lineTo(x + width, size - 3);
    } else {
      path.moveTo(x, 3);
      path.lineTo(x + width, size / 2.0);
      path.lineTo(x, size - 3);
    }
    path.closeSubpath();
    painter.drawPath(path);
  };
  switch (glyph) {
  case TGlyph::Left: // a year back: two triangles
    triangle(1, true, 7);
    triangle(8, true, 7);
    break;
  case TGlyph::Lefts: // a month back: one
    triangle(4, true, 8);
    break;
  case TGlyph::Right:
    triangle(1, false, 7);
    triangle(8, false, 7);
    break;
  case TGlyph::Rights:
    triangle(4, false, 8);
    break;
  case TGlyph::Default:
    painter.drawEllipse(QRectF(4, 4, 8, 8));
    break;
  }
  return QIcon(pixmap);
}

QWidget* Panel(const char* name, QWidget* parent)
{
  auto* panel = new QWidget(parent);
  panel->setObjectName(QString::fromLatin1(name));
  return panel;
}

template <typename Layout> Layout* TightLayout(QWidget* owner)
{
  auto* layout = new Layout(owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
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

  CreateYearPanel();
  mainLayout->addWidget(m_pnYearParent);

  m_dgrCalendarGrid = new TDrawGrid(m_pnMain);
  m_dgrCalendarGrid->setObjectName(QStringLiteral("dgrCalendarGrid"));
  m_dgrCalendarGrid->setFrameShape(QFrame::NoFrame);
  m_dgrCalendarGrid->setMinimumSize(1, 1);
  mainLayout->addWidget(m_dgrCalendarGrid, 1);

  m_pnLoadingEvents = Panel("pnLoadingEvents", m_pnMain);
  auto* listLayout = TightLayout<QVBoxLayout>(m_pnLoadingEvents);
  m_pnSplitEvents = new TSplitterBar(m_pnLoadingEvents);
  m_pnSplitEvents->setObjectName(QStringLiteral("pnSplitEvents"));
  m_pnSplitEvents->SetBand([this] { return ListSplitterBand(); });
  connect(m_pnSplitEvents, &TSplitterBar::moved, this, &TfmMain::OnListSplitterMoved);
  listLayout->addWidget(m_pnSplitEvents);
  m_dgrEventsList = new TDrawGrid(m_pnLoadingEvents);
  m_dgrEventsList->setObjectName(QStringLiteral("dgrEventsList"));
  m_dgrEventsList->setFrameShape(QFrame::NoFrame);
  m_dgrEventsList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  listLayout->addWidget(m_dgrEventsList, 1);
  mainLayout->addWidget(m_pnLoadingEvents);

  CreateSettingsPanel();
  bodyLayout->addWidget(m_pnSettings);

  m_sbMain = new QStatusBar(this);
  m_sbMain->setObjectName(QStringLiteral("sbMain"));
  m_sbMain->setSizeGripEnabled(false);
  setStatusBar(m_sbMain);

  CreateContextMenu();
  for (QWidget* owner : {static_cast<QWidget*>(m_pnYearParent), static_cast<QWidget*>(m_pnLoadingEvents),
                         static_cast<QWidget*>(m_sbMain)}) {
    owner->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(owner, &QWidget::customContextMenuRequested, this,
            [this, owner](QPoint pos) { m_pmMain->popup(owner->mapToGlobal(pos)); });
  }

  m_scrollTimer = new QTimer(this);
  m_scrollTimer->setInterval(400);
  connect(m_scrollTimer, &QTimer::timeout, this, &TfmMain::OnScrollRepeat);

  // The form sees every key before the focused control (the shortcuts work wherever
  // the focus is), the application's focus loss ends a splitter drag, and the
  // calendar's resizes and the year caption's double-clicks arrive here as well.
  qApp->installEventFilter(this);
}

void TfmMain::CreateYearPanel()
{
  m_pnYearParent = Panel("pnYearParent", m_pnMain);
  m_pnYearParent->setAutoFillBackground(true);
  auto* parentLayout = TightLayout<QVBoxLayout>(m_pnYearParent);

  m_pnYearControl = Panel("pnYearControl", m_pnYearParent);
  auto* controlLayout = TightLayout<QHBoxLayout>(m_pnYearControl);
  m_pnYear = new QLabel(m_pnYearControl);
  m_pnYear->setObjectName(QStringLiteral("pnYear"));
  m_pnYear->setMinimumHeight(0);
  controlLayout->addWidget(m_pnYear, 1);

  m_pnYearButtons = Panel("pnYearButtons", m_pnYearControl);
  auto* buttonLayout = TightLayout<QHBoxLayout>(m_pnYearButtons);
  struct TButton {
    const char* name;
    TGlyph glyph;
    int tag; // 0: today
  };
  static constexpr TButton kButtons[] = {
      {"bbtYearPrev", TGlyph::Left, ytYearPrev},   {"bbtMonthPrev", TGlyph::Lefts, ytMonthPrev},
      {"bbtYearMonthCurrent", TGlyph::Default, 0}, {"bbtMonthNext", TGlyph::Rights, ytMonthNext},
      {"bbtYearNext", TGlyph::Right, ytYearNext},
  };
  for (const TButton& b : kButtons) {
    auto* button = new QToolButton(m_pnYearButtons);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setIcon(GlyphIcon(b.glyph, QColor(0x33, 0x55, 0x88)));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    const int tag = b.tag;
    connect(button, &QToolButton::clicked, this, [this, tag] {
      if (tag == 0)
        GoToCurrent();
      else
        NavigateByTag(tag);
    });
    buttonLayout->addWidget(button);
    m_yearButtons.push_back(button);
  }
  controlLayout->addWidget(m_pnYearButtons);
  parentLayout->addWidget(m_pnYearControl, 1);

  m_pnSplitYear = new TSplitterBar(m_pnYearParent);
  m_pnSplitYear->setObjectName(QStringLiteral("pnSplitYear"));
  m_pnSplitYear->SetBand([this] { return YearSplitterBand(); });
  connect(m_pnSplitYear, &TSplitterBar::moved, this, &TfmMain::OnYearSplitterMoved);
  parentLayout->addWidget(m_pnSplitYear);
}

void TfmMain::CreateSettingsPanel()
{
  // The page list and an empty page for each page; the pages' controls come with
  // the settings panel itself.
  m_pnSettings = Panel("pnSettings", centralWidget());
  m_pnSettings->setFixedWidth(kSettingsPanelWidth);
  auto* layout = TightLayout<QVBoxLayout>(m_pnSettings);
  m_lbxPoints = new QListWidget(m_pnSettings);
  m_lbxPoints->setObjectName(QStringLiteral("lbxPoints"));
  m_lbxPoints->setFlow(QListView::TopToBottom);
  m_lbxPoints->setWrapping(true);
  m_lbxPoints->setResizeMode(QListView::Adjust);
  m_lbxPoints->setGridSize(QSize(kSettingsPanelWidth / 2 - 4, 20));
  m_lbxPoints->setFixedHeight(6 * 20 + 6);
  m_lbxPoints->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(m_lbxPoints);
  m_pnPages = new QStackedWidget(m_pnSettings);
  m_pnPages->setObjectName(QStringLiteral("pnPages"));
  static constexpr const char* kPages[kPageCount] = {
      "opnDisplay",     "opnCalendar", "opnDatesList", "opnPopupWindow", "opnSchemes", "opnPriorities",
      "opnLimitations", "opnDateSets", "opnPlugins",   "opnExport",      "opnProgram", "opnLanguage"};
  for (const char* name : kPages) {
    m_pnPages->addWidget(Panel(name, m_pnPages));
    m_lbxPoints->addItem(QString());
  }
  layout->addWidget(m_pnPages, 1);
  connect(m_lbxPoints, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0)
      return;
    m_pnPages->setCurrentIndex(row);
    if (m_settings)
      m_settings->SettingsPanel().page = row;
  });
}

void TfmMain::CreateContextMenu()
{
  m_pmMain = new QMenu(this);
  m_pmMain->setObjectName(QStringLiteral("pmMain"));
  const auto add = [this](const char* name, auto handler) {
    QAction* action = m_pmMain->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  m_miGoToYear = add("miGoToYear", [this] { GoToYearMonth(0, 1, TRefreshMode::CurrentWay); });
  m_pmMain->addSeparator();
  auto* viewModes = new QActionGroup(this);
  m_miViewModeYearly = add("miViewModeYearly", [this] {
    if (!m_viewSwitchGuard)
      SwitchViewMode(vmYearly);
  });
  m_miViewModeMonthly = add("miViewModeMonthly", [this] {
    if (!m_viewSwitchGuard)
      SwitchViewMode(vmMonthly);
  });
  for (QAction* action : {m_miViewModeYearly, m_miViewModeMonthly}) {
    action->setCheckable(true);
    viewModes->addAction(action);
  }
  m_pmMain->addSeparator();
  m_miYearPanelVisible = add("miYearPanelVisible", [this] { ToggleYearPanel(); });
  m_miEventsListVisible = add("miEventsListVisible", [this] { ToggleDatesList(); });
  m_miSettingsPanelVisible = add("miSettingsPanelVisible", [this] { ToggleSettingsPanel(); });
  m_miStatusBarVisible = add("miStatusBarVisible", [this] { ToggleStatusBar(); });
  for (QAction* action :
       {m_miYearPanelVisible, m_miEventsListVisible, m_miSettingsPanelVisible, m_miStatusBarVisible})
    action->setCheckable(true);
}

// --- Texts -------------------------------------------------------------------------------------

void TfmMain::Retranslate()
{
  const TLanguage& l = *m_language;
  const QStringList& pages = l.PageList();
  for (int i = 0; i < kPageCount && i < pages.size(); ++i)
    m_lbxPoints->item(i)->setText(pages[i]);
  m_yearButtons[0]->setToolTip(l.Text(u"Navigation", u"4"));
  m_yearButtons[1]->setToolTip(l.Text(u"Navigation", u"5"));
  m_yearButtons[3]->setToolTip(l.Text(u"Navigation", u"3"));
  m_yearButtons[4]->setToolTip(l.Text(u"Navigation", u"2"));
  UpdateTodayButtonHint();

  const QString viewCaption = l.Text(u"Options", u"16_1") + QStringLiteral(": ");
  m_miGoToYear->setText(l.Text(u"GoToYearDialog", u"0") + QStringLiteral("\tCtrl+T"));
  m_miViewModeYearly->setText(viewCaption + l.Text(u"Options", u"16_1_0") + QStringLiteral("\tCtrl+1"));
  m_miViewModeMonthly->setText(viewCaption + l.Text(u"Options", u"16_1_1") + QStringLiteral("\tCtrl+2"));
  m_miYearPanelVisible->setText(l.PopupItemText(u"6"));
  m_miEventsListVisible->setText(l.PopupItemText(u"0"));
  m_miSettingsPanelVisible->setText(l.PopupItemText(u"1"));
  m_miStatusBarVisible->setText(l.PopupItemText(u"2"));

  m_fmFind->Retranslate(l);
  m_fmGoToYear->Retranslate(l);
  m_fmSelectTo->Retranslate(l);
  m_fmMessage->Retranslate(l);
  m_fmInputBox->Retranslate(l);
  if (m_calendar)
    m_calendar->Rebuild();
  if (m_eventsGrid)
    m_eventsGrid->FillList(true, false);
}

void TfmMain::UpdateTodayButtonHint()
{
  // "Current year" or "Current month", after the view mode.
  m_yearButtons[2]->setToolTip(
      m_language->Text(u"Navigation", m_settings->ViewMode() == vmMonthly ? u"1" : u"0"));
}

void TfmMain::SetYearCaption()
{
  m_pnYear->setText(QString::number(m_settings->Year()));
}

void TfmMain::ApplyYearPanelLook()
{
  const TKzlFont& look = m_settings->SchemeElement(seYearPanel);
  m_pnYear->setFont(ToQFont(look));
  QPalette palette = m_pnYearParent->palette();
  palette.setColor(QPalette::Window, ToQColor(look.backColor));
  palette.setColor(QPalette::WindowText, ToQColor(look.color));
  m_pnYearParent->setPalette(palette);
  m_pnYear->setPalette(palette);
  Qt::Alignment align = look.hAlign == haLeft    ? Qt::AlignLeft
                        : look.hAlign == haRight ? Qt::AlignRight
                                                 : Qt::AlignHCenter;
  align |= look.vAlign == vaTop ? Qt::AlignTop : look.vAlign == vaBottom ? Qt::AlignBottom : Qt::AlignVCenter;
  m_pnYear->setAlignment(align);
  m_pnYear->setIndent(look.hAlign == haCenter ? 0 : look.hIndent);
  m_dgrCalendarGrid->SetBackgroundColor(ToQColor(m_settings->SchemeElement(seCalendar).backColor));
  if (m_eventsGrid)
    m_eventsGrid->ApplySchemeBackground();
}

// --- Layout ------------------------------------------------------------------------------------

void TfmMain::LayoutYearButtons()
{
  const bool monthly = m_settings->ViewMode() == vmMonthly;
  const int width = monthly ? kYearButtonWidthMonthly : kYearButtonWidthYearly;
  for (QToolButton* button : m_yearButtons)
    button->setFixedWidth(width);
  m_yearButtons[1]->setVisible(monthly);
  m_yearButtons[3]->setVisible(monthly);
}

void TfmMain::ApplyYearPanelHeight()
{
  TYearPanelParameters& panel = m_settings->YearPanel();
  panel.SetHeight(std::clamp(panel.Height(), 0, kYearPanelMaxHeight));
  int height = panel.Height();
  // With the dates list shown the panel may not reach past the list's splitter.
  // Before the first show the window has no real size yet to measure against.
  if (m_shown && m_settings->EventList().Visible()) {
    const int room = m_pnMain->height() - m_pnLoadingEvents->height() - TSplitterBar::kHeight;
    height = std::clamp(height, 0, std::max(room, 0));
  }
  m_pnYearParent->setFixedHeight(height + TSplitterBar::kHeight);
}

void TfmMain::ApplyListLayout()
{
  if (!m_eventsGrid || !m_settings->EventList().Visible())
    return;
  if (!m_shown) {
    // The list keeps its stored height until the window has its real size: fitted
    // against a window that is not laid out yet, it would shrink to one row.
    m_pnLoadingEvents->setFixedHeight(m_settings->EventList().Height() + TSplitterBar::kHeight);
    return;
  }
  m_eventsGrid->ApplyRowHeight();
  m_eventsGrid->ApplyListHeight();
  m_eventsGrid->ApplyColumnWidths(false);
}

void TfmMain::ApplySizeLimits()
{
  int height = 0;
  if (m_settings->YearPanel().Visible())
    height += TSplitterBar::kHeight;
  if (m_settings->EventList().Visible())
    height += m_settings->EventList().rowHeight + m_settings->EventList().gridWidth + TSplitterBar::kHeight;
  if (m_settings->StatusBar().Visible())
    height += m_sbMain->sizeHint().height();
  const int width = m_settings->SettingsPanel().Visible() ? kSettingsPanelWidth + 100 : 100;
  setMinimumSize(width, std::max(height, 1));
}

void TfmMain::FitCalendarCells(bool forced)
{
  if (!m_calendar)
    return;
  if (forced) {
    TCalendarGridParameters& p = m_settings->CalendarGrid();
    const bool autoFit = p.cellsSizeAutoFit;
    p.cellsSizeAutoFit = true;
    m_calendar->FitToClient();
    p.cellsSizeAutoFit = autoFit;
  } else {
    m_calendar->FitToClient();
  }
  m_pnSplitEvents->update();
  m_dgrEventsList->viewport()->update();
}

void TfmMain::AfterLayoutChange()
{
  if (!m_layoutEnabled)
    return;
  // Settle the widgets' geometry now, so that the cells are fitted to the room
  // they really get.
  ApplySizeLimits();
  ApplyYearPanelHeight();
  ApplyListLayout();
  if (QLayout* layout = centralWidget()->layout())
    layout->activate();
  if (QLayout* layout = m_pnMain->layout())
    layout->activate();
  FitCalendarCells();
}

void TfmMain::ApplyPanelVisibility()
{
  m_pnYearParent->setVisible(m_settings->YearPanel().Visible());
  m_pnLoadingEvents->setVisible(m_settings->EventList().Visible());
  m_pnSettings->setVisible(m_settings->SettingsPanel().Visible());
  m_sbMain->setVisible(m_settings->StatusBar().Visible());
  m_miYearPanelVisible->setChecked(m_settings->YearPanel().Visible());
  m_miEventsListVisible->setChecked(m_settings->EventList().Visible());
  m_miSettingsPanelVisible->setChecked(m_settings->SettingsPanel().Visible());
  m_miStatusBarVisible->setChecked(m_settings->StatusBar().Visible());
  LayoutYearButtons();
  ApplyYearPanelHeight();
}

void TfmMain::resizeEvent(QResizeEvent* event)
{
  QMainWindow::resizeEvent(event);
  if (m_shown && !m_inResize) {
    m_inResize = true;
    AfterLayoutChange();
    m_inResize = false;
  }
}

// --- Splitters ---------------------------------------------------------------------------------

std::pair<int, int> TfmMain::YearSplitterBand() const
{
  const int top = m_pnYearParent->mapToGlobal(QPoint(0, 0)).y();
  const int calendarBottom = m_dgrCalendarGrid->mapToGlobal(QPoint(0, m_dgrCalendarGrid->height())).y();
  return {top, std::max(top + kYearPanelMaxHeight, calendarBottom - TSplitterBar::kHeight + 1)};
}

std::pair<int, int> TfmMain::ListSplitterBand() const
{
  const int top = m_dgrCalendarGrid->mapToGlobal(QPoint(0, 0)).y();
  const int listBottom = m_pnLoadingEvents->mapToGlobal(QPoint(0, m_pnLoadingEvents->height())).y();
  const int lastRow = m_settings->EventList().rowHeight + m_settings->EventList().gridWidth;
  return {top, listBottom - lastRow - TSplitterBar::kHeight};
}

void TfmMain::OnYearSplitterMoved(int dy)
{
  TYearPanelParameters& panel = m_settings->YearPanel();
  panel.SetHeight(std::clamp(panel.Height() + dy, 0, kYearPanelMaxHeight));
  AfterLayoutChange();
}

void TfmMain::OnListSplitterMoved(int dy)
{
  TEventListParameters& list = m_settings->EventList();
  list.SetHeight(std::max(list.Height() - dy, 0));
  AfterLayoutChange();
}

// --- Visibility toggles ------------------------------------------------------------------------

void TfmMain::ToggleYearPanel()
{
  if (DeferWhileBusy([this] { ToggleYearPanel(); }))
    return;
  TYearPanelParameters& panel = m_settings->YearPanel();
  panel.SetVisible(!panel.Visible());
  if (!panel.Visible() && m_pnYearParent->isAncestorOf(QApplication::focusWidget()))
    m_dgrCalendarGrid->setFocus();
  ApplyPanelVisibility();
  AfterLayoutChange();
}

void TfmMain::ToggleDatesList()
{
  if (DeferWhileBusy([this] { ToggleDatesList(); }))
    return;
  TEventListParameters& list = m_settings->EventList();
  list.SetVisible(!list.Visible());
  if (!list.Visible() && m_pnLoadingEvents->isAncestorOf(QApplication::focusWidget()))
    m_dgrCalendarGrid->setFocus();
  ApplyPanelVisibility();
  if (list.Visible()) {
    UpdateContainerSettings();
    if (m_eventsGrid)
      m_eventsGrid->FillList(true, false);
    else
      RecomputeViews({.mode = TRefreshMode::None});
  }
  AfterLayoutChange();
}

void TfmMain::ToggleSettingsPanel()
{
  if (DeferWhileBusy([this] { ToggleSettingsPanel(); }))
    return;
  TSettingsPanelParameters& panel = m_settings->SettingsPanel();
  if (!panel.Visible() && width() < kSettingsPanelWidth + 100)
    resize(kSettingsPanelWidth + 100, height());
  panel.SetVisible(!panel.Visible());
  if (!panel.Visible())
    m_dgrCalendarGrid->setFocus();
  ApplyPanelVisibility();
  AfterLayoutChange();
}

void TfmMain::ToggleStatusBar()
{
  if (DeferWhileBusy([this] { ToggleStatusBar(); }))
    return;
  TStatusBarParameters& bar = m_settings->StatusBar();
  bar.SetVisible(!bar.Visible());
  ApplyPanelVisibility();
  AfterLayoutChange();
}

} // namespace orv
