#include "engine/dates.h"
#include "engine/setfile.h"
#include "mainwin/mainwindow.h"
#include "mainwin/settingspages.h"
#include "platform/externaleditor.h"
#include "settings/enginesettingsfrom.h"
#include "settings/language.h"
#include "settings/messagetext.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orv {
namespace {

struct TGroupNames {
  const char* box;
  const char* list;
  const char* stem; // of the buttons: btAdd<stem>Set, btEdit<stem>SetInternal, ...
  const char* captionKey;
  std::vector<std::pair<const char*, const char*>> labels; // name, header key
};

const TGroupNames& Names(int type)
{
  static const TGroupNames names[] = {
      {"gbCommon",
       "chlbCommon",
       "Common",
       "0_1",
       {{"lbCCountryT", "Country"},
        {"lbCLangT", "Lang"},
        {"lbCAuthorT", "Author"},
        {"lbCMailT", "Mail"},
        {"lbCInfoT", "AddInfo"}}},
      {"gbPersonal", "chlbPersonal", "Personal", "0_2", {{"lbPOwnerT", "Owner"}, {"lbPInfoT", "AddInfo"}}},
      {"gbExtended",
       "chlbExtended",
       "Extended",
       "0_3",
       {{"lbELangT", "Lang"}, {"lbEAuthorT", "Author"}, {"lbEMailT", "Mail"}, {"lbEInfoT", "AddInfo"}}},
  };
  return names[type];
}

int& StoredIndex(TDatesSetsParameters& p, int type)
{
  return type == 0 ? p.commonItemIndex : type == 1 ? p.personalItemIndex : p.extendedItemIndex;
}

} // namespace

TDatesSetsPage::TDatesSetsPage(TfmMain& window, QWidget* page)
    : TSettingsPage(window, page)
{
  for (int type = 0; type < 3; ++type)
    BuildGroup(type);

  QBoxLayout* folders = nullptr;
  m_rgDatesFolder = AddGroup("rgDatesFolder", folders);
  m_folders = new QButtonGroup(m_rgDatesFolder);
  for (int choice = dlProgramFolder; choice <= dlUserDefined; ++choice) {
    auto* button = new QRadioButton(m_rgDatesFolder);
    button->setObjectName(QStringLiteral("rbDatesFolder%1").arg(choice));
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    button->setMinimumHeight(button->sizeHint().height());
    m_folders->addButton(button, choice);
    folders->addWidget(button);
  }
  auto* pathRow = new QHBoxLayout;
  folders->addLayout(pathRow);
  m_edUserDefinedDatesPath = new QLineEdit(m_rgDatesFolder);
  m_edUserDefinedDatesPath->setObjectName(QStringLiteral("edUserDefinedDatesPath"));
  m_edUserDefinedDatesPath->setReadOnly(true);
  pathRow->addWidget(m_edUserDefinedDatesPath, 1);
  m_btUserDefinedDatesPath = new QPushButton(QStringLiteral("..."), m_rgDatesFolder);
  m_btUserDefinedDatesPath->setObjectName(QStringLiteral("btUserDefinedDatesPath"));
  m_btUserDefinedDatesPath->setFixedWidth(28);
  pathRow->addWidget(m_btUserDefinedDatesPath);
  m_btApplyDatesPath = new QPushButton(m_rgDatesFolder);
  m_btApplyDatesPath->setObjectName(QStringLiteral("btApplyDatesPath"));
  folders->addWidget(m_btApplyDatesPath);

  connect(m_folders, &QButtonGroup::idClicked, this, [this](int choice) {
    if (m_loading)
      return;
    TSettings& s = Window().Settings();
    s.DatesSets().locationItemIndex = choice;
    s.ResolveDatesFolder();
    m_btUserDefinedDatesPath->setEnabled(choice == dlUserDefined);
    // The sets stay those of the old folder until Apply.
    m_edUserDefinedDatesPath->setText(QDir::toNativeSeparators(s.Files().datesFolder));
  });
  connect(m_btUserDefinedDatesPath, &QPushButton::clicked, this, [this] {
    TSettings& s = Window().Settings();
    const QString folder =
        QFileDialog::getExistingDirectory(&Window(), m_rgDatesFolder->title(), s.Files().userDefinedFolder);
    if (folder.isEmpty())
      return;
    s.SetUserDefinedFolder(QDir(folder).absolutePath() + u'/');
    s.ResolveDatesFolder();
    m_edUserDefinedDatesPath->setText(QDir::toNativeSeparators(s.Files().datesFolder));
  });
  connect(m_btApplyDatesPath, &QPushButton::clicked, this, [this] { ApplyDatesFolder(); });
  Layout()->addStretch(1);
}

