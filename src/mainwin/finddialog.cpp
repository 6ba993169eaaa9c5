#include "mainwin/finddialog.h"

#include "settings/language.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

QString FindDialogText(const QString& text)
{
  return text.trimmed();
}

TfmFind::TfmFind(QWidget* mainWindow)
    : TSmallDialog(mainWindow)
    , m_lbFindText(new QLabel(this))
    , m_ledFindText(new QLineEdit(this))
    , m_btOK(new QPushButton(this))
    , m_btCancel(new QPushButton(this))
{
  setObjectName(QStringLiteral("fmFind"));
  m_ledFindText->setObjectName(QStringLiteral("ledFindText"));
  m_lbFindText->setObjectName(QStringLiteral("ledFindTextLabel"));
  m_lbFindText->setBuddy(m_ledFindText);
  m_ledFindText->setMinimumWidth(280);

  auto* buttons = ButtonRow(m_btOK, m_btCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_lbFindText);
  layout->addWidget(m_ledFindText);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfmFind::Retranslate(const TLanguage& language)
{
  setWindowTitle(language.Text(u"FindDialog", u"0"));
  m_lbFindText->setText(language.Text(u"FindDialog", u"1"));
  m_btOK->setText(language.Dialogs().ok);
  m_btCancel->setText(language.Dialogs().cancel);
}

QString TfmFind::Text() const
{
  return m_ledFindText->text();
}

void TfmFind::accept()
{
  const QString text = FindDialogText(m_ledFindText->text());
  m_ledFindText->setText(text);
  if (text.isEmpty())
    reject();
  else
    TSmallDialog::accept();
}

void TfmFind::showEvent(QShowEvent* event)
{
  TSmallDialog::showEvent(event);
  m_ledFindText->setFocus();
  m_ledFindText->selectAll();
}

} // namespace orv
