#include "views/appicon.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace orv {
namespace {

// The rendered sizes (src/iconrender/CMakeLists.txt renders them).
constexpr int kRenderedSizes[] = {16, 22, 24, 32, 44, 48, 64, 128, 256};

QString IconPath(int pixels)
{
  return QStringLiteral(":/icons/orvanta-%1.png").arg(pixels);
}

/// The program icon at `pixels`: the rendering of that size, else the next larger
/// one scaled down.
QPixmap IconPixmap(int pixels)
{
  for (const int size : kRenderedSizes)
    if (size >= pixels) {
      QPixmap pixmap(IconPath(size));
      if (pixmap.isNull())
        break;
      return size == pixels ? pixmap
                            : pixmap.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
  return {};
}

// The page's weeks in the 256-unit source: the area the day number covers.
constexpr double kPageLeft = 20.0 / 256;
constexpr double kPageTop = 92.0 / 256;
constexpr double kPageRight = 236.0 / 256;
constexpr double kPageBottom = 236.0 / 256;

} // namespace

QIcon AppIcon()
{
  QIcon icon;
  for (const int size : kRenderedSizes)
    if (QFile::exists(IconPath(size)))
      icon.addFile(IconPath(size), QSize(size, size));
  return icon;
}

QIcon TrayDayIcon(int day)
{
  day = std::clamp(day, 1, 31);
  const QString number = QString::number(day);
  QIcon icon;
  for (const int size : kTrayIconSizes)
    for (const int ratio : {1, 2}) {
      const int pixels = size * ratio;
      QPixmap pixmap = IconPixmap(pixels);
      if (pixmap.isNull()) {
        pixmap = QPixmap(pixels, pixels);
        pixmap.fill(Qt::transparent);
      }
      QPainter painter(&pixmap);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setRenderHint(QPainter::TextAntialiasing);
      const QRectF page(kPageLeft * pixels, kPageTop * pixels, (kPageRight - kPageLeft) * pixels,
                        (kPageBottom - kPageTop) * pixels);
      painter.fillRect(page, Qt::white);
      // As large as the page's room allows: the digits' height is what reads at 16 px.
      QFont font(QStringLiteral("DejaVu Sans"));
      font.setBold(true);
      font.setPixelSize(std::max(6, static_cast<int>(page.height() * 1.05)));
      painter.setFont(font);
      if (QFontMetricsF(font).horizontalAdvance(number) > page.width()) {
        font.setStretch(QFont::Condensed);
        font.setPixelSize(std::max(6, static_cast<int>(font.pixelSize() * 0.9)));
        painter.setFont(font);
      }
      painter.setPen(QColor(0x24, 0x34, 0x47));
      painter.drawText(page.adjusted(-pixels * 0.02, 0, pixels * 0.02, pixels * 0.04), Qt::AlignCenter,
                       number);
      painter.end();
      pixmap.setDevicePixelRatio(ratio);
      icon.addPixmap(pixmap);
    }
  return icon;
}

} // namespace orv