void TDatesSetsPage::BuildGroup(int type)
{
  const TGroupNames& names = Names(type);
  TGroup& g = m_groups[static_cast<std::size_t>(type)];
  QBoxLayout* inner = nullptr;
  g.box = AddGroup(names.box, inner);
  auto* row = new QHBoxLayout;
  inner->addLayout(row);
  g.list = new QListWidget(g.box);
  g.list->setObjectName(QString::fromLatin1(names.list));
  g.list->setMinimumHeight(90);
  row->addWidget(g.list, 1);
  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(1);
  row->addLayout(buttons);
  const QString stem = QString::fromLatin1(names.stem);
  const auto button = [&](const QString& name, const QString& text) {
    auto* b = new QPushButton(text, g.box);
    b->setObjectName(name);
    b->setFixedSize(28, 22);
    buttons->addWidget(b);
    return b;
  };
  g.add = button(QStringLiteral("btAdd%1Set").arg(stem), QStringLiteral("+"));
  g.editInternal = button(QStringLiteral("btEdit%1SetInternal").arg(stem), QStringLiteral("#"));
  g.edit = button(QStringLiteral("btEdit%1Set").arg(stem), QStringLiteral("//"));
  g.remove = button(QStringLiteral("btDelete%1Set").arg(stem), QStringLiteral("-"));
  g.selectAll = button(QStringLiteral("bt%1SelectAll").arg(stem), QStringLiteral("*"));
  g.deselectAll = button(QStringLiteral("bt%1DeselectAll").arg(stem), QStringLiteral("\u2205"));
  buttons->addStretch(1);

  auto* labels = new QGridLayout;
  inner->addLayout(labels);
  for (const auto& [name, key] : names.labels) {
    auto* label = new QLabel(g.box);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const int r = static_cast<int>(g.labels.size());
    auto* caption = new QLabel(QString::fromLatin1(key), g.box);
    caption->setObjectName(QString::fromLatin1(name) + QStringLiteral("Caption"));
    labels->addWidget(caption, r, 0, Qt::AlignTop);
    labels->addWidget(label, r, 1);
    g.labels.emplace_back(label, QString::fromLatin1(key));
  }
  labels->setColumnStretch(1, 1);

  connect(g.list, &QListWidget::itemChanged, this,
          [this, type](QListWidgetItem* item) { OnChecked(type, item); });
  connect(g.list, &QListWidget::currentRowChanged, this, [this, type](int current) {
    if (m_loading || current < 0)
      return;
    StoredIndex(Window().Settings().DatesSets(), type) = current;
    ShowHeader(type);
  });
  connect(g.add, &QPushButton::clicked, this, [this, type] { AddSet(type); });
  connect(g.editInternal, &QPushButton::clicked, this, [this, type] { EditInternally(type); });
  connect(g.list, &QListWidget::itemDoubleClicked, this, [this, type] { EditInternally(type); });
  connect(g.edit, &QPushButton::clicked, this, [this, type] { EditExternally(type); });
  connect(g.remove, &QPushButton::clicked, this, [this, type] { DeleteSet(type); });
  connect(g.selectAll, &QPushButton::clicked, this, [this, type] { SelectAll(type, true); });
  connect(g.deselectAll, &QPushButton::clicked, this, [this, type] { SelectAll(type, false); });
}

