#pragma once

// Finding, among the common-holiday occurrences already collected for a date, the
// first whose text equals a new text but for letter case. Comparing a new text
// with every earlier one costs too much when many common sets are selected; the
// occurrences are grouped by a letter-case-free form of their texts, and only the
// members of the new text's group are compared, in their order, with the same
// case-insensitive comparison as before.

#include "engine/eventrecords.h"

#include <QHash>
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

class TMergeIndex {
public:
  /// Considers the occurrences out[first..] for merging. `isCommon` tells whether
  /// a day-type flag belongs to a common kind.
  TMergeIndex(std::size_t first, bool (*isCommon)(std::uint16_t))
      : m_first(first), m_indexed(first), m_isCommon(isCommon)
  {
  }

  /// The first common occurrence of out[first..] whose text equals `text` ignoring
  /// case, or null. `key` is CaseMergeKey(text) when the caller has it, else null.
  TEventRecord* Find(std::vector<TEventRecord>& out, const QString& text, const QString* key);

  /// Tells that out.back() was just appended; `key` as for Find.
  void Appended(const std::vector<TEventRecord>& out, const QString* key);

private:
  void Add(std::size_t index, const QString& key);
  void Sync(const std::vector<TEventRecord>& out, std::size_t end);

  std::size_t m_first;
  std::size_t m_indexed; // out[first..indexed) are in the groups
  bool m_grouped = false; // few occurrences are compared one by one, without groups
  bool (*m_isCommon)(std::uint16_t);
  struct TGroup {
    int head = -1; // first and last index of the group in out
    int tail = -1;
  };
  QHash<QString, TGroup> m_groups;
  std::vector<int> m_next; // index - first -> next index of the group, or -1
};

} // namespace orv
