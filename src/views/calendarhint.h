#pragma once

// TCalendarHintWindow (unCalendarHint): the hint that lists a day's events over
// the calendar, each in a band of its kind's tooltip look, and that shows the
// full text of a cut dates-list cell laid exactly over the cell. Without a valid
// record it is a plain text hint.

#include "views/model/hintlayout.h"

#include <QWidget>

#include <optional>

namespace orv {

class TEventsContainer;

class TCalendarHintWindow : public QWidget {
  Q_OBJECT

public:
  explicit TCalendarHintWindow(QWidget* parent = nullptr);
  ~TCalendarHintWindow() override;

  /// The record to measure and paint; a record without `custom` makes the window
  /// a plain hint of `plainText`.
  void SetInfo(TOVHintInfo info);
  [[nodiscard]] const TOVHintInfo& Info() const noexcept { return m_info; }
  void SetPlainText(const QString& text) { m_plainText = text; }

  /// The hint's rectangle at (0, 0): a day's bands, a list text over its cell,
  /// or the plain text wrapped at `maxWidth`.
  [[nodiscard]] QRect CalcHintRect(int maxWidth) const;
  /// The window's size: CalcHintRect, for a day's bands with the frame of
  /// kDayHintFrame pixels on every side around it.
  [[nodiscard]] QSize WindowSize(int maxWidth) const;
  /// Sizes the window by WindowSize and shows it with its top-left corner at
  /// `globalPos` (screen pixels).
  void ActivateHint(QPoint globalPos, int maxWidth);
  /// Shows the window over `globalRect` (screen pixels), placed and sized by the caller.
  void ActivateHint(const QRect& globalRect);

  /// The window is shown and the pointer is over it. The window lets the pointer
  /// through, but a window system that ignores that still tells the control below
  /// that the pointer left when the hint opens under it.
  [[nodiscard]] bool UnderPointer() const;

  /// Width of the day hint's frame: its bands often share the calendar's colours,
  /// and without a line around them the hint melts into the days below.
  static constexpr int kDayHintFrame = 1;

  /// Text measurement in a look, as the window paints it.
  [[nodiscard]] static THintMeasure Measure();

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  void PaintDay(QPainter& painter) const;
  void PaintListText(QPainter& painter) const;

  TOVHintInfo m_info;
  QString m_plainText;
};

/// The day-hint record of `date`: the occurrences the calendar shows
/// (FilterForCalendar), in stored order, with the scheme `elements` and the
/// wrapping width. nullopt when the container is busy or nothing is shown.
[[nodiscard]] std::optional<TOVHintInfo> DayHintInfo(const TEventsContainer& container, TDateTime date,
                                                     const std::vector<TKzlFont>& elements, int maximumWidth);

} // namespace orv
