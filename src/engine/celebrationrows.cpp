#include "engine/celebrationrows.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace orv {

TCelebrationRows::TCelebrationRows(const TCelebrationFormats& formats)
{
  for (const TCelebrationFormat_& f : formats.formats) {
    m_rows.push_back({f.number, f.format});
    m_highest = std::max(m_highest, f.number);
  }
  if (m_rows.empty())
    m_rows.push_back({1, QString()});
}

void TCelebrationRows::SetTemplate(int row, const QString& tmpl)
{
  if (Valid(row))
    m_rows[static_cast<std::size_t>(row)].tmpl = tmpl;
}

int TCelebrationRows::Add(int row)
{
  // A list read from a file may already use the largest number: then the new row
  // repeats it rather than overflowing (the last of equal numbers wins).
  if (m_highest < std::numeric_limits<int>::max())
    ++m_highest;
  const int at = Valid(row) ? row + 1 : Count();
  m_rows.insert(m_rows.begin() + at, TRow{m_highest, QString()});
  return at;
}

int TCelebrationRows::Remove(int row)
{
  if (!Valid(row))
    return std::clamp(row, 0, Count() - 1);
  if (Count() == 1) {
    m_rows.front().tmpl.clear();
    return 0;
  }
  m_rows.erase(m_rows.begin() + row);
  return std::min(row, Count() - 1);
}

int TCelebrationRows::Move(int row, int delta)
{
  const int to = row + delta;
  if (!Valid(row) || !Valid(to))
    return std::clamp(row, 0, Count() - 1);
  std::swap(m_rows[static_cast<std::size_t>(row)], m_rows[static_cast<std::size_t>(to)]);
  return to;
}

TCelebrationFormats TCelebrationRows::Formats(bool local) const
{
  TCelebrationFormats out{.local = local};
  for (const TRow& r : m_rows) {
    const QString tmpl = r.tmpl.trimmed();
    if (!tmpl.isEmpty())
      out.formats.push_back({r.number, tmpl});
  }
  return out;
}

} // namespace orv
