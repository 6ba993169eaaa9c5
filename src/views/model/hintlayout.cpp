#include "views/model/hintlayout.h"

#include "engine/eventkinds.h"

#include <algorithm>

namespace orv {

namespace {

constexpr int kPersonalTooltipElement = 28;

bool SideAligned(const TKzlFont& look) noexcept
{
  return look.hAlign == haLeft || look.hAlign == haRight;
}

} // namespace

int TooltipElementOfKind(std::uint16_t kindBit) noexcept
{
  const std::optional<int> kind = KindOfDayTypeFlag(kindBit);
  if (!kind || *kind >= kRuleKindCount)
    return -1;
  return 9 + 4 * *kind + 3;
}

const TKzlFont& EventLook(const TEventRecord& event, const std::vector<TKzlFont>& elements)
{
  if (event.dayType == DayTypeFlagOfKind(ekPlugin) && (event.mode & emCalendar) && event.calendarLook)
    return *event.calendarLook;
  if (event.dayType == DayTypeFlagOfKind(ekWorkingDayMove) ||
      event.dayType == DayTypeFlagOfKind(ekDayOffMove))
    return elements.at(kPersonalTooltipElement);
  const int element = TooltipElementOfKind(event.dayType);
  // A record without a known kind still shows, in the days' starting look.
  return elements.at(static_cast<std::size_t>(element >= 0 ? element : seWeekdayHeaderWorking));
}

TWrappedText WrapText(QStringView text, int limit, const TTextWidth& width)
{
  const QList<QStringView> words = text.split(u' ');
  int effective = limit;
  for (QStringView word : words)
    effective = std::max(effective, width(word));
  const int space = width(u" ");

  TWrappedText result;
  QString line;
  int lineWidth = 0;
  bool lineEmpty = true;
  int widest = 0;
  for (QStringView word : words) {
    const int w = width(word);
    if (lineEmpty) {
      line = word.toString();
      lineWidth = w;
      lineEmpty = false;
    } else if (lineWidth + space + w <= effective) {
      line += u' ';
      line += word;
      lineWidth += space + w;
    } else {
      result.lines.append(line);
      widest = std::max(widest, lineWidth);
      line = word.toString();
      lineWidth = w;
    }
  }
  result.lines.append(line);
  widest = std::max(widest, lineWidth);
  result.widestLine = widest + 2;
  return result;
}

TWrapCount WrapCount(QStringView text, int limit, const TTextWidth& width)
{
  const TWrappedText wrapped = WrapText(text, limit, width);
  return {wrapped.LineCount(), wrapped.widestLine};
}

TDayHintLayout LayoutDayHint(const std::vector<const TKzlFont*>& looks, const QStringList& texts,
                             int maximumWidth, const THintMeasure& measure)
{
  int indent = 0;
  for (const TKzlFont* look : looks)
    if (SideAligned(*look))
      indent = std::max(indent, look->hIndent);

  TDayHintLayout layout;
  int width = 0;
  int top = 0;
  const std::size_t count = std::min(looks.size(), static_cast<std::size_t>(texts.size()));
  for (std::size_t i = 0; i < count; ++i) {
    const TKzlFont& look = *looks[i];
    const QString& text = texts[static_cast<qsizetype>(i)];
    const int extra = SideAligned(look) ? indent - look.hIndent : 0;
    THintBand band;
    band.look = &look;
    band.text = WrapText(text, maximumWidth + extra, [&](QStringView s) { return measure.width(look, s); });
    band.lineHeight = measure.height(look, text.trimmed().isEmpty() ? QStringView(u"IQ") : QStringView(text));
    width = std::max(width, band.text.widestLine);
    const int height = band.text.LineCount() * band.lineHeight;
    band.rect = QRect(0, top, 0, height); // widths are set once the hint's width is known
    top += height;
    layout.bands.push_back(std::move(band));
  }
  width += indent + 4;
  layout.size = QSize(width, top - 2);
  for (THintBand& band : layout.bands) {
    int left = 0;
    int right = width;
    if (band.look->hAlign == haLeft)
      left += band.look->hIndent;
    if (band.look->hAlign == haRight)
      right -= band.look->hIndent;
    right -= 2;
    band.rect.setLeft(left);
    band.rect.setRight(right - 1); // QRect's right is inclusive
  }
  return layout;
}

TListHintLayout LayoutListHint(const TKzlFont& look, QStringView text, int cellWidth,
                               const THintMeasure& measure)
{
  TListHintLayout layout;
  layout.text = WrapText(text, cellWidth, [&](QStringView s) { return measure.width(look, s); });
  layout.lineHeight = measure.height(look, text.trimmed().isEmpty() ? QStringView(u"IQ") : text);
  const int width = std::max(cellWidth, layout.text.widestLine) + 2;
  layout.size = QSize(width, layout.lineHeight * layout.text.LineCount());
  int left = 0;
  int right = width;
  // Never start left of the client area, even for a line wider than the cell.
  if (look.hAlign == haLeft)
    left = std::max(0, std::min(look.hIndent, cellWidth - layout.text.widestLine));
  if (look.hAlign == haRight)
    right = std::max(right - look.hIndent, layout.text.widestLine);
  layout.textRect = QRect(QPoint(left, 0), QPoint(right - 1, layout.size.height() - 1));
  return layout;
}

QPoint PlaceHintNearPointer(QPoint pointer, QSize size, const QRect& screen, int cursorHeight) noexcept
{
  QPoint p = pointer + QPoint(2, cursorHeight);
  const int right = screen.x() + screen.width();
  const int bottom = screen.y() + screen.height();
  // Flipped to the other side of the pointer first, so the hint never covers it...
  if (p.x() + size.width() > right)
    p.rx() -= 4 + size.width();
  if (p.y() + size.height() > bottom)
    p.ry() -= cursorHeight + 8 + size.height();
  // ...then kept on the screen, even where that covers the pointer: a hint larger
  // than the room on either side of it.
  p.setX(std::clamp(p.x(), screen.x(), std::max(screen.x(), right - size.width())));
  p.setY(std::clamp(p.y(), screen.y(), std::max(screen.y(), bottom - size.height())));
  return p;
}

} // namespace orv
