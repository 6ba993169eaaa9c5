#pragma once

// TfmMoveWeekendDay: moves one weekend day onto a working day. The window stays on
// top without blocking the main window, so the target can be chosen in its own
// fields or by clicking a day of the calendar, which it borrows while it is open.

#include "engine/weekend.h"
#include "mainwin/smalldialog.h"

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

class TLanguage;

/// Where the move window stands: right of the owner's frame `owner`, centred on
/// its height, when the work area has room there; otherwise inside the owner's
/// right edge (over the settings panel, which waits meanwhile). Kept inside the
/// work area when there is one.
[[nodiscard]] QPoint BesideOwner(const QRect& owner, QSize dialog,
                                 const std::optional<QRect>& workArea) noexcept;

/// What the window asks of the main window.
struct TMoveWeekendHooks {
  /// on: the calendar becomes the window's date picker (no range selection, no
  /// context menus, the settings panel disabled); off: everything is given back.
  std::function<void(bool on)> lendCalendar;
  /// OK: the weekend day `from` becomes a working day and `to` a day off.
  std::function<void(TDateTime from, TDateTime to)> apply;
};

/// What the window needs to know of the day it moves.
struct TMoveWeekendSource {
  TDateTime date = 0;
  QString dateText; // the date by the day-of-the-week template
  TWeekendSet weekend = DefaultWeekendSet();
  TWeekendMoves moves; // the moves made so far: their days are taken
};

class TfmMoveWeekendDay : public TSmallDialog {
  Q_OBJECT
public:
  explicit TfmMoveWeekendDay(QWidget* mainWindow);

  void SetHooks(TMoveWeekendHooks hooks) { m_hooks = std::move(hooks); }
  void Retranslate(const TLanguage& language);
  /// Shows the window for a weekend day; while it is open already it only comes to
  /// the front and keeps its day.
  void Open(TMoveWeekendSource source);
  /// Open from Open until it closes (also while hidden with the main window).
  [[nodiscard]] bool IsOpen() const noexcept { return m_open; }
  /// A click on the calendar: a day becomes the target, anything else (a week
  /// number, a title) leaves the target and asks for a date again.
  void PickDate(std::optional<TDateTime> date);
  /// The target the fields show; always a valid date of years 1..9999.
  [[nodiscard]] TDateTime Target() const;

  void setVisible(bool visible) override;
  /// Every way of closing ends here: OK applies the move, then the calendar is
  /// given back.
  void done(int result) override;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void ShowTarget(TDateTime date);
  void RefillDays();
  void Validate();
  void AskForDate();

  QLabel* m_lbSourceDate;
  QComboBox* m_cbMoveToDay;
  QComboBox* m_cbMoveToMonth;
  QLineEdit* m_edMoveToYear;
  TUpDown* m_udMoveToYear;
  QLabel* m_pnMoveToDayOfTheWeek;
  QLabel* m_lbSelectDateInfo;
  QPushButton* m_btOK;
  QPushButton* m_btCancel;
  QPushButton* m_btHelp;

  TMoveWeekendHooks m_hooks;
  TMoveWeekendSource m_source;
  bool m_open = false;
  bool m_filling = false; // the fields are being set from a date: no validation
  QString m_sourceTemplate = QStringLiteral("Move weekend day from “%0” to");
  QString m_selectInfo = QStringLiteral("Select a date in this window, or click it directly in the calendar");
  QString m_onlyWeekdaysInfo = QStringLiteral("Weekend days can only be moved onto weekdays");
  QString m_alreadyMovedInfo = QStringLiteral("This day already belongs to another move");
  QString m_pressToApply = QStringLiteral("Press the button OK to apply");
  QStringList m_weekdayNames; // Monday first
};

} // namespace orv
