#pragma once

// The main window's secondary windows: created once with the main window as their
// owner and reused for every showing, so each keeps its place and state.

class QWidget;

namespace orv {

class TLanguage;
class TfmFind;
class TfmGoToYear;
class TfmInputBox;
class TfmMessage;
class TfmProgress;
class TfmSelectTo;

struct TMainDialogs {
  /// The dialogs are children of `owner`, which deletes them.
  explicit TMainDialogs(QWidget* owner);

  void Retranslate(const TLanguage& language) const;

  TfmFind* find = nullptr;
  TfmGoToYear* goToYear = nullptr;
  TfmSelectTo* selectTo = nullptr;
  TfmMessage* message = nullptr;
  TfmInputBox* inputBox = nullptr;
  TfmProgress* progress = nullptr;
};

} // namespace orv
