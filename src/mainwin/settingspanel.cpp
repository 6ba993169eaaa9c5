#include "mainwin/settingspanel.h"

#include "mainwin/tightlayout.h"

#include <QListWidget>
#include <QStackedWidget>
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
  m_pnPages = new QStackedWidget(this);
  m_pnPages->setObjectName(QStringLiteral("pnPages"));
  static constexpr const char* kPages[kPageCount] = {
      "opnDisplay",     "opnCalendar", "opnDatesList", "opnPopupWindow", "opnSchemes", "opnPriorities",
      "opnLimitations", "opnDateSets", "opnPlugins",   "opnExport",      "opnProgram", "opnLanguage"};
  for (const char* name : kPages) {
    auto* page = new QWidget(m_pnPages);
    page->setObjectName(QString::fromLatin1(name));
    m_pnPages->addWidget(page);
    m_lbxPoints->addItem(QString());
  }
  layout->addWidget(m_pnPages, 1);
  connect(m_lbxPoints, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0)
      return;
    m_pnPages->setCurrentIndex(row);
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

int TSettingsPanel::CurrentPage() const
{
  return m_pnPages->currentIndex();
}

QWidget* TSettingsPanel::Page(int index) const
{
  return m_pnPages->widget(index);
}

} // namespace orv
