#include "mainwin/movingdaysdialog.h"

#include "engine/weekendlist.h"
#include "settings/helppage.h"
#include "settings/language.h"
#include "settings/settingsgroups.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

TfmConfigWeekendMoving::TfmConfigWeekendMoving(QWidget* mainWindow)
    : TSmallDialog(mainWindow)
    , m_lvMovingWeekend(new QTreeWidget(this))
    , m_btDeleteMoving(new QPushButton(QStringLiteral("-"), this))
    , m_chbFilterCurrentYear(new QCheckBox(this))
    , m_gbShowDetails(new QGroupBox(this))
    , m_chbShowInDatesList(new QCheckBox(m_gbShowDetails))
    , m_chbShowHintInCalendar(new QCheckBox(m_gbShowDetails))
    , m_lbHowToAdd(new QLabel(this))
    , m_btOK(new QPushButton(QStringLiteral("OK"), this))
    , m_btCancel(new QPushButton(QStringLiteral("Cancel"), this))
    , m_btHelp(new QPushButton(QStringLiteral("?"), this))
    , m_dateText([](TDateTime date) { return QString::number(DayNumber(date)); })
{
  setObjectName(QStringLiteral("fmConfigWeekendMoving"));
  setWindowTitle(QStringLiteral("Move weekend days"));
  m_lvMovingWeekend->setObjectName(QStringLiteral("lvMovingWeekend"));
  m_btDeleteMoving->setObjectName(QStringLiteral("btDeleteMoving"));
  m_chbFilterCurrentYear->setObjectName(QStringLiteral("chbFilterCurrentYear"));
  m_gbShowDetails->setObjectName(QStringLiteral("gbShowDetails"));
  m_chbShowInDatesList->setObjectName(QStringLiteral("chbShowInDatesList"));
  m_chbShowHintInCalendar->setObjectName(QStringLiteral("chbShowHintInCalendar"));
  m_lbHowToAdd->setObjectName(QStringLiteral("lbHowToAdd"));

  m_lvMovingWeekend->setColumnCount(2);
  m_lvMovingWeekend->setHeaderLabels({QStringLiteral("From"), QStringLiteral("To")});
  m_lvMovingWeekend->setRootIsDecorated(false);
  m_lvMovingWeekend->setItemsExpandable(false);
  m_lvMovingWeekend->setSelectionMode(QAbstractItemView::SingleSelection);
  m_lvMovingWeekend->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_lvMovingWeekend->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_lvMovingWeekend->header()->setSectionsMovable(false);
  m_lvMovingWeekend->header()->setStretchLastSection(false);
  m_lvMovingWeekend->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_lvMovingWeekend->setMinimumSize(m_lvMovingWeekend->fontMetrics().averageCharWidth() * 56,
                                    m_lvMovingWeekend->fontMetrics().lineSpacing() * 10);
  m_btDeleteMoving->setFixedWidth(m_btDeleteMoving->fontMetrics().height() * 2);
  m_lbHowToAdd->setWordWrap(true);

  auto* listRow = new QHBoxLayout;
  listRow->addWidget(m_lvMovingWeekend, 1);
  auto* side = new QVBoxLayout;
  side->addWidget(m_btDeleteMoving);
  side->addStretch(1);
  listRow->addLayout(side);
  auto* details = new QVBoxLayout(m_gbShowDetails);
  details->addWidget(m_chbShowInDatesList);
  details->addWidget(m_chbShowHintInCalendar);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(listRow, 1);
  layout->addWidget(m_chbFilterCurrentYear);
  layout->addWidget(m_gbShowDetails);
  layout->addWidget(m_lbHowToAdd);
  layout->addLayout(ButtonRow(m_btOK, m_btCancel, m_btHelp));

  connect(m_btDeleteMoving, &QPushButton::clicked, this, &TfmConfigWeekendMoving::DeleteSelected);
  connect(m_chbFilterCurrentYear, &QCheckBox::toggled, this,
          [this] { Fill(m_lvMovingWeekend->indexOfTopLevelItem(m_lvMovingWeekend->currentItem())); });
  SetHelp(m_btHelp, HelpTopic(kHelpMovingWeekendDays));
}

