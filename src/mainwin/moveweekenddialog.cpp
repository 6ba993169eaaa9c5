#include "mainwin/moveweekenddialog.h"

#include "engine/weekendlist.h"
#include "mainwin/selecttodialog.h"
#include "platform/gui/screens.h"
#include "settings/helppage.h"
#include "settings/language.h"
#include "settings/languagetext.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

QPoint BesideOwner(const QRect& owner, QSize dialog, const std::optional<QRect>& workArea) noexcept
{
  QPoint at(owner.left() + owner.width(), owner.top() + (owner.height() - dialog.height()) / 2);
  if (!workArea)
    return at;
  const QRect& area = *workArea;
  const int areaRight = area.left() + area.width(); // exclusive
  const int areaBottom = area.top() + area.height();
  if (at.x() + dialog.width() > areaRight)
    at.setX(owner.left() + owner.width() - dialog.width());
  at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), areaRight - dialog.width())));
  at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), areaBottom - dialog.height())));
  return at;
}

TfmMoveWeekendDay::TfmMoveWeekendDay(QWidget* mainWindow)
    : TSmallDialog(mainWindow)
    , m_lbSourceDate(new QLabel(this))
    , m_cbMoveToDay(new QComboBox(this))
    , m_cbMoveToMonth(new QComboBox(this))
    , m_edMoveToYear(new QLineEdit(this))
    , m_udMoveToYear(new TUpDown(m_edMoveToYear, kMinYear, kMaxYear, this))
    , m_pnMoveToDayOfTheWeek(new QLabel(this))
    , m_lbSelectDateInfo(new QLabel(this))
    , m_btOK(new QPushButton(QStringLiteral("OK"), this))
    , m_btCancel(new QPushButton(QStringLiteral("Cancel"), this))
    , m_btHelp(new QPushButton(QStringLiteral("?"), this))
{
  setObjectName(QStringLiteral("fmMoveWeekendDay"));
  setWindowTitle(QStringLiteral("Move weekend"));
  m_lbSourceDate->setObjectName(QStringLiteral("lbSourceDate"));
  m_cbMoveToDay->setObjectName(QStringLiteral("cbMoveToDay"));
  m_cbMoveToMonth->setObjectName(QStringLiteral("cbMoveToMonth"));
  m_edMoveToYear->setObjectName(QStringLiteral("edMoveToYear"));
  m_udMoveToYear->setObjectName(QStringLiteral("udMoveToYear"));
  m_pnMoveToDayOfTheWeek->setObjectName(QStringLiteral("pnMoveToDayOfTheWeek"));
  m_lbSelectDateInfo->setObjectName(QStringLiteral("lbSelectDateInfo"));

  MakeYearEdit(m_edMoveToYear);
  m_cbMoveToMonth->addItems(TwoDigitItems(12));
  m_pnMoveToDayOfTheWeek->setFrameShape(QFrame::StyledPanel);
  m_pnMoveToDayOfTheWeek->setAlignment(Qt::AlignCenter);
  // Wide enough for the longest weekday name of most languages.
  m_pnMoveToDayOfTheWeek->setMinimumWidth(m_pnMoveToDayOfTheWeek->fontMetrics().averageCharWidth() * 14);
  m_lbSelectDateInfo->setWordWrap(true);
  m_lbSelectDateInfo->setMinimumWidth(m_lbSelectDateInfo->fontMetrics().averageCharWidth() * 44);
  m_lbSelectDateInfo->setMinimumHeight(m_lbSelectDateInfo->fontMetrics().lineSpacing() * 2);

  auto* fields = new QHBoxLayout;
  fields->addWidget(m_cbMoveToDay);
  fields->addWidget(m_cbMoveToMonth);
  auto* year = new QHBoxLayout;
  year->setSpacing(0);
  year->addWidget(m_edMoveToYear, 1);
  year->addWidget(m_udMoveToYear);
  fields->addLayout(year, 1);
  fields->addWidget(m_pnMoveToDayOfTheWeek);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_lbSourceDate);
  layout->addLayout(fields);
  layout->addWidget(m_lbSelectDateInfo);
  layout->addLayout(ButtonRow(m_btOK, m_btCancel, m_btHelp));
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(m_udMoveToYear, &TUpDown::PositionChanged, this, [this] {
    RefillDays();
    Validate();
  });
  connect(m_cbMoveToMonth, &QComboBox::currentIndexChanged, this, [this] {
    RefillDays();
    Validate();
  });
  connect(m_cbMoveToDay, &QComboBox::currentIndexChanged, this, &TfmMoveWeekendDay::Validate);
  SetHelp(m_btHelp, HelpTopic(kHelpMoveWeekend));

  m_weekdayNames = {QStringLiteral("Monday"),   QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
                    QStringLiteral("Thursday"), QStringLiteral("Friday"),  QStringLiteral("Saturday"),
                    QStringLiteral("Sunday")};
  ShowTarget(EncodeDate(2000, 1, 1));
  AskForDate();
}

