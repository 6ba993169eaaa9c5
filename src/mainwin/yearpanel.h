#pragma once

// TYearPanelWidget: the band above the calendar with the shown year and the buttons that
// step a year or a month, and the splitter under it that sets its height. It
// paints with the scheme's "Year panel" element and knows its own height band; the
// main window decides what its buttons do.

#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QToolButton;

namespace orv {

class TLanguage;
class TSplitterBar;
struct TKzlFont;
struct TYearPanelParameters;

class TYearPanelWidget : public QWidget {
  Q_OBJECT

public:
  /// The tallest the panel's caption may be, in pixels; the splitter comes on top.
  static constexpr int kMaxHeight = 100;

  /// Builds "pnYearParent" with "pnYear", the five buttons and "pnSplitYear".
  explicit TYearPanelWidget(QWidget* parent);

  void SetCaption(int year);
  /// The buttons' hints; the today button's says year or month after the view mode.
  void Retranslate(const TLanguage& language, bool monthly);
  /// Narrow buttons and the month steps in the monthly view, wide ones without the
  /// month steps in the yearly view.
  void LayoutButtons(bool monthly);
  /// The caption's font, colours and alignment from the scheme's element.
  void ApplyLook(const TKzlFont& look);
  /// Clamps the stored height to [0, kMaxHeight] and sizes the panel to it, no taller
  /// than `room` when given (the room left above the dates list).
  void ApplyHeight(TYearPanelParameters& panel, std::optional<int> room);
  /// Where the splitter may be dragged: from the panel's top to the larger of its
  /// tallest and the bottom of `calendar` (global y).
  [[nodiscard]] std::pair<int, int> SplitterBand(const QWidget& calendar) const;

  [[nodiscard]] QLabel* Caption() const noexcept { return m_pnYear; }
  /// The caption and the buttons: hidden while the view mode switches.
  [[nodiscard]] QWidget* Controls() const noexcept { return m_pnYearControl; }
  [[nodiscard]] TSplitterBar* Splitter() const noexcept { return m_pnSplitYear; }

signals:
  /// A step button: -1/+1 a year, -2/+2 a month (TYearPanelTag).
  void stepRequested(int tag);
  void todayRequested();
  void splitterMoved(int dy);

private:
  QWidget* m_pnYearControl = nullptr;
  QLabel* m_pnYear = nullptr;
  TSplitterBar* m_pnSplitYear = nullptr;
  std::vector<QToolButton*>
      m_buttons; // bbtYearPrev, bbtMonthPrev, bbtYearMonthCurrent, bbtMonthNext, bbtYearNext
};

} // namespace orv
