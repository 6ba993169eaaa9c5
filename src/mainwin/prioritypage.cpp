/*
 * Builds the settings page for three priority orders: the common order, the calendar cell text
 * order and the cell background order. Each order gets a group with a list and up and down arrows.
 * An arrow swaps the selected entry with its neighbour, both in the settings' array and in the
 * list widget, then reapplies the engine settings and refreshes the views. Retranslate rebuilds
 * all three lists from the stored orders and keeps each selected row.
 */
#include "mainwin/mainwindow.h"
#include "mainwin/settingspages.h"
#include "settings/language.h"
#include "views/calendargrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <span>

namespace orv {
namespace {

/// The order a list edits: 0 common (8 kinds), 1 cell text, 2 cell background (10 entries).
std::span<int> Order(TPriorities& p, int list)
{
  // The span views the settings' own array, so a swap through it changes the stored order; any
  // list number other than 0 and 1 selects the background order.
  switch (list) {
  case 0:
    return p.common;
  case 1:
    return p.calendarFont;
  default:
    return p.calendarBackground;
  }
}

/// The caption of a priority entry: the kinds, then working days and days off.
QString EntryName(const TLanguage& l, int entry)
{
  // Entries 0-7 take captions from keys numbered after the entry, 8 and 9 have keys of their own,
  // and any other value gives an empty caption.
  if (entry >= 0 && entry < 8)
    return l.Text(u"Options", QStringLiteral("0_9_%1").arg(entry));
  if (entry == 8)
    return l.Text(u"Options", u"2_3");
  if (entry == 9)
    return l.Text(u"Options", u"2_4");
  return {};
}

} // namespace

TPriorityPage::TPriorityPage(TfmMain& window, QWidget* page)
    : TSettingsPage(window, page)
{
  const char* groups[] = {"gbCommonPriority", "gbCalendarFontPriority", "gbCalendarBackgroundPriority"};
  const char* lists[] = {"lbxCommonPriority", "lbxCalendarFontPriority", "lbxCalendarBackgroundPriority"};
  const char* buttons[] = {"bbtCommonPriority", "bbtCalendarFontPriority", "bbtCalendarBackgroundPriority"};
  for (int list = 0; list < 3; ++list) {
    QBoxLayout* inner = nullptr;
    const auto i = static_cast<std::size_t>(list);
    m_groups[i] = AddGroup(groups[list], inner);
    auto* row = new QHBoxLayout;
    inner->addLayout(row);
    m_lists[i] = new QListWidget(m_groups[i]);
    m_lists[i]->setObjectName(QString::fromLatin1(lists[list]));
    // Heights fit every entry: 8 rows of 17 px plus 6 gives 142 for the common list, and 10 rows
    // give 176 for the others.
    m_lists[i]->setMaximumHeight((list == 0 ? 8 : 10) * 17 + 6);
    row->addWidget(m_lists[i], 1);
    auto* arrows = new QVBoxLayout;
    row->addLayout(arrows);
    // Tag -1 is the up arrow and 1 the down arrow; Move adds it to the selected row.
    for (const int tag : {-1, 1}) {
      auto* button = new QPushButton(tag < 0 ? QStringLiteral("▲") : QStringLiteral("▼"), m_groups[i]);
      button->setObjectName(QString::fromLatin1(buttons[list]) +
                            (tag < 0 ? QStringLiteral("Up") : QStringLiteral("Down")));
      button->setFixedWidth(28);
      arrows->addWidget(button);
      connect(button, &QPushButton::clicked, this, [this, list, tag] { Move(list, tag); });
    }
    arrows->addStretch(1);
  }
  Layout()->addStretch(1);
}

void TPriorityPage::Move(int list, int tag)
{
  QListWidget* box = m_lists[static_cast<std::size_t>(list)];
  const int from = box->currentRow();
  const int to = from + tag;
  // Nothing moves without a selection or past either end: up on row 0 gives -1 and returns.
  if (from < 0 || to < 0 || to >= box->count())
    return;
  std::span<int> order = Order(Window().Settings().Priorities(), list);
  // A list longer than its order array is left alone, so the swap stays inside the array.
  if (to >= static_cast<int>(order.size()))
    return;
  // The array and the rows are swapped alike, so row i keeps showing entry order[i].
  std::swap(order[static_cast<std::size_t>(from)], order[static_cast<std::size_t>(to)]);
  QListWidgetItem* item = box->takeItem(from);
  box->insertItem(to, item);
  box->setCurrentRow(to);
  Refresh([this, list] {
    ApplyEngineSettings(Window());
    // The common order sorts the events of a date.
    if (list == 0)
      Window().RecomputeViews({.updatePopup = true, .mode = TRefreshMode::CurrentWay});
    // The calendar is rebuilt after any list changes, since the text and background orders apply
    // to its cells.
    if (TCalendarGrid* calendar = Window().CalendarView())
      calendar->Rebuild();
  });
}

void TPriorityPage::Load()
{
  // Loading rebuilds only the captions and the lists from the stored orders.
  Retranslate(Window().Language());
}

void TPriorityPage::Retranslate(const TLanguage& l)
{
  m_groups[0]->setTitle(l.Text(u"Options", u"9_0"));
  m_groups[1]->setTitle(l.Text(u"Options", u"9_1"));
  m_groups[2]->setTitle(l.Text(u"Options", u"9_2"));
  // The arrows show no words: their hints say what they do (and name them for a
  // screen reader).
  for (const QGroupBox* group : m_groups)
    for (QPushButton* button : group->findChildren<QPushButton*>())
      button->setToolTip(
          l.Text(u"Dialog", button->objectName().endsWith(QStringLiteral("Up")) ? u"10" : u"11"));
  for (int list = 0; list < 3; ++list) {
    QListWidget* box = m_lists[static_cast<std::size_t>(list)];
    // A list with no selection, row -1, gets row 0 after the rebuild.
    const int selected = std::max(box->currentRow(), 0);
    box->clear();
    for (const int entry : Order(Window().Settings().Priorities(), list))
      box->addItem(EntryName(l, entry));
    box->setCurrentRow(selected);
  }
}

} // namespace orv
