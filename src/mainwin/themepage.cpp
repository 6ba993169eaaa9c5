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

TThemePage::TThemePage(TfmMain& window, QWidget* page)
    : TSettingsPage(window, page)
{
  QBoxLayout* scheme = nullptr;
  m_gbFontScheme = AddGroup("gbFontScheme", scheme);
  auto* schemeButtons = new QHBoxLayout;
  scheme->addLayout(schemeButtons);
  m_btLoadScheme = new QPushButton(m_gbFontScheme);
  m_btLoadScheme->setObjectName(QStringLiteral("btLoadScheme"));
  m_btSaveScheme = new QPushButton(m_gbFontScheme);
  m_btSaveScheme->setObjectName(QStringLiteral("btSaveScheme"));
  schemeButtons->addWidget(m_btLoadScheme);
  schemeButtons->addWidget(m_btSaveScheme);
  m_chbSaveBeforeLoad = AddCheck("chbSaveBeforeLoad", scheme);
  connect(m_chbSaveBeforeLoad, &QCheckBox::toggled, this, [this](bool on) {
    if (!m_loading)
      Window().Settings().FontScheme().saveBeforeLoad = on;
  });
  const auto filter = [this] {
    return Window().Language().Text(u"Options", u"3_14_4") + QStringLiteral(" (*.sch)");
  };
  const auto save = [this, filter] {
    TSettings& s = Window().Settings();
    QString path = QFileDialog::getSaveFileName(&Window(), Window().Language().Text(u"Options", u"3_14_6"),
                                                s.FontScheme().saveFile, filter());
    if (path.isEmpty())
      return;
    if (!path.endsWith(QStringLiteral(".sch"), Qt::CaseInsensitive))
      path = QFileInfo(path).path() + u'/' + QFileInfo(path).completeBaseName() + QStringLiteral(".sch");
    SaveScheme(path, s.Files().defaultSchemeFile, s.SchemeElements(), s.Markers());
    s.FontScheme().saveFile = path;
  };
  connect(m_btSaveScheme, &QPushButton::clicked, this, save);
  connect(m_btLoadScheme, &QPushButton::clicked, this, [this, save, filter] {
    TSettings& s = Window().Settings();
    if (s.FontScheme().saveBeforeLoad &&
        Window().Commands().Ask(Window().Language().Text(u"Options", u"3_14_3")))
      save();
    const QString path = QFileDialog::getOpenFileName(
        &Window(), Window().Language().Text(u"Options", u"3_14_5"), s.FontScheme().loadFile, filter());
    if (!path.isEmpty())
      LoadTheme(path);
  });

  m_lbSchemeElement = AddLabel("lbSchemeElement");
  m_cbSchemeElement = AddCombo("cbSchemeElement");
  connect(m_cbSchemeElement, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0 && !m_loading)
      SelectElement(index);
  });

  QBoxLayout* format = nullptr;
  m_gbFormatStandart = AddGroup("gbFormatStandart", format);
  auto* grid = new QGridLayout;
  format->addLayout(grid);
  m_cbFontName = new QComboBox(m_gbFormatStandart);
  m_cbFontName->setObjectName(QStringLiteral("cbFontName"));
  m_cbFontName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  m_cbFontName->setMinimumContentsLength(10);
  m_cbFontName->addItems(QFontDatabase::families());
  grid->addWidget(m_cbFontName, 0, 0, 1, 3);
  m_udSize = new QSpinBox(m_gbFormatStandart);
  m_udSize->setObjectName(QStringLiteral("udSize"));
  m_udSize->setRange(1, 64);
  grid->addWidget(m_udSize, 0, 3);
  const char* styleNames[] = {"chbBold", "chbItalic", "chbUnderline", "chbStrikeOut"};
  const TFontStyleBit styleBits[] = {fsBold, fsItalic, fsUnderline, fsStrikeOut};
  for (int i = 0; i < 4; ++i) {
    m_styles[static_cast<std::size_t>(i)] = AddCheck(styleNames[i], nullptr);
    grid->addWidget(m_styles[static_cast<std::size_t>(i)], 1 + i / 2, (i % 2) * 2, 1, 2);
    const TFontStyleBit bit = styleBits[i];
    connect(m_styles[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, [this, bit](bool on) {
      Change([bit, on](TKzlFont& f) { f.style = on ? (f.style | bit) : (f.style & ~bit); });
    });
  }
  m_cbHAlign = new QComboBox(m_gbFormatStandart);
  m_cbHAlign->setObjectName(QStringLiteral("cbHAlign"));
  m_udHIndent = new QSpinBox(m_gbFormatStandart);
  m_udHIndent->setObjectName(QStringLiteral("udHIndent"));
  m_cbVAlign = new QComboBox(m_gbFormatStandart);
  m_cbVAlign->setObjectName(QStringLiteral("cbVAlign"));
  m_udVIndent = new QSpinBox(m_gbFormatStandart);
  m_udVIndent->setObjectName(QStringLiteral("udVIndent"));
  for (QSpinBox* indent : {m_udHIndent, m_udVIndent})
    indent->setRange(-1000, 1000);
  grid->addWidget(m_cbHAlign, 3, 0, 1, 2);
  grid->addWidget(m_udHIndent, 3, 2, 1, 2);
  grid->addWidget(m_cbVAlign, 4, 0, 1, 2);
  grid->addWidget(m_udVIndent, 4, 2, 1, 2);
  m_bbtFontColor = new QPushButton(m_gbFormatStandart);
  m_bbtFontColor->setObjectName(QStringLiteral("bbtFontColor"));
  m_bbtBackColor = new QPushButton(m_gbFormatStandart);
  m_bbtBackColor->setObjectName(QStringLiteral("bbtBackColor"));
  grid->addWidget(m_bbtFontColor, 5, 0, 1, 2);
  grid->addWidget(m_bbtBackColor, 5, 2, 1, 2);

  connect(m_cbFontName, &QComboBox::currentTextChanged, this,
          [this](const QString& name) { Change([name](TKzlFont& f) { f.name = name; }, true); });
  connect(m_udSize, &QSpinBox::valueChanged, this,
          [this](int size) { Change([size](TKzlFont& f) { f.size = size; }, true); });
  connect(m_cbHAlign, &QComboBox::currentIndexChanged, this, [this](int align) {
    if (align < 0)
      return;
    // Centred text has no indent.
    m_udHIndent->setEnabled(align != haCenter);
    Change([align](TKzlFont& f) { f.hAlign = static_cast<std::uint8_t>(align); });
  });
  connect(m_cbVAlign, &QComboBox::currentIndexChanged, this, [this](int align) {
    if (align < 0)
      return;
    m_udVIndent->setEnabled(align != vaCenter);
    Change([align](TKzlFont& f) { f.vAlign = static_cast<std::uint8_t>(align); });
  });
  connect(m_udHIndent, &QSpinBox::valueChanged, this,
          [this](int indent) { Change([indent](TKzlFont& f) { f.hIndent = indent; }); });
  connect(m_udVIndent, &QSpinBox::valueChanged, this,
          [this](int indent) { Change([indent](TKzlFont& f) { f.vIndent = indent; }); });
  const auto textColour = [this](QPushButton* button) {
    PickColour(button, [this](TColorRef c) { Change([c](TKzlFont& f) { f.color = c; }); });
  };
  const auto backColour = [this](QPushButton* button) {
    PickColour(button, [this](TColorRef c) { Change([c](TKzlFont& f) { f.backColor = c; }); });
  };
  connect(m_bbtFontColor, &QPushButton::clicked, this, [this, textColour] { textColour(m_bbtFontColor); });
  connect(m_bbtBackColor, &QPushButton::clicked, this, [this, backColour] { backColour(m_bbtBackColor); });

  QBoxLayout* marker = nullptr;
  m_gbDateMarker = new QGroupBox(m_gbFormatStandart);
  m_gbDateMarker->setObjectName(QStringLiteral("gbDateMarker"));
  marker = new QHBoxLayout(m_gbDateMarker);
  format->addWidget(m_gbDateMarker);
  m_cbMarkerType = new QComboBox(m_gbDateMarker);
  m_cbMarkerType->setObjectName(QStringLiteral("cbMarkerType"));
  m_bbtMarkerColor = new QPushButton(m_gbDateMarker);
  m_bbtMarkerColor->setObjectName(QStringLiteral("bbtMarkerColor"));
  marker->addWidget(m_cbMarkerType, 1);
  marker->addWidget(m_bbtMarkerColor);
  connect(m_cbMarkerType, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (m_loading || index < 0)
      return;
    Window().Settings().Markers()[m_element].type = kMarkerOrder[index];
    Refresh(m_element, false);
  });
  connect(m_bbtMarkerColor, &QPushButton::clicked, this, [this] {
    PickColour(m_bbtMarkerColor, [this](TColorRef c) {
      Window().Settings().Markers()[m_element].color = c;
      Refresh(m_element, false);
    });
  });

  QBoxLayout* gridColours = nullptr;
  m_gbFormatGrid = AddGroup("gbFormatGrid", gridColours);
  m_bbtGridColor = new QPushButton(m_gbFormatGrid);
  m_bbtGridColor->setObjectName(QStringLiteral("bbtGridColor"));
  m_bbtBackgroundColor = new QPushButton(m_gbFormatGrid);
  m_bbtBackgroundColor->setObjectName(QStringLiteral("bbtBackgroundColor"));
  gridColours->addWidget(m_bbtGridColor);
  gridColours->addWidget(m_bbtBackgroundColor);
  connect(m_bbtGridColor, &QPushButton::clicked, this, [this, textColour] { textColour(m_bbtGridColor); });
  connect(m_bbtBackgroundColor, &QPushButton::clicked, this,
          [this, backColour] { backColour(m_bbtBackgroundColor); });

  m_pmFont = new QMenu(page);
  m_pmFont->setObjectName(QStringLiteral("pmFont"));
  m_miCopyFont = m_pmFont->addAction(QString());
  m_miCopyFont->setObjectName(QStringLiteral("miCopyFont"));
  m_miPasteFont = m_pmFont->addAction(QString());
  m_miPasteFont->setObjectName(QStringLiteral("miPasteFont"));
  connect(m_miCopyFont, &QAction::triggered, this, [this] { CopyLook(); });
  connect(m_miPasteFont, &QAction::triggered, this, [this] { PasteLook(); });
  connect(m_pmFont, &QMenu::aboutToShow, this, [this] {
    m_miPasteFont->setEnabled(ParseKzlFontBlock(QApplication::clipboard()->text()).has_value());
  });
  for (QWidget* owner : {static_cast<QWidget*>(m_gbFormatStandart), static_cast<QWidget*>(m_gbFormatGrid)}) {
    owner->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(owner, &QWidget::customContextMenuRequested, this,
            [this, owner](QPoint pos) { m_pmFont->popup(owner->mapToGlobal(pos)); });
  }
  Layout()->addStretch(1);
}

