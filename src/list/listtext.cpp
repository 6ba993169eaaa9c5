#include "list/listtext.h"

#include "list/eventsgrid.h"

#include <algorithm>

namespace orv {

QString DatesListText(const TEventsGrid& list, int first, int last)
{
  first = std::max(first, 0);
  last = std::min(last, list.EventRowCount() - 1);
  QString text;
  for (int row = first; row <= last; ++row)
    text += list.RowDateText(row) + u'\t' + list.RowText(row) + QStringLiteral("\r\n");
  return text;
}

QString DatesListText(const TEventsGrid& list)
{
  return DatesListText(list, 0, list.EventRowCount() - 1);
}

int FindDatesListRow(const TEventsGrid& list, const QString& text, int from)
{
  if (text.isEmpty())
    return -1;
  for (int row = std::max(from, 0); row < list.EventRowCount(); ++row) {
    if (list.RowText(row).contains(text, Qt::CaseInsensitive) ||
        list.RowDateText(row).contains(text, Qt::CaseInsensitive))
      return row;
  }
  return -1;
}

} // namespace orv
