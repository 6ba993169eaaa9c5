#pragma once

// The rows of the celebration-format editor without its grid: numbers handed out,
// rows added, emptied, removed and moved, and the list the rows make. Rules refer
// to a format by its number, so a number once handed out in an editing session is
// never handed out again there, even when its row was deleted.

#include "engine/setfile.h"

#include <QString>

#include <vector>

namespace orv {

class TCelebrationRows {
public:
  struct TRow {
    int number = 0; // positive
    QString tmpl;
  };

  /// The rows of `formats` in their order; without formats one row numbered 1 with
  /// an empty template, so that there is always a row to type into.
  explicit TCelebrationRows(const TCelebrationFormats& formats);

  [[nodiscard]] const std::vector<TRow>& Rows() const noexcept { return m_rows; }
  [[nodiscard]] int Count() const noexcept { return static_cast<int>(m_rows.size()); }
  /// The highest number handed out so far (at least 1).
  [[nodiscard]] int Highest() const noexcept { return m_highest; }

  /// Row `row`'s template as typed; ignored outside the rows.
  void SetTemplate(int row, const QString& tmpl);
  /// Inserts a row with the next number below `row` (at the end when `row` is not
  /// a row) and returns its index.
  int Add(int row);
  /// Deletes row `row`: the last remaining row only loses its template; otherwise
  /// the rows below move up. Returns the row to go on with (clamped to the rows).
  int Remove(int row);
  /// Swaps row `row` with its neighbour `row + delta` when both are rows; returns
  /// where the row is afterwards.
  int Move(int row, int delta);

  /// The formats the rows make, in row order: rows whose template is blank are left
  /// out; templates are trimmed.
  [[nodiscard]] TCelebrationFormats Formats(bool local) const;

private:
  [[nodiscard]] bool Valid(int row) const noexcept { return row >= 0 && row < Count(); }

  std::vector<TRow> m_rows;
  int m_highest = 1;
};

} // namespace orv
