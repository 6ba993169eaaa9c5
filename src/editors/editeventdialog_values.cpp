// TfmEditEvent: values between the rule record and the controls, the controls
// that depend on others, and OK with its refusals.
#include "editors/editeventdialog.h"

#include "settings/language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

namespace orv {
namespace {

// Marker between the several texts kept in one string. Execute checks for it to open in
// several-texts mode, SetSeveralTexts splits on it, and ResultText joins the rows with it.
constexpr QStringView kTextSeparator = u"%n";

// 0-based position in the list, or -1 when nothing is selected.
int Index(const QComboBox* combo)
{
  return combo->currentIndex();
}

/// A 1-based value of a list whose first item is 1 (days, months, weekdays,
/// orders); 0 when nothing is selected, which building refuses.
int Value(const QComboBox* combo)
{
  return combo->currentIndex() + 1;
}

// Clamps to 1..count and then steps back to a 0-based index. With a 30-item day list, 31 selects
// the 30th item and 0 selects the first.
void SetValue(QComboBox* combo, int value)
{
  combo->setCurrentIndex(std::clamp(value, 1, combo->count()) - 1);
}

int YearOf(const QLineEdit* edit)
{
  // toInt also yields 0 for text that is not a number.
  return edit->text().trimmed().toInt(); // 0 for an empty field: refused when it counts
}

void SetYear(QLineEdit* edit, int year)
{
  edit->setText(QString::number(year));
}

// SetOrder and OrderOf are the two directions of one pair, so a TWeekOrder shown by the first is
// read back unchanged by the second.
void SetOrder(QComboBox* order, QCheckBox* fromEnd, const TWeekOrder& value)
{
  SetValue(order, value.order);
  fromEnd->setChecked(value.fromEnd);
}

TWeekOrder OrderOf(const QComboBox* order, const QCheckBox* fromEnd)
{
  return TWeekOrder{.order = Value(order), .fromEnd = fromEnd->isChecked()};
}

// Several date forms share one page, so this maps a form to its page. The return after the switch
// catches values outside the listed forms.
QWidget* PageOf(TDateForm form, QWidget* simple, QWidget* wdm, QWidget* easter, QWidget* recurring,
                QWidget* periodical, QWidget* inMonth, QWidget* inYear, QWidget* movable, QWidget* movableWdm)
{
  switch (form) {
  case TDateForm::Simple:
  case TDateForm::Celebration:
  case TDateForm::Julian:
    return simple;
  case TDateForm::WeekdayOfMonth:
    return wdm;
  case TDateForm::OrthodoxEaster:
  case TDateForm::CatholicEaster:
    return easter;
  case TDateForm::Recurring:
  case TDateForm::RecurringWeekday:
    return recurring;
  case TDateForm::Periodical:
    return periodical;
  case TDateForm::DayOfMonth:
    return inMonth;
  case TDateForm::DayOfYear:
    return inYear;
  case TDateForm::MovableSingle:
  case TDateForm::MovableDouble:
    return movable;
  case TDateForm::MovableRelative:
    return movableWdm;
  }
  return simple;
}

} // namespace

// Keeps a day list's length matched to its month, and to its year when there is one; the movable
// pages pass no year field. The lambdas hold the three pointers by value.
void TfmEditEvent::LinkDayList(QComboBox* day, QComboBox* month, QLineEdit* year)
{
  connect(month, &QComboBox::currentIndexChanged, this, [=, this] { RefillDays(day, month, year); });
  if (year)
    connect(year, &QLineEdit::textChanged, this, [=, this] { RefillDays(day, month, year); });
}

void TfmEditEvent::RefillDays(QComboBox* day, QComboBox* month, QLineEdit* year)
{
  // Which year the list counts in: the year field where it is in use, the
  // displayed year while that field is empty, else the leap year 2008 so that
  // 29 February is offered to yearly rules. Monthly periodical events may start
  // on any day up to the 31st.
  const bool periodical = day == m_cbPeriodicalBeginDay || day == m_cbPeriodicalEndDay;
  // Index of the periodical repeat type. Only 0 makes the year count, and 2 always offers 31 days.
  const int repeat = periodical ? Index(m_cbPeriodicalRepeatType) : 0;
  bool yearCounts = year != nullptr;
  // The simple page's year applies only to the Celebration form, the one form in which
  // UpdateDependents shows that field.
  if (day == m_cbSimpleDay)
    yearCounts = Index(m_cbDateType) == static_cast<int>(TDateForm::Celebration);
  if (periodical)
    yearCounts = repeat == 0;
  int inYear = 2008;
  if (yearCounts) {
    const int typed = YearOf(year);
    // A year outside kMinYear..kMaxYear, or an empty field, falls back to the displayed year. For
    // example, a typed 2023 with month 2 gives 28 days.
    inYear = typed >= kMinYear && typed <= kMaxYear ? typed : m_request.displayedYear;
  }
  // The max guards a month list with nothing selected (Value 0) by counting January instead.
  const int count = periodical && repeat == 2 ? 31 : DaysInMonth(inYear, std::max(Value(month), 1));
  // An unchanged length leaves the list and its selection alone.
  if (day->count() == count)
    return;
  const int kept = DayKeptInList(Value(day), count);
  // Blocks signals so that removing and adding items reports no in-between selections.
  const QSignalBlocker block(day);
  while (day->count() > count)
    day->removeItem(day->count() - 1);
  while (day->count() < count)
    day->addItem(QStringLiteral("%1").arg(day->count() + 1, 2, 10, QLatin1Char('0')));
  SetValue(day, kept);
}

void TfmEditEvent::Execute(const TEditEventRequest& request)
{
  // The request is stored first, because RefillDays, ShowPage and CurrentEvent read it.
  m_request = request;
  // Cleared here, so a dialog that is cancelled leaves no key; only accept sets it again.
  m_resultKey.clear();
  const TOVEvent preset = PresetEvent(request.date);
  const TOVEvent event =
      request.key.isEmpty() ? preset : ParseEventKey(request.key, request.noteMode, preset);

  setWindowTitle(m_language.EditEvent().captions[static_cast<std::size_t>(request.mode)]);
  m_edEventText->setText(request.text);
  // Opens in several-texts mode when the stored text already holds the separator.
  SetSeveralTexts(request.text.contains(kTextSeparator));
  // In note mode the date form cannot be changed, and ShowPage always shows the recurring page.
  m_cbDateType->setEnabled(!request.noteMode);
  {
    // The index is set without signals while the controls still hold old values; ShowEvent fills
    // them, then ShowPage runs once.
    const QSignalBlocker block(m_cbDateType);
    m_cbDateType->setCurrentIndex(static_cast<int>(event.form));
  }
  ShowEvent(event);
  ShowPage();
}

// Writes every field of the record into the controls of every page, not only the page of its form,
// so switching the form keeps values that were already entered.
void TfmEditEvent::ShowEvent(const TOVEvent& e)
{
  // Month and year before the day: the day list follows them.
  const auto date = [this](QComboBox* day, QComboBox* month, QLineEdit* year, int d, int m, int y) {
    if (year)
      SetYear(year, y);
    SetValue(month, m);
    RefillDays(day, month, year);
    SetValue(day, d);
  };
  date(m_cbSimpleDay, m_cbSimpleMonth, m_medSimpleYear, e.day, e.month, e.year);
  // Rebuilt from the request's formats each time, selecting the record's number.
  FillCelebrationFormats(e.celebrationFormat);

  SetValue(m_cbWDMDayOfWeek, e.wdmWeekday);
  SetOrder(m_cbWDMWeekOrder, m_chbWDMFromEnd, e.wdmOrder);
  // A wdmMonth of 0 means any month. The month list then shows the month of the request date, so
  // that unticking the box starts from a real month.
  m_chbWDMAnyMonth->setChecked(e.wdmMonth == 0);
  SetValue(m_cbWDMMonth, e.wdmMonth == 0 ? MonthOf(m_request.date) : e.wdmMonth);
  m_chbWDMStartOrderFromFullWeek->setChecked(e.wdmFullWeeks);

  m_medEasterRelation->setValue(e.easterDays);
  m_chbEasterBefore->setChecked(e.easterBefore);

  date(m_cbRecurringBeginOrNoteDay, m_cbRecurringBeginOrNoteMonth, m_medRecurringBeginOrNoteYear, e.startDay,
       e.startMonth, e.startYear);
  SetValue(m_cbCDWBeginDayOfWeek, e.cdwWeekday);
  SetOrder(m_cbCDWBeginWeekOrder, m_chbCDWBeginFromEnd, e.cdwOrder);
  SetValue(m_cbCDWBeginMonth, e.cdwMonth);
  SetYear(m_medCDWDMBeginYear, e.cdwYear);
  m_edRecurringPeriod->setValue(e.period);
  m_cbRepetitionType->setCurrentIndex(e.unit);
  {
    const QSignalBlocker block(m_chlbRepeatWeekdays);
    for (int i = 0; i < 7; ++i)
      m_chlbRepeatWeekdays->item(i)->setCheckState((e.weekdayMask >> i) & 1 ? Qt::Checked : Qt::Unchecked);
  }
  // Bits above the seven items have no control. They are kept here and ORed back in CurrentEvent,
  // so a round trip keeps them.
  m_hiddenMaskBits = e.weekdayMask & ~0x7F;
  m_chbRecurringEnd->setChecked(e.hasEnd);
  date(m_cbRecurringEndDay, m_cbRecurringEndMonth, m_medRecurringEndYear, e.endDay, e.endMonth, e.endYear);
  m_chbRepeatThisNote->setChecked(e.repeatNote);

  m_cbPeriodicalRepeatType->setCurrentIndex(e.repeat);
  m_cbPeriodicalDurationType->setCurrentIndex(e.durationKind);
  m_edPeriodicalDuration->setValue(e.duration);
  date(m_cbPeriodicalBeginDay, m_cbPeriodicalBeginMonth, m_medPeriodicalBeginYear, e.pedDay, e.pedMonth,
       e.pedYear);
  date(m_cbPeriodicalEndDay, m_cbPeriodicalEndMonth, m_medPeriodicalEndYear, e.pedEndDay, e.pedEndMonth,
       e.pedEndYear);
  for (std::size_t i = 0; i < m_rbListDisplay.size(); ++i)
    m_rbListDisplay[i]->setChecked(static_cast<int>(i) == e.listDisplay);
  // Index 1 of the pair means every day and index 0 means the other choice; CurrentEvent reads
  // only button 1.
  m_rbCalendarDisplay[e.calendarEveryDay ? 1 : 0]->setChecked(true);
  m_chbApplyFormats->setChecked(e.applyFormats);
  m_chbReverseDaysCount->setChecked(e.reverseCount);

  SetValue(m_cbParticularDayOfWeek, e.pdWeekday);
  SetValue(m_cbParticularDay, e.pdDay);
  m_medParticularDayOfYear->setValue(e.dayOfYear);

  // No year field, so RefillDays counts in 2008 and offers 29 February.
  date(m_cbMDSDay, m_cbMDSMonth, nullptr, e.movDay, e.movMonth, 0);
  SetValue(m_cbMDSLeftDayOfWeek, e.move1.first);
  SetValue(m_cbMDSRightDayOfWeek, e.move1.last);
  SetValue(m_cbMDSTargetDayOfWeek, e.move1.target);
  m_cbMDSMoveDirection->setCurrentIndex(e.move1.direction);
  SetValue(m_cbMDDLeftDayOfWeek2, e.move2.first);
  SetValue(m_cbMDDRightDayOfWeek2, e.move2.last);
  SetValue(m_cbMDDTargetDayOfWeek2, e.move2.target);
  m_cbMDDMoveDirection2->setCurrentIndex(e.move2.direction);
  m_chbMDSMoveOnlyDisplay->setChecked(e.onlyWhenMoved);

  date(m_cbMDRDay, m_cbMDRMonth, nullptr, e.mdrDay, e.mdrMonth, 0);
  SetValue(m_cbMDRDayOfWeek, e.mdrWeekday);
  SetOrder(m_cbMDRWeekOrder, m_chbMDRFromEnd, e.mdrOrder);
  SetValue(m_cbMDRTargetMonth, e.mdrTargetMonth);
  SetValue(m_cbMDRTargetDayOfWeek, e.mdrTargetWeekday);
  SetOrder(m_cbMDRTargetWeekOrder, m_chbMDRTargetFromEnd, e.mdrTargetOrder);
  // The shift -1..1 is shown as items 0..2; CurrentEvent subtracts 1 again.
  m_cbMDRYearMoveDirection->setCurrentIndex(e.mdrYearShift + 1);
}

// Reads every page back into a record built on the preset for the request date, so fields no
// control covers keep their preset values.
TOVEvent TfmEditEvent::CurrentEvent() const
{
  TOVEvent e = PresetEvent(m_request.date);
  // The clamp keeps the form inside the enumeration even when nothing is selected (index -1 gives
  // form 0).
  e.form = static_cast<TDateForm>(std::clamp(Index(m_cbDateType), 0, kDateFormCount - 1));
  e.day = Value(m_cbSimpleDay);
  e.month = Value(m_cbSimpleMonth);
  e.year = YearOf(m_medSimpleYear);
  // The item's data is a format number; the default item carries 0.
  e.celebrationFormat = m_cbCelebrationFormat->currentData().toInt();

  e.wdmWeekday = Value(m_cbWDMDayOfWeek);
  e.wdmOrder = OrderOf(m_cbWDMWeekOrder, m_chbWDMFromEnd);
  e.wdmMonth = m_chbWDMAnyMonth->isChecked() ? 0 : Value(m_cbWDMMonth);
  e.wdmFullWeeks = m_chbWDMStartOrderFromFullWeek->isChecked();

  e.easterDays = m_medEasterRelation->value();
  e.easterBefore = m_chbEasterBefore->isChecked();

  e.startDay = Value(m_cbRecurringBeginOrNoteDay);
  e.startMonth = Value(m_cbRecurringBeginOrNoteMonth);
  e.startYear = YearOf(m_medRecurringBeginOrNoteYear);
  e.cdwWeekday = Value(m_cbCDWBeginDayOfWeek);
  e.cdwOrder = OrderOf(m_cbCDWBeginWeekOrder, m_chbCDWBeginFromEnd);
  e.cdwMonth = Value(m_cbCDWBeginMonth);
  e.cdwYear = YearOf(m_medCDWDMBeginYear);
  e.period = m_edRecurringPeriod->value();
  e.unit = Index(m_cbRepetitionType);
  // Starts from the hidden bits, then adds bit i for each ticked item i.
  e.weekdayMask = m_hiddenMaskBits;
  for (int i = 0; i < 7; ++i)
    if (m_chlbRepeatWeekdays->item(i)->checkState() == Qt::Checked)
      e.weekdayMask |= 1 << i;
  e.hasEnd = m_chbRecurringEnd->isChecked();
  e.endDay = Value(m_cbRecurringEndDay);
  e.endMonth = Value(m_cbRecurringEndMonth);
  e.endYear = YearOf(m_medRecurringEndYear);
  e.repeatNote = m_chbRepeatThisNote->isChecked();

  e.repeat = Index(m_cbPeriodicalRepeatType);
  e.durationKind = Index(m_cbPeriodicalDurationType);
  e.duration = m_edPeriodicalDuration->value();
  e.pedDay = Value(m_cbPeriodicalBeginDay);
  e.pedMonth = Value(m_cbPeriodicalBeginMonth);
  e.pedYear = YearOf(m_medPeriodicalBeginYear);
  e.pedEndDay = Value(m_cbPeriodicalEndDay);
  e.pedEndMonth = Value(m_cbPeriodicalEndMonth);
  e.pedEndYear = YearOf(m_medPeriodicalEndYear);
  // Stays -1 when no list-display button is checked.
  e.listDisplay = -1;
  for (std::size_t i = 0; i < m_rbListDisplay.size(); ++i)
    if (m_rbListDisplay[i]->isChecked())
      e.listDisplay = static_cast<int>(i);
  e.calendarEveryDay = m_rbCalendarDisplay[1]->isChecked();
  e.applyFormats = m_chbApplyFormats->isChecked();
  e.reverseCount = m_chbReverseDaysCount->isChecked();

  e.pdWeekday = Value(m_cbParticularDayOfWeek);
  e.pdDay = Value(m_cbParticularDay);
  e.dayOfYear = m_medParticularDayOfYear->value();

  e.movDay = Value(m_cbMDSDay);
  e.movMonth = Value(m_cbMDSMonth);
  e.move1 = {Value(m_cbMDSLeftDayOfWeek), Value(m_cbMDSRightDayOfWeek), Value(m_cbMDSTargetDayOfWeek),
             Index(m_cbMDSMoveDirection)};
  e.move2 = {Value(m_cbMDDLeftDayOfWeek2), Value(m_cbMDDRightDayOfWeek2), Value(m_cbMDDTargetDayOfWeek2),
             Index(m_cbMDDMoveDirection2)};
  e.onlyWhenMoved = m_chbMDSMoveOnlyDisplay->isChecked();

  e.mdrDay = Value(m_cbMDRDay);
  e.mdrMonth = Value(m_cbMDRMonth);
  e.mdrWeekday = Value(m_cbMDRDayOfWeek);
  e.mdrOrder = OrderOf(m_cbMDRWeekOrder, m_chbMDRFromEnd);
  e.mdrTargetMonth = Value(m_cbMDRTargetMonth);
  e.mdrTargetWeekday = Value(m_cbMDRTargetDayOfWeek);
  e.mdrTargetOrder = OrderOf(m_cbMDRTargetWeekOrder, m_chbMDRTargetFromEnd);
  e.mdrYearShift = Index(m_cbMDRYearMoveDirection) - 1;
  return e;
}

void TfmEditEvent::ShowPage()
{
  const auto form = static_cast<TDateForm>(std::clamp(Index(m_cbDateType), 0, kDateFormCount - 1));
  // Note mode always shows the recurring page, whatever the form.
  m_pages->setCurrentWidget(m_request.noteMode
                                ? m_cpnRecurring
                                : PageOf(form, m_cpnSimple, m_cpnWDM, m_cpnEaster, m_cpnRecurring,
                                         m_cpnPeriodical, m_cpnParticularInMonth, m_cpnParticularInYear,
                                         m_cpnMovable, m_cpnMovableWDM));
  // Visibility and day lists follow the page, so they are updated on each page change.
  UpdateDependents();
}

void TfmEditEvent::UpdateDependents()
{
  const bool note = m_request.noteMode;
  const auto form = static_cast<TDateForm>(std::clamp(Index(m_cbDateType), 0, kDateFormCount - 1));

  const bool celebration = form == TDateForm::Celebration;
  for (QWidget* w : std::initializer_list<QWidget*>{m_lbSimpleYear, m_medSimpleYear, m_lbCelebrationFormat,
                                                    m_cbCelebrationFormat})
    w->setVisible(celebration);
  // Refilled after the year field's visibility changes, because the Celebration form decides
  // whether that year counts.
  RefillDays(m_cbSimpleDay, m_cbSimpleMonth, m_medSimpleYear);

  m_cbWDMMonth->setEnabled(!m_chbWDMAnyMonth->isChecked());

  const bool weekdayStart = !note && form == TDateForm::RecurringWeekday;
  const bool repeating = !note || m_chbRepeatThisNote->isChecked();
  m_gbCDWBegin->setVisible(weekdayStart);
  m_gbRecurringBeginOrNote->setVisible(!weekdayStart);
  m_gbRecurringBeginOrNote->setTitle(repeating ? m_language.EditEvent().startDate
                                               : m_language.EditEvent().noteDate);
  m_chbRepeatThisNote->setVisible(note);
  m_pnRecurring->setVisible(repeating);
  const bool weekly = Index(m_cbRepetitionType) == 1;
  m_chlbRepeatWeekdays->setVisible(weekly);
  // A weekly rule with no weekday ticked gets the start's weekday ticked, so it never stays empty.
  // For a weekday-based start, or a start date that cannot be encoded, the start-weekday list is
  // used, with at least 1.
  if (weekly && (CurrentEvent().weekdayMask & 0x7F) == 0) {
    // A weekly rule needs a weekday: the start's.
    const TOVEvent e = CurrentEvent();
    const auto start =
        weekdayStart ? std::optional<TDateTime>() : TryEncodeDate(e.startYear, e.startMonth, e.startDay);
    const int weekday = start ? IsoWeekday(*start) : std::max(e.cdwWeekday, 1);
    m_chlbRepeatWeekdays->item(weekday - 1)->setCheckState(Qt::Checked);
  }
  m_gbRecurringEnd->setVisible(m_chbRecurringEnd->isChecked());

  const int repeat = Index(m_cbPeriodicalRepeatType);
  // Repeat type 2 hides both month lists, and only type 0 shows the years, matching how RefillDays
  // counts.
  m_cbPeriodicalBeginMonth->setVisible(repeat != 2);
  m_cbPeriodicalEndMonth->setVisible(repeat != 2);
  m_medPeriodicalBeginYear->setVisible(repeat == 0);
  m_medPeriodicalEndYear->setVisible(repeat == 0);
  const int durationKind = Index(m_cbPeriodicalDurationType);
  m_edPeriodicalDuration->setVisible(durationKind == 0);
  m_gbPeriodicalEnd->setVisible(durationKind == 1);
  m_chbReverseDaysCount->setEnabled(m_chbApplyFormats->isChecked());
  // Refilled because a change of repeat type can switch the periodical lists between a month's
  // length and 31.
  RefillDays(m_cbPeriodicalBeginDay, m_cbPeriodicalBeginMonth, m_medPeriodicalBeginYear);
  RefillDays(m_cbPeriodicalEndDay, m_cbPeriodicalEndMonth, m_medPeriodicalEndYear);

  const bool isDouble = form == TDateForm::MovableDouble;
  m_gbxMDDMovingCondition->setVisible(isDouble);
  m_gbxMDDMovingTarget->setVisible(isDouble);
}

// Item 0 is the default anniversary with data 0. Each format follows as "[number] format" with its
// number as data.
void TfmEditEvent::FillCelebrationFormats(int selectedNumber)
{
  m_cbCelebrationFormat->clear();
  m_cbCelebrationFormat->addItem(m_language.EditEvent().defaultAnniversary + QStringLiteral(" - ") +
                                     m_language.Text(u"EditEvent", u"3_5_0"),
                                 0);
  for (const TCelebrationFormat_& f : m_request.formats.formats)
    m_cbCelebrationFormat->addItem(QStringLiteral("[%1] %2").arg(f.number).arg(f.format), f.number);
  // A number not among the formats makes findData return -1, which selects the default item.
  m_cbCelebrationFormat->setCurrentIndex(std::max(m_cbCelebrationFormat->findData(selectedNumber), 0));
}

void TfmEditEvent::SetSeveralTexts(bool several)
{
  // Entering several-texts mode splits the single field into trimmed list rows and selects the
  // first row.
  if (several && !m_several) {
    m_sgrMultiEventText->clear();
    for (const QString& text : m_edEventText->text().split(kTextSeparator.toString()))
      m_sgrMultiEventText->addItem(text.trimmed());
    m_sgrMultiEventText->setCurrentRow(0);
  } else if (!several && m_several) {
    // Leaving it joins the rows back into the field. This must run before m_several changes, since
    // ResultText reads the list only while the flag is set.
    m_edEventText->setText(ResultText());
  }
  m_several = several;
  m_edEventText->setVisible(!several);
  m_pnMultiText->setVisible(several);
}

// Returns the trimmed single text, or the non-empty trimmed rows joined by the separator. For
// example, rows "a", "" and "b" give "a%nb".
QString TfmEditEvent::ResultText() const
{
  if (!m_several)
    return m_edEventText->text().trimmed();
  QStringList texts;
  for (int i = 0; i < m_sgrMultiEventText->count(); ++i)
    if (const QString text = m_sgrMultiEventText->item(i)->text().trimmed(); !text.isEmpty())
      texts << text;
  return texts.join(kTextSeparator);
}

// Uses the injected callback when one is set, else an information box titled like the dialog.
void TfmEditEvent::Message(int key)
{
  const QString text = m_language.Message(key);
  if (m_showMessage)
    m_showMessage(text);
  else
    QMessageBox::information(this, windowTitle(), text);
}

void TfmEditEvent::accept()
{
  // A date form is required only while its list is enabled, which it is not in note mode.
  if (m_cbDateType->isEnabled() && m_cbDateType->currentIndex() < 0) {
    Message(7);
    m_cbDateType->setFocus();
    return;
  }
  // Two refusals get their own message. Any empty key keeps the dialog open and sets no result.
  const TBuiltKey built = BuildEventKey(CurrentEvent(), m_request.noteMode);
  if (built.refusal == TKeyRefusal::StartDoesNotExist)
    Message(29);
  else if (built.refusal == TKeyRefusal::EndBeforeStart)
    Message(27);
  if (built.key.isEmpty())
    return;

  const QString text = ResultText();
  // An empty text passes only when the request allows it and the key is the one the dialog was
  // opened with.
  if (text.isEmpty() && !(m_request.allowEmptyText && built.key == m_request.key)) {
    Message(6);
    if (m_several)
      m_sgrMultiEventText->setFocus();
    else
      m_edEventText->setFocus();
    return;
  }
  // The trimmed text is written back, so callers reading the field see what was accepted.
  if (!m_several)
    m_edEventText->setText(text);
  m_resultKey = built.key;
  QDialog::accept();
}

void TfmEditEvent::keyPressEvent(QKeyEvent* event)
{
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Ctrl+Enter accepts from any control, including multi-line ones where plain Enter may not reach
  // the default button.
  if (enter && (event->modifiers() & Qt::ControlModifier)) {
    accept();
    return;
  }
  // F4 switches between one text and several texts, keeping the content, and moves focus to
  // whichever editor is now visible.
  if (event->key() == Qt::Key_F4) {
    SetSeveralTexts(!m_several);
    (m_several ? static_cast<QWidget*>(m_sgrMultiEventText) : m_edEventText)->setFocus();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TfmEditEvent::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  activateWindow(); // keys typed right after the double-click belong to the editor
  // Adding is quick from the keyboard: type the text, press Enter (OK is the default button).
  if (m_several)
    m_sgrMultiEventText->setFocus();
  else
    m_edEventText->setFocus();
}

} // namespace orv
