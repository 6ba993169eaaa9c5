#pragma once

// TfmEditEvent: the dialog in which one event rule is created or changed: its
// date form with the form's values, and its text (or several texts). It writes
// no file: the caller takes the key and the text it produced. Keys are parsed
// and built by engine/eventkey.h; this class moves values between the record and
// the controls and keeps the controls that depend on each other in step.

#include "engine/eventkey.h"
#include "engine/setfile.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;

namespace orv {

class TLanguage;

enum class TEditEventMode { Add = 0, Edit = 1, Copy = 2 };

/// What the dialog is opened on.
struct TEditEventRequest {
  TEditEventMode mode = TEditEventMode::Add;
  QString key;                 // the rule key to parse; empty for the date's simple form
  QString text;                // the entry's value: texts joined with "%n"
  TDateTime date = 0;          // presets every page
  int displayedYear = 2000;    // day lists of an empty year field count in this year
  bool noteMode = false;       // a note: only the date, or a repeating "CD" key
  TCelebrationFormats formats; // the set's own formats when it has any, else the global ones
  bool allowEmptyText = false; // edit mode: an empty text with the key unchanged deletes the event
};

class TfmEditEvent : public QDialog {
  Q_OBJECT
public:
  /// Shows a message with an OK button (the program's message dialog).
  using TMessageHandler = std::function<void(const QString& text)>;

  /// Texts come from `language` as it is now: the dialog is made for one use.
  TfmEditEvent(QWidget* owner, const TLanguage& language);

  void SetMessageHandler(TMessageHandler handler) { m_showMessage = std::move(handler); }
  /// Prepares the dialog for `request`; the caller then shows it modally.
  void Execute(const TEditEventRequest& request);

  /// After OK: the key built from the controls, and the texts joined with "%n".
  [[nodiscard]] const QString& ResultKey() const noexcept { return m_resultKey; }
  [[nodiscard]] QString ResultText() const;

  /// The values the controls hold now (the record OK builds the key from).
  [[nodiscard]] TOVEvent CurrentEvent() const;

  void accept() override; // OK, with its refusals

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  // Construction, one page each (editeventdialog_pages.cpp).
  QWidget* MakeSimplePage();
  QWidget* MakeWdmPage();
  QWidget* MakeEasterPage();
  QWidget* MakeRecurringPage();
  QWidget* MakePeriodicalPage();
  QWidget* MakeParticularPages(QWidget*& inYear);
  QWidget* MakeMovablePage();
  QWidget* MakeMovableWdmPage();
  QWidget* MakeTextPart();

  // Values between the record and the controls (editeventdialog_values.cpp).
  void ShowEvent(const TOVEvent& event);
  void ShowPage();
  void UpdateDependents();
  void FillCelebrationFormats(int selectedNumber);
  void SetSeveralTexts(bool several);
  void Message(int key);

  /// Keeps a day list as long as its month (in the year of `year`, or 2008 without one).
  void LinkDayList(QComboBox* day, QComboBox* month, QLineEdit* year);
  void RefillDays(QComboBox* day, QComboBox* month, QLineEdit* year);

  const TLanguage& m_language;
  TMessageHandler m_showMessage;
  TEditEventRequest m_request;
  QString m_resultKey;
  bool m_several = false;

  QLabel* m_lbDateType;
  QComboBox* m_cbDateType;
  QStackedWidget* m_pages;
  QWidget *m_cpnSimple = nullptr, *m_cpnWDM = nullptr, *m_cpnEaster = nullptr, *m_cpnRecurring = nullptr,
          *m_cpnPeriodical = nullptr;
  QWidget *m_cpnParticularInMonth = nullptr, *m_cpnParticularInYear = nullptr, *m_cpnMovable = nullptr,
          *m_cpnMovableWDM = nullptr;

  // Simple, Julian, celebration.
  QComboBox *m_cbSimpleDay = nullptr, *m_cbSimpleMonth = nullptr;
  QLabel *m_lbSimpleDay = nullptr, *m_lbSimpleMonth = nullptr, *m_lbSimpleYear = nullptr,
         *m_lbCelebrationFormat = nullptr;
  QLineEdit* m_medSimpleYear;
  QComboBox* m_cbCelebrationFormat;

  // Weekday of a month.
  QComboBox *m_cbWDMDayOfWeek = nullptr, *m_cbWDMWeekOrder = nullptr, *m_cbWDMMonth = nullptr;
  QCheckBox *m_chbWDMFromEnd = nullptr, *m_chbWDMAnyMonth = nullptr,
            *m_chbWDMStartOrderFromFullWeek = nullptr;

