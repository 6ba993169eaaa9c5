#include "mainwin/mainwindow.h"
#include "mainwin/settingspages.h"
#include "settings/language.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace orv {

TDatesListPage::TDatesListPage(TfmMain& window, QWidget* page)
    : TSettingsPage(window, page)
{
  // Refills the list for new limits or switches, keeping its place.
  const auto refill = [this] {
    Refresh([this] { Window().RecomputeViews({.mode = TRefreshMode::CurrentWay, .keepPosition = true}); });
  };
  const auto relayout = [this] {
    Refresh([this] { Window().RecomputeViews({.mode = TRefreshMode::None, .keepPosition = true}); });
  };

  m_lbRowHeight = AddLabel("lbDatesListRowHeight");
  m_udDatesListRowHeight = AddSpin("udDatesListRowHeight", TEventListParameters::kRowHeightRange.min,
                                   TEventListParameters::kRowHeightRange.max);
  SpinEdit(m_udDatesListRowHeight)->setReadOnly(true);
  connect(m_udDatesListRowHeight, &QSpinBox::valueChanged, this, [this, relayout](int value) {
    if (m_loading)
      return;
    TSettings& s = Window().Settings();
    s.EventList().rowHeight = value;
    // The popup shows rows of the same height: its height holds at least one.
    s.State().popupHeight = std::max(s.State().popupHeight, value);
    relayout();
  });
  m_chbDateColWidthAutoFit = AddCheck("chbDateColWidthAutoFit");
  connect(m_chbDateColWidthAutoFit, &QCheckBox::toggled, this, [this, relayout](bool on) {
    if (m_loading)
      return;
    Window().Settings().EventList().dateColWidthAutoFit = on;
    if (on)
      relayout();
  });
  m_chbListGridDisplay = AddCheck("chbListGridDisplay");
  connect(m_chbListGridDisplay, &QCheckBox::toggled, this, [this, relayout](bool on) {
    if (m_loading)
      return;
    Window().Settings().EventList().gridWidth = on ? 1 : 0;
    relayout();
  });

  m_chbLimitDatesCount = AddCheck("chbLimitDatesCount");
  m_pnLimit = new QWidget(page);
  m_pnLimit->setObjectName(QStringLiteral("pnLimit"));
  auto* limits = new QGridLayout(m_pnLimit);
  limits->setContentsMargins(16, 0, 0, 0);
  m_lbLimitBefore = new QLabel(m_pnLimit);
  m_lbLimitAfter = new QLabel(m_pnLimit);
  m_edLimitBefore = new QSpinBox(m_pnLimit);
  m_edLimitBefore->setObjectName(QStringLiteral("edLimitBefore"));
  m_edLimitAfter = new QSpinBox(m_pnLimit);
  m_edLimitAfter->setObjectName(QStringLiteral("edLimitAfter"));
  for (QSpinBox* edit : {m_edLimitBefore, m_edLimitAfter})
    edit->setRange(TEventListParameters::kLimitRange.min, TEventListParameters::kLimitRange.max);
  limits->addWidget(m_lbLimitBefore, 0, 0);
  limits->addWidget(m_edLimitBefore, 0, 1);
  limits->addWidget(m_lbLimitAfter, 1, 0);
  limits->addWidget(m_edLimitAfter, 1, 1);
  Layout()->addWidget(m_pnLimit);
  connect(m_chbLimitDatesCount, &QCheckBox::toggled, this, [this, refill](bool on) {
    if (m_loading)
      return;
    Window().Settings().EventList().limitDatesCount = on;
    m_pnLimit->setEnabled(on);
    refill();
  });
  // The two limits form one deferred group: either edit starts its timer, and both
  // are corrected and stored when it fires.
  const auto mayStart = [this] { return Live(); };
  m_limits = new TDeferredNumber(m_edLimitBefore, mayStart, [this, refill](int value) {
    Window().Settings().EventList().limitBefore = value;
    if (m_limitsAfter->Pending())
      m_limitsAfter->Flush(); // stores its value and refills once for both
    else
      refill();
  });
  m_limitsAfter = new TDeferredNumber(m_edLimitAfter, mayStart, [this, refill](int value) {
    Window().Settings().EventList().limitAfter = value;
    if (m_limits->Pending())
      m_limits->Flush();
    else
      refill();
  });
  Layout()->addStretch(1);
}

void TDatesListPage::Load()
{
  m_loading = true;
  const TEventListParameters& list = Window().Settings().EventList();
  m_udDatesListRowHeight->setValue(list.rowHeight);
  m_chbDateColWidthAutoFit->setChecked(list.dateColWidthAutoFit);
  m_chbListGridDisplay->setChecked(list.gridWidth > 0);
  m_chbLimitDatesCount->setChecked(list.limitDatesCount);
  m_pnLimit->setEnabled(list.limitDatesCount);
  for (auto [edit, value] :
       {std::pair{m_edLimitBefore, list.limitBefore}, std::pair{m_edLimitAfter, list.limitAfter}}) {
    const QSignalBlocker block(edit);
    edit->setValue(value);
  }
  m_loading = false;
}

void TDatesListPage::Retranslate(const TLanguage& l)
{
  m_lbRowHeight->setText(l.Text(u"Options", u"3_10"));
  m_chbDateColWidthAutoFit->setText(l.Text(u"Options", u"19_0"));
  m_chbListGridDisplay->setText(l.Text(u"Options", u"3_7"));
  m_chbLimitDatesCount->setText(l.Text(u"Options", u"3_11"));
  m_lbLimitBefore->setText(l.Text(u"Options", u"3_11_0"));
  m_lbLimitAfter->setText(l.Text(u"Options", u"3_11_1"));
  for (QSpinBox* edit : {m_edLimitBefore, m_edLimitAfter})
    edit->setSuffix(u' ' + l.Text(u"Options", u"3_11_2"));
}

} // namespace orv
