#pragma once

// TfmInputBox: a general prompt for one line of text.

#include "mainwin/smalldialog.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

class TLanguage;

/// The answer OK gives for a typed text: trimmed, or nothing for an empty text (the
/// box then stays open).
[[nodiscard]] std::optional<QString> InputBoxResult(const QString& text);

class TfmInputBox : public TSmallDialog {
  Q_OBJECT
public:
  explicit TfmInputBox(QWidget* mainWindow);

  void Retranslate(const TLanguage& language);
  /// Sets caption, prompt and starting text before showing.
  void Preset(const QString& caption, const QString& prompt, const QString& text);
  /// Shows the box modally; the entered text, or nullopt when cancelled.
  std::optional<QString> Execute(const QString& caption, const QString& prompt, const QString& text);
  /// The entered text after OK.
  [[nodiscard]] const QString& Result() const noexcept { return m_result; }

  void accept() override;

protected:
  void showEvent(QShowEvent* event) override;

private:
  QLabel* m_lbInputText;
  QLineEdit* m_ledInputText;
  QPushButton* m_btOK;
  QPushButton* m_btCancel;
  QPushButton* m_btHelp;
  QString m_result;
};

} // namespace orv
