#include "mainwin/smalldialog.h"

#include "platform/gui/screens.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

QPoint CenteredOver(const QRect& reference, QSize dialog) noexcept
{
  const int right = reference.left() + reference.width();
  const int bottom = reference.top() + reference.height();
  return {(reference.left() + right - dialog.width()) / 2, (reference.top() + bottom - dialog.height()) / 2};
}

std::optional<QRect> PlacementReference(const QWidget* owner)
{
  if (owner && owner->isVisible() &&
      !(owner->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
    return owner->frameGeometry();
  return WorkArea(owner);
}

void PlaceOverOwner(QWidget& dialog, const QWidget* owner)
{
  if (const auto reference = PlacementReference(owner))
    dialog.move(CenteredOver(*reference, dialog.frameGeometry().size()));
}

void FollowOwnerOnTop(QWidget& dialog, const QWidget* owner)
{
  const bool onTop = owner && owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  if (!dialog.isVisible() && onTop != dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
}

QStringList TwoDigitItems(int count)
{
  QStringList items;
  for (int n = 1; n <= count; ++n)
    items.append(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
  return items;
}

TSmallDialog::TSmallDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
}

void TSmallDialog::SetHelp(QPushButton* button, QString page)
{
  m_btHelp = button;
  m_helpPage = std::move(page);
  connect(button, &QPushButton::clicked, this, [this] {
    if (m_onHelp)
      m_onHelp(m_helpPage);
  });
}

QHBoxLayout* TSmallDialog::ButtonRow(QPushButton* ok, QPushButton* cancel, QPushButton* help)
{
  ok->setObjectName(QStringLiteral("btOK"));
  cancel->setObjectName(QStringLiteral("btCancel"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &TSmallDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &TSmallDialog::reject);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(ok);
  row->addWidget(cancel);
  if (help) {
    help->setObjectName(QStringLiteral("btHelp"));
    help->setFixedWidth(help->fontMetrics().height() * 2);
    row->addWidget(help);
  }
  return row;
}

void MakeYearEdit(QLineEdit* edit)
{
  edit->setMaxLength(4);
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), edit));
}

void TSmallDialog::setVisible(bool visible)
{
  if (visible && !isVisible()) {
    FollowOwnerOnTop(*this, parentWidget());
    adjustSize();
    PlaceOverOwner(*this, parentWidget());
  }
  QDialog::setVisible(visible);
}

void TSmallDialog::keyPressEvent(QKeyEvent* event)
{
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier && m_btHelp) {
    m_btHelp->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

TUpDown::TUpDown(QLineEdit* edit, int minimum, int maximum, QWidget* parent)
    : QWidget(parent)
    , m_edit(edit)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_position(minimum)
{
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QToolButton* button : {m_up, m_down}) {
    button->setArrowType(button == m_up ? Qt::UpArrow : Qt::DownArrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    button->setFixedWidth(17);
    layout->addWidget(button);
  }
  m_up->setObjectName(QStringLiteral("btUp"));
  m_down->setObjectName(QStringLiteral("btDown"));
  connect(m_up, &QToolButton::clicked, this, [this] { SetPosition(m_position + 1); });
  connect(m_down, &QToolButton::clicked, this, [this] { SetPosition(m_position - 1); });
  connect(m_edit, &QLineEdit::textChanged, this, &TUpDown::FollowEdit);
  m_edit->installEventFilter(this);
}

void TUpDown::SetPosition(int position)
{
  position = std::clamp(position, m_minimum, m_maximum);
  const QString text = QString::number(position);
  if (m_edit->text() != text)
    m_edit->setText(text); // FollowEdit takes the position from here
  if (m_position != position) {
    m_position = position;
    emit PositionChanged(position);
  }
}

void TUpDown::FollowEdit(const QString& text)
{
  bool ok = false;
  const int value = text.toInt(&ok);
  if (ok && value >= m_minimum && value <= m_maximum && value != m_position) {
    m_position = value;
    emit PositionChanged(value);
  }
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == m_edit && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
      SetPosition(m_position + (key->key() == Qt::Key_Up ? 1 : -1));
      m_edit->selectAll();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

} // namespace orv