void TDatesSetsPage::FillSetLists()
{
  const bool loading = m_loading;
  m_loading = true;
  for (int type = 0; type < 3; ++type) {
    TGroup& g = m_groups[static_cast<std::size_t>(type)];
    g.list->clear();
    for (const auto& [name, set] : Window().Dates().Catalogue(TypeOf(type))) {
      auto* item = new QListWidgetItem(name, g.list);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
      item->setCheckState(set.selected ? Qt::Checked : Qt::Unchecked);
    }
    const int stored = StoredIndex(Window().Settings().DatesSets(), type);
    g.list->setCurrentRow(std::min(std::max(stored, 0), g.list->count() - 1));
    ShowHeader(type);
  }
  m_loading = loading;
}

void TDatesSetsPage::ShowHeader(int type)
{
  TGroup& g = m_groups[static_cast<std::size_t>(type)];
  const QListWidgetItem* item = g.list->currentItem();
  std::optional<TOpenedSet> opened;
  if (item) {
    const auto& catalogue = Window().Dates().Catalogue(TypeOf(type));
    if (const auto found = catalogue.find(item->text()); found != catalogue.end())
      opened = OpenSetFile(found->second.path);
  }
  for (const auto& [label, key] : g.labels)
    label->setText(opened ? opened->ini.ReadString(kInfoSection, key).trimmed() : QString());
}

void TDatesSetsPage::Load()
{
  m_loading = true;
  const TSettings& s = Window().Settings();
  const int choice = s.DatesSets().locationItemIndex;
  if (QAbstractButton* button = m_folders->button(choice))
    button->setChecked(true);
  m_btUserDefinedDatesPath->setEnabled(choice == dlUserDefined);
  m_edUserDefinedDatesPath->setText(QDir::toNativeSeparators(s.Files().datesFolder));
  FillSetLists();
  m_loading = false;
}

void TDatesSetsPage::Retranslate(const TLanguage& l)
{
  for (int type = 0; type < 3; ++type) {
    TGroup& g = m_groups[static_cast<std::size_t>(type)];
    g.box->setTitle(l.Text(u"Options", QString::fromLatin1(Names(type).captionKey)));
    g.add->setToolTip(l.Text(u"Options", u"0_8_0"));
    g.edit->setToolTip(l.Text(u"Options", u"0_8_1"));
    g.editInternal->setToolTip(l.Text(u"Options", u"0_8_2"));
    g.remove->setToolTip(l.Text(u"Options", u"0_8_3"));
    g.selectAll->setToolTip(l.Text(u"Options", u"0_8_4"));
    g.deselectAll->setToolTip(l.Text(u"Options", u"0_8_5"));
    for (const auto& [label, key] : g.labels) {
      auto* caption = g.box->findChild<QLabel*>(label->objectName() + QStringLiteral("Caption"));
      const QString captionKey = key == u"Country"  ? QStringLiteral("0_1_0")
                                 : key == u"Lang"   ? QStringLiteral("0_1_1")
                                 : key == u"Author" ? QStringLiteral("0_0_0")
                                 : key == u"Mail"   ? QStringLiteral("0_0_4")
                                 : key == u"Owner"  ? QStringLiteral("0_2_0")
                                                    : QStringLiteral("0_0_1");
      caption->setText(l.Text(u"Options", captionKey) + u':');
    }
  }
  m_rgDatesFolder->setTitle(l.Text(u"Options", u"8"));
  m_folders->button(dlProgramFolder)->setText(l.Text(u"Options", u"8_0_0"));
  m_folders->button(dlDocumentsFolder)->setText(l.Text(u"Options", u"8_0_1"));
  m_folders->button(dlUserDefined)->setText(l.Text(u"Options", u"8_0_2"));
  m_btUserDefinedDatesPath->setToolTip(l.Text(u"Options", u"8_1"));
  m_btApplyDatesPath->setText(l.Text(u"Dialog", u"4"));
}

} // namespace orv
