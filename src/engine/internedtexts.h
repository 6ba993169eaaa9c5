#pragma once

// Texts that occurrences copy by the thousand (event texts, keys, a set's
// country list) kept for the life of the process, so that a copy refers to them
// without a reference count. A QString or QStringList made over data it does not
// own (fromRawData) is copied and destroyed without the atomic increment and
// decrement of a shared one; on a year of a busy selection those were a quarter of
// the evaluation. Each distinct text is stored once, so the pool grows only with
// texts never seen before (a set read again adds nothing), and an occurrence kept
// by a view after its set was unloaded still reads valid text.

#include <QString>
#include <QStringList>

namespace orv {

/// A copy of `text` over the pooled text of equal content. A null or empty text
/// is returned as it is, so isNull() keeps its answer.
[[nodiscard]] QString InternedText(const QString& text);

/// The one-element list {text} over pooled storage, text interned as above; its
/// copies, like the text's, need no reference count.
[[nodiscard]] QStringList InternedList(const QString& text);

/// Whether `text` refers to pooled data (for tests).
[[nodiscard]] bool IsInterned(const QString& text) noexcept;

} // namespace orv
