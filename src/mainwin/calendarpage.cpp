#include "mainwin/mainwindow.h"
#include "mainwin/settingspages.h"
#include "settings/language.h"
#include "views/calendargrid.h"
#include "views/monthgrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace orv {
namespace {

constexpr int kMonthsPerColumn[] = {1, 2, 3, 4, 6, 12};

} // namespace

TCalendarPage::TCalendarPage(TfmMain& window, QWidget* page)
    : TSettingsPage(window, page)
{
  m_lbFirstWeekDay = AddLabel("lbFirstWeekDay");
  m_cbFirstWeekDay = AddCombo("cbFirstWeekDay");
  connect(m_cbFirstWeekDay, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (m_loading || index < 0)
      return;
    TCalendarParameters& calendar = Window().Settings().Calendar();
    calendar.firstWeekDay = index + 1;
    FillWeekendList(); // the same days stay checked, in the new order
    Refresh([this] {
      ApplyEngineSettings(Window());
      RelayoutCalendar();
    });
  });

  m_lbWeekendDays = AddLabel("lbWeekendDays");
  m_chlbWeekendDays = new QListWidget(page);
  m_chlbWeekendDays->setObjectName(QStringLiteral("chlbWeekendDays"));
  m_chlbWeekendDays->setMaximumHeight(7 * 18 + 6);
  Layout()->addWidget(m_chlbWeekendDays);
  connect(m_chlbWeekendDays, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (m_loading)
      return;
    const int weekday = item->data(Qt::UserRole).toInt(); // 0 Monday .. 6 Sunday
    Window().Settings().Calendar().holidays.set(static_cast<std::size_t>(weekday),
                                                item->checkState() == Qt::Checked);
    Refresh([this] {
      ApplyEngineSettings(Window());
      if (TCalendarGrid* calendar = Window().CalendarView())
        calendar->Refresh(mrDayTypes);
      Window().RefreshAll({.updateStatistics = true});
    });
  });
  m_btMovingWeekendDays = new QPushButton(page);
  m_btMovingWeekendDays->setObjectName(QStringLiteral("btMovingWeekendDays"));
  connect(m_btMovingWeekendDays, &QPushButton::clicked, this,
          [this] { Window().Commands().ConfigureMoving(); });
  Layout()->addWidget(m_btMovingWeekendDays);

  QBoxLayout* weeks = nullptr;
  m_gbWeekNumbers = AddGroup("gbWeekNumbers", weeks);
  m_cbWeekNumerationType = AddCombo("cbWeekNumerationType", weeks);
  m_chbInternalNum = AddCheck("chbInternalNum", weeks);
  const auto refreshWeekNumbers = [this] {
    Refresh([this] {
      if (TCalendarGrid* calendar = Window().CalendarView())
        calendar->Refresh(mrWeekNumbers);
    });
  };
  connect(m_cbWeekNumerationType, &QComboBox::currentIndexChanged, this,
          [this, refreshWeekNumbers](int index) {
            if (m_loading || index < 0)
              return;
            TCalendarParameters& calendar = Window().Settings().Calendar();
            calendar.weekNumerationType = index;
            // Counting within each month needs a method that starts counting anew.
            m_chbInternalNum->setEnabled(index != 0);
            if (index == 0)
              m_chbInternalNum->setChecked(false);
            refreshWeekNumbers();
          });
  connect(m_chbInternalNum, &QCheckBox::toggled, this, [this, refreshWeekNumbers](bool on) {
    if (m_loading)
      return;
    Window().Settings().Calendar().weekNumerationInternal = on ? 1 : 0;
    refreshWeekNumbers();
  });

  m_chbNumberBeforeMonthName = AddCheck("chbNumberBeforeMonthName");
  connect(m_chbNumberBeforeMonthName, &QCheckBox::toggled, this, [this](bool on) {
    if (m_loading)
      return;
    Window().Settings().Calendar().showMonthNumber = on;
    Refresh([this] {
      if (TCalendarGrid* calendar = Window().CalendarView())
        calendar->Refresh(mrTitle);
    });
  });
  m_chbVerticalWeeks = AddCheck("chbVerticalWeeks");
  connect(m_chbVerticalWeeks, &QCheckBox::toggled, this, [this](bool on) {
    if (m_loading)
      return;
    Window().Settings().Calendar().verticalWeeks = on;
    Refresh([this] { RelayoutCalendar(); });
  });

  QBoxLayout* months = nullptr;
  m_rgMonthsInCol = AddGroup("rgMonthsInCol", months);
  auto* monthsRow = new QGridLayout;
  months->addLayout(monthsRow);
  m_monthsInCol = new QButtonGroup(m_rgMonthsInCol);
  for (const int count : kMonthsPerColumn) {
    auto* button = new QRadioButton(QString::number(count), m_rgMonthsInCol);
    button->setObjectName(QStringLiteral("rbMonthsInCol%1").arg(count));
    const int place = m_monthsInCol->buttons().size();
    m_monthsInCol->addButton(button, count);
    monthsRow->addWidget(button, place / 3, place % 3);
  }
  connect(m_monthsInCol, &QButtonGroup::idClicked, this, [this](int count) {
    if (m_loading)
      return;
    Window().Settings().Calendar().monthsInCol = count;
    Refresh([this] { RelayoutCalendar(); });
  });

  QBoxLayout* cells = nullptr;
  m_gbCells = AddGroup("gbCells", cells);
  m_chbCellsSizeAutoFit = AddCheck("chbCellsSizeAutoFit", cells);
  m_pnDayCellSizes = new QWidget(m_gbCells);
  m_pnDayCellSizes->setObjectName(QStringLiteral("pnDayCellSizes"));
  auto* sizes = new QGridLayout(m_pnDayCellSizes);
  sizes->setContentsMargins(0, 0, 0, 0);
  m_lbColWidth = new QLabel(m_pnDayCellSizes);
  m_lbRowHeight = new QLabel(m_pnDayCellSizes);
  for (auto [spin, name] :
       {std::pair{&m_udColWidth, "udColWidth"}, std::pair{&m_udRowHeight, "udRowHeight"}}) {
    *spin = new QSpinBox(m_pnDayCellSizes);
    (*spin)->setObjectName(QString::fromLatin1(name));
    (*spin)->setRange(TCalendarGridParameters::kCellRange.min, TCalendarGridParameters::kCellRange.max);
  }
  sizes->addWidget(m_lbColWidth, 0, 0);
  sizes->addWidget(m_udColWidth, 0, 1);
  sizes->addWidget(m_lbRowHeight, 1, 0);
  sizes->addWidget(m_udRowHeight, 1, 1);
  cells->addWidget(m_pnDayCellSizes);
  // The sizes change by their arrows only, each step at once.
  for (QSpinBox* spin : {m_udColWidth, m_udRowHeight})
    SpinEdit(spin)->setReadOnly(true);
  connect(m_chbCellsSizeAutoFit, &QCheckBox::toggled, this, [this](bool on) {
    if (m_loading)
      return;
    Window().Settings().CalendarGrid().cellsSizeAutoFit = on;
    m_pnDayCellSizes->setEnabled(!on);
    Refresh([this] { Window().FitCalendarCells(); });
  });
  connect(m_udColWidth, &QSpinBox::valueChanged, this, [this](int value) {
    if (m_loading)
      return;
    Window().Settings().CalendarGrid().SetColWidth(value);
    Refresh([this] { Window().FitCalendarCells(); });
  });
  connect(m_udRowHeight, &QSpinBox::valueChanged, this, [this](int value) {
    if (m_loading)
      return;
    Window().Settings().CalendarGrid().SetRowHeight(value);
    Refresh([this] { Window().FitCalendarCells(); });
  });

  QBoxLayout* hints = nullptr;
  m_rgCalendarHintDisplayType = AddGroup("rgCalendarHintDisplayType", hints);
  m_hintTypes = new QButtonGroup(m_rgCalendarHintDisplayType);
  for (const int type : {0, 1}) {
    auto* button = new QRadioButton(m_rgCalendarHintDisplayType);
    button->setObjectName(type == 0 ? QStringLiteral("riOnMouseMove") : QStringLiteral("riOnMouseClick"));
    m_hintTypes->addButton(button, type);
    hints->addWidget(button);
  }
  connect(m_hintTypes, &QButtonGroup::idClicked, this, [this](int type) {
    if (!m_loading)
      Window().Settings().CalendarGrid().hintDisplayType = type;
  });
  m_lbMaxHintWidth = AddLabel("lbMaxHintWidth", hints);
  const QRect workArea = Window().Settings().WorkArea();
  m_edMaxHintWidth =
      AddSpin("edMaxHintWidth", TCalendarGridParameters::kMaxHintWidthRange.min,
              std::max(TCalendarGridParameters::kMaxHintWidthRange.min, workArea.width() * 3 / 4), hints);
  m_maxHintWidth = new TDeferredNumber(
      m_edMaxHintWidth, [this] { return Live(); },
      [this](int value) { Window().Settings().CalendarGrid().maxHintWidth = value; });

  m_chbGridDisplay = AddCheck("chbGridDisplay");
  connect(m_chbGridDisplay, &QCheckBox::toggled, this, [this](bool on) {
    if (m_loading)
      return;
    Window().Settings().CalendarGrid().gridWidth = on ? 1 : 0;
    Refresh([this] { RelayoutCalendar(); });
  });
  m_chbCurFollowMouse = AddCheck("chbCurFollowMouse");
  connect(m_chbCurFollowMouse, &QCheckBox::toggled, this, [this](bool on) {
    if (!m_loading)
      Window().Settings().CalendarGrid().cursorFollowMouse = on;
  });
  Layout()->addStretch(1);
}

