// TfmEditEvent: the controls, page by page.
#include "editors/editeventdialog.h"

#include "platform/gui/accessiblenames.h"
#include "settings/language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>

namespace orv {
namespace {

QString Text(const TLanguage& l, const char* key)
{
  return l.Text(u"EditEvent", QString::fromLatin1(key));
}

template <class W> W* Named(W* widget, const char* name)
{
  widget->setObjectName(QLatin1String(name));
  return widget;
}

QComboBox* Combo(QWidget* parent, const char* name, const QStringList& items)
{
  auto* combo = Named(new QComboBox(parent), name);
  combo->addItems(items);
  return combo;
}

QStringList Numbers(int from, int to, int width)
{
  QStringList items;
  for (int n = from; n <= to; ++n)
    items << QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
  return items;
}

// A year field stands after its day and month lists, with nothing else naming it.
QLineEdit* YearEdit(QWidget* parent, const char* name, const TLanguage& l)
{
  auto* edit = Named(new QLineEdit(parent), name);
  edit->setAccessibleName(Text(l, "7_3")); // "Year"
  edit->setValidator(new QIntValidator(0, 9999, edit));
  edit->setMaxLength(4);
  edit->setMaximumWidth(60);
  return edit;
}

QCheckBox* Check(QWidget* parent, const char* name, const QString& text)
{
  return Named(new QCheckBox(text, parent), name);
}

/// A row of label and controls in a grid; the label names the first control.
void Row(QGridLayout* grid, const QString& label, std::initializer_list<QWidget*> widgets)
{
  const int row = grid->rowCount();
  auto* caption = new QLabel(label);
  caption->setBuddy(*widgets.begin());
  grid->addWidget(caption, row, 0);
  auto* line = new QHBoxLayout;
  for (QWidget* w : widgets)
    line->addWidget(w);
  line->addStretch();
  grid->addLayout(line, row, 1);
}

} // namespace

TfmEditEvent::TfmEditEvent(QWidget* owner, const TLanguage& language)
    : QDialog(owner)
    , m_language(language)
{
  setObjectName(QStringLiteral("fmEditEvent"));
  auto* layout = new QVBoxLayout(this);

  auto* typeRow = new QHBoxLayout;
  m_lbDateType = Named(new QLabel(Text(language, "1"), this), "lbDateType");
  m_cbDateType = Combo(this, "cbDateType", language.DateTypeNames());
  m_lbDateType->setBuddy(m_cbDateType);
  typeRow->addWidget(m_lbDateType);
  typeRow->addWidget(m_cbDateType, 1);
  layout->addLayout(typeRow);

  m_pages = Named(new QStackedWidget(this), "pnDatePages");
  m_cpnSimple = MakeSimplePage();
  m_cpnWDM = MakeWdmPage();
  m_cpnEaster = MakeEasterPage();
  m_cpnRecurring = MakeRecurringPage();
  m_cpnPeriodical = MakePeriodicalPage();
  m_cpnParticularInMonth = MakeParticularPages(m_cpnParticularInYear);
  m_cpnMovable = MakeMovablePage();
  m_cpnMovableWDM = MakeMovableWdmPage();
  for (QWidget* page : {m_cpnSimple, m_cpnWDM, m_cpnEaster, m_cpnRecurring, m_cpnPeriodical,
                        m_cpnParticularInMonth, m_cpnParticularInYear, m_cpnMovable, m_cpnMovableWDM})
    m_pages->addWidget(page);
  layout->addWidget(m_pages);
  layout->addWidget(MakeTextPart());

  auto* buttons = new QHBoxLayout;
  m_btOK = Named(new QPushButton(language.Dialogs().ok, this), "btOK");
  m_btCancel = Named(new QPushButton(language.Dialogs().cancel, this), "btCancel");
  m_btOK->setDefault(true);
  m_btOK->setAutoDefault(true);
  m_btCancel->setAutoDefault(false);
  buttons->addStretch();
  buttons->addWidget(m_btOK);
  buttons->addWidget(m_btCancel);
  layout->addLayout(buttons);
  connect(m_btOK, &QPushButton::clicked, this, &TfmEditEvent::accept);
  connect(m_btCancel, &QPushButton::clicked, this, &TfmEditEvent::reject);
  connect(m_cbDateType, &QComboBox::currentIndexChanged, this, [this] { ShowPage(); });

  // Lists that follow another control in their row, or stand in an untitled
  // group, named by what they choose.
  const struct {
    QWidget* control;
    const char* key;
  } named[] = {
      {m_cbMDSMonth, "7_1"},
      {m_cbMDRMonth, "7_1"},
      {m_cbMDRTargetMonth, "7_1"},
      {m_cbPeriodicalBeginMonth, "7_1"},
      {m_cbRecurringEndMonth, "7_1"},
      {m_cbRecurringEndDay, "7_0"},
      {m_cbMDRWeekOrder, "4_1"},
      {m_cbMDRTargetWeekOrder, "4_1"},
      {m_cbMDSMoveDirection, "12_3_3"},
      {m_cbRepetitionType, "9_6"},
  };
  for (const auto& [control, key] : named)
    control->setAccessibleName(Text(language, key));
  NameControlsByHints(*this);
}

QWidget* TfmEditEvent::MakeSimplePage()
{
  auto* page = Named(new QWidget, "cpnSimple");
  auto* grid = new QGridLayout(page);
  m_cbSimpleDay = Combo(page, "cbSimpleDay", Numbers(1, 31, 2));
  m_cbSimpleMonth = Combo(page, "cbSimpleMonth", m_language.MonthNames());
  m_medSimpleYear = YearEdit(page, "medSimpleYear", m_language);
  m_lbSimpleDay = Named(new QLabel(Text(m_language, "7_0"), page), "lbSimpleDay");
  m_lbSimpleMonth = Named(new QLabel(Text(m_language, "7_1"), page), "lbSimpleMonth");
  m_lbSimpleYear = Named(new QLabel(Text(m_language, "7_3"), page), "lbSimpleYear");
  // The captions stand above their fields.
  m_lbSimpleDay->setBuddy(m_cbSimpleDay);
  m_lbSimpleMonth->setBuddy(m_cbSimpleMonth);
  m_lbSimpleYear->setBuddy(m_medSimpleYear);
  grid->addWidget(m_lbSimpleDay, 0, 0);
  grid->addWidget(m_lbSimpleMonth, 0, 1);
  grid->addWidget(m_lbSimpleYear, 0, 2);
  grid->addWidget(m_cbSimpleDay, 1, 0);
  grid->addWidget(m_cbSimpleMonth, 1, 1);
  grid->addWidget(m_medSimpleYear, 1, 2);
  m_lbCelebrationFormat = Named(new QLabel(Text(m_language, "3_5"), page), "lbCelebrationFormat");
  m_cbCelebrationFormat = Combo(page, "cbCelebrationFormat", {});
  m_lbCelebrationFormat->setBuddy(m_cbCelebrationFormat);
  grid->addWidget(m_lbCelebrationFormat, 2, 0, 1, 3);
  grid->addWidget(m_cbCelebrationFormat, 3, 0, 1, 3);
  grid->setRowStretch(4, 1);
  LinkDayList(m_cbSimpleDay, m_cbSimpleMonth, m_medSimpleYear);
  return page;
}

QWidget* TfmEditEvent::MakeWdmPage()
{
  auto* page = Named(new QWidget, "cpnWDM");
  auto* grid = new QGridLayout(page);
  m_cbWDMDayOfWeek = Combo(page, "cbWDMDayOfWeek", m_language.WeekdayNames());
  m_cbWDMWeekOrder = Combo(page, "cbWDMWeekOrder", Numbers(1, 5, 1));
  m_chbWDMFromEnd = Check(page, "chbWDMFromEnd", Text(m_language, "7_4"));
  m_cbWDMMonth = Combo(page, "cbWDMMonth", m_language.MonthNames());
  m_chbWDMAnyMonth = Check(page, "chbWDMAnyMonth", Text(m_language, "4_3"));
  m_chbWDMStartOrderFromFullWeek = Check(page, "chbWDMStartOrderFromFullWeek", Text(m_language, "4_4"));
  Row(grid, Text(m_language, "4_0"), {m_cbWDMDayOfWeek});
  Row(grid, Text(m_language, "4_1"), {m_cbWDMWeekOrder, m_chbWDMFromEnd});
  Row(grid, Text(m_language, "4_2"), {m_cbWDMMonth, m_chbWDMAnyMonth});
  grid->addWidget(m_chbWDMStartOrderFromFullWeek, grid->rowCount(), 0, 1, 2);
  grid->setRowStretch(grid->rowCount(), 1);
  connect(m_chbWDMAnyMonth, &QCheckBox::toggled, this, [this] { UpdateDependents(); });
  return page;
}

QWidget* TfmEditEvent::MakeEasterPage()
{
  auto* page = Named(new QWidget, "cpnEaster");
  auto* grid = new QGridLayout(page);
  m_medEasterRelation = Named(new QSpinBox(page), "medEasterRelation");
  m_medEasterRelation->setRange(0, 999);
  m_chbEasterBefore = Check(page, "chbEasterBefore", Text(m_language, "5_1"));
  Row(grid, Text(m_language, "5_0"), {m_medEasterRelation, m_chbEasterBefore});
  grid->setRowStretch(grid->rowCount(), 1);
  return page;
}

QWidget* TfmEditEvent::MakeRecurringPage()
{
  auto* page = Named(new QWidget, "cpnRecurring");
  auto* layout = new QVBoxLayout(page);

  m_gbRecurringBeginOrNote = Named(new QGroupBox(page), "gbRecurringBeginOrNote");
  auto* begin = new QHBoxLayout(m_gbRecurringBeginOrNote);
  m_cbRecurringBeginOrNoteDay = Combo(page, "cbRecurringBeginOrNoteDay", Numbers(1, 31, 2));
  m_cbRecurringBeginOrNoteMonth = Combo(page, "cbRecurringBeginOrNoteMonth", m_language.MonthNames());
  m_medRecurringBeginOrNoteYear = YearEdit(page, "medRecurringBeginOrNoteYear", m_language);
  for (QWidget* w : std::initializer_list<QWidget*>{
           m_cbRecurringBeginOrNoteDay, m_cbRecurringBeginOrNoteMonth, m_medRecurringBeginOrNoteYear})
    begin->addWidget(w);
  begin->addStretch();
  LinkDayList(m_cbRecurringBeginOrNoteDay, m_cbRecurringBeginOrNoteMonth, m_medRecurringBeginOrNoteYear);
  layout->addWidget(m_gbRecurringBeginOrNote);

  m_gbCDWBegin = Named(new QGroupBox(Text(m_language, "9_8"), page), "gbCDWBegin");
  auto* cdw = new QGridLayout(m_gbCDWBegin);
  m_cbCDWBeginDayOfWeek = Combo(page, "cbCDWBeginDayOfWeek", m_language.WeekdayNames());
  m_cbCDWBeginWeekOrder = Combo(page, "cbCDWBeginWeekOrder", Numbers(1, 5, 1));
  m_chbCDWBeginFromEnd = Check(page, "chbCDWBeginFromEnd", Text(m_language, "7_4"));
  m_cbCDWBeginMonth = Combo(page, "cbCDWBeginMonth", m_language.MonthNames());
  m_medCDWDMBeginYear = YearEdit(page, "medCDWDMBeginYear", m_language);
  Row(cdw, Text(m_language, "4_0"), {m_cbCDWBeginDayOfWeek});
  Row(cdw, Text(m_language, "4_1"), {m_cbCDWBeginWeekOrder, m_chbCDWBeginFromEnd});
  Row(cdw, Text(m_language, "4_2"), {m_cbCDWBeginMonth, m_medCDWDMBeginYear});
  layout->addWidget(m_gbCDWBegin);

  m_chbRepeatThisNote = Check(page, "chbRepeatThisNote", Text(m_language, "12_0"));
  layout->addWidget(m_chbRepeatThisNote);

  m_pnRecurring = Named(new QWidget(page), "pnRecurring");
  auto* grid = new QGridLayout(m_pnRecurring);
  grid->setContentsMargins(0, 0, 0, 0);
  m_edRecurringPeriod = Named(new QSpinBox(page), "edRecurringPeriod");
  m_edRecurringPeriod->setRange(1, INT_MAX); // a typed 0 cannot stay: the period is at least 1
  m_cbRepetitionType = Combo(page, "cbRepetitionType",
                             {Text(m_language, "9_1_0"), Text(m_language, "9_1_1"), Text(m_language, "9_1_2"),
                              Text(m_language, "9_7_1")});
  Row(grid, Text(m_language, "9_1"), {m_edRecurringPeriod, m_cbRepetitionType});
  m_chlbRepeatWeekdays = Named(new QListWidget(page), "chlbRepeatWeekdays");
  for (const QString& name : m_language.WeekdayNames()) {
    auto* item = new QListWidgetItem(name, m_chlbRepeatWeekdays);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  m_chlbRepeatWeekdays->setMaximumHeight(130);
  m_chlbRepeatWeekdays->setAccessibleName(Text(m_language, "9_5")); // "Repeat on weekdays"
  grid->addWidget(m_chlbRepeatWeekdays, grid->rowCount(), 1);
  m_chbRecurringEnd = Check(page, "chbRecurringEnd", m_language.EditEvent().recurringEnd);
  grid->addWidget(m_chbRecurringEnd, grid->rowCount(), 0, 1, 2);
  m_gbRecurringEnd = Named(new QGroupBox(page), "gbRecurringEnd");
  auto* end = new QHBoxLayout(m_gbRecurringEnd);
  m_cbRecurringEndDay = Combo(page, "cbRecurringEndDay", Numbers(1, 31, 2));
  m_cbRecurringEndMonth = Combo(page, "cbRecurringEndMonth", m_language.MonthNames());
  m_medRecurringEndYear = YearEdit(page, "medRecurringEndYear", m_language);
  end->addWidget(m_cbRecurringEndDay);
  end->addWidget(m_cbRecurringEndMonth);
  end->addWidget(m_medRecurringEndYear);
  end->addStretch();
  LinkDayList(m_cbRecurringEndDay, m_cbRecurringEndMonth, m_medRecurringEndYear);
  grid->addWidget(m_gbRecurringEnd, grid->rowCount(), 0, 1, 2);
  layout->addWidget(m_pnRecurring);
  layout->addStretch();

  connect(m_chbRepeatThisNote, &QCheckBox::toggled, this, [this] { UpdateDependents(); });
  connect(m_cbRepetitionType, &QComboBox::currentIndexChanged, this, [this] { UpdateDependents(); });
  connect(m_chbRecurringEnd, &QCheckBox::toggled, this, [this] { UpdateDependents(); });
  // The last ticked weekday cannot be cleared: a weekly rule on no weekday never occurs.
  connect(m_chlbRepeatWeekdays, &QListWidget::itemChanged, this, [this](QListWidgetItem* changed) {
    if (changed->checkState() == Qt::Checked)
      return;
    for (int i = 0; i < m_chlbRepeatWeekdays->count(); ++i)
      if (m_chlbRepeatWeekdays->item(i)->checkState() == Qt::Checked)
        return;
    changed->setCheckState(Qt::Checked);
  });
  return page;
}

QWidget* TfmEditEvent::MakePeriodicalPage()
{
  auto* page = Named(new QWidget, "cpnPeriodical");
  auto* grid = new QGridLayout(page);
  m_cbPeriodicalRepeatType =
      Combo(page, "cbPeriodicalRepeatType",
            {Text(m_language, "9_7_0"), Text(m_language, "9_7_1"), Text(m_language, "9_7_2")});
  Row(grid, Text(m_language, "9_7"), {m_cbPeriodicalRepeatType});
  m_cbPeriodicalBeginDay = Combo(page, "cbPeriodicalBeginDay", Numbers(1, 31, 2));
  m_cbPeriodicalBeginMonth = Combo(page, "cbPeriodicalBeginMonth", m_language.MonthNames());
  m_medPeriodicalBeginYear = YearEdit(page, "medPeriodicalBeginYear", m_language);
  Row(grid, Text(m_language, "9_8"),
      {m_cbPeriodicalBeginDay, m_cbPeriodicalBeginMonth, m_medPeriodicalBeginYear});
  LinkDayList(m_cbPeriodicalBeginDay, m_cbPeriodicalBeginMonth, m_medPeriodicalBeginYear);
  m_cbPeriodicalDurationType =
      Combo(page, "cbPeriodicalDurationType",
            {Text(m_language, "9_9_0"), Text(m_language, "9_9_1"), Text(m_language, "9_9_2")});
  m_edPeriodicalDuration = Named(new QSpinBox(page), "edPeriodicalDuration");
  m_edPeriodicalDuration->setRange(1, INT_MAX);
  m_edPeriodicalDuration->setAccessibleName(Text(m_language, "9_9")); // the row's "Duration", in days
  Row(grid, Text(m_language, "9_9"), {m_cbPeriodicalDurationType, m_edPeriodicalDuration});
  m_gbPeriodicalEnd = Named(new QGroupBox(m_language.EditEvent().periodicalEnd, page), "gbPeriodicalEnd");
  auto* end = new QHBoxLayout(m_gbPeriodicalEnd);
  m_cbPeriodicalEndDay = Combo(page, "cbPeriodicalEndDay", Numbers(1, 31, 2));
  m_cbPeriodicalEndMonth = Combo(page, "cbPeriodicalEndMonth", m_language.MonthNames());
  m_medPeriodicalEndYear = YearEdit(page, "medPeriodicalEndYear", m_language);
  end->addWidget(m_cbPeriodicalEndDay);
  end->addWidget(m_cbPeriodicalEndMonth);
  end->addWidget(m_medPeriodicalEndYear);
  end->addStretch();
  LinkDayList(m_cbPeriodicalEndDay, m_cbPeriodicalEndMonth, m_medPeriodicalEndYear);
  grid->addWidget(m_gbPeriodicalEnd, grid->rowCount(), 0, 1, 2);

  m_rgDisplayInEventListOptions =
      Named(new QGroupBox(Text(m_language, "9_10"), page), "rgDisplayInEventListOptions");
  auto* list = new QVBoxLayout(m_rgDisplayInEventListOptions);
  for (int i = 0; i < 3; ++i) {
    m_rbListDisplay[static_cast<std::size_t>(i)] =
        new QRadioButton(Text(m_language, QStringLiteral("10_%1").arg(i).toLatin1().constData()),
                         m_rgDisplayInEventListOptions);
    list->addWidget(m_rbListDisplay[static_cast<std::size_t>(i)]);
  }
  m_rgDisplayInCalendarOptions = Named(new QGroupBox(page), "rgDisplayInCalendarOptions");
  auto* calendar = new QVBoxLayout(m_rgDisplayInCalendarOptions);
  for (int i = 0; i < 2; ++i) {
    m_rbCalendarDisplay[static_cast<std::size_t>(i)] =
        new QRadioButton(Text(m_language, QStringLiteral("10_%1").arg(i + 3).toLatin1().constData()),
                         m_rgDisplayInCalendarOptions);
    calendar->addWidget(m_rbCalendarDisplay[static_cast<std::size_t>(i)]);
  }
  m_chbApplyFormats = Check(page, "chbApplyFormats", Text(m_language, "9_10_0"));
  m_chbReverseDaysCount = Check(page, "chbReverseDaysCount", Text(m_language, "9_10_1"));
  const int row = grid->rowCount();
  grid->addWidget(m_rgDisplayInEventListOptions, row, 0);
  grid->addWidget(m_rgDisplayInCalendarOptions, row, 1);
  grid->addWidget(m_chbApplyFormats, row + 1, 0);
  grid->addWidget(m_chbReverseDaysCount, row + 1, 1);
  grid->setRowStretch(row + 2, 1);

  connect(m_cbPeriodicalRepeatType, &QComboBox::currentIndexChanged, this, [this] { UpdateDependents(); });
  connect(m_cbPeriodicalDurationType, &QComboBox::currentIndexChanged, this, [this] { UpdateDependents(); });
  connect(m_chbApplyFormats, &QCheckBox::toggled, this, [this] { UpdateDependents(); });
  return page;
}

QWidget* TfmEditEvent::MakeParticularPages(QWidget*& inYear)
{
  auto* inMonth = Named(new QWidget, "cpnParticularInMonth");
  auto* grid = new QGridLayout(inMonth);
  m_cbParticularDayOfWeek = Combo(inMonth, "cbParticularDayOfWeek", m_language.WeekdayNames());
  m_cbParticularDay = Combo(inMonth, "cbParticularDay", Numbers(1, 31, 2));
  Row(grid, Text(m_language, "7_5"), {m_cbParticularDayOfWeek});
  Row(grid, Text(m_language, "7_0"), {m_cbParticularDay});
  grid->setRowStretch(grid->rowCount(), 1);

  inYear = Named(new QWidget, "cpnParticularInYear");
  auto* yearGrid = new QGridLayout(inYear);
  m_medParticularDayOfYear = Named(new QSpinBox(inYear), "medParticularDayOfYear");
  m_medParticularDayOfYear->setRange(1, 366);
  Row(yearGrid, Text(m_language, "7_6"), {m_medParticularDayOfYear});
  yearGrid->setRowStretch(yearGrid->rowCount(), 1);
  return inMonth;
}

QWidget* TfmEditEvent::MakeMovablePage()
{
  auto* page = Named(new QWidget, "cpnMovable");
  auto* grid = new QGridLayout(page);
  const QStringList days = m_language.WeekdayNames();
  const QStringList directions{m_language.Text(u"EditEvent", u"12_3_1_1"), Text(m_language, "12_3_1_0")};
  m_cbMDSDay = Combo(page, "cbMDSDay", Numbers(1, 31, 2));
  m_cbMDSMonth = Combo(page, "cbMDSMonth", m_language.MonthNames());
  LinkDayList(m_cbMDSDay, m_cbMDSMonth, nullptr);
  Row(grid, Text(m_language, "12_1"), {m_cbMDSDay, m_cbMDSMonth});
  m_cbMDSLeftDayOfWeek = Combo(page, "cbMDSLeftDayOfWeek", days);
  m_cbMDSRightDayOfWeek = Combo(page, "cbMDSRightDayOfWeek", days);
  m_cbMDSTargetDayOfWeek = Combo(page, "cbMDSTargetDayOfWeek", days);
  m_cbMDSMoveDirection = Combo(page, "cbMDSMoveDirection", directions);
  Row(grid, Text(m_language, "12_3_0"),
      {m_cbMDSLeftDayOfWeek, new QLabel(Text(m_language, "12_3_1")), m_cbMDSRightDayOfWeek});
  Row(grid, Text(m_language, "12_3_2"), {m_cbMDSTargetDayOfWeek, m_cbMDSMoveDirection});

  m_gbxMDDMovingCondition = Named(new QGroupBox(Text(m_language, "12_3"), page), "gbxMDDMovingCondition");
  auto* condition = new QHBoxLayout(m_gbxMDDMovingCondition);
  m_cbMDDLeftDayOfWeek2 = Combo(page, "cbMDDLeftDayOfWeek2", days);
  m_cbMDDRightDayOfWeek2 = Combo(page, "cbMDDRightDayOfWeek2", days);
  condition->addWidget(new QLabel(Text(m_language, "12_3_0")));
  condition->addWidget(m_cbMDDLeftDayOfWeek2);
  condition->addWidget(new QLabel(Text(m_language, "12_3_1")));
  condition->addWidget(m_cbMDDRightDayOfWeek2);
  m_gbxMDDMovingTarget = Named(new QGroupBox(Text(m_language, "12_3_3"), page), "gbxMDDMovingTarget");
  auto* target = new QHBoxLayout(m_gbxMDDMovingTarget);
  m_cbMDDTargetDayOfWeek2 = Combo(page, "cbMDDTargetDayOfWeek2", days);
  m_cbMDDMoveDirection2 = Combo(page, "cbMDDMoveDirection2", directions);
  target->addWidget(new QLabel(Text(m_language, "12_3_2")));
  target->addWidget(m_cbMDDTargetDayOfWeek2);
  target->addWidget(m_cbMDDMoveDirection2);
  grid->addWidget(m_gbxMDDMovingCondition, grid->rowCount(), 0, 1, 2);
  grid->addWidget(m_gbxMDDMovingTarget, grid->rowCount(), 0, 1, 2);
  m_chbMDSMoveOnlyDisplay = Check(page, "chbMDSMoveOnlyDisplay", Text(m_language, "8_3"));
  grid->addWidget(m_chbMDSMoveOnlyDisplay, grid->rowCount(), 0, 1, 2);
  grid->setRowStretch(grid->rowCount(), 1);
  return page;
}

QWidget* TfmEditEvent::MakeMovableWdmPage()
{
  auto* page = Named(new QWidget, "cpnMovableWDM");
  auto* grid = new QGridLayout(page);
  const QStringList days = m_language.WeekdayNames();
  m_cbMDRDay = Combo(page, "cbMDRDay", Numbers(1, 31, 2));
  m_cbMDRMonth = Combo(page, "cbMDRMonth", m_language.MonthNames());
  LinkDayList(m_cbMDRDay, m_cbMDRMonth, nullptr);
  Row(grid, Text(m_language, "12_1"), {m_cbMDRDay, m_cbMDRMonth});
  m_cbMDRDayOfWeek = Combo(page, "cbMDRDayOfWeek", days);
  m_cbMDRWeekOrder = Combo(page, "cbMDRWeekOrder", Numbers(1, 5, 1));
  m_chbMDRFromEnd = Check(page, "chbMDRFromEnd", Text(m_language, "7_4"));
  Row(grid, Text(m_language, "12_3_0"), {m_cbMDRDayOfWeek, m_cbMDRWeekOrder, m_chbMDRFromEnd});
  m_cbMDRTargetMonth = Combo(page, "cbMDRTargetMonth", m_language.MonthNames());
  m_cbMDRTargetDayOfWeek = Combo(page, "cbMDRTargetDayOfWeek", days);
  m_cbMDRTargetWeekOrder = Combo(page, "cbMDRTargetWeekOrder", Numbers(1, 5, 1));
  m_chbMDRTargetFromEnd = Check(page, "chbMDRTargetFromEnd", Text(m_language, "7_4"));
  Row(grid, Text(m_language, "12_3_2"),
      {m_cbMDRTargetDayOfWeek, m_cbMDRTargetWeekOrder, m_chbMDRTargetFromEnd, m_cbMDRTargetMonth});
  m_cbMDRYearMoveDirection = Combo(page, "cbMDRYearMoveDirection", {"-1", "0", "1"});
  Row(grid, Text(m_language, "7_3"), {m_cbMDRYearMoveDirection});
  grid->setRowStretch(grid->rowCount(), 1);
  return page;
}

QWidget* TfmEditEvent::MakeTextPart()
{
  auto* part = Named(new QWidget(this), "pnEventText");
  auto* layout = new QVBoxLayout(part);
  layout->setContentsMargins(0, 0, 0, 0);
  m_lbEventText = Named(new QLabel(Text(m_language, "2"), part), "lbEventText");
  m_edEventText = Named(new QLineEdit(part), "edEventText");
  m_lbEventText->setBuddy(m_edEventText);
  layout->addWidget(m_lbEventText);
  layout->addWidget(m_edEventText);

  m_pnMultiText = Named(new QWidget(part), "pnMultiText");
  auto* multi = new QGridLayout(m_pnMultiText);
  multi->setContentsMargins(0, 0, 0, 0);
  m_sgrMultiEventText = Named(new QListWidget(m_pnMultiText), "sgrMultiEventText");
  m_mmEventText = Named(new QPlainTextEdit(m_pnMultiText), "mmEventText");
  m_mmEventText->setMaximumHeight(60);
  auto* tools = new QVBoxLayout;
  const auto tool = [&](const char* name, const QString& text, QStringView hintKey) {
    auto* button = Named(new QToolButton(m_pnMultiText), name);
    button->setText(text);
    button->setToolTip(m_language.Text(u"Dialog", hintKey));
    tools->addWidget(button);
    return button;
  };
  m_bbtItemAdd = tool("bbtItemAdd", QStringLiteral("+"), u"6");       // "Add"
  m_bbtItemDelete = tool("bbtItemDelete", QStringLiteral("−"), u"8"); // "Delete"
  m_bbtMoveUp = tool("bbtMoveUp", QStringLiteral("↑"), u"10");        // "Move up"
  m_bbtMoveDown = tool("bbtMoveDown", QStringLiteral("↓"), u"11");    // "Move down"
  tools->addStretch();
  auto* rowsCaption = new QLabel(Text(m_language, "11_0_0"));
  rowsCaption->setBuddy(m_sgrMultiEventText);
  multi->addWidget(rowsCaption, 0, 0);
  multi->addWidget(m_sgrMultiEventText, 1, 0);
  multi->addLayout(tools, 1, 1);
  multi->addWidget(m_mmEventText, 2, 0, 1, 2);
  layout->addWidget(m_pnMultiText);

  // The memo edits the current row; line breaks become blanks, as one row is one text.
  connect(m_sgrMultiEventText, &QListWidget::currentRowChanged, this, [this](int row) {
    const QSignalBlocker block(m_mmEventText);
    m_mmEventText->setPlainText(row >= 0 ? m_sgrMultiEventText->item(row)->text() : QString());
  });
  connect(m_mmEventText, &QPlainTextEdit::textChanged, this, [this] {
    if (QListWidgetItem* item = m_sgrMultiEventText->currentItem())
      item->setText(m_mmEventText->toPlainText().replace(u'\n', u' '));
  });
  connect(m_bbtItemAdd, &QToolButton::clicked, this, [this] {
    const int row = m_sgrMultiEventText->currentRow() + 1;
    m_sgrMultiEventText->insertItem(row, QString());
    m_sgrMultiEventText->setCurrentRow(row);
    m_mmEventText->setFocus();
  });
  connect(m_bbtItemDelete, &QToolButton::clicked, this, [this] {
    const int row = m_sgrMultiEventText->currentRow();
    if (row < 0)
      return;
    if (m_sgrMultiEventText->count() == 1) {
      m_sgrMultiEventText->item(0)->setText(QString()); // the last row is only emptied
      m_mmEventText->clear();
      return;
    }
    delete m_sgrMultiEventText->takeItem(row);
    m_sgrMultiEventText->setCurrentRow(std::min(row, m_sgrMultiEventText->count() - 1));
  });
  const auto move = [this](int by) {
    const int row = m_sgrMultiEventText->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= m_sgrMultiEventText->count())
      return;
    QListWidgetItem* item = m_sgrMultiEventText->takeItem(row);
    m_sgrMultiEventText->insertItem(to, item);
    m_sgrMultiEventText->setCurrentRow(to);
  };
  connect(m_bbtMoveUp, &QToolButton::clicked, this, [move] { move(-1); });
  connect(m_bbtMoveDown, &QToolButton::clicked, this, [move] { move(1); });
  return part;
}

} // namespace orv
