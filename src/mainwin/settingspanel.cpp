#include "mainwin/settingspanel.h"

#include "mainwin/tightlayout.h"

#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace orv {
namespace {

// The page list's rows in two columns, six rows each.
constexpr int kRowHeight = 20;
constexpr int kRowsPerColumn = 6;

} // namespace

TSettingsPanel::TSettingsPanel(QWidget* parent)
    : QWidget(parent)
{
  setObjectName(QStringLiteral("pnSettings"));
  setFixedWidth(kWidth);
  auto* layout = TightLayout<QVBoxLayout>(this);
  m_lbxPoints = new QListWidget(this);
  m_lbxPoints->setObjectName(QStringLiteral("lbxPoints"));
  m_lbxPoints->setFlow(QListView::TopToBottom);
  m_lbxPoints->setWrapping(true);
  m_lbxPoints->setResizeMode(QListView::Adjust);
  m_lbxPoints->setGridSize(QSize(kWidth / 2 - 4, kRowHeight));
  m_lbxPoints->setFixedHeight(kRowsPerColumn * kRowHeight + 6);
  m_lbxPoints->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(m_lbxPoints);
  // The page area scrolls a page taller than the panel; only the current page is
  // shown, so a short page does not take the height of the tallest.
  m_sbSettings = new QScrollArea(this);
  m_sbSettings->setObjectName(QStringLiteral("sbSettings"));
  m_sbSettings->setFrameShape(QFrame::NoFrame);
  m_sbSettings->setWidgetResizable(true);
  m_sbSettings->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pnPages = new QWidget(m_sbSettings);
  m_pnPages->setObjectName(QStringLiteral("pnPages"));
  auto* pagesLayout = TightLayout<QVBoxLayout>(m_pnPages);
  static constexpr const char* kPages[kPageCount] = {
      "opnDisplay",     "opnCalendar", "opnDatesList", "opnPopupWindow", "opnSchemes", "opnPriorities",
      "opnLimitations", "opnDateSets", "opnPlugins",   "opnExport",      "opnProgram", "opnLanguage"};
  for (const char* name : kPages) {
    auto* page = new QWidget(m_pnPages);
    page->setObjectName(QString::fromLatin1(name));
    page->hide();
    pagesLayout->addWidget(page);
    m_pages.push_back(page);
    m_lbxPoints->addItem(QString());
  }
  m_sbSettings->setWidget(m_pnPages);
  layout->addWidget(m_sbSettings, 1);
  connect(m_lbxPoints, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0)
      return;
    ShowPage(row);
    emit pageChanged(row);
  });
}

void TSettingsPanel::SetPageCaptions(const QStringList& captions)
{
  for (int i = 0; i < kPageCount && i < captions.size(); ++i)
    m_lbxPoints->item(i)->setText(captions[i]);
}

void TSettingsPanel::SelectPage(int index)
{
  m_lbxPoints->setCurrentRow(index >= 0 && index < kPageCount ? index : 0);
}

void TSettingsPanel::ShowPage(int index)
{
  // Back to the top, then only this page.
  m_sbSettings->verticalScrollBar()->setValue(0);
  for (int i = 0; i < kPageCount; ++i)
    m_pages[static_cast<std::size_t>(i)]->setVisible(i == index);
  m_current = index;
}

int TSettingsPanel::CurrentPage() const
{
  return m_current;
}

QWidget* TSettingsPanel::Page(int index) const
{
  return m_pages.at(static_cast<std::size_t>(index));
}

} // namespace orv
