#include "mainwin/mainwindow.h"
#include "mainwin/settingspages.h"
#include "settings/language.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

// --- Plugins ---------------------------------------------------------------------------------

TPluginsPage::TPluginsPage(TfmMain& window, QWidget* page)
    : TSettingsPage(window, page)
{
  m_chlbOVDPlugins = new QListWidget(page);
  m_chlbOVDPlugins->setObjectName(QStringLiteral("chlbOVDPlugins"));
  Layout()->addWidget(m_chlbOVDPlugins);
  m_btOVDConfigure = new QPushButton(QStringLiteral("#"), page);
  m_btOVDConfigure->setObjectName(QStringLiteral("btOVDConfigure"));
  // No plug-in is loaded yet, so there is nothing to configure.
  m_btOVDConfigure->setEnabled(false);
  Layout()->addWidget(m_btOVDConfigure);
  for (const char* name : {"lbPNameT", "lbPAuthorT", "lbPVersionT", "lbPMailT", "lbPlugInfoT"}) {
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(page);
    auto* value = new QLabel(page);
    value->setObjectName(QString::fromLatin1(name));
    value->setWordWrap(true);
    row->addWidget(caption);
    row->addWidget(value, 1);
    Layout()->addLayout(row);
    m_details.emplace_back(caption, value);
  }
  Layout()->addStretch(1);
}

void TPluginsPage::Retranslate(const TLanguage& l)
{
  m_btOVDConfigure->setToolTip(l.Text(u"Options", u"17_0_0"));
  const QString keys[] = {QStringLiteral("17_1_0"), QStringLiteral("17_1_1"), QStringLiteral("0_0_2"),
                          QStringLiteral("0_0_4"), QStringLiteral("0_0_1")};
  for (std::size_t i = 0; i < m_details.size(); ++i)
    m_details[i].first->setText(l.Text(u"Options", keys[i]) + u':');
}

// --- Export ----------------------------------------------------------------------------------

TExportOptionsPage::TExportOptionsPage(TfmMain& window, QWidget* page)
    : TSettingsPage(window, page)
{
  QBoxLayout* excel = nullptr;
  m_gbExcel = AddGroup("gbExcel", excel);
  m_chbDatesAsComments = AddCheck("chbDatesAsComments", excel);
  m_chbInvisible = AddCheck("chbInvisible", excel);
  const auto button = [this](const char* name, QBoxLayout* layout) {
    auto* b = new QPushButton(Page());
    b->setObjectName(QString::fromLatin1(name));
    // The exports arrive with their own writers.
    b->setEnabled(false);
    layout->addWidget(b);
    return b;
  };
  m_btStartExport = button("btStartExport", excel);
  m_btStopExport = button("btStopExport", excel);
  m_btStopExport->hide();
  m_btSaveCalendarAsBitmap = button("btSaveCalendarAsBitmap", Layout());
  QBoxLayout* list = nullptr;
  m_gbSaveList = AddGroup("gbSaveList", list);
  auto* formats = new QHBoxLayout;
  list->addLayout(formats);
  m_btSaveEventListAsRTF = button("btSaveEventListAsRTF", formats);
  m_btSaveEventListAsText = button("btSaveEventListAsText", formats);
  m_btSaveEventListAsUTF8Text = button("btSaveEventListAsUTF8Text", formats);
  m_chbSaveSelectedEventsOnly = AddCheck("chbSaveSelectedEventsOnly", list);

  connect(m_chbDatesAsComments, &QCheckBox::toggled, this, [this](bool on) {
    if (!m_loading)
      Window().Settings().Export().excelDatesAsComments = on;
  });
  connect(m_chbInvisible, &QCheckBox::toggled, this, [this](bool on) {
    if (!m_loading)
      Window().Settings().Export().excelInvisible = on;
  });
  connect(m_chbSaveSelectedEventsOnly, &QCheckBox::toggled, this, [this](bool on) {
    if (!m_loading)
      Window().Settings().Export().saveSelectedEventsOnly = on;
  });
  Layout()->addStretch(1);
}

void TExportOptionsPage::Load()
{
  m_loading = true;
  const TExport& e = Window().Settings().Export();
  m_chbDatesAsComments->setChecked(e.excelDatesAsComments);
  m_chbInvisible->setChecked(e.excelInvisible);
  m_chbSaveSelectedEventsOnly->setChecked(e.saveSelectedEventsOnly);
  m_loading = false;
}

void TExportOptionsPage::Retranslate(const TLanguage& l)
{
  m_gbExcel->setTitle(l.Text(u"Export", u"4_0"));
  m_chbDatesAsComments->setText(l.Text(u"Export", u"0_1"));
  m_chbInvisible->setText(l.Text(u"Export", u"0_4"));
  m_btStartExport->setText(l.Text(u"Export", u"0_2"));
  m_btStopExport->setText(l.Text(u"Export", u"0_3"));
  m_btSaveCalendarAsBitmap->setText(l.Text(u"Export", u"4_1"));
  m_gbSaveList->setTitle(l.Text(u"Export", u"2"));
  m_btSaveEventListAsRTF->setText(l.Text(u"Export", u"2_0"));
  m_btSaveEventListAsText->setText(l.Text(u"Export", u"2_1"));
  m_btSaveEventListAsUTF8Text->setText(l.Text(u"Export", u"2_1") + QStringLiteral(" UTF-8"));
  m_chbSaveSelectedEventsOnly->setText(l.Text(u"Export", u"2_2"));
}

} // namespace orv
