#pragma once

// TfmConfigWeekendMoving: the list of weekend moves, where moves are deleted and
// where the dates list and the calendar hint are told whether to show them. It
// works on a copy: only OK hands the list back.

#include "engine/weekend.h"
#include "mainwin/smalldialog.h"

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QTreeWidget;

namespace orv {

class TLanguage;
struct TMoveWeekendParameters;

class TfmConfigWeekendMoving : public TSmallDialog {
  Q_OBJECT
public:
  /// Writes a date as the list shows it.
  using TDateText = std::function<QString(TDateTime)>;

  explicit TfmConfigWeekendMoving(QWidget* mainWindow);

  void Retranslate(const TLanguage& language);
  /// Takes the stored moves (ordered by their weekend day) and options; the
  /// current-year filter keeps the moves that touch `currentYear`.
  void Load(const TMoveWeekendParameters& parameters, int currentYear, TDateText dateText);
  /// The working copy and the options as the dialog leaves them.
  [[nodiscard]] const TWeekendMoves& Moves() const noexcept { return m_moves; }
  [[nodiscard]] bool FilterCurrentYear() const;
  [[nodiscard]] bool ShowInDatesList() const;
  [[nodiscard]] bool ShowHintInCalendar() const;

protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  /// Fills the list from the working copy and selects the row at `row`, or the
  /// last row when there are fewer.
  void Fill(int row);
  void DeleteSelected();
  void SizeColumns();

  QTreeWidget* m_lvMovingWeekend;
  QPushButton* m_btDeleteMoving;
  QCheckBox* m_chbFilterCurrentYear;
  QGroupBox* m_gbShowDetails;
  QCheckBox* m_chbShowInDatesList;
  QCheckBox* m_chbShowHintInCalendar;
  QLabel* m_lbHowToAdd;
  QPushButton* m_btOK;
  QPushButton* m_btCancel;
  QPushButton* m_btHelp;

  TWeekendMoves m_moves;
  int m_currentYear = 0;
  TDateText m_dateText;
};

} // namespace orv
