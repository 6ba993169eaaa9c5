#pragma once

// The set editor's grid seen as rows of rule key and event text: filling it from
// a section and writing it back, the selected block, finding a key, inserting an
// event (a key already there takes the text), cutting rows out and putting them
// in. An empty grid keeps one empty row, as the editor shows an empty section.

#include "engine/setlines.h"

#include <QString>

#include <vector>

class QTableWidget;

namespace orv {

class TEventRows {
public:
  struct TRow {
    QString key, text;
  };

  explicit TEventRows(QTableWidget& grid);

  /// Column 0 the key, column 1 the value of each line after the header; a line
  /// without a key goes into column 1 alone.
  void Fill(const TSetSection& section);
  /// Keeps the header; every row with a key becomes key "=" text (both trimmed),
  /// a row with only a text the text; the empty grid leaves the header alone.
  void WriteTo(TSetSection& section) const;

  [[nodiscard]] bool Empty() const;
  [[nodiscard]] int Count() const;
  [[nodiscard]] QString Key(int row) const;
  [[nodiscard]] QString Text(int row) const;
  void Set(int row, const QString& key, const QString& text);

  /// The first and last row of the selected block (the current row without one).
  [[nodiscard]] int Top() const;
  [[nodiscard]] int Bottom() const;
  /// Selects rows top..bottom (kept inside the grid) and scrolls to them.
  void Select(int top, int bottom);
  /// The row whose key is `key` (case-insensitive, trimmed), other than `except`; -1.
  [[nodiscard]] int RowOfKey(const QString& key, int except = -1) const;

  /// Adds one event at `position`; when a row has the key already, its text gets
  /// "%n" and the text instead. The row is selected. True when it was joined.
  bool Insert(const QString& key, const QString& text, int position);
  /// Cuts rows top..bottom out and returns them.
  std::vector<TRow> Take(int top, int bottom);
  /// Puts rows in at `at` (over the empty grid's row), selected.
  void Put(const std::vector<TRow>& rows, int at);

private:
  QTableWidget& m_grid;
};

} // namespace orv
