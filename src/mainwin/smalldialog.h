#pragma once

// What the small dialogs of the main window share: modal results, placing a dialog
// over its owner, following an always-on-top owner, the help key and an up-down
// control that steps the number in an edit beside it.

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QToolButton;
class QPushButton;

class QHBoxLayout;
class QLineEdit;

namespace orv {

/// The answers of a dialog, numbered as the rest of the program expects them.
enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

/// The top-left corner of a `dialog`-sized window centred over `reference`:
/// (left + right - width) / 2 with the right edge exclusive, halves truncated
/// toward zero as integer division does.
[[nodiscard]] QPoint CenteredOver(const QRect& reference, QSize dialog) noexcept;

/// The rectangle dialogs are centred over: the owner's normal rectangle while it is
/// in its normal state, otherwise the work area of its screen; nullopt when there is
/// neither.
[[nodiscard]] std::optional<QRect> PlacementReference(const QWidget* owner);

/// Centres `dialog` over its owner's reference; leaves it where it is without one.
void PlaceOverOwner(QWidget& dialog, const QWidget* owner);

/// Two-digit numbers "01" .. `count`: the month list (12) and the day list.
[[nodiscard]] QStringList TwoDigitItems(int count);

/// Makes a hidden dialog stay on top exactly when its owner does (an always-on-top
/// main window would cover its dialogs otherwise). Call before showing: changing the
/// flags of a shown window re-creates it.
void FollowOwnerOnTop(QWidget& dialog, const QWidget* owner);

/// Base of the small dialogs: Escape answers Cancel (QDialog does that, also from an
/// edit, which passes the key on), F1 presses the help button, and when shown the
/// dialog stays on top as its owner does and is centred over it.
/// Limits a year field to at most four digits; the year range itself is checked
/// where the value is used.
void MakeYearEdit(QLineEdit* edit);

class TSmallDialog : public QDialog {
  Q_OBJECT
public:
  /// Opens a help page by file name; an empty name opens the help's start page.
  using THelpHandler = std::function<void(const QString& page)>;

  explicit TSmallDialog(QWidget* owner);
  void SetHelpHandler(THelpHandler handler) { m_onHelp = std::move(handler); }
  void setVisible(bool visible) override;

  /// OK answers mrOk and Cancel (Escape, the window's close button) mrCancel.
  void accept() override { done(mrOk); }
  void reject() override { done(mrCancel); }

protected:
  /// The button F1 presses and the page it opens.
  void SetHelp(QPushButton* button, QString page);
  /// Names and wires the dialog's buttons and returns them laid out to the right:
  /// OK (the default button, accepts), Cancel (rejects) and, when given, the narrow
  /// help button (its page comes with SetHelp).
  [[nodiscard]] QHBoxLayout* ButtonRow(QPushButton* ok, QPushButton* cancel, QPushButton* help = nullptr);
  void keyPressEvent(QKeyEvent* event) override;

private:
  THelpHandler m_onHelp;
  QPushButton* m_btHelp = nullptr;
  QString m_helpPage;
};

/// A pair of arrow buttons stepping an integer within [minimum, maximum] and writing
/// it into the edit it is attached to; Up and Down in the edit step too. The
/// position follows the edit whenever its text is a number within the range.
class TUpDown : public QWidget {
  Q_OBJECT
public:
  TUpDown(QLineEdit* edit, int minimum, int maximum, QWidget* parent);

  [[nodiscard]] int Position() const noexcept { return m_position; }
  /// Clamps into the range and writes the number into the edit.
  void SetPosition(int position);

signals:
  void PositionChanged(int position);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void FollowEdit(const QString& text);

  QLineEdit* m_edit;
  QToolButton* m_up;
  QToolButton* m_down;
  int m_minimum;
  int m_maximum;
  int m_position;
};

} // namespace orv
