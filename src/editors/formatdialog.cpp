#include "editors/formatdialog.h"

#include "platform/gui/accessiblenames.h"
#include "settings/language.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

QString TokenButtonName(QStringView token)
{
  return QStringLiteral("btToken") + token.mid(1).toString();
}

TFormatDialog::TFormatDialog(QWidget* owner, const TLanguage& language, QString helpPage)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_language(language)
    , m_helpPage(std::move(helpPage))
    , m_layout(new QVBoxLayout(this))
{
}

void TFormatDialog::setVisible(bool visible)
{
  // An always-on-top main window would cover its dialog otherwise. The flag is
  // changed only while hidden: changing it re-creates a shown window.
  const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  const bool onTop = owner && owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  if (visible && !isVisible() && onTop != windowFlags().testFlag(Qt::WindowStaysOnTopHint))
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  QDialog::setVisible(visible);
}

QLineEdit* TFormatDialog::AddTemplateEdit(QGridLayout* grid, int row, const char* name, const QString& label,
                                          std::function<QString()> defaultTemplate, bool labelAbove)
{
  auto* caption = new QLabel(label, this);
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMinimumWidth(260);
  caption->setBuddy(edit);
  edit->installEventFilter(this);
  auto* reset = new QToolButton(this);
  // "ledCommonFormat" -> "btDefaultCommonFormat"
  reset->setObjectName(QStringLiteral("btDefault") + QString::fromLatin1(name).mid(3));
  reset->setText(QStringLiteral("\u21BA"));
  reset->setToolTip(m_language.Text(u"Dialog", u"5"));
  reset->setFocusPolicy(Qt::NoFocus);
  connect(reset, &QToolButton::clicked, this, [edit, defaultTemplate = std::move(defaultTemplate)] {
    edit->setText(defaultTemplate());
    edit->setFocus();
  });
  if (labelAbove) {
    grid->addWidget(caption, row, 0, 1, 2);
    grid->addWidget(edit, row + 1, 0);
    grid->addWidget(reset, row + 1, 1);
  } else {
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(reset, row, 2);
  }
  m_edits.push_back(edit);
  if (!m_lastEdit)
    m_lastEdit = edit;
  return edit;
}

QWidget* TFormatDialog::TokenButtons(std::span<const TFormatToken> tokens, int columns,
                                     std::function<void(const QString&)> use)
{
  auto* panel = new QWidget(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  int i = 0;
  for (const TFormatToken& token : tokens) {
    auto* button = new QToolButton(panel);
    const QString text = token.token.toString();
    button->setObjectName(TokenButtonName(token.token));
    button->setText(text);
    button->setToolTip(TokenHint(m_language, token));
    // The focus stays in the edit, with its caret and selection.
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumWidth(36);
    connect(button, &QToolButton::clicked, this, [this, text, use] {
      if (use)
        use(text);
      else
        InsertToken(text);
    });
    grid->addWidget(button, i / columns, i % columns);
    ++i;
  }
  grid->setColumnStretch(columns, 1);
  return panel;
}

void TFormatDialog::InsertToken(const QString& token)
{
  if (!m_lastEdit)
    return;
  m_lastEdit->insert(token); // replaces the selection; the caret ends after the token
  m_lastEdit->deselect();
  m_lastEdit->setFocus();
}

void TFormatDialog::AddButtonRow()
{
  auto* ok = new QPushButton(m_language.Text(u"Dialog", u"2"), this);
  auto* cancel = new QPushButton(m_language.Text(u"Dialog", u"3"), this);
  m_btHelp = new QPushButton(QStringLiteral("?"), this);
  ok->setObjectName(QStringLiteral("btOK"));
  cancel->setObjectName(QStringLiteral("btCancel"));
  m_btHelp->setObjectName(QStringLiteral("btHelp"));
  m_btHelp->setToolTip(m_language.Text(u"Dialog", u"9"));
  m_btHelp->setFixedWidth(m_btHelp->fontMetrics().height() * 2);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &TFormatDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &TFormatDialog::reject);
  connect(m_btHelp, &QPushButton::clicked, this, [this] {
    if (m_onHelp)
      m_onHelp(m_helpPage);
  });
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(ok);
  row->addWidget(cancel);
  row->addWidget(m_btHelp);
  m_layout->addLayout(row);
  // The row is the last part of every format dialog: all its texts are there now.
  NameControlsByHints(*this);
}

void TFormatDialog::Message(const QString& text)
{
  if (m_showMessage)
    m_showMessage(text);
  else
    QMessageBox::information(this, windowTitle(), text);
}

void TFormatDialog::EditFocused(QLineEdit* /*edit*/) {}

void TFormatDialog::keyPressEvent(QKeyEvent* event)
{
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier && m_btHelp) {
    m_btHelp->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TFormatDialog::showEvent(QShowEvent* event)
{
  m_firstFocus = true;
  QDialog::showEvent(event);
  if (!m_edits.empty()) {
    m_lastEdit = m_edits.front();
    m_lastEdit->setFocus();
    EditFocused(m_lastEdit);
  }
}

bool TFormatDialog::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() == QEvent::FocusIn)
    for (QLineEdit* edit : m_edits)
      if (edit == watched) {
        m_lastEdit = edit;
        EditFocused(edit);
        // The dialog's first focus comes as a Tab would, and the edit selects all of
        // its text after this filter: a token clicked first would replace the whole
        // template. The caret is put at the end once the edit is done.
        if (m_firstFocus) {
          m_firstFocus = false;
          QMetaObject::invokeMethod(
              edit, [edit] { edit->end(false); }, Qt::QueuedConnection);
        }
      }
  return QDialog::eventFilter(watched, event);
}

} // namespace orv
