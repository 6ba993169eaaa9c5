#pragma once

// TfmProgress: the translucent bar shown over the main window while the engine
// computes. It never keeps the focus: the main window stays the active one.

#include <QRect>
#include <QWidget>

#include <functional>

class QProgressBar;

namespace orv {

/// Where the progress window goes for a main window at `mainWindow`: half as wide
/// (truncated), `height` high, centred with halves truncated toward zero.
[[nodiscard]] QRect ProgressGeometry(const QRect& mainWindow, int height) noexcept;

class TfmProgress : public QWidget {
  Q_OBJECT
public:
  inline static constexpr int kWidth = 400;
  inline static constexpr int kHeight = 25;
  inline static constexpr int kAlpha = 192; // of 255

  /// Follows `mainWindow` while it moves or changes size.
  explicit TfmProgress(QWidget* mainWindow);

  /// Runs when the window is shown (the main window repaints its dates list).
  void SetOnShow(std::function<void()> onShow) { m_onShow = std::move(onShow); }

  void SetMaximum(int maximum);
  [[nodiscard]] int Maximum() const;
  void SetPosition(int position);
  void StepIt();
  [[nodiscard]] int Position() const;

  /// Sizes and centres the window over the main window.
  void FollowMainWindow();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void GiveFocusBack();

  QWidget* m_mainWindow;
  QProgressBar* m_pbProgress;
  std::function<void()> m_onShow;
};

} // namespace orv
