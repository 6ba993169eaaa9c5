// The Theme page at work: storing a change of the shown element and refreshing
// what shows it, colours, copying and pasting looks, loading a theme.

#include "list/eventsgrid.h"
#include "mainwin/mainwindow.h"
#include "mainwin/settingspages.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/drawgrid.h"
#include "settings/fontblock.h"
#include "settings/language.h"
#include "settings/messagetext.h"
#include "settings/schemefile.h"
#include "settings/schemegroups.h"
#include "views/kzlfontqt.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

#include <set>

namespace orv {

TKzlFont& TThemePage::Element() const
{
  return Window().Settings().SchemeElements().at(static_cast<std::size_t>(m_element));
}

void TThemePage::Change(const std::function<void(TKzlFont&)>& change, bool affectsListWidths)
{
  if (m_loading)
    return;
  change(Element());
  Refresh(m_element, affectsListWidths);
}

void TThemePage::Refresh(int element, bool affectsListWidths) const
{
  if (!Live())
    return;
  Window().ApplySchemeLooks();
  if (IsCalendarElement(element))
    Window().dgrCalendarGrid().viewport()->update();
  if (IsListElement(element)) {
    // The date column's width follows its font.
    if (affectsListWidths && IsListDateElement(element))
      TSettingsPage::Refresh(
          [this] { Window().RecomputeViews({.updatePopup = true, .mode = TRefreshMode::CurrentWay}); });
    if (TEventsGrid* list = Window().DatesList())
      list->DrawGrid().viewport()->update();
  }
}

void TThemePage::ShowColour(QPushButton* button, TColorRef colour) const
{
  // A square of the colour inside a white edge; a white colour gets a black frame.
  const int side = std::max(button->sizeHint().height() - 8, 8);
  // Drawn at the screen's own pixels; the edge scales with the swatch.
  const qreal ratio = button->devicePixelRatioF();
  QPixmap glyph(QSize(side, side) * ratio);
  glyph.setDevicePixelRatio(ratio);
  glyph.fill(Qt::white);
  QPainter p(&glyph);
  const QRect area(0, 0, side, side);
  if (colour == kWhite)
    p.fillRect(area, Qt::black);
  p.fillRect(area.adjusted(1, 1, -1, -1), ToQColor(colour));
  p.end();
  button->setIcon(QIcon(glyph));
  button->setIconSize(area.size());
  button->setProperty("colour", static_cast<uint>(colour));
}

void TThemePage::PickColour(QPushButton* button, const std::function<void(TColorRef)>& apply)
{
  const QColor start = ToQColor(static_cast<TColorRef>(button->property("colour").toUInt()));
  const QColor chosen = QColorDialog::getColor(start, &Window());
  if (!chosen.isValid())
    return; // Cancel changes nothing
  ShowColour(button, FromQColor(chosen));
  apply(FromQColor(chosen));
}

void TThemePage::SelectElement(int index)
{
  m_element = std::clamp(index, 0, static_cast<int>(Window().Settings().SchemeElements().size()) - 1);
  Window().Settings().FontScheme().elementItemIndex = m_element;
  const bool loading = m_loading;
  m_loading = true;
  const TKzlFont& f = Element();
  const bool grid = IsGridElement(m_element);
  m_gbFormatGrid->setVisible(grid);
  m_gbFormatStandart->setVisible(!grid);
  if (grid) {
    ShowColour(m_bbtGridColor, f.color);
    ShowColour(m_bbtBackgroundColor, f.backColor);
  } else {
    const int font = m_cbFontName->findText(f.name, Qt::MatchFixedString);
    if (font < 0 && !f.name.isEmpty())
      m_cbFontName->addItem(f.name); // a font the system lacks still shows its name
    m_cbFontName->setCurrentIndex(m_cbFontName->findText(f.name, Qt::MatchFixedString));
    m_udSize->setValue(f.size);
    const TFontStyleBit bits[] = {fsBold, fsItalic, fsUnderline, fsStrikeOut};
    for (std::size_t i = 0; i < 4; ++i)
      m_styles[i]->setChecked(f.style & bits[i]);
    m_cbHAlign->setCurrentIndex(f.hAlign);
    m_udHIndent->setEnabled(f.hAlign != haCenter);
    m_udHIndent->setValue(f.hIndent);
    m_cbVAlign->setCurrentIndex(f.vAlign);
    m_udVIndent->setEnabled(f.vAlign != vaCenter);
    m_udVIndent->setValue(f.vIndent);
    ShowColour(m_bbtFontColor, f.color);
    ShowColour(m_bbtBackColor, f.backColor);
    m_gbDateMarker->setVisible(IsMarkerElement(m_element));
    const TMarker marker = Window().Settings().MarkerOf(m_element);
    const auto* type = std::find(std::begin(kMarkerOrder), std::end(kMarkerOrder), marker.type);
    m_cbMarkerType->setCurrentIndex(static_cast<int>(type - std::begin(kMarkerOrder)) % kMarkerKindCount);
    ShowColour(m_bbtMarkerColor, marker.color);
  }
  {
    const QSignalBlocker block(m_cbSchemeElement);
    m_cbSchemeElement->setCurrentIndex(m_element);
  }
  m_loading = loading;
}

void TThemePage::CopyLook() const
{
  CopyTextToClipboard(KzlFontBlock(Element(), IsGridElement(m_element)));
}

bool TThemePage::PasteLook()
{
  const auto block = ParseKzlFontBlock(QApplication::clipboard()->text());
  if (!block)
    return false;
  PasteKzlFontBlock(*block, Element());
  Refresh(m_element, true);
  SelectElement(m_element);
  return true;
}

void TThemePage::LoadTheme(const QString& path)
{
  TSettings& s = Window().Settings();
  const TSchemeLoadResult result = LoadScheme(path, s.SchemeElements(), s.Markers());
  if (result.status != TSchemeLoadStatus::Loaded) {
    if (result.status == TSchemeLoadStatus::Unreadable)
      Window().Commands().Tell(MessageText(Window().Language(), 33, path));
    return;
  }
  s.FontScheme().loadFile = path;
  Window().ApplySchemeLooks();
  Window().dgrCalendarGrid().viewport()->update();
  if (Live())
    TSettingsPage::Refresh(
        [this] { Window().RecomputeViews({.updatePopup = true, .mode = TRefreshMode::CurrentWay}); });
  SelectElement(m_element);
  // Fonts the system lacks are named once each; the theme is used anyway.
  const QStringList installed = QFontDatabase::families();
  std::set<QString> missing;
  for (const TKzlFont& element : s.SchemeElements()) {
    const QString name = element.name.trimmed();
    if (!name.isEmpty() && !installed.contains(name, Qt::CaseInsensitive))
      missing.insert(name);
  }
  if (!missing.empty())
    Window().Commands().Tell(MessageText(
        Window().Language(), 36, QStringList(missing.begin(), missing.end()).join(QStringLiteral(", "))));
}

} // namespace orv
