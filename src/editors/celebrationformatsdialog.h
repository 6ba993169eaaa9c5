#pragma once

// TfmEditCelebrationFormats: the numbered celebration (anniversary) templates,
// global or of one date set, in a two-column grid: the number rules refer to and
// the template. Rows are added with the next free number, deleted, moved; the
// numbering itself lives in TCelebrationRows.

#include "editors/formatdialog.h"
#include "engine/celebrationrows.h"

class QLabel;
class QTableWidget;

namespace orv {

class TfmEditCelebrationFormats : public TFormatDialog {
  Q_OBJECT
public:
  TfmEditCelebrationFormats(QWidget* owner, const TLanguage& language);

  /// Puts `formats` into the grid; `setPath` names the set whose own formats they
  /// are, empty for the global formats.
  void Load(const TCelebrationFormats& formats, const QString& setPath = {});
  /// The rows with a template, in grid order, trimmed; local when a set was named.
  [[nodiscard]] TCelebrationFormats Formats() const;

  /// The grid's current data row.
  [[nodiscard]] int CurrentRow() const noexcept { return m_current; }
  /// Inserts a row with the next number below the current one and focuses it.
  void AddRow();
  /// Deletes the current row (the only row is emptied instead).
  void DeleteRow();
  /// Swaps the current row with the one above (-1) or below (+1).
  void MoveRow(int delta);

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  /// The grid shows the rows again; the focus goes to the current row's template.
  void ShowRows();
  void AppendToken(const QString& token);
  [[nodiscard]] QLineEdit* TemplateEdit(int row) const;

  TCelebrationRows m_rows{TCelebrationFormats{}};
  bool m_local = false;
  int m_current = 0;
  QLabel* m_lbTitle;
  QTableWidget* m_sgrEditedFormats;
};

} // namespace orv
