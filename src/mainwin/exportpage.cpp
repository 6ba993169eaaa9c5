#include "mainwin/calendarpicturecommand.h"
#include "mainwin/dateslistactions.h"
#include "mainwin/mainwindow.h"
#include "mainwin/pluginactions.h"
#include "mainwin/settingspages.h"
#include "mainwin/spreadsheetexport.h"
#include "settings/language.h"
#include "settings/settings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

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
  connect(m_chlbOVDPlugins, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { Toggle(item); });
  connect(m_chlbOVDPlugins, &QListWidget::currentRowChanged, this, [this](int row) {
    if (m_loading || row < 0)
      return;
    Window().Settings().Plugins().ovdItemIndex = row;
    ShowDetails();
  });
  connect(m_chlbOVDPlugins, &QListWidget::itemDoubleClicked, this, [this] { Configure(); });
  connect(m_btOVDConfigure, &QPushButton::clicked, this, [this] { Configure(); });
}

void TPluginsPage::Load()
{
  m_loading = true;
  m_chlbOVDPlugins->clear();
  // The map keeps the names in order: the list shows them sorted.
  for (const auto& [name, plugin] : Window().Settings().PluginHost().Plugins()) {
    auto* item = new QListWidgetItem(name, m_chlbOVDPlugins);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(plugin.enabled ? Qt::Checked : Qt::Unchecked);
  }
  const int count = m_chlbOVDPlugins->count();
  m_chlbOVDPlugins->setCurrentRow(
      count == 0 ? -1 : std::clamp(Window().Settings().Plugins().ovdItemIndex, 0, count - 1));
  m_btOVDConfigure->setEnabled(count > 0);
  ShowDetails();
  m_loading = false;
}

TPluginInfo* TPluginsPage::Selected() const
{
  const QListWidgetItem* item = m_chlbOVDPlugins->currentItem();
  return item ? Window().Settings().PluginHost().Find(item->text()) : nullptr;
}

void TPluginsPage::ShowDetails()
{
  // The five description fields in the labels' order: long name, author, version,
  // e-mail, comment; all empty without a selection.
  const TPluginInfo* plugin = Selected();
  for (std::size_t i = 0; i < m_details.size(); ++i)
    m_details[i].second->setText(plugin ? plugin->description.at(i) : QString());
}

void TPluginsPage::Toggle(QListWidgetItem* item)
{
  if (m_loading)
    return;
  TPluginInfo* plugin = Window().Settings().PluginHost().Find(item->text());
  if (!plugin)
    return;
  if (item->checkState() == Qt::Checked) {
    if (!EnablePluginInWindow(Window(), *plugin)) {
      // It does not load (any more): it stays disabled.
      m_loading = true;
      item->setCheckState(Qt::Unchecked);
      m_loading = false;
      return;
    }
  } else {
    DisablePluginInWindow(Window(), *plugin);
  }
  if (Live())
    RefreshAfterPluginChange(Window());
  else
    SyncPluginDates(Window());
}

void TPluginsPage::Configure()
{
  TPluginInfo* plugin = Selected();
  if (!plugin)
    return;
  const bool changed = ConfigurePluginInWindow(Window(), *plugin);
  ShowDetails();
  if (changed && Live())
    RefreshAfterPluginChange(Window());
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
  new TSpreadsheetExport(window, *m_btStartExport, *m_btStopExport, *page);
  m_btSaveCalendarAsBitmap = button("btSaveCalendarAsBitmap", Layout());
  m_btSaveCalendarAsBitmap->setEnabled(true);
  connect(m_btSaveCalendarAsBitmap, &QPushButton::clicked, this,
          [this] { SaveCalendarPictureOfWindow(Window()); });
  QBoxLayout* list = nullptr;
  m_gbSaveList = AddGroup("gbSaveList", list);
  auto* formats = new QHBoxLayout;
  list->addLayout(formats);
  m_btSaveEventListAsRTF = button("btSaveEventListAsRTF", formats);
  m_btSaveEventListAsText = button("btSaveEventListAsText", formats);
  m_btSaveEventListAsUTF8Text = button("btSaveEventListAsUTF8Text", formats);
  m_chbSaveSelectedEventsOnly = AddCheck("chbSaveSelectedEventsOnly", list);
  for (const auto& [b, format] : {std::pair{m_btSaveEventListAsRTF, TDatesListFormat::Rtf},
                                  std::pair{m_btSaveEventListAsText, TDatesListFormat::AnsiText},
                                  std::pair{m_btSaveEventListAsUTF8Text, TDatesListFormat::Utf8Text}}) {
    b->setEnabled(true);
    connect(b, &QPushButton::clicked, this,
            [this, format = format] { SaveDatesListOfWindow(Window(), format); });
  }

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
