#include "engine/occurrencemerge.h"

namespace orv {

namespace {

// Below this many collected occurrences comparing with each is cheaper than
// grouping them.
constexpr std::size_t kGroupFrom = 24;

} // namespace

QString CaseMergeKey(QStringView text)
{
  QString key(text.size(), Qt::Uninitialized);
  QChar* k = key.data();
  for (const QChar c : text)
    *k++ = c.isSurrogate() ? QChar(0xD800) : c.toCaseFolded();
  return key;
}

void TMergeIndex::Add(std::size_t index, const QString& key)
{
  m_next.resize(index - m_first + 1, -1);
  const int i = static_cast<int>(index);
  TGroup& group = m_groups[key];
  if (group.head < 0)
    group.head = i;
  else
    m_next[static_cast<std::size_t>(group.tail) - m_first] = i;
  group.tail = i;
}

void TMergeIndex::Sync(const std::vector<TEventRecord>& out, std::size_t end)
{
  // Occurrences appended by others (today, plug-ins) count when their day type is
  // a common one, as they did when every earlier occurrence was compared.
  for (; m_indexed < end; ++m_indexed)
    if (m_isCommon(out[m_indexed].dayType))
      Add(m_indexed, CaseMergeKey(out[m_indexed].text));
}

TEventRecord* TMergeIndex::Find(std::vector<TEventRecord>& out, const QString& text, const QString* key)
{
  if (!m_grouped && out.size() - m_first < kGroupFrom) {
    for (std::size_t i = m_first; i < out.size(); ++i) {
      TEventRecord& other = out[i];
      // Texts equal but for letter case have the same length.
      if (other.text.size() == text.size() && m_isCommon(other.dayType) &&
          other.text.compare(text, Qt::CaseInsensitive) == 0)
        return &other;
    }
    return nullptr;
  }
  m_grouped = true;
  Sync(out, out.size());
  const auto it = m_groups.constFind(key ? *key : CaseMergeKey(text));
  if (it == m_groups.cend())
    return nullptr;
  for (int i = it->head; i >= 0; i = m_next[static_cast<std::size_t>(i) - m_first]) {
    TEventRecord& other = out[static_cast<std::size_t>(i)];
    if (other.text.compare(text, Qt::CaseInsensitive) == 0)
      return &other;
  }
  return nullptr;
}

void TMergeIndex::Appended(const std::vector<TEventRecord>& out, const QString* key)
{
  if (!m_grouped)
    return;
  const std::size_t last = out.size() - 1;
  Sync(out, last);
  if (m_isCommon(out[last].dayType))
    Add(last, key ? *key : CaseMergeKey(out[last].text));
  m_indexed = out.size();
}

} // namespace orv