void TThemePage::Load()
{
  m_loading = true;
  m_chbSaveBeforeLoad->setChecked(Window().Settings().FontScheme().saveBeforeLoad);
  m_loading = false;
  SelectElement(Window().Settings().FontScheme().elementItemIndex);
}

void TThemePage::Retranslate(const TLanguage& l)
{
  const bool loading = m_loading;
  m_loading = true;
  m_gbFontScheme->setTitle(l.Text(u"Options", u"3_14"));
  m_btLoadScheme->setText(l.Text(u"Options", u"3_14_0"));
  m_btSaveScheme->setText(l.Text(u"Options", u"3_14_1"));
  m_chbSaveBeforeLoad->setText(l.Text(u"Options", u"3_14_2"));
  m_lbSchemeElement->setText(l.Text(u"Options", u"3_15"));
  m_cbSchemeElement->clear();
  m_cbSchemeElement->addItems(l.SchemeElementNames());
  m_cbSchemeElement->setCurrentIndex(m_element);
  m_gbFormatStandart->setTitle(l.Text(u"Options", u"3_16"));
  m_udSize->setPrefix(l.Text(u"Options", u"3_1") + QStringLiteral(": "));
  const char* styleKeys[] = {"3_2_0", "3_2_1", "3_2_2", "3_2_3"};
  for (std::size_t i = 0; i < 4; ++i)
    m_styles[i]->setText(l.Text(u"Options", QString::fromLatin1(styleKeys[i])));
  ReplaceItems(m_cbHAlign,
               {l.Text(u"Options", u"3_3_0"), l.Text(u"Options", u"3_3_1"), l.Text(u"Options", u"3_3_2")});
  m_cbHAlign->setToolTip(l.Text(u"Options", u"3_3"));
  m_udHIndent->setToolTip(l.Text(u"Options", u"3_3_3"));
  ReplaceItems(m_cbVAlign,
               {l.Text(u"Options", u"3_4_0"), l.Text(u"Options", u"3_4_1"), l.Text(u"Options", u"3_4_2")});
  m_cbVAlign->setToolTip(l.Text(u"Options", u"3_4"));
  m_bbtFontColor->setText(l.Text(u"Options", u"3_5"));
  m_bbtBackColor->setText(l.Text(u"Options", u"3_6"));
  m_gbDateMarker->setTitle(l.Text(u"Options", u"0_6"));
  ReplaceItems(m_cbMarkerType, {l.Text(u"Options", u"0_6_1_5"), l.Text(u"Options", u"0_6_1_0"),
                                l.Text(u"Options", u"0_6_1_4"), l.Text(u"Options", u"0_6_1_2"),
                                l.Text(u"Options", u"0_6_1_3")});
  m_bbtMarkerColor->setText(l.Text(u"Options", u"0_6_2"));
  m_gbFormatGrid->setTitle(l.Text(u"Options", u"0_7"));
  m_bbtGridColor->setText(l.Text(u"Options", u"3_7_0"));
  m_bbtBackgroundColor->setText(l.Text(u"Options", u"3_6"));
  m_miCopyFont->setText(l.Text(u"FontPopup", u"0"));
  m_miPasteFont->setText(l.Text(u"FontPopup", u"1"));
  m_loading = loading;
}

} // namespace orv
