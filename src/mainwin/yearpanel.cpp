#include "mainwin/yearpanel.h"

#include "mainwin/splitterbar.h"
#include "mainwin/tightlayout.h"
#include "settings/language.h"
#include "settings/settingsgroups.h"
#include "views/kzlfontqt.h"
#include "views/model/navigation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace orv {
namespace {

constexpr int kButtonWidthYearly = 48;
constexpr int kButtonWidthMonthly = 28;

// What a button's glyph shows: two triangles step a year, one a month, a dot
// goes to today.
enum class TGlyph { YearBack, MonthBack, YearForward, MonthForward, Today };

// The glyph drawn in 16 units on a pixmap of 16 x `ratio` pixels, so a 2x screen
// gets its own drawing rather than the 16-pixel one enlarged.
QPixmap GlyphPixmap(TGlyph glyph, const QColor& color, int ratio)
{
  constexpr int size = 16;
  QPixmap pixmap(size * ratio, size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  const auto triangle = [&painter](qreal x, bool left, qreal width) {
    QPainterPath path;
    if (left) {
      path.moveTo(x + width, 3);
      path.lineTo(x, size / 2.0);
      path.lineTo(x + width, size - 3);
    } else {
      path.moveTo(x, 3);
      path.lineTo(x + width, size / 2.0);
      path.lineTo(x, size - 3);
    }
    path.closeSubpath();
    painter.drawPath(path);
  };
  switch (glyph) {
  case TGlyph::YearBack:
    triangle(1, true, 7);
    triangle(8, true, 7);
    break;
  case TGlyph::MonthBack:
    triangle(4, true, 8);
    break;
  case TGlyph::YearForward:
    triangle(1, false, 7);
    triangle(8, false, 7);
    break;
  case TGlyph::MonthForward:
    triangle(4, false, 8);
    break;
  case TGlyph::Today:
    painter.drawEllipse(QRectF(4, 4, 8, 8));
    break;
  }
  painter.end();
  return pixmap;
}

QIcon GlyphIcon(TGlyph glyph, const QColor& color)
{
  QIcon icon;
  for (const int ratio : {1, 2, 3})
    icon.addPixmap(GlyphPixmap(glyph, color, ratio));
  return icon;
}

struct TButton {
  const char* name;
  TGlyph glyph;
  int tag; // 0: today
};
constexpr TButton kButtons[] = {
    {"bbtYearPrev", TGlyph::YearBack, ytYearPrev},    {"bbtMonthPrev", TGlyph::MonthBack, ytMonthPrev},
    {"bbtYearMonthCurrent", TGlyph::Today, 0},        {"bbtMonthNext", TGlyph::MonthForward, ytMonthNext},
    {"bbtYearNext", TGlyph::YearForward, ytYearNext},
};

// Until a theme gives the panel its colours.
const QColor kGlyphColour(0x33, 0x55, 0x88);

} // namespace

TYearPanelWidget::TYearPanelWidget(QWidget* parent)
    : QWidget(parent)
{
  setObjectName(QStringLiteral("pnYearParent"));
  setAutoFillBackground(true);
  auto* parentLayout = TightLayout<QVBoxLayout>(this);

  m_pnYearControl = new QWidget(this);
  m_pnYearControl->setObjectName(QStringLiteral("pnYearControl"));
  auto* controlLayout = TightLayout<QHBoxLayout>(m_pnYearControl);
  m_pnYear = new QLabel(m_pnYearControl);
  m_pnYear->setObjectName(QStringLiteral("pnYear"));
  m_pnYear->setMinimumHeight(0);
  controlLayout->addWidget(m_pnYear, 1);

  auto* buttons = new QWidget(m_pnYearControl);
  buttons->setObjectName(QStringLiteral("pnYearButtons"));
  auto* buttonLayout = TightLayout<QHBoxLayout>(buttons);
  for (const TButton& b : kButtons) {
    auto* button = new QToolButton(buttons);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setIcon(GlyphIcon(b.glyph, kGlyphColour));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    const int tag = b.tag;
    connect(button, &QToolButton::clicked, this, [this, tag] {
      if (tag == 0)
        emit todayRequested();
      else
        emit stepRequested(tag);
    });
    buttonLayout->addWidget(button);
    m_buttons.push_back(button);
  }
  controlLayout->addWidget(buttons);
  parentLayout->addWidget(m_pnYearControl, 1);

  m_pnSplitYear = new TSplitterBar(this);
  m_pnSplitYear->setObjectName(QStringLiteral("pnSplitYear"));
  connect(m_pnSplitYear, &TSplitterBar::moved, this, &TYearPanelWidget::splitterMoved);
  parentLayout->addWidget(m_pnSplitYear);
}

void TYearPanelWidget::SetCaption(int year)
{
  m_pnYear->setText(QString::number(year));
}

void TYearPanelWidget::Retranslate(const TLanguage& language, bool monthly)
{
  m_buttons[0]->setToolTip(language.Text(u"Navigation", u"4"));
  m_buttons[1]->setToolTip(language.Text(u"Navigation", u"5"));
  // "Current year" or "Current month".
  m_buttons[2]->setToolTip(language.Text(u"Navigation", monthly ? u"1" : u"0"));
  m_buttons[3]->setToolTip(language.Text(u"Navigation", u"3"));
  m_buttons[4]->setToolTip(language.Text(u"Navigation", u"2"));
}

void TYearPanelWidget::LayoutButtons(bool monthly)
{
  const int width = monthly ? kButtonWidthMonthly : kButtonWidthYearly;
  for (QToolButton* button : m_buttons)
    button->setFixedWidth(width);
  m_buttons[1]->setVisible(monthly);
  m_buttons[3]->setVisible(monthly);
}

void TYearPanelWidget::ApplyLook(const TKzlFont& look)
{
  m_pnYear->setFont(ToQFont(look));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, ToQColor(look.backColor));
  colours.setColor(QPalette::WindowText, ToQColor(look.color));
  setPalette(colours);
  m_pnYear->setPalette(colours);
  Qt::Alignment align = look.hAlign == haLeft    ? Qt::AlignLeft
                        : look.hAlign == haRight ? Qt::AlignRight
                                                 : Qt::AlignHCenter;
  align |= look.vAlign == vaTop ? Qt::AlignTop : look.vAlign == vaBottom ? Qt::AlignBottom : Qt::AlignVCenter;
  m_pnYear->setAlignment(align);
  m_pnYear->setIndent(look.hAlign == haCenter ? 0 : look.hIndent);
  // The glyphs in the year's colour: they stay visible on any theme's panel (a
  // fixed colour vanishes on a dark or high-contrast one).
  for (std::size_t i = 0; i < m_buttons.size() && i < std::size(kButtons); ++i)
    m_buttons[i]->setIcon(GlyphIcon(kButtons[i].glyph, ToQColor(look.color)));
}

void TYearPanelWidget::ApplyHeight(TYearPanelParameters& panel, std::optional<int> room)
{
  panel.SetHeight(std::clamp(panel.Height(), 0, kMaxHeight));
  int height = panel.Height();
  if (room)
    height = std::clamp(height, 0, std::max(*room, 0));
  setFixedHeight(height + TSplitterBar::kHeight);
}

std::pair<int, int> TYearPanelWidget::SplitterBand(const QWidget& calendar) const
{
  const int top = mapToGlobal(QPoint(0, 0)).y();
  const int calendarBottom = calendar.mapToGlobal(QPoint(0, calendar.height())).y();
  return {top, std::max(top + kMaxHeight, calendarBottom - TSplitterBar::kHeight + 1)};
}

} // namespace orv
