#include "mainwin/inputbox.h"

#include "settings/language.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

std::optional<QString> InputBoxResult(const QString& text)
{
  QString trimmed = text.trimmed();
  if (trimmed.isEmpty())
    return std::nullopt;
  return trimmed;
}

TfmInputBox::TfmInputBox(QWidget* mainWindow)
    : TSmallDialog(mainWindow)
    , m_lbInputText(new QLabel(this))
    , m_ledInputText(new QLineEdit(this))
    , m_btOK(new QPushButton(this))
    , m_btCancel(new QPushButton(this))
    , m_btHelp(new QPushButton(QStringLiteral("?"), this))
{
  setObjectName(QStringLiteral("fmInputBox"));
  m_ledInputText->setObjectName(QStringLiteral("ledInputText"));
  m_lbInputText->setObjectName(QStringLiteral("ledInputTextLabel"));
  m_lbInputText->setBuddy(m_ledInputText);
  m_ledInputText->setMinimumWidth(320);

  auto* buttons = ButtonRow(m_btOK, m_btCancel, m_btHelp);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_lbInputText);
  layout->addWidget(m_ledInputText);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  SetHelp(m_btHelp, QString()); // the help's start page
}

void TfmInputBox::Retranslate(const TLanguage& language)
{
  m_btOK->setText(language.Dialogs().ok);
  m_btCancel->setText(language.Dialogs().cancel);
  m_btHelp->setToolTip(language.Text(u"Dialog", u"9")); // "Help": the button shows only "?"
}

void TfmInputBox::Preset(const QString& caption, const QString& prompt, const QString& text)
{
  setWindowTitle(caption);
  m_lbInputText->setText(prompt);
  m_ledInputText->setText(text);
  m_result.clear();
}

std::optional<QString> TfmInputBox::Execute(const QString& caption, const QString& prompt,
                                            const QString& text)
{
  Preset(caption, prompt, text);
  if (exec() != mrOk)
    return std::nullopt;
  return m_result;
}

void TfmInputBox::accept()
{
  const auto result = InputBoxResult(m_ledInputText->text());
  if (!result)
    return; // nothing entered: the box stays open
  m_result = *result;
  TSmallDialog::accept();
}

void TfmInputBox::showEvent(QShowEvent* event)
{
  TSmallDialog::showEvent(event);
  m_ledInputText->setFocus();
  m_ledInputText->selectAll();
}

} // namespace orv
