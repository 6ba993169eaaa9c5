#include "editors/celebrationformatsdialog.h"

#include "settings/language.h"
#include "settings/languagetext.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

TfmEditCelebrationFormats::TfmEditCelebrationFormats(QWidget* owner, const TLanguage& language)
    : TFormatDialog(owner, language, QStringLiteral("FormatsDisplayCelebration.htm"))
    , m_lbTitle(new QLabel(this))
    , m_sgrEditedFormats(new QTableWidget(0, 2, this))
{
  setObjectName(QStringLiteral("fmEditCelebrationFormats"));
  setWindowTitle(language.Text(u"EditCelebrationFormats", u"0"));
  m_lbTitle->setObjectName(QStringLiteral("lbTitle"));
  m_lbTitle->setWordWrap(true);
  MainLayout()->addWidget(m_lbTitle);

  m_sgrEditedFormats->setObjectName(QStringLiteral("sgrEditedFormats"));
  m_sgrEditedFormats->setHorizontalHeaderLabels(
      {language.Text(u"EditCelebrationFormats", u"3_1"), language.Text(u"EditCelebrationFormats", u"3_0")});
  m_sgrEditedFormats->verticalHeader()->hide();
  m_sgrEditedFormats->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
  m_sgrEditedFormats->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  m_sgrEditedFormats->setColumnWidth(0, 40);
  m_sgrEditedFormats->setSelectionMode(QAbstractItemView::SingleSelection);
  m_sgrEditedFormats->setMinimumSize(460, 220);
  m_sgrEditedFormats->setAccessibleName(windowTitle()); // "Edit celebrations format"
  connect(m_sgrEditedFormats, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (row >= 0)
      m_current = row;
  });

  auto* side = new QVBoxLayout;
  const auto addButton = [this, side](const char* name, const QString& text, const QString& hint) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus); // the focus stays in the row being edited
    side->addWidget(button);
    return button;
  };
  const QString move = language.Text(u"EditCelebrationFormats", u"1_2");
  QPushButton* add = addButton("btAdd", language.Text(u"EditCelebrationFormats", u"1_0"), {});
  QPushButton* del = addButton("btDelete", language.Text(u"EditCelebrationFormats", u"1_1"), {});
  QPushButton* up = addButton("btMoveUp", QStringLiteral("\u25B2"), move);
  QPushButton* down = addButton("btMoveDown", QStringLiteral("\u25BC"), move);
  // Both arrows share the hint "Move": a screen reader tells them apart by name.
  up->setAccessibleName(language.Text(u"Dialog", u"10"));   // "Move up"
  down->setAccessibleName(language.Text(u"Dialog", u"11")); // "Move down"
  connect(add, &QPushButton::clicked, this, &TfmEditCelebrationFormats::AddRow);
  connect(del, &QPushButton::clicked, this, &TfmEditCelebrationFormats::DeleteRow);
  for (QPushButton* button : {up, down}) {
    // Held down, the row keeps moving: first after 300 ms, then every 100 ms.
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(300);
    button->setAutoRepeatInterval(100);
  }
  connect(up, &QPushButton::clicked, this, [this] { MoveRow(-1); });
  connect(down, &QPushButton::clicked, this, [this] { MoveRow(+1); });
  side->addSpacing(8);
  side->addWidget(TokenButtons(CelebrationFormatTokens(), 1, [this](const QString& t) { AppendToken(t); }));
  side->addStretch(1);

  auto* body = new QHBoxLayout;
  body->addWidget(m_sgrEditedFormats, 1);
  body->addLayout(side);
  MainLayout()->addLayout(body);
  AddButtonRow();
}

void TfmEditCelebrationFormats::Load(const TCelebrationFormats& formats, const QString& setPath)
{
  m_rows = TCelebrationRows(formats);
  m_local = !setPath.isEmpty();
  m_current = 0;
  if (m_local) {
    // A zero-width space after each separator lets a long path wrap there.
    QString path = setPath;
    path.replace(u'/', QStringLiteral("/\u200B"));
    m_lbTitle->setText(FormatText(Language().Text(u"EditCelebrationFormats", u"4_1"), path));
  } else {
    m_lbTitle->setText(Language().Text(u"EditCelebrationFormats", u"4_0"));
  }
  ShowRows();
}

