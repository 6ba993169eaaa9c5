#pragma once

// TfmMessage: the program's own message box. Every message and question goes
// through ShowMessageDialog, so its buttons speak the chosen language and the box
// is sized after the main window.

#include "mainwin/smalldialog.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace orv {

class TLanguage;

/// The buttons, in the order they are laid out.
enum class TMsgButton { Yes = 0, No = 1, Ok = 2 };
/// A set of buttons: bits 1 << TMsgButton.
using TMsgButtons = unsigned;
inline constexpr TMsgButtons mbYes = 1U << 0;
inline constexpr TMsgButtons mbNo = 1U << 1;
inline constexpr TMsgButtons mbOk = 1U << 2;
inline constexpr TMsgButtons mbYesNo = mbYes | mbNo;

/// The pixel-free part of the layout.
struct TMessageLayout {
  bool wordWrap = false;
  int labelWidth = 0; // also the client width
  int buttonRowWidth = 0;
  int buttonShift = 0; // added to every button's left, centring the row under the label
};
inline constexpr int kMessageButtonWidth = 120;
inline constexpr int kMessageButtonPitch = 124;
inline constexpr int kMessageGap = 8;         // label to buttons, and above the label
inline constexpr int kMessageBorderWidth = 8; // stands in for the window frame the layout leaves room for
/// Blank room left and right of the text inside the label, so that the longest line
/// does not run into the window's edges.
inline constexpr int kMessageTextInset = 12;

/// Width of the button row: count x 124 - 4 (0 without buttons).
[[nodiscard]] constexpr int MessageButtonRowWidth(int buttonCount) noexcept
{
  return buttonCount > 0 ? buttonCount * kMessageButtonPitch - 4 : 0;
}
/// The label wraps when its one-line width and both borders exceed 80 % of the
/// reference width, and is then 80 % of it less both borders; it is never narrower
/// than the button row and both borders.
[[nodiscard]] TMessageLayout MessageLayout(int naturalLabelWidth, int borderWidth, int referenceWidth,
                                           int buttonCount) noexcept;
/// The answer of Escape: No when No is offered, OK when OK is the only button,
/// nothing otherwise (a lone Yes must be pressed).
[[nodiscard]] std::optional<int> MessageEscapeResult(TMsgButtons buttons) noexcept;
/// The text Ctrl+C puts on the clipboard: caption, message and the button captions
/// (three blanks apart) between lines of 27 hyphens, each line ended by a line feed.
[[nodiscard]] QString MessageClipboardText(const QString& caption, const QString& message,
                                           const QStringList& buttonCaptions);

class TfmMessage : public QDialog {
  Q_OBJECT
public:
  /// The main window is the default owner. The last one created serves
  /// ShowMessageDialog.
  explicit TfmMessage(QWidget* mainWindow);
  ~TfmMessage() override;

  /// The dialog ShowMessageDialog uses; nullptr before the main window made one.
  [[nodiscard]] static TfmMessage* Current() noexcept;

  void Retranslate(const TLanguage& language);

  /// Shows the message modally and returns the modal result (mrYes, mrNo, mrOk;
  /// mrCancel when the window is closed otherwise). `owner` null means the main window.
  int Execute(const QString& text, TMsgButtons buttons, TMsgButton defaultButton, QWidget* owner = nullptr);

  /// Execute without the modal loop: creates the buttons and lays the dialog out for
  /// `owner`. Tests show the prepared dialog and drive it.
  void Prepare(const QString& text, TMsgButtons buttons, TMsgButton defaultButton, QWidget* owner = nullptr);

  /// Button captions of the current showing, in order.
  [[nodiscard]] QStringList ButtonCaptions() const;

  void done(int result) override;
  void reject() override;

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  [[nodiscard]] QString Caption(TMsgButton button) const;
  [[nodiscard]] int ReferenceWidth(const QWidget* owner) const;
  void CopyToClipboard() const;
  void DestroyButtons();

  QLabel* m_lbMessage;
  TMsgButtons m_buttons = 0;
  std::vector<QPushButton*> m_buttonControls;
  QString m_yes = QStringLiteral("Yes"), m_no = QStringLiteral("No"), m_ok = QStringLiteral("OK");
};

/// Shows a message or question with the program's message dialog and returns its
/// modal result. Without a message dialog (before the main window exists) a
/// temporary one in the built-in English is used.
int ShowMessageDialog(const QString& text, TMsgButtons buttons, TMsgButton defaultButton,
                      QWidget* owner = nullptr);

} // namespace orv
