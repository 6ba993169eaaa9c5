#pragma once

// TFormatDialog: what the four format dialogs share. Template edits each with a
// default button beside them, token buttons that insert their token where the
// caret of the last focused edit is, OK / Cancel / help, F1 for the help, and the
// owner's stay-on-top flag followed. The dialogs only edit text: the caller puts
// the templates in, shows the dialog modally and after OK takes them out.

#include "settings/formattokens.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <span>
#include <vector>

class QGridLayout;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace orv {

class TLanguage;

class TFormatDialog : public QDialog {
  Q_OBJECT
public:
  /// Shows a message with an OK button (the program's message dialog).
  using TMessageHandler = std::function<void(const QString& text)>;
  /// Opens a help page by file name.
  using THelpHandler = std::function<void(const QString& page)>;

  /// Texts come from `language` as it is now: a dialog is made for one use.
  TFormatDialog(QWidget* owner, const TLanguage& language, QString helpPage);

  void SetMessageHandler(TMessageHandler handler) { m_showMessage = std::move(handler); }
  void SetHelpHandler(THelpHandler handler) { m_onHelp = std::move(handler); }
  void setVisible(bool visible) override;

  /// The edit token buttons insert into: the last one that had the focus.
  [[nodiscard]] QLineEdit* TokenTarget() const noexcept { return m_lastEdit; }

protected:
  [[nodiscard]] const TLanguage& Language() const noexcept { return m_language; }
  [[nodiscard]] QVBoxLayout* MainLayout() const noexcept { return m_layout; }
  /// A labelled template edit in row `row` of `grid` (label, edit, default button;
  /// with `labelAbove` the label takes row `row` and the others the next row); the
  /// default button puts `defaultTemplate()` into the edit and focuses it.
  QLineEdit* AddTemplateEdit(QGridLayout* grid, int row, const char* name, const QString& label,
                             std::function<QString()> defaultTemplate, bool labelAbove = false);
  /// A panel of token buttons, `columns` to a line; a button calls `use` with its
  /// token (by default: inserted at the caret of TokenTarget).
  QWidget* TokenButtons(std::span<const TFormatToken> tokens, int columns,
                        std::function<void(const QString&)> use = {});
  /// Replaces the selection of TokenTarget with `token`, leaving the caret after it
  /// and the focus in the edit.
  void InsertToken(const QString& token);
  /// Adds the OK, Cancel and help row at the bottom: the last step of building a
  /// format dialog, which names its controls for a screen reader.
  void AddButtonRow();
  /// Shows a message; without a handler a plain message box.
  void Message(const QString& text);
  /// Called when a template edit receives the focus.
  virtual void EditFocused(QLineEdit* edit);
  /// The template edits in the order they were added.
  [[nodiscard]] const std::vector<QLineEdit*>& Edits() const noexcept { return m_edits; }

  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  const TLanguage& m_language;
  QString m_helpPage;
  TMessageHandler m_showMessage;
  THelpHandler m_onHelp;
  QVBoxLayout* m_layout;
  std::vector<QLineEdit*> m_edits;
  QLineEdit* m_lastEdit = nullptr;
  bool m_firstFocus = false; // the first focus after showing is still to come
  QPushButton* m_btHelp = nullptr;
};

/// The object name of the button of `token` ("%Y" gives "btTokenY").
[[nodiscard]] QString TokenButtonName(QStringView token);

} // namespace orv
