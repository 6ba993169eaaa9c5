#pragma once

// TSplitterBar: the 4-pixel bars under the year panel and over the dates list.
// Dragging one with the left button reports how far the pointer moved vertically;
// the pointer is kept inside a band the owner gives at the press.

#include <QWidget>

#include <functional>
#include <utility>

namespace orv {

class TSplitterBar : public QWidget {
  Q_OBJECT

public:
  inline static constexpr int kHeight = 4;

  /// The band, as the global top and bottom y the pointer may reach, asked for at
  /// each press.
  using TBand = std::function<std::pair<int, int>()>;

  explicit TSplitterBar(QWidget* parent = nullptr);

  void SetBand(TBand band) { m_band = std::move(band); }
  [[nodiscard]] bool Dragging() const noexcept { return m_dragging; }
  /// Ends a drag without a release (the application lost the focus).
  void CancelDrag() noexcept { m_dragging = false; }

signals:
  /// The pointer moved `dy` pixels down (negative: up) while dragging.
  void moved(int dy);
  void dragFinished();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  TBand m_band;
  bool m_dragging = false;
  int m_lastY = 0;
  int m_bandTop = 0;
  int m_bandBottom = 0;
};

} // namespace orv