void TCalendarPage::RelayoutCalendar() const
{
  if (TCalendarGrid* calendar = Window().CalendarView())
    calendar->Rebuild();
  Window().FitCalendarCells();
}

void TCalendarPage::FillWeekendList()
{
  const bool loading = m_loading;
  m_loading = true;
  const TCalendarParameters& calendar = Window().Settings().Calendar();
  m_chlbWeekendDays->clear();
  for (int i = 0; i < 7; ++i) {
    const int weekday = (calendar.firstWeekDay - 1 + i) % 7; // 0 Monday .. 6 Sunday
    auto* item = new QListWidgetItem(m_weekdayNames.value(weekday), m_chlbWeekendDays);
    item->setData(Qt::UserRole, weekday);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(calendar.holidays.test(static_cast<std::size_t>(weekday)) ? Qt::Checked
                                                                                  : Qt::Unchecked);
  }
  m_loading = loading;
}

void TCalendarPage::ShowCellSizes()
{
  const bool loading = m_loading;
  m_loading = true;
  const TCalendarGridParameters& grid = Window().Settings().CalendarGrid();
  m_udColWidth->setValue(grid.ColWidth());
  m_udRowHeight->setValue(grid.RowHeight());
  m_loading = loading;
}

void TCalendarPage::Load()
{
  m_loading = true;
  const TSettings& s = Window().Settings();
  const TCalendarParameters& calendar = s.Calendar();
  m_cbFirstWeekDay->setCurrentIndex(calendar.firstWeekDay - 1);
  FillWeekendList();
  m_cbWeekNumerationType->setCurrentIndex(calendar.weekNumerationType);
  m_chbInternalNum->setEnabled(calendar.weekNumerationType != 0);
  m_chbInternalNum->setChecked(calendar.weekNumerationType != 0 && calendar.weekNumerationInternal != 0);
  m_chbNumberBeforeMonthName->setChecked(calendar.showMonthNumber);
  m_chbVerticalWeeks->setChecked(calendar.verticalWeeks);
  // A stored count the group does not offer shows as 4.
  QAbstractButton* months = m_monthsInCol->button(calendar.monthsInCol);
  (months ? months : m_monthsInCol->button(4))->setChecked(true);
  const TCalendarGridParameters& grid = s.CalendarGrid();
  m_chbCellsSizeAutoFit->setChecked(grid.cellsSizeAutoFit);
  m_pnDayCellSizes->setEnabled(!grid.cellsSizeAutoFit);
  ShowCellSizes();
  m_hintTypes->button(grid.hintDisplayType == 1 ? 1 : 0)->setChecked(true);
  {
    const QSignalBlocker block(m_edMaxHintWidth);
    m_edMaxHintWidth->setValue(grid.maxHintWidth);
  }
  m_chbGridDisplay->setChecked(grid.gridWidth > 0);
  m_chbCurFollowMouse->setChecked(grid.cursorFollowMouse);
  m_loading = false;
}