  // Easter.
  QSpinBox* m_medEasterRelation;
  QCheckBox* m_chbEasterBefore;

  // Recurring and notes.
  QGroupBox *m_gbRecurringBeginOrNote = nullptr, *m_gbCDWBegin = nullptr, *m_gbRecurringEnd = nullptr;
  QComboBox *m_cbRecurringBeginOrNoteDay = nullptr, *m_cbRecurringBeginOrNoteMonth = nullptr;
  QLineEdit* m_medRecurringBeginOrNoteYear;
  QComboBox *m_cbCDWBeginDayOfWeek = nullptr, *m_cbCDWBeginWeekOrder = nullptr, *m_cbCDWBeginMonth = nullptr;
  QCheckBox* m_chbCDWBeginFromEnd;
  QLineEdit* m_medCDWDMBeginYear;
  QCheckBox* m_chbRepeatThisNote;
  QWidget* m_pnRecurring;
  QSpinBox* m_edRecurringPeriod;
  QComboBox* m_cbRepetitionType;
  QListWidget* m_chlbRepeatWeekdays;
  QCheckBox* m_chbRecurringEnd;
  QComboBox *m_cbRecurringEndDay = nullptr, *m_cbRecurringEndMonth = nullptr;
  QLineEdit* m_medRecurringEndYear;
  int m_hiddenMaskBits = 0; // bits of the weekday mask the list does not show (bit 7)

  // Periodical.
  QComboBox *m_cbPeriodicalRepeatType = nullptr, *m_cbPeriodicalBeginDay = nullptr,
            *m_cbPeriodicalBeginMonth = nullptr;
  QLineEdit* m_medPeriodicalBeginYear;
  QComboBox* m_cbPeriodicalDurationType;
  QSpinBox* m_edPeriodicalDuration;
  QGroupBox* m_gbPeriodicalEnd;
  QComboBox *m_cbPeriodicalEndDay = nullptr, *m_cbPeriodicalEndMonth = nullptr;
  QLineEdit* m_medPeriodicalEndYear;
  QGroupBox *m_rgDisplayInEventListOptions = nullptr, *m_rgDisplayInCalendarOptions = nullptr;
  std::array<QRadioButton*, 3> m_rbListDisplay{};
  std::array<QRadioButton*, 2> m_rbCalendarDisplay{};
  QCheckBox *m_chbApplyFormats = nullptr, *m_chbReverseDaysCount = nullptr;

  // Specific days.
  QComboBox *m_cbParticularDayOfWeek = nullptr, *m_cbParticularDay = nullptr;
  QSpinBox* m_medParticularDayOfYear;

  // Movable.
  QComboBox *m_cbMDSDay = nullptr, *m_cbMDSMonth = nullptr, *m_cbMDSLeftDayOfWeek = nullptr,
            *m_cbMDSRightDayOfWeek = nullptr;
  QComboBox *m_cbMDSTargetDayOfWeek = nullptr, *m_cbMDSMoveDirection = nullptr;
  QGroupBox *m_gbxMDDMovingCondition = nullptr, *m_gbxMDDMovingTarget = nullptr;
  QComboBox *m_cbMDDLeftDayOfWeek2 = nullptr, *m_cbMDDRightDayOfWeek2 = nullptr,
            *m_cbMDDTargetDayOfWeek2 = nullptr, *m_cbMDDMoveDirection2 = nullptr;
  QCheckBox* m_chbMDSMoveOnlyDisplay;

  // Movable to a weekday of a month.
  QComboBox *m_cbMDRDay = nullptr, *m_cbMDRMonth = nullptr, *m_cbMDRDayOfWeek = nullptr,
            *m_cbMDRWeekOrder = nullptr;
  QCheckBox *m_chbMDRFromEnd = nullptr, *m_chbMDRTargetFromEnd = nullptr;
  QComboBox *m_cbMDRTargetMonth = nullptr, *m_cbMDRTargetDayOfWeek = nullptr,
            *m_cbMDRTargetWeekOrder = nullptr, *m_cbMDRYearMoveDirection = nullptr;

  // Text.
  QLabel* m_lbEventText;
  QLineEdit* m_edEventText;
  QWidget* m_pnMultiText;
  QListWidget* m_sgrMultiEventText;
  QPlainTextEdit* m_mmEventText;
  QToolButton *m_bbtItemAdd = nullptr, *m_bbtItemDelete = nullptr, *m_bbtMoveUp = nullptr,
              *m_bbtMoveDown = nullptr;

  QPushButton *m_btOK = nullptr, *m_btCancel = nullptr;
};

} // namespace orv
