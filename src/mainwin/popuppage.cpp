#include "mainwin/mainwindow.h"
#include "mainwin/settingspages.h"
#include "mainwin/traycontroller.h"
#include "settings/language.h"
#include "settings/messagetext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>

namespace orv {
namespace {

/// The maximal popup width the size control offers at least.
constexpr int kMinimalMaximumWidth = 150;

QRadioButton* AddRadio(QButtonGroup* group, int id, const QString& name, QBoxLayout* layout)
{
  auto* button = new QRadioButton(layout->parentWidget());
  button->setObjectName(name);
  group->addButton(button, id);
  layout->addWidget(button);
  return button;
}

} // namespace

TPopupWindowPage::TPopupWindowPage(TfmMain& window, QWidget* page)
    : TSettingsPage(window, page)
{
  BuildShowControls();
  BuildPositionControls();
  BuildSizeControls();
  BuildListControls();
  Layout()->addStretch(1);
}

TPopupWindowParameters& TPopupWindowPage::Popup() const
{
  return Window().Settings().PopupWindow();
}

void TPopupWindowPage::Preview() const
{
  if (Live())
    Window().Tray().Popup().ShowPopup(TPopupReason::Preview, true);
}

void TPopupWindowPage::BuildShowControls()
{
  QBoxLayout* modes = nullptr;
  m_rgShowPopupWindow = AddGroup("rgShowPopupWindow", modes);
  m_showModes = new QButtonGroup(m_rgShowPopupWindow);
  for (int mode = 0; mode <= TPopupWindowParameters::kDisplayModeRange.max; ++mode)
    AddRadio(m_showModes, mode, QStringLiteral("rbShowPopupWindow%1").arg(mode), modes);
  connect(m_showModes, &QButtonGroup::idClicked, this, [this](int mode) {
    if (!m_loading)
      Popup().displayMode = std::clamp(mode, TPopupWindowParameters::kDisplayModeRange.min,
                                       TPopupWindowParameters::kDisplayModeRange.max);
  });

  m_chbPopupWindowOnAutoStart = AddCheck("chbPopupWindowOnAutoStart");
  connect(m_chbPopupWindowOnAutoStart, &QCheckBox::toggled, this, [this](bool on) {
    if (m_loading)
      return;
    if (on && Live() && !Window().Settings().Files().runsFromFixedDrive &&
        !Window().Commands().Ask(MessageText(Window().Language(), 35))) {
      // A removable or network drive may not be there at the next start.
      const QSignalBlocker block(m_chbPopupWindowOnAutoStart);
      m_chbPopupWindowOnAutoStart->setChecked(false);
      UpdateEnabled();
      return;
    }
    Popup().displayOnSystemStartup = on;
    if (on) {
      // Showing at the session's start needs the program started with it, in the tray.
      TProgram& program = Window().Settings().Program();
      program.hideToTray = true;
      program.autoStart = true;
      program.hideToTrayWhenAutoStart = true;
      Window().Pages().ReloadTrayOptions();
      if (Live())
        Window().Tray().UpdateTrayIcon();
    }
    UpdateEnabled();
  });
  m_pnHidePopupWindow = new QWidget(Page());
  m_pnHidePopupWindow->setObjectName(QStringLiteral("pnHidePopupWindow"));
  auto* hide = new QGridLayout(m_pnHidePopupWindow);
  hide->setContentsMargins(16, 0, 0, 0);
  m_hideModes = new QButtonGroup(m_pnHidePopupWindow);
  m_rbHidePopupAutomatic = new QRadioButton(m_pnHidePopupWindow);
  m_rbHidePopupAutomatic->setObjectName(QStringLiteral("rbHidePopupAutomatic"));
  m_rbHidePopupManual = new QRadioButton(m_pnHidePopupWindow);
  m_rbHidePopupManual->setObjectName(QStringLiteral("rbHidePopupManual"));
  m_hideModes->addButton(m_rbHidePopupAutomatic, 0);
  m_hideModes->addButton(m_rbHidePopupManual, 1);
  m_udPopupSecToDisplay = new QSpinBox(m_pnHidePopupWindow);
  m_udPopupSecToDisplay->setObjectName(QStringLiteral("udPopupSecToDisplay"));
  m_udPopupSecToDisplay->setRange(TPopupWindowParameters::kStartupSecondsToHideRange.min,
                                  TPopupWindowParameters::kStartupSecondsToHideRange.max);
  m_lbPopupSecToDisplay = new QLabel(m_pnHidePopupWindow);
  m_lbPopupSecToDisplay->setObjectName(QStringLiteral("lbPopupSecToDisplay"));
  hide->addWidget(m_rbHidePopupAutomatic, 0, 0, 1, 2);
  hide->addWidget(m_udPopupSecToDisplay, 1, 0);
  hide->addWidget(m_lbPopupSecToDisplay, 1, 1);
  hide->addWidget(m_rbHidePopupManual, 2, 0, 1, 2);
  Layout()->addWidget(m_pnHidePopupWindow);
  connect(m_hideModes, &QButtonGroup::idClicked, this, [this](int mode) {
    if (m_loading)
      return;
    Popup().startupHideType = mode;
    UpdateEnabled();
  });
  // Stored at every change: the spin box itself keeps the value in its range.
  connect(m_udPopupSecToDisplay, &QSpinBox::valueChanged, this, [this](int seconds) {
    if (!m_loading)
      Popup().startupSecondsToHide = seconds;
  });
}

void TPopupWindowPage::BuildPositionControls()
{
  QBoxLayout* positions = nullptr;
  m_rgPopupPosition = AddGroup("rgPopupPosition", positions);
  m_positions = new QButtonGroup(m_rgPopupPosition);
  const char* names[] = {"rbPositionNearTray", "rbPositionStickDesktopEdge", "rbPositionDesktopCenter",
                         "rbPositionCustom"};
  for (int mode = 0; mode < 4; ++mode) {
    AddRadio(m_positions, mode, QLatin1String(names[mode]), positions);
    if (mode != 1)
      continue;
    auto* edges = new QGridLayout; // two rows: four edge names in one row do not fit many languages
    edges->setContentsMargins(16, 0, 0, 0);
    positions->addLayout(edges);
    m_edges = new QButtonGroup(m_rgPopupPosition);
    m_edges->setExclusive(false);
    const char* edgeNames[] = {"chbStickLeft", "chbStickRight", "chbStickTop", "chbStickBottom"};
    for (int edge = 0; edge < 4; ++edge) {
      auto* box = new QCheckBox(m_rgPopupPosition);
      box->setObjectName(QLatin1String(edgeNames[edge]));
      m_edges->addButton(box, edge);
      edges->addWidget(box, edge / 2, edge % 2);
    }
  }
  connect(m_positions, &QButtonGroup::idClicked, this, [this](int mode) {
    if (m_loading)
      return;
    Popup().position = mode;
    UpdateEnabled();
    Preview();
  });
  connect(m_edges, &QButtonGroup::idToggled, this, [this](int edge, bool on) {
    if (m_loading)
      return;
    std::bitset<4>& docked = Popup().stickPosition;
    const QSignalBlocker block(m_edges);
    if (!on && docked.count() <= 1) {
      // The popup stays docked to at least one edge.
      m_edges->button(edge)->setChecked(true);
      return;
    }
    docked.set(static_cast<std::size_t>(edge), on);
    if (on) {
      // Left and right, top and bottom exclude each other.
      const int opposite = edge ^ 1;
      docked.reset(static_cast<std::size_t>(opposite));
      m_edges->button(opposite)->setChecked(false);
    }
    Preview();
  });
}

void TPopupWindowPage::BuildSizeControls()
{
  QBoxLayout* size = nullptr;
  m_gbPopupSize = AddGroup("gbPopupSize", size);
  auto* grid = new QGridLayout;
  size->addLayout(grid);
  m_lbPopupWindowWidth = new QLabel(m_gbPopupSize);
  m_lbPopupWindowHeight = new QLabel(m_gbPopupSize);
  m_udPopupWindowWidth = new QSpinBox(m_gbPopupSize);
  m_udPopupWindowWidth->setObjectName(QStringLiteral("udPopupWindowWidth"));
  m_udPopupWindowHeight = new QSpinBox(m_gbPopupSize);
  m_udPopupWindowHeight->setObjectName(QStringLiteral("udPopupWindowHeight"));
  grid->addWidget(m_lbPopupWindowWidth, 0, 0);
  grid->addWidget(m_udPopupWindowWidth, 0, 1);
  grid->addWidget(m_lbPopupWindowHeight, 1, 0);
  grid->addWidget(m_udPopupWindowHeight, 1, 1);
  // Width and height form one deferred group: either edit starts its timer, both
  // are corrected and stored when it fires, then one preview.
  const auto mayStart = [this] { return Live(); };
  m_width = new TDeferredNumber(m_udPopupWindowWidth, mayStart, [this](int width) {
    Window().Settings().State().popupWidth = width;
    if (m_height->Pending())
      m_height->Flush();
    else
      Preview();
  });
  m_height = new TDeferredNumber(m_udPopupWindowHeight, mayStart, [this](int height) {
    Window().Settings().State().popupHeight = height;
    if (m_width->Pending())
      m_width->Flush();
    else
      Preview();
  });
  m_btPopupWindowApplyToCurrentSizes = new QPushButton(m_gbPopupSize);
  m_btPopupWindowApplyToCurrentSizes->setObjectName(QStringLiteral("btPopupWindowApplyToCurrentSizes"));
  size->addWidget(m_btPopupWindowApplyToCurrentSizes);
  connect(m_btPopupWindowApplyToCurrentSizes, &QPushButton::clicked, this, [this] {
    for (TDeferredNumber* edit : {m_width, m_height})
      if (edit->Pending())
        edit->Flush();
    TState& state = Window().Settings().State();
    state.popupWindow.right = state.popupWindow.left + state.popupWidth;
    state.popupWindow.bottom = state.popupWindow.top + state.popupHeight;
    state.popupLastShownHeight = state.popupHeight;
    Preview();
  });

  m_chbPopupWindowBorder = AddCheck("chbPopupWindowBorder");
  connect(m_chbPopupWindowBorder, &QCheckBox::toggled, this, [this](bool on) {
    if (m_loading)
      return;
    Popup().borderEnabled = on;
    // The title bar takes room the rows had.
    UpdateHeightRange();
    Window().Settings().State().popupHeight = m_udPopupWindowHeight->value();
    if (!Live())
      return;
    Window().Tray().Popup().ApplyBorder();
    Preview();
  });
  m_chbPopupWindowSlowDisplay = AddCheck("chbPopupWindowSlowDisplay");
  connect(m_chbPopupWindowSlowDisplay, &QCheckBox::toggled, this, [this](bool on) {
    if (!m_loading)
      Popup().slowDisplay = on;
  });
  m_chbPopupTransparent = AddCheck("chbPopupTransparent");
  m_tbPopupTransparentValue = new QSlider(Qt::Horizontal, Page());
  m_tbPopupTransparentValue->setObjectName(QStringLiteral("tbPopupTransparentValue"));
  m_tbPopupTransparentValue->setRange(TPopupWindowParameters::kTransparentValueRange.min,
                                      TPopupWindowParameters::kTransparentValueRange.max);
  Layout()->addWidget(m_tbPopupTransparentValue);
  connect(m_chbPopupTransparent, &QCheckBox::toggled, this, [this](bool on) {
    if (m_loading)
      return;
    Popup().transparentEnabled = on;
    m_tbPopupTransparentValue->setEnabled(on);
    ShowTranslucency();
  });
  connect(m_tbPopupTransparentValue, &QSlider::valueChanged, this, [this](int value) {
    if (m_loading || !Live())
      return;
    Popup().transparentValue = value;
    ShowTranslucency();
  });
}

void TPopupWindowPage::ShowTranslucency() const
{
  if (!Live())
    return;
  TfmPopupWindow& popup = Window().Tray().Popup();
  if (popup.isVisible() && !popup.Fading())
    popup.setWindowOpacity((Popup().transparentEnabled ? Popup().transparentValue : 255) / 255.0);
  // Only while the user looks at this page: a change from elsewhere shows nothing.
  if (!Page()->isHidden())
    Preview();
}

void TPopupWindowPage::BuildListControls()
{
  m_chbPopupListGridDisplay = AddCheck("chbPopupListGridDisplay");
  connect(m_chbPopupListGridDisplay, &QCheckBox::toggled, this, [this](bool on) {
    if (m_loading)
      return;
    Popup().list.gridWidth = on ? 1 : 0;
    if (!Live())
      return;
    Window().Tray().Popup().FillPopupList(true, false, false);
    Preview();
  });
  m_chbLimitPopupDates = AddCheck("chbLimitPopupDates");
  m_pnLimitPopup = new QWidget(Page());
  m_pnLimitPopup->setObjectName(QStringLiteral("pnLimitPopup"));
  auto* limits = new QGridLayout(m_pnLimitPopup);
  limits->setContentsMargins(16, 0, 0, 0);
  m_lbLimitPopupBefore = new QLabel(m_pnLimitPopup);
  m_lbLimitPopupAfter = new QLabel(m_pnLimitPopup);
  m_udLimitPopupBefore = new QSpinBox(m_pnLimitPopup);
  m_udLimitPopupBefore->setObjectName(QStringLiteral("udLimitPopupBefore"));
  m_udLimitPopupAfter = new QSpinBox(m_pnLimitPopup);
  m_udLimitPopupAfter->setObjectName(QStringLiteral("udLimitPopupAfter"));
  for (QSpinBox* edit : {m_udLimitPopupBefore, m_udLimitPopupAfter})
    edit->setRange(TEventListParameters::kLimitRange.min, TEventListParameters::kLimitRange.max);
  limits->addWidget(m_lbLimitPopupBefore, 0, 0);
  limits->addWidget(m_udLimitPopupBefore, 0, 1);
  limits->addWidget(m_lbLimitPopupAfter, 1, 0);
  limits->addWidget(m_udLimitPopupAfter, 1, 1);
  Layout()->addWidget(m_pnLimitPopup);
  connect(m_chbLimitPopupDates, &QCheckBox::toggled, this, [this](bool on) {
    if (m_loading)
      return;
    Popup().list.limitDatesCount = on;
    m_pnLimitPopup->setEnabled(on);
    RefillPopupList();
  });
  // The popup's period changes only while the engine is idle.
  const auto mayStart = [this] { return Live() && !Window().Gate().Busy(); };
  m_limitBefore = new TDeferredNumber(m_udLimitPopupBefore, mayStart, [this](int value) {
    Popup().list.limitBefore = value;
    if (m_limitAfter->Pending())
      m_limitAfter->Flush();
    else
      RefillPopupList();
  });
  m_limitAfter = new TDeferredNumber(m_udLimitPopupAfter, mayStart, [this](int value) {
    Popup().list.limitAfter = value;
    if (m_limitBefore->Pending())
      m_limitBefore->Flush();
    else
      RefillPopupList();
  });
}

void TPopupWindowPage::RefillPopupList() const
{
  Refresh([this] {
    Window().Tray().Popup().FillPopupList(false, true, false);
    Preview();
  });
}

void TPopupWindowPage::UpdateHeightRange()
{
  const TSettings& s = Window().Settings();
  // At least one row of the list, and the title bar when there is one.
  const int minimum =
      std::max(1, Popup().list.rowHeight) + (Popup().borderEnabled ? s.PopupNonClientHeight() : 0);
  const QSignalBlocker block(m_udPopupWindowHeight);
  m_udPopupWindowHeight->setRange(minimum, std::max(minimum, s.WorkArea().height()));
  m_udPopupWindowWidth->setRange(kMinimalMaximumWidth, std::max(kMinimalMaximumWidth, s.WorkArea().width()));
}

void TPopupWindowPage::UpdateEnabled()
{
  const bool atStart = m_chbPopupWindowOnAutoStart->isChecked();
  m_pnHidePopupWindow->setEnabled(atStart);
  const bool automatic = atStart && m_rbHidePopupAutomatic->isChecked();
  m_udPopupSecToDisplay->setEnabled(automatic);
  m_lbPopupSecToDisplay->setEnabled(automatic);
  const bool docked = m_positions->checkedId() == 1;
  for (QAbstractButton* edge : m_edges->buttons())
    edge->setEnabled(docked);
  m_tbPopupTransparentValue->setEnabled(m_chbPopupTransparent->isChecked());
  m_pnLimitPopup->setEnabled(m_chbLimitPopupDates->isChecked());
}

void TPopupWindowPage::Load()
{
  m_loading = true;
  const TPopupWindowParameters& popup = Popup();
  const TState& state = Window().Settings().State();
  if (QAbstractButton* mode = m_showModes->button(popup.displayMode))
    mode->setChecked(true);
  m_chbPopupWindowOnAutoStart->setChecked(popup.displayOnSystemStartup);
  m_hideModes->button(popup.startupHideType == 1 ? 1 : 0)->setChecked(true);
  m_udPopupSecToDisplay->setValue(popup.startupSecondsToHide);
  // A position no button stands for is shown as near the tray.
  QAbstractButton* position = m_positions->button(popup.position);
  (position ? position : m_positions->button(0))->setChecked(true);
  for (int edge = 0; edge < 4; ++edge)
    m_edges->button(edge)->setChecked(popup.stickPosition.test(static_cast<std::size_t>(edge)));
  UpdateHeightRange();
  for (auto [edit, value] : {std::pair{m_udPopupWindowWidth, state.popupWidth},
                             std::pair{m_udPopupWindowHeight, state.popupHeight},
                             std::pair{m_udLimitPopupBefore, popup.list.limitBefore},
                             std::pair{m_udLimitPopupAfter, popup.list.limitAfter}}) {
    const QSignalBlocker block(edit);
    edit->setValue(value);
  }
  m_chbPopupWindowBorder->setChecked(popup.borderEnabled);
  m_chbPopupWindowSlowDisplay->setChecked(popup.slowDisplay);
  m_chbPopupTransparent->setChecked(popup.transparentEnabled);
  m_tbPopupTransparentValue->setValue(popup.transparentValue);
  m_chbPopupListGridDisplay->setChecked(popup.list.gridWidth > 0);
  m_chbLimitPopupDates->setChecked(popup.list.limitDatesCount);
  m_loading = false;
  UpdateEnabled();
}

void TPopupWindowPage::Retranslate(const TLanguage& l)
{
  m_rgShowPopupWindow->setTitle(l.Text(u"Options", u"18_0"));
  const char16_t* modes[] = {u"18_0_0", u"18_0_1", u"18_0_2", u"18_0_3"};
  for (int mode = 0; mode < 4; ++mode)
    m_showModes->button(mode)->setText(l.Text(u"Options", modes[mode]));
  m_chbPopupWindowOnAutoStart->setText(l.Text(u"Options", u"18_6_0"));
  m_rbHidePopupAutomatic->setText(l.Text(u"Options", u"18_6_1"));
  m_lbPopupSecToDisplay->setText(l.Text(u"Options", u"18_6_1_0"));
  m_rbHidePopupManual->setText(l.Text(u"Options", u"18_6_2"));
  m_rgPopupPosition->setTitle(l.Text(u"Options", u"18_4"));
  const char16_t* positions[] = {u"18_4_0", u"18_4_1", u"18_4_2", u"18_4_3"};
  const char16_t* edges[] = {u"18_4_1_0", u"18_4_1_1", u"18_4_1_2", u"18_4_1_3"};
  for (int i = 0; i < 4; ++i) {
    m_positions->button(i)->setText(l.Text(u"Options", positions[i]));
    m_edges->button(i)->setText(l.Text(u"Options", edges[i]));
  }
  m_gbPopupSize->setTitle(l.Text(u"Options", u"18_1"));
  m_lbPopupWindowWidth->setText(l.Text(u"Options", u"18_1_0"));
  m_lbPopupWindowHeight->setText(l.Text(u"Options", u"18_1_1"));
  m_btPopupWindowApplyToCurrentSizes->setText(l.Text(u"Options", u"18_1_2"));
  m_chbPopupWindowBorder->setText(l.Text(u"Options", u"18_5"));
  m_chbPopupWindowSlowDisplay->setText(l.Text(u"Options", u"18_3"));
  m_chbPopupTransparent->setText(l.Text(u"Options", u"18_2"));
  m_chbPopupListGridDisplay->setText(l.Text(u"Options", u"3_7"));
  m_chbLimitPopupDates->setText(l.Text(u"Options", u"3_11"));
  m_lbLimitPopupBefore->setText(l.Text(u"Options", u"3_11_0"));
  m_lbLimitPopupAfter->setText(l.Text(u"Options", u"3_11_1"));
  for (QSpinBox* edit : {m_udLimitPopupBefore, m_udLimitPopupAfter})
    edit->setSuffix(u' ' + l.Text(u"Options", u"3_11_2"));
}

} // namespace orv
