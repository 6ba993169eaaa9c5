#pragma once

// Finding, among the common-holiday occurrences already collected for a date, the
// first whose text equals a new text but for letter case. Comparing a new text
// with every earlier one costs too much when many common sets are selected, and
// the letter-case-free comparison itself is slow. Each collected text therefore
// carries a hash of a letter-case-free form (computed once per entry text at load
// time); only texts with the same hash are compared, in their order, with the
// same case-insensitive comparison as before.

#include "engine/eventrecords.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

/// A form of `text` shared by every text that QString::compare with
/// Qt::CaseInsensitive finds equal to it: each UTF-16 unit case-folded, every
/// surrogate unit replaced by one value. Coarser than the comparison (texts that
/// differ only in letters outside the Basic Multilingual Plane share it), so
/// candidates are confirmed by the comparison itself.
[[nodiscard]] QString CaseMergeKey(QStringView text);

/// A hash of CaseMergeKey(text), computed without building it; never 0. Texts the
/// case-insensitive comparison finds equal have equal hashes.
[[nodiscard]] std::uint64_t CaseMergeHash(QStringView text) noexcept;

class TMergeIndex {
public:
  /// Considers the occurrences out[first..] for merging. `isCommon` tells whether
  /// a day-type flag belongs to a common kind.
  TMergeIndex(std::size_t first, bool (*isCommon)(std::uint16_t))
      : m_first(first)
      , m_indexed(first)
      , m_isCommon(isCommon)
  {
  }

  /// Considers out[first..] from now on, forgetting what was indexed; the tables
  /// keep their room, so one index serves date after date without allocating.
  void Reset(std::size_t first) noexcept
  {
    m_first = first;
    m_indexed = first;
    m_hashes.clear();
    m_common = 0;
    m_table.clear();
  }

  /// The first common occurrence of out[first..] whose text equals `text` ignoring
  /// case, or null. `hash` is CaseMergeHash(text).
  TEventRecord* Find(std::vector<TEventRecord>& out, const QString& text, std::uint64_t hash);
  /// The same; `key` is CaseMergeKey(text) when the caller has it, else null.
  TEventRecord* Find(std::vector<TEventRecord>& out, const QString& text, const QString* key)
  {
    return Find(out, text, CaseMergeHash(key ? QStringView(*key) : QStringView(text)));
  }

  /// Tells that out.back() was just appended; `hash` is CaseMergeHash of its text.
  void Appended(const std::vector<TEventRecord>& out, std::uint64_t hash)
  {
    const std::size_t last = out.size() - 1;
    // The usual case, inline: every earlier occurrence indexed, no table yet and
    // none needed, and room for the hash. It is called for nearly every common
    // occurrence.
    if (m_indexed == last && m_hashes.size() == last - m_first && m_hashes.size() < m_hashes.capacity() &&
        m_table.empty() && m_common + 1 < kTableFrom) {
      const std::uint64_t indexed = m_isCommon(out[last].dayType) ? hash : 0;
      m_hashes.push_back(indexed);
      m_common += indexed != 0 ? 1 : 0;
      m_indexed = out.size();
      return;
    }
    AppendedElsewhere(out, hash);
  }
  /// The same; `key` as for Find.
  void Appended(const std::vector<TEventRecord>& out, const QString* key)
  {
    Appended(out, CaseMergeHash(key ? QStringView(*key) : QStringView(out.back().text)));
  }

private:
  // Below this many collected common occurrences scanning their hashes is cheaper
  // than a table.
  static constexpr std::size_t kTableFrom = 32;

  void AppendedElsewhere(const std::vector<TEventRecord>& out, std::uint64_t hash);
  void Add(std::size_t index, std::uint64_t hash);
  void Sync(const std::vector<TEventRecord>& out, std::size_t end);
  void Rehash(std::size_t capacity);

  std::size_t m_first;
  std::size_t m_indexed; // out[first..indexed) have their hashes
  bool (*m_isCommon)(std::uint16_t);
  std::vector<std::uint64_t> m_hashes; // index - first -> hash, 0 for other kinds
  std::size_t m_common = 0;            // nonzero entries of m_hashes
  // Open addressing with linear probing, no deletions: indices with equal hashes
  // lie along one probe path in the order they were added, which is out's order.
  // Empty while few occurrences are collected; those are scanned one by one.
  struct TSlot {
    std::uint64_t hash = 0; // 0: empty
    std::size_t index = 0;
  };
  std::vector<TSlot> m_table;
};

} // namespace orv
