// The Dates sets page at work: checking sets, selecting all, editing, deleting
// and the dates folder taking effect.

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

void TDatesSetsPage::WhenIdle(const std::function<void()>& action)
{
  if (!Window().Gate().DeferWhileBusy(action))
    action();
}

void TDatesSetsPage::SelectionChanged(int type)
{
  SyncSelection(type);
  if (Live())
    Window().RefreshAll({.updateStatistics = true});
}

void TDatesSetsPage::SyncSelection(int type)
{
  // The settings list what is checked, so the next start loads the same sets.
  QStringList& selection = Window().Settings().SelectedSets(TypeOf(type));
  selection.clear();
  for (const auto& [name, set] : Window().Dates().Catalogue(TypeOf(type)))
    if (set.selected)
      selection.append(QFileInfo(set.path).fileName());
}

void TDatesSetsPage::OnChecked(int type, QListWidgetItem* item)
{
  if (m_loading)
    return;
  const QString name = item->text();
  const bool on = item->checkState() == Qt::Checked;
  const auto apply = [this, type, name, on] {
    auto& catalogue = Window().Dates().Catalogue(TypeOf(type));
    const auto found = catalogue.find(name);
    if (found == catalogue.end())
      return;
    // A set whose file is gone is reported by the catalogue and stays unselected.
    const bool selected = Window().Dates().SelectSet(TypeOf(type), found->second, on);
    if (selected != on) {
      const bool loading = m_loading;
      m_loading = true;
      const auto items = m_groups[static_cast<std::size_t>(type)].list->findItems(name, Qt::MatchExactly);
      for (QListWidgetItem* i : items)
        i->setCheckState(selected ? Qt::Checked : Qt::Unchecked);
      m_loading = loading;
    }
    SelectionChanged(type);
  };
  WhenIdle(apply);
}

void TDatesSetsPage::SelectAll(int type, bool on)
{
  TGroup& g = m_groups[static_cast<std::size_t>(type)];
  if (g.list->count() == 0)
    return;
  const auto apply = [this, type, on] {
    TGroup& group = m_groups[static_cast<std::size_t>(type)];
    const bool loading = m_loading;
    m_loading = true;
    auto& catalogue = Window().Dates().Catalogue(TypeOf(type));
    for (int row = 0; row < group.list->count(); ++row) {
      QListWidgetItem* item = group.list->item(row);
      const auto found = catalogue.find(item->text());
      const bool selected =
          found != catalogue.end() && Window().Dates().SelectSet(TypeOf(type), found->second, on);
      item->setCheckState(selected ? Qt::Checked : Qt::Unchecked);
    }
    m_loading = loading;
    SelectionChanged(type);
  };
  WhenIdle(apply);
}

TDateSetInfo* TDatesSetsPage::PickSet(int type)
{
  const QListWidgetItem* item = m_groups[static_cast<std::size_t>(type)].list->currentItem();
  if (!item)
    return nullptr;
  auto& catalogue = Window().Dates().Catalogue(TypeOf(type));
  const auto found = catalogue.find(item->text());
  if (found == catalogue.end())
    return nullptr;
  TDateSetInfo& set = found->second;
  if (!QFile::exists(set.path)) {
    Window().Commands().Tell(
        QStringLiteral("File \"%1\" not found.").arg(QDir::toNativeSeparators(set.path)));
    // Unselected once the engine is idle: the catalogue may not change under it.
    WhenIdle([this, type, name = item->text()] {
      auto& sets = Window().Dates().Catalogue(TypeOf(type));
      if (const auto gone = sets.find(name); gone != sets.end() && gone->second.selected) {
        Window().Dates().SelectSet(TypeOf(type), gone->second, false);
        SelectionChanged(type);
      }
      FillSetLists();
    });
    return nullptr;
  }
  return &set;
}

void TDatesSetsPage::EditExternally(int type)
{
  TDateSetInfo* set = PickSet(type);
  if (!set)
    return;
  const QString editor = Window().Settings().Program().editor;
  if (!editor.isEmpty() && !QFile::exists(editor)) {
    Window().Commands().Tell(MessageText(Window().Language(), 4, QDir::toNativeSeparators(editor)));
    return;
  }
  OpenInEditor(editor, set->path);
}

void TDatesSetsPage::DeleteSet(int type)
{
  TDateSetInfo* set = PickSet(type);
  if (!set)
    return;
  const QString name = set->name;
  const QString path = set->path;
  if (!Window().Commands().Ask(MessageText(Window().Language(), 13, name)))
    return;
  const auto apply = [this, type, name, path] {
    auto& catalogue = Window().Dates().Catalogue(TypeOf(type));
    bool unloaded = false;
    if (const auto found = catalogue.find(name); found != catalogue.end() && found->second.selected) {
      Window().Dates().SelectSet(TypeOf(type), found->second, false);
      unloaded = true;
    }
    if (!QFile::remove(path)) {
      if (unloaded)
        SelectionChanged(type);
      Window().Commands().Tell(MessageText(Window().Language(), 34, QDir::toNativeSeparators(path)));
      return;
    }
    // The rescan refreshes the views once for the unloading and the deletion.
    ApplyDatesFolder();
  };
  WhenIdle(apply);
}

void TDatesSetsPage::ApplyDatesFolder()
{
  const auto apply = [this] {
    TDates& dates = Window().Dates();
    const TSettings& settings = Window().Settings();
    dates.SetCatalogueSource(CatalogueSourceFrom(settings));
    // Every set is read again; each keeps its check (by path) in the same folder.
    dates.Rescan(false, true);
    for (int type = 0; type < 3; ++type)
      SyncSelection(type);
    FillSetLists();
    if (Live())
      Window().RefreshAll({.updateStatistics = true});
  };
  WhenIdle(apply);
}

} // namespace orv
