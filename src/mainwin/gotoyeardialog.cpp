#include "mainwin/gotoyeardialog.h"

#include "engine/calendarmath.h"
#include "settings/helppage.h"
#include "settings/language.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

QString GoToYearText(const QString& text)
{
  return text == u"0" ? QStringLiteral("1") : text;
}

TfmGoToYear::TfmGoToYear(QWidget* mainWindow)
    : TSmallDialog(mainWindow)
    , m_edTargetYear(new QLineEdit(this))
    , m_udTargetYear(new TUpDown(m_edTargetYear, kMinYear, kMaxYear, this))
    , m_lbTargetMonth(new QLabel(this))
    , m_cbTargetMonth(new QComboBox(this))
    , m_btOK(new QPushButton(this))
    , m_btCancel(new QPushButton(this))
    , m_btHelp(new QPushButton(QStringLiteral("?"), this))
{
  setObjectName(QStringLiteral("fmGoToYear"));
  m_edTargetYear->setObjectName(QStringLiteral("edTargetYear"));
  m_udTargetYear->setObjectName(QStringLiteral("udTargetYear"));
  m_lbTargetMonth->setObjectName(QStringLiteral("lbTargetMonth"));
  m_cbTargetMonth->setObjectName(QStringLiteral("cbTargetMonth"));

  MakeYearEdit(m_edTargetYear);
  connect(m_edTargetYear, &QLineEdit::textEdited, this, [this](const QString& text) {
    const QString fixed = GoToYearText(text);
    if (fixed != text) {
      m_edTargetYear->setText(fixed);
      m_edTargetYear->setCursorPosition(static_cast<int>(fixed.size()));
    }
  });
  m_cbTargetMonth->addItems(TwoDigitItems(12));

  // The year edit takes whatever width the month list leaves it.
  auto* fields = new QHBoxLayout;
  fields->setSpacing(0);
  fields->addWidget(m_edTargetYear, 1);
  fields->addWidget(m_udTargetYear);
  fields->addSpacing(8);
  fields->addWidget(m_lbTargetMonth);
  fields->addWidget(m_cbTargetMonth);
  auto* buttons = ButtonRow(m_btOK, m_btCancel, m_btHelp);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  SetHelp(m_btHelp, HelpTopic(kHelpGoToYear));
}

void TfmGoToYear::Retranslate(const TLanguage& language)
{
  setWindowTitle(language.Text(u"GoToYearDialog", u"0"));
  m_lbTargetMonth->setText(language.UnitWord(TLanguage::TUnitWord::Month));
  m_btOK->setText(language.Dialogs().ok);
  m_btCancel->setText(language.Dialogs().cancel);
  m_btHelp->setToolTip(language.Text(u"Dialog", u"9")); // "Help": the button shows only "?"
}

void TfmGoToYear::Preset(int year, int month, bool monthlyView)
{
  m_udTargetYear->SetPosition(year);
  m_cbTargetMonth->setCurrentIndex(std::clamp(month, 1, 12) - 1);
  m_lbTargetMonth->setVisible(monthlyView);
  m_cbTargetMonth->setVisible(monthlyView);
}

int TfmGoToYear::Year() const
{
  return m_udTargetYear->Position();
}

int TfmGoToYear::Month() const
{
  return m_cbTargetMonth->currentIndex() + 1;
}

void TfmGoToYear::showEvent(QShowEvent* event)
{
  TSmallDialog::showEvent(event);
  m_edTargetYear->setFocus();
  m_edTargetYear->selectAll();
}

} // namespace orv
