#pragma once

// The main window's secondary windows: created once with the main window as their
// owner and reused for every showing, so each keeps its place and state.

#include <QString>

#include <functional>

class QWidget;

namespace orv {

class TLanguage;
class TfmFind;
class TfmGoToYear;
class TfmInputBox;
class TfmMessage;
class TfmProgress;
class TfmSelectTo;
class TfmMoveWeekendDay;
class TfmConfigWeekendMoving;

struct TMainDialogs {
  /// The dialogs are children of `owner`, which deletes them.
  explicit TMainDialogs(QWidget* owner);

  void Retranslate(const TLanguage& language) const;
  /// The help buttons and F1 of the dialogs that have them open `help`'s page.
  void SetHelpHandler(const std::function<void(const QString&)>& help) const;

  TfmFind* find = nullptr;
  TfmGoToYear* goToYear = nullptr;
  TfmSelectTo* selectTo = nullptr;
  TfmMessage* message = nullptr;
  TfmInputBox* inputBox = nullptr;
  TfmProgress* progress = nullptr;
  TfmMoveWeekendDay* moveWeekend = nullptr;       // not modal: it borrows the calendar
  TfmConfigWeekendMoving* configMoving = nullptr; // the list of weekend moves
};

} // namespace orv
