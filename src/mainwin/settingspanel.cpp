#include "mainwin/settingspanel.h"

#include "mainwin/tightlayout.h"
#include "settings/helppage.h"

#include <QListWidget>
#include <QMenu>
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

  // The one item of the panel's menu opens the help of what the pointer is on. The
  // page area's controls pass the request on to the page host unless they have a
  // menu of their own (the edits).
  m_pmSettings = new QMenu(this);
  m_pmSettings->setObjectName(QStringLiteral("pmSettings"));
  m_miPageHelp = m_pmSettings->addAction(QString());
  m_miPageHelp->setObjectName(QStringLiteral("miPageHelp"));
  for (QWidget* area : {static_cast<QWidget*>(m_lbxPoints), m_pnPages}) {
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(area, &QWidget::customContextMenuRequested, this,
            [this, area](const QPoint& pos) { ShowContextMenu(area, pos); });
  }
}

void TSettingsPanel::ShowContextMenu(QWidget* on, const QPoint& pos)
{
  const bool onList = on == m_lbxPoints;
  const int page = m_current >= 0 && m_current < kPageCount ? m_current : 0;
  const QString topic = onList ? QStringLiteral("InterfacePanelSettings.htm")
                               : HelpTopic(kHelpSettingsPages[static_cast<std::size_t>(page)]);
  // The item carries its topic so that a test (or a keyboard user) may trigger it.
  m_miPageHelp->setData(topic);
  disconnect(m_miPageHelp, &QAction::triggered, this, nullptr);
  connect(m_miPageHelp, &QAction::triggered, this, [this, topic] { emit helpRequested(topic); });
  m_pmSettings->popup(on->mapToGlobal(pos));
}

void TSettingsPanel::SetHelpCaption(const QString& caption)
{
  m_miPageHelp->setText(caption);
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