TCelebrationFormats TfmEditCelebrationFormats::Formats() const
{
  return m_rows.Formats(m_local);
}

QLineEdit* TfmEditCelebrationFormats::TemplateEdit(int row) const
{
  return qobject_cast<QLineEdit*>(m_sgrEditedFormats->cellWidget(row, 1));
}

void TfmEditCelebrationFormats::ShowRows()
{
  const int count = m_rows.Count();
  m_sgrEditedFormats->setRowCount(count);
  for (int row = 0; row < count; ++row) {
    const TCelebrationRows::TRow& r = m_rows.Rows()[static_cast<std::size_t>(row)];
    auto* number = new QTableWidgetItem(QString::number(r.number));
    number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable); // handed out here, never typed
    m_sgrEditedFormats->setItem(row, 0, number);
    QLineEdit* edit = TemplateEdit(row);
    if (!edit) {
      edit = new QLineEdit;
      edit->setFrame(false);
      edit->installEventFilter(this);
      connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString& text) {
        for (int i = 0; i < m_rows.Count(); ++i)
          if (TemplateEdit(i) == edit)
            m_rows.SetTemplate(i, text);
      });
      m_sgrEditedFormats->setCellWidget(row, 1, edit);
    }
    edit->setObjectName(QStringLiteral("edFormat%1").arg(row));
    // A cell's field is named by its column and its row's number ("Format 5").
    edit->setAccessibleName(m_sgrEditedFormats->horizontalHeaderItem(1)->text() + u' ' +
                            QString::number(r.number));
    edit->setText(r.tmpl);
  }
  m_current = std::clamp(m_current, 0, count - 1);
  m_sgrEditedFormats->setCurrentCell(m_current, 1);
  if (QLineEdit* edit = TemplateEdit(m_current))
    edit->setFocus();
}

void TfmEditCelebrationFormats::AddRow()
{
  m_current = m_rows.Add(m_current);
  ShowRows();
}

void TfmEditCelebrationFormats::DeleteRow()
{
  m_current = m_rows.Remove(m_current);
  ShowRows();
}

void TfmEditCelebrationFormats::MoveRow(int delta)
{
  m_current = m_rows.Move(m_current, delta);
  ShowRows();
}

void TfmEditCelebrationFormats::AppendToken(const QString& token)
{
  QLineEdit* edit = TemplateEdit(m_current);
  if (!edit)
    return;
  m_rows.SetTemplate(m_current, edit->text() + token);
  edit->setText(edit->text() + token);
  edit->setFocus();
}

void TfmEditCelebrationFormats::showEvent(QShowEvent* event)
{
  TFormatDialog::showEvent(event);
  if (QLineEdit* edit = TemplateEdit(m_current)) {
    edit->setFocus();
    // The first focus selects all, as Tab does; a token appended then is fine, but
    // typing would replace the template.
    QMetaObject::invokeMethod(
        edit, [edit] { edit->end(false); }, Qt::QueuedConnection);
  }
}

bool TfmEditCelebrationFormats::eventFilter(QObject* watched, QEvent* event)
{
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (!edit || !m_sgrEditedFormats->isAncestorOf(edit))
    return TFormatDialog::eventFilter(watched, event);
  int row = -1;
  for (int i = 0; i < m_rows.Count() && row < 0; ++i)
    if (TemplateEdit(i) == edit)
      row = i;
  if (row < 0)
    return false;
  if (event->type() == QEvent::FocusIn) {
    m_current = row;
    m_sgrEditedFormats->setCurrentCell(row, 1);
  } else if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && (key->modifiers() & Qt::ControlModifier)) {
      accept();
      return true;
    }
    if (enter) {
      m_current = row;
      AddRow();
      return true;
    }
    if ((key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) &&
        edit->text().trimmed().isEmpty()) {
      m_current = row;
      DeleteRow();
      return true;
    }
  }
  return false;
}

} // namespace orv
