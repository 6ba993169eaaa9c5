#include "engine/occurrencemerge.h"

namespace orv {

namespace {

char16_t MergeUnit(QChar c) noexcept
{
  const char16_t u = c.unicode();
  if (u < 0x80) // ASCII folds by itself: only A-Z change
    return u >= u'A' && u <= u'Z' ? static_cast<char16_t>(u + (u'a' - u'A')) : u;
  return c.isSurrogate() ? char16_t(0xD800) : c.toCaseFolded().unicode();
}

std::size_t Home(std::uint64_t hash, std::size_t capacity) noexcept
{
  return static_cast<std::size_t>(hash >> 7) & (capacity - 1);
}

} // namespace

QString CaseMergeKey(QStringView text)
{
  QString key(text.size(), Qt::Uninitialized);
  QChar* k = key.data();
  for (const QChar c : text)
    *k++ = QChar(MergeUnit(c));
  return key;
}

std::uint64_t CaseMergeHash(QStringView text) noexcept
{
  // FNV-1a over the units of CaseMergeKey, with a final mix for the table's bits.
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const QChar c : text) {
    h ^= MergeUnit(c);
    h *= 0x100000001b3ULL;
  }
  h ^= h >> 29;
  h *= 0xbf58476d1ce4e5b9ULL;
  h ^= h >> 32;
  return h == 0 ? 1 : h;
}

void TMergeIndex::Rehash(std::size_t capacity)
{
  m_table.assign(capacity, TSlot{});
  // In out's order, so equal hashes keep their order along each probe path.
  for (std::size_t i = 0; i < m_hashes.size(); ++i)
    if (const std::uint64_t hash = m_hashes[i]; hash != 0) {
      std::size_t s = Home(hash, capacity);
      while (m_table[s].hash != 0)
        s = (s + 1) & (capacity - 1);
      m_table[s] = {hash, m_first + i};
    }
}

void TMergeIndex::Add(std::size_t index, std::uint64_t hash)
{
  if (m_hashes.capacity() == 0)
    m_hashes.reserve(64); // a day's common occurrences, most days; grows beyond
  // Indices come in order; the ones between belong to no common kind.
  while (m_hashes.size() < index - m_first)
    m_hashes.push_back(0);
  m_hashes.push_back(hash);
  if (hash == 0)
    return;
  ++m_common;
  if (m_table.empty()) {
    if (m_common >= kTableFrom)
      Rehash(256);
    return;
  }
  if (m_common * 2 > m_table.size()) {
    Rehash(m_table.size() * 2);
    return;
  }
  std::size_t s = Home(hash, m_table.size());
  while (m_table[s].hash != 0)
    s = (s + 1) & (m_table.size() - 1);
  m_table[s] = {hash, index};
}

void TMergeIndex::Sync(const std::vector<TEventRecord>& out, std::size_t end)
{
  // Occurrences appended by others (today, plug-ins) count when their day type is
  // a common one, as they did when every earlier occurrence was compared.
  for (; m_indexed < end; ++m_indexed)
    Add(m_indexed, m_isCommon(out[m_indexed].dayType) ? CaseMergeHash(out[m_indexed].text) : 0);
}

TEventRecord* TMergeIndex::Find(std::vector<TEventRecord>& out, const QString& text, std::uint64_t hash)
{
  Sync(out, out.size());
  // Texts equal but for letter case have the same length and the same hash.
  const auto equal = [&](std::size_t i) {
    const TEventRecord& other = out[i];
    return other.text.size() == text.size() && m_isCommon(other.dayType) &&
           other.text.compare(text, Qt::CaseInsensitive) == 0;
  };
  if (m_table.empty()) {
    for (std::size_t i = 0; i < m_hashes.size(); ++i)
      if (m_hashes[i] == hash && equal(m_first + i))
        return &out[m_first + i];
    return nullptr;
  }
  const std::size_t mask = m_table.size() - 1;
  for (std::size_t s = Home(hash, m_table.size()); m_table[s].hash != 0; s = (s + 1) & mask)
    if (m_table[s].hash == hash && equal(m_table[s].index))
      return &out[m_table[s].index];
  return nullptr;
}

void TMergeIndex::AppendedElsewhere(const std::vector<TEventRecord>& out, std::uint64_t hash)
{
  const std::size_t last = out.size() - 1;
  Sync(out, last);
  Add(last, m_isCommon(out[last].dayType) ? hash : 0);
  m_indexed = out.size();
}

} // namespace orv
