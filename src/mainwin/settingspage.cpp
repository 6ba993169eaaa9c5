#include "mainwin/settingspage.h"

#include "mainwin/computegate.h"
#include "mainwin/mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace orv {

TSettingsPage::TSettingsPage(TfmMain& window, QWidget* page)
    : m_window(window)
    , m_page(page)
    , m_layout(new QVBoxLayout(page))
{
  m_layout->setContentsMargins(6, 6, 6, 6);
  m_layout->setSpacing(4);
}

bool TSettingsPage::Live() const
{
  return !m_loading && m_window.WasShown();
}

void TSettingsPage::Refresh(const std::function<void()>& refresh) const
{
  if (!Live())
    return;
  if (m_window.Gate().DeferWhileBusy(refresh))
    return;
  refresh();
}

QCheckBox* TSettingsPage::AddCheck(const char* name, QBoxLayout* layout)
{
  auto* box = new QCheckBox(m_page);
  box->setObjectName(QString::fromLatin1(name));
  // A long caption is cut at the panel's edge instead of widening the page.
  box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  box->setMinimumHeight(box->sizeHint().height());
  (layout ? layout : m_layout)->addWidget(box);
  return box;
}

QComboBox* TSettingsPage::AddCombo(const char* name, QBoxLayout* layout)
{
  auto* combo = new QComboBox(m_page);
  combo->setObjectName(QString::fromLatin1(name));
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(8);
  (layout ? layout : m_layout)->addWidget(combo);
  return combo;
}

QLabel* TSettingsPage::AddLabel(const char* name, QBoxLayout* layout)
{
  auto* label = new QLabel(m_page);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  (layout ? layout : m_layout)->addWidget(label);
  return label;
}

QGroupBox* TSettingsPage::AddGroup(const char* name, QBoxLayout*& inner)
{
  auto* group = new QGroupBox(m_page);
  group->setObjectName(QString::fromLatin1(name));
  inner = new QVBoxLayout(group);
  inner->setContentsMargins(6, 4, 6, 4);
  inner->setSpacing(2);
  m_layout->addWidget(group);
  return group;
}

QSpinBox* TSettingsPage::AddSpin(const char* name, int minimum, int maximum, QBoxLayout* layout)
{
  auto* spin = new QSpinBox(m_page);
  spin->setObjectName(QString::fromLatin1(name));
  spin->setRange(minimum, maximum);
  (layout ? layout : m_layout)->addWidget(spin);
  return spin;
}

void ReplaceItems(QComboBox* combo, const QStringList& items, int fallback)
{
  const int chosen = combo->currentIndex();
  combo->clear();
  combo->addItems(items);
  combo->setCurrentIndex(chosen < 0 ? fallback : chosen);
}

QLineEdit* SpinEdit(const QSpinBox* spin)
{
  return spin->findChild<QLineEdit*>();
}

// --- TDeferredNumber ---------------------------------------------------------------------

TDeferredNumber::TDeferredNumber(QSpinBox* edit, std::function<bool()> mayStart,
                                 std::function<void(int)> apply)
    : QObject(edit)
    , m_edit(edit)
    , m_timer(new QTimer(this))
    , m_mayStart(std::move(mayStart))
    , m_apply(std::move(apply))
{
  m_timer->setSingleShot(true);
  m_timer->setInterval(900);
  // Every keystroke counts, also the ones that leave the text out of range.
  m_edit->setKeyboardTracking(true);
  QObject::connect(SpinEdit(m_edit), &QLineEdit::textEdited, this, [this] {
    if (!m_timer->isActive() && m_mayStart())
      m_timer->start();
  });
  QObject::connect(m_edit, &QSpinBox::valueChanged, this, [this] {
    if (!m_timer->isActive() && m_mayStart())
      m_timer->start();
  });
  QObject::connect(m_timer, &QTimer::timeout, this, &TDeferredNumber::Flush);
}

bool TDeferredNumber::Pending() const
{
  return m_timer->isActive();
}

void TDeferredNumber::Flush()
{
  m_timer->stop();
  const QString text = m_edit->cleanText().trimmed();
  bool ok = false;
  const long long typed = text.toLongLong(&ok);
  int value = m_edit->minimum();
  if (ok)
    value = static_cast<int>(std::clamp<long long>(typed, m_edit->minimum(), m_edit->maximum()));
  const QSignalBlocker block(m_edit);
  m_edit->setValue(value);
  // The spin box keeps an out-of-range text until it loses the focus: show the
  // corrected number now.
  SpinEdit(m_edit)->setText(m_edit->prefix() + QString::number(value) + m_edit->suffix());
  m_apply(value);
}

} // namespace orv