void TfmConfigWeekendMoving::Retranslate(const TLanguage& language)
{
  constexpr QStringView section = u"MoveWeekend";
  setWindowTitle(language.Text(section, u"1"));
  m_lvMovingWeekend->setHeaderLabels({language.Text(section, u"1_0_0"), language.Text(section, u"1_0_1")});
  m_chbFilterCurrentYear->setText(language.Text(section, u"1_1"));
  m_gbShowDetails->setTitle(language.Text(section, u"1_2"));
  m_chbShowInDatesList->setText(language.Text(section, u"1_2_0"));
  m_chbShowHintInCalendar->setText(language.Text(section, u"1_2_1"));
  m_lbHowToAdd->setText(language.Text(section, u"1_3"));
  m_btOK->setText(language.Dialogs().ok);
  m_btCancel->setText(language.Dialogs().cancel);
  m_btHelp->setToolTip(language.Text(u"Dialog", u"9"));         // "Help": the button shows only "?"
  m_btDeleteMoving->setToolTip(language.Text(u"Dialog", u"8")); // "Delete", shown as "-"
}

void TfmConfigWeekendMoving::Load(const TMoveWeekendParameters& parameters, int currentYear,
                                  TDateText dateText)
{
  m_moves = SortedByFromDate(parameters.moves);
  m_currentYear = currentYear;
  m_dateText = std::move(dateText);
  {
    const QSignalBlocker blocker(m_chbFilterCurrentYear);
    m_chbFilterCurrentYear->setChecked(parameters.filterCurrentYear);
  }
  m_chbShowInDatesList->setChecked(parameters.showInDatesList);
  m_chbShowHintInCalendar->setChecked(parameters.showHintInCalendar);
  Fill(0);
  m_lvMovingWeekend->setFocus();
}

bool TfmConfigWeekendMoving::FilterCurrentYear() const
{
  return m_chbFilterCurrentYear->isChecked();
}

bool TfmConfigWeekendMoving::ShowInDatesList() const
{
  return m_chbShowInDatesList->isChecked();
}

bool TfmConfigWeekendMoving::ShowHintInCalendar() const
{
  return m_chbShowHintInCalendar->isChecked();
}

void TfmConfigWeekendMoving::Fill(int row)
{
  m_lvMovingWeekend->clear();
  for (const int index : ListedMoves(m_moves, FilterCurrentYear(), m_currentYear)) {
    const TMoveWeekendItem& move = m_moves[static_cast<std::size_t>(index)];
    auto* item = new QTreeWidgetItem(m_lvMovingWeekend, {m_dateText(move.from), m_dateText(move.to)});
    item->setData(0, Qt::UserRole, move.from);
  }
  const int count = m_lvMovingWeekend->topLevelItemCount();
  m_btDeleteMoving->setEnabled(count > 0);
  if (count == 0)
    return;
  QTreeWidgetItem* selected = m_lvMovingWeekend->topLevelItem(std::clamp(row, 0, count - 1));
  m_lvMovingWeekend->setCurrentItem(selected);
  selected->setSelected(true);
}

void TfmConfigWeekendMoving::DeleteSelected()
{
  QTreeWidgetItem* item = m_lvMovingWeekend->currentItem();
  if (!item)
    return;
  const int row = m_lvMovingWeekend->indexOfTopLevelItem(item);
  // A weekend day is moved at most once, so its date names the move.
  const int from = DayNumber(item->data(0, Qt::UserRole).toDouble());
  const auto move = std::find_if(m_moves.begin(), m_moves.end(),
                                 [from](const TMoveWeekendItem& m) { return DayNumber(m.from) == from; });
  if (move != m_moves.end())
    m_moves.erase(move);
  Fill(row);
  m_lvMovingWeekend->setFocus();
}

void TfmConfigWeekendMoving::SizeColumns()
{
  // Each column takes half of the list's room.
  const int half = m_lvMovingWeekend->viewport()->width() / 2;
  m_lvMovingWeekend->setColumnWidth(0, half);
  m_lvMovingWeekend->setColumnWidth(1, half);
}

void TfmConfigWeekendMoving::resizeEvent(QResizeEvent* event)
{
  TSmallDialog::resizeEvent(event);
  SizeColumns();
}

void TfmConfigWeekendMoving::showEvent(QShowEvent* event)
{
  TSmallDialog::showEvent(event);
  SizeColumns();
  m_lvMovingWeekend->setFocus();
}

} // namespace orv
