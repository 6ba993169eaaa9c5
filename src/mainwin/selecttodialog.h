#pragma once

// TfmSelectTo: asks for the last day of a range of days that starts at a date the
// caller names.

#include "engine/calendarmath.h"
#include "mainwin/smalldialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

class TLanguage;

/// The day index (0-based) selected after the day list was refilled for a month of
/// `newCount` days: the old index while it exists, otherwise the first day when the
/// old index was below 28 and the last day when it was 28 or more (31 January
/// becomes the last day of February).
[[nodiscard]] constexpr int RefilledDayIndex(int oldIndex, int newCount) noexcept
{
  if (oldIndex >= 0 && oldIndex < newCount)
    return oldIndex;
  return oldIndex < 28 ? 0 : newCount - 1;
}

class TfmSelectTo : public TSmallDialog {
  Q_OBJECT
public:
  explicit TfmSelectTo(QWidget* mainWindow);

  void Retranslate(const TLanguage& language);
  /// Fills the source label from the language's template with the start date's text.
  void SetSourceDate(const QString& dateText);
  /// Shows `date` in the year, month and day fields.
  void Preset(TDateTime date);
  /// The chosen date; always a valid date of years 1..9999.
  [[nodiscard]] TDateTime Result() const;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void RefillDays();

  QLabel* m_lbSourceDate;
  QComboBox* m_cbSelectToDay;
  QComboBox* m_cbSelectToMonth;
  QLineEdit* m_edSelectToYear;
  TUpDown* m_udSelectToYear;
  QPushButton* m_btOK;
  QPushButton* m_btCancel;
  QPushButton* m_btHelp;
  QString m_sourceTemplate = QStringLiteral("Select range from %0 to");
};

} // namespace orv