void TfmMoveWeekendDay::Retranslate(const TLanguage& language)
{
  constexpr QStringView section = u"MoveWeekend";
  setWindowTitle(language.Text(section, u"0"));
  const TMoveWeekendDayForm& texts = language.MoveWeekendDayForm();
  m_sourceTemplate = texts.sourceLabel;
  m_selectInfo = texts.selectInfo;
  m_onlyWeekdaysInfo = texts.onlyWeekdaysInfo;
  m_pressToApply = texts.pressToApply;
  m_alreadyMovedInfo = language.Text(section, u"0_1_3");
  if (language.WeekdayNames().size() == 7)
    m_weekdayNames = language.WeekdayNames();
  m_btOK->setText(language.Dialogs().ok);
  m_btCancel->setText(language.Dialogs().cancel);
  m_btHelp->setToolTip(language.Text(u"Dialog", u"9")); // "Help": the button shows only "?"
  // The day and month lists show numbers only: a screen reader names them.
  m_cbMoveToDay->setAccessibleName(language.UnitWord(TLanguage::TUnitWord::Day));
  m_cbMoveToMonth->setAccessibleName(language.UnitWord(TLanguage::TUnitWord::Month));
  if (m_open) {
    m_lbSourceDate->setText(FormatText(m_sourceTemplate, m_source.dateText));
    Validate();
  }
}

void TfmMoveWeekendDay::Open(TMoveWeekendSource source)
{
  if (m_open) {
    show();
    raise();
    activateWindow();
    return;
  }
  m_source = std::move(source);
  m_open = true;
  if (m_hooks.lendCalendar)
    m_hooks.lendCalendar(true);
  m_lbSourceDate->setText(FormatText(m_sourceTemplate, m_source.dateText));
  ShowTarget(m_source.date);
  // The source itself is a weekend day: the window starts by asking for a target
  // instead of refusing one the user has not chosen yet.
  AskForDate();
  show();
  raise();
  activateWindow();
}

void TfmMoveWeekendDay::PickDate(std::optional<TDateTime> date)
{
  if (!m_open)
    return;
  if (!date) {
    AskForDate();
    return;
  }
  ShowTarget(*date);
  Validate();
}

TDateTime TfmMoveWeekendDay::Target() const
{
  const int year = m_udMoveToYear->Position();
  const int month = m_cbMoveToMonth->currentIndex() + 1;
  // The list always holds the days of the shown month; the clamp only guards a
  // list that was never filled.
  const int day = std::clamp(m_cbMoveToDay->currentIndex() + 1, 1, DaysInMonth(year, month));
  return EncodeDate(year, month, day);
}

void TfmMoveWeekendDay::ShowTarget(TDateTime date)
{
  const TYmd ymd = DecodeDate(date);
  m_filling = true;
  m_udMoveToYear->SetPosition(ymd.year);
  m_cbMoveToMonth->setCurrentIndex(ymd.month - 1);
  RefillDays();
  m_cbMoveToDay->setCurrentIndex(ymd.day - 1);
  m_filling = false;
  m_pnMoveToDayOfTheWeek->setText(m_weekdayNames.value(IsoWeekday(date) - 1));
}

void TfmMoveWeekendDay::RefillDays()
{
  const int count = DaysInMonth(m_udMoveToYear->Position(), m_cbMoveToMonth->currentIndex() + 1);
  if (count == 0 || count == m_cbMoveToDay->count())
    return;
  // The chosen day stays; a day the month does not have becomes its last day.
  const int index = RefilledDayIndex(m_cbMoveToDay->currentIndex(), count);
  const bool filling = std::exchange(m_filling, true);
  m_cbMoveToDay->clear();
  m_cbMoveToDay->addItems(TwoDigitItems(count));
  m_cbMoveToDay->setCurrentIndex(index);
  m_filling = filling;
}

void TfmMoveWeekendDay::Validate()
{
  if (m_filling)
    return;
  const TDateTime target = Target();
  m_pnMoveToDayOfTheWeek->setText(m_weekdayNames.value(IsoWeekday(target) - 1));
  switch (CheckMoveTarget(m_source.weekend, m_source.moves, m_source.date, target)) {
  case TMoveTargetCheck::WeekendDay:
    m_lbSelectDateInfo->setText(m_onlyWeekdaysInfo);
    m_btOK->setEnabled(false);
    break;
  case TMoveTargetCheck::AlreadyMoved:
    m_lbSelectDateInfo->setText(m_alreadyMovedInfo);
    m_btOK->setEnabled(false);
    break;
  case TMoveTargetCheck::Accepted:
    m_lbSelectDateInfo->setText(m_pressToApply);
    m_btOK->setEnabled(true);
    break;
  }
}

void TfmMoveWeekendDay::AskForDate()
{
  m_lbSelectDateInfo->setText(m_selectInfo);
  m_btOK->setEnabled(false);
}

void TfmMoveWeekendDay::setVisible(bool visible)
{
  if (visible && !isVisible()) {
    // Always on top, whatever the main window does: it is used together with the
    // calendar.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    adjustSize();
    if (const QWidget* owner = parentWidget(); owner && owner->isVisible())
      move(BesideOwner(owner->frameGeometry(), sizeHint(), WorkArea(owner)));
  }
  QDialog::setVisible(visible);
}

void TfmMoveWeekendDay::done(int result)
{
  // An OK button disabled after Enter was typed cannot pass an unchecked target.
  const bool apply = result == mrOk && m_btOK->isEnabled();
  if (!apply && result == mrOk)
    return;
  QDialog::done(result);
  if (!m_open)
    return;
  m_open = false;
  if (m_hooks.lendCalendar)
    m_hooks.lendCalendar(false);
  if (apply && m_hooks.apply)
    m_hooks.apply(m_source.date, Target());
}

void TfmMoveWeekendDay::showEvent(QShowEvent* event)
{
  TSmallDialog::showEvent(event);
  m_edMoveToYear->setFocus();
  m_edMoveToYear->selectAll();
}

} // namespace orv
