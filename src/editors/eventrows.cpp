#include "editors/eventrows.h"

#include <QTableWidget>

namespace orv {

TEventRows::TEventRows(QTableWidget& grid)
    : m_grid(grid)
{
}

void TEventRows::Fill(const TSetSection& section)
{
  m_grid.clearContents();
  const qsizetype first = section.HasHeader() ? 1 : 0;
  const int rows = static_cast<int>(section.lines.size() - first);
  m_grid.setRowCount(std::max(rows, 1));
  for (int row = 0; row < rows; ++row) {
    const QString& line = section.lines[first + row];
    if (LineKey(line).isEmpty())
      Set(row, QString(), line);
    else
      Set(row, line.first(line.indexOf(u'=')), LineValue(line));
  }
  if (rows == 0)
    Set(0, QString(), QString());
}

void TEventRows::WriteTo(TSetSection& section) const
{
  section.lines.resize(section.HasHeader() ? 1 : 0);
  if (Empty())
    return;
  for (int row = 0; row < Count(); ++row) {
    const QString key = Key(row).trimmed();
    const QString text = Text(row).trimmed();
    if (!key.isEmpty())
      section.lines << key + u'=' + text;
    else if (!text.isEmpty())
      section.lines << text;
  }
}

bool TEventRows::Empty() const
{
  return Count() == 0 || (Count() == 1 && Key(0).isEmpty() && Text(0).isEmpty());
}

int TEventRows::Count() const
{
  return m_grid.rowCount();
}

QString TEventRows::Key(int row) const
{
  const QTableWidgetItem* item = m_grid.item(row, 0);
  return item ? item->text() : QString();
}

QString TEventRows::Text(int row) const
{
  const QTableWidgetItem* item = m_grid.item(row, 1);
  return item ? item->text() : QString();
}

void TEventRows::Set(int row, const QString& key, const QString& text)
{
  m_grid.setItem(row, 0, new QTableWidgetItem(key));
  m_grid.setItem(row, 1, new QTableWidgetItem(text));
}

int TEventRows::Top() const
{
  const QList<QTableWidgetSelectionRange> ranges = m_grid.selectedRanges();
  int top = ranges.isEmpty() ? std::max(m_grid.currentRow(), 0) : ranges.front().topRow();
  for (const QTableWidgetSelectionRange& range : ranges)
    top = std::min(top, range.topRow());
  return top;
}

int TEventRows::Bottom() const
{
  const QList<QTableWidgetSelectionRange> ranges = m_grid.selectedRanges();
  int bottom = ranges.isEmpty() ? std::max(m_grid.currentRow(), 0) : ranges.front().bottomRow();
  for (const QTableWidgetSelectionRange& range : ranges)
    bottom = std::max(bottom, range.bottomRow());
  return bottom;
}

void TEventRows::Select(int top, int bottom)
{
  const int last = Count() - 1;
  top = std::clamp(top, 0, last);
  bottom = std::clamp(bottom, top, last);
  m_grid.clearSelection();
  m_grid.selectionModel()->setCurrentIndex(m_grid.model()->index(top, 0), QItemSelectionModel::NoUpdate);
  m_grid.setRangeSelected(QTableWidgetSelectionRange(top, 0, bottom, 1), true);
  if (QTableWidgetItem* item = m_grid.item(top, 0))
    m_grid.scrollToItem(item);
}

int TEventRows::RowOfKey(const QString& key, int except) const
{
  const QString wanted = key.trimmed();
  if (wanted.isEmpty())
    return -1;
  for (int row = 0; row < Count(); ++row)
    if (row != except && Key(row).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
      return row;
  return -1;
}

bool TEventRows::Insert(const QString& key, const QString& text, int position)
{
  // A key is one entry of its section: a further event joins its text.
  if (const int existing = RowOfKey(key); existing >= 0) {
    Set(existing, Key(existing), Text(existing) + QStringLiteral("%n") + text);
    Select(existing, existing);
    return true;
  }
  Put({TRow{key, text}}, position);
  return false;
}

std::vector<TEventRows::TRow> TEventRows::Take(int top, int bottom)
{
  std::vector<TRow> rows;
  for (int row = top; row <= bottom; ++row)
    rows.push_back(TRow{Key(row), Text(row)});
  for (int row = bottom; row >= top; --row)
    m_grid.removeRow(row);
  if (Count() == 0) {
    m_grid.setRowCount(1);
    Set(0, QString(), QString());
  }
  return rows;
}

void TEventRows::Put(const std::vector<TRow>& rows, int at)
{
  if (rows.empty())
    return;
  if (Empty()) {
    m_grid.setRowCount(0);
    at = 0;
  }
  at = std::clamp(at, 0, Count());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = at + static_cast<int>(i);
    m_grid.insertRow(row);
    Set(row, rows[i].key, rows[i].text);
  }
  Select(at, at + static_cast<int>(rows.size()) - 1);
}

} // namespace orv
