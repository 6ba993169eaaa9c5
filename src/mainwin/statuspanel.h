#pragma once

// TStatusPanel: the one panel of the status bar, drawn by the program itself. A
// text wider than the room is cut at the end with "..." and the whole text becomes
// the status bar's hint.

#include <QString>
#include <QWidget>

class QFontMetrics;
class QStatusBar;

namespace orv {

class TStatusPanel : public QWidget {
public:
  /// Puts itself into `bar` (object name "pnStatus"), taking its whole width.
  explicit TStatusPanel(QStatusBar& bar);

  void SetText(const QString& text);
  [[nodiscard]] const QString& Text() const noexcept { return m_text; }
  /// The text as drawn at the current width.
  [[nodiscard]] const QString& ShownText() const noexcept { return m_shown; }

  /// The longest start of `text`, without trailing blanks, that fits into `room`
  /// pixels with "..." after it (then with the "..."); `text` itself when it fits.
  [[nodiscard]] static QString Shorten(const QString& text, const QFontMetrics& metrics, int room);

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  /// The pixels the text may take: the bar's width less half its height (the
  /// size grip's corner), and never more than the panel's own width.
  [[nodiscard]] int Room() const;
  /// Shortens the text for the current width and sets or clears the hint.
  void Fit();

  QStatusBar& m_bar;
  QString m_text;
  QString m_shown;
};

} // namespace orv