void TCalendarPage::Retranslate(const TLanguage& l)
{
  const bool loading = m_loading;
  m_loading = true;
  m_weekdayNames = l.WeekdayNames();
  m_lbFirstWeekDay->setText(l.Text(u"Options", u"5_6"));
  ReplaceItems(m_cbFirstWeekDay, m_weekdayNames, Window().Settings().Calendar().firstWeekDay - 1);
  m_lbWeekendDays->setText(l.Text(u"Options", u"5_5"));
  FillWeekendList();
  m_btMovingWeekendDays->setText(l.Text(u"Popup", u"11"));
  m_gbWeekNumbers->setTitle(l.Text(u"Options", u"5_3"));
  ReplaceItems(
      m_cbWeekNumerationType,
      {l.Text(u"Options", u"5_3_2_0"), l.Text(u"Options", u"5_3_2_1"), l.Text(u"Options", u"5_3_2_2")},
      Window().Settings().Calendar().weekNumerationType);
  m_cbWeekNumerationType->setToolTip(l.Text(u"Options", u"5_3_2"));
  m_chbInternalNum->setText(l.Text(u"Options", u"5_3_0"));
  m_chbNumberBeforeMonthName->setText(l.Text(u"Options", u"5_2"));
  m_chbVerticalWeeks->setText(l.Text(u"Options", u"5_0"));
  m_rgMonthsInCol->setTitle(l.Text(u"Options", u"5_4"));
  m_gbCells->setTitle(l.Text(u"Options", u"3_9_0"));
  m_chbCellsSizeAutoFit->setText(l.Text(u"Options", u"3_17"));
  m_lbColWidth->setText(l.Text(u"Options", u"3_9"));
  m_lbRowHeight->setText(l.Text(u"Options", u"3_10"));
  m_rgCalendarHintDisplayType->setTitle(l.Text(u"Options", u"5_7"));
  m_hintTypes->button(0)->setText(l.Text(u"Options", u"5_7_0"));
  m_hintTypes->button(1)->setText(l.Text(u"Options", u"5_7_1"));
  m_lbMaxHintWidth->setText(l.Text(u"Options", u"3_18"));
  m_chbGridDisplay->setText(l.Text(u"Options", u"3_7"));
  m_chbCurFollowMouse->setText(l.Text(u"Options", u"3_12"));
  m_loading = loading;
}

} // namespace orv
