#include "mainwin/selecttodialog.h"

#include "settings/helppage.h"
#include "settings/language.h"
#include "settings/languagetext.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

TfmSelectTo::TfmSelectTo(QWidget* mainWindow)
    : TSmallDialog(mainWindow)
    , m_lbSourceDate(new QLabel(this))
    , m_cbSelectToDay(new QComboBox(this))
    , m_cbSelectToMonth(new QComboBox(this))
    , m_edSelectToYear(new QLineEdit(this))
    , m_udSelectToYear(new TUpDown(m_edSelectToYear, kMinYear, kMaxYear, this))
    , m_btOK(new QPushButton(this))
    , m_btCancel(new QPushButton(this))
    , m_btHelp(new QPushButton(QStringLiteral("?"), this))
{
  setObjectName(QStringLiteral("fmSelectTo"));
  m_lbSourceDate->setObjectName(QStringLiteral("lbSourceDate"));
  m_cbSelectToDay->setObjectName(QStringLiteral("cbSelectToDay"));
  m_cbSelectToMonth->setObjectName(QStringLiteral("cbSelectToMonth"));
  m_edSelectToYear->setObjectName(QStringLiteral("edSelectToYear"));
  m_udSelectToYear->setObjectName(QStringLiteral("udSelectToYear"));

  MakeYearEdit(m_edSelectToYear);
  m_cbSelectToMonth->addItems(TwoDigitItems(12));

  auto* fields = new QHBoxLayout;
  fields->addWidget(m_cbSelectToDay);
  fields->addWidget(m_cbSelectToMonth);
  auto* year = new QHBoxLayout;
  year->setSpacing(0);
  year->addWidget(m_edSelectToYear, 1);
  year->addWidget(m_udSelectToYear);
  fields->addLayout(year, 1);
  auto* buttons = ButtonRow(m_btOK, m_btCancel, m_btHelp);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_lbSourceDate);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(m_udSelectToYear, &TUpDown::PositionChanged, this, &TfmSelectTo::RefillDays);
  connect(m_cbSelectToMonth, &QComboBox::currentIndexChanged, this, &TfmSelectTo::RefillDays);
  SetHelp(m_btHelp, HelpTopic(kHelpSelectRange));

  m_udSelectToYear->SetPosition(2000);
  m_cbSelectToMonth->setCurrentIndex(0);
  RefillDays();
}

void TfmSelectTo::Retranslate(const TLanguage& language)
{
  setWindowTitle(language.Text(u"SelectRange", u"0"));
  m_sourceTemplate = language.SelectTo().sourceLabel;
  m_btOK->setText(language.Dialogs().ok);
  m_btCancel->setText(language.Dialogs().cancel);
  m_btHelp->setToolTip(language.Text(u"Dialog", u"9")); // "Help": the button shows only "?"
  // The day and month lists show numbers only: a screen reader names them.
  m_cbSelectToDay->setAccessibleName(language.UnitWord(TLanguage::TUnitWord::Day));
  m_cbSelectToMonth->setAccessibleName(language.UnitWord(TLanguage::TUnitWord::Month));
}

void TfmSelectTo::SetSourceDate(const QString& dateText)
{
  m_lbSourceDate->setText(FormatText(m_sourceTemplate, dateText));
}

void TfmSelectTo::RefillDays()
{
  const int count = DaysInMonth(m_udSelectToYear->Position(), m_cbSelectToMonth->currentIndex() + 1);
  if (count == 0 || count == m_cbSelectToDay->count())
    return;
  const int index = RefilledDayIndex(m_cbSelectToDay->currentIndex(), count);
  m_cbSelectToDay->clear();
  m_cbSelectToDay->addItems(TwoDigitItems(count));
  m_cbSelectToDay->setCurrentIndex(index);
}

void TfmSelectTo::Preset(TDateTime date)
{
  const TYmd ymd = DecodeDate(date);
  m_udSelectToYear->SetPosition(ymd.year);
  m_cbSelectToMonth->setCurrentIndex(ymd.month - 1);
  RefillDays();
  m_cbSelectToDay->setCurrentIndex(ymd.day - 1);
}

TDateTime TfmSelectTo::Result() const
{
  const int year = m_udSelectToYear->Position();
  const int month = m_cbSelectToMonth->currentIndex() + 1;
  // The list always holds the days of the shown month; the clamp only guards a
  // list that was never filled.
  const int day = std::clamp(m_cbSelectToDay->currentIndex() + 1, 1, DaysInMonth(year, month));
  return EncodeDate(year, month, day);
}

void TfmSelectTo::showEvent(QShowEvent* event)
{
  TSmallDialog::showEvent(event);
  m_edSelectToYear->setFocus();
  m_edSelectToYear->selectAll();
}

} // namespace orv
