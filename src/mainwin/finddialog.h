#pragma once

// TfmFind: asks for the text to find in the dates list. The text of the previous
// search stays in the edit.

#include "mainwin/smalldialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

class TLanguage;

/// The text OK searches for: trimmed; empty means nothing is searched.
[[nodiscard]] QString FindDialogText(const QString& text);

class TfmFind : public TSmallDialog {
  Q_OBJECT
public:
  explicit TfmFind(QWidget* mainWindow);

  void Retranslate(const TLanguage& language);
  /// The trimmed text after OK.
  [[nodiscard]] QString Text() const;

  /// OK with only blanks typed closes as Cancel.
  void accept() override;

protected:
  void showEvent(QShowEvent* event) override;

private:
  QLabel* m_lbFindText;
  QLineEdit* m_ledFindText;
  QPushButton* m_btOK;
  QPushButton* m_btCancel;
};

} // namespace orv
