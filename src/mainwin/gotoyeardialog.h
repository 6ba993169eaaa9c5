#pragma once

// TfmGoToYear: asks for a year (and, in the monthly view, a month) to go to.

#include "mainwin/smalldialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

class TLanguage;

/// The year edit's text after an edit: a lone "0" is no year and becomes "1" (the
/// first year there is); any other text stays.
[[nodiscard]] QString GoToYearText(const QString& text);

class TfmGoToYear : public TSmallDialog {
  Q_OBJECT
public:
  explicit TfmGoToYear(QWidget* mainWindow);

  void Retranslate(const TLanguage& language);
  /// The shown period; the month list is offered only in the monthly view.
  void Preset(int year, int month, bool monthlyView);
  /// The chosen year: the up-down's position, always within 1..9999.
  [[nodiscard]] int Year() const;
  /// The chosen month, 1..12.
  [[nodiscard]] int Month() const;

protected:
  void showEvent(QShowEvent* event) override;

private:
  QLineEdit* m_edTargetYear;
  TUpDown* m_udTargetYear;
  QLabel* m_lbTargetMonth;
  QComboBox* m_cbTargetMonth;
  QPushButton* m_btOK;
  QPushButton* m_btCancel;
  QPushButton* m_btHelp;
};

} // namespace orv
