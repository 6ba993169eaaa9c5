// The Dates sets page making and editing sets with the program's own windows: a
// new set through the set information dialog, a whole set in the set editor.

#include "editors/editsetinfodialog.h"
#include "editors/internaleditor.h"
#include "engine/dates.h"
#include "mainwin/maincommands.h"
#include "mainwin/mainwindow.h"
#include "mainwin/settingspages.h"
#include "settings/helppage.h"
#include "settings/language.h"
#include "settings/messagetext.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>

namespace orv {

void TDatesSetsPage::AddSet(int type, bool openEditor)
{
  TfmMain& window = Window();
  if (window.Settings().ReadOnlyMedia()) {
    window.Commands().Tell(MessageText(window.Language(), 1));
    return;
  }
  const TSetType setType = TypeOf(type);
  TfmEditSetInfo dialog(&window, window.Language());
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint, window.Settings().Program().alwaysOnTop);
  dialog.SetMessageHandler([&window](const QString& text) { window.Commands().Tell(text); });
  dialog.SetHelpHandler([&window] { window.OpenHelp(HelpTopic(kHelpSettingsPages[7])); });
  dialog.Prepare(TEditSetInfoRequest{
      .mode = TEditSetInfoMode::Add,
      .type = setType,
      .datesFolder = window.Settings().Files().datesFolder,
      .nameTaken = [&window, setType](const QString& name,
                                      const QString&) { return window.Dates().HasSetNamed(setType, name); },
  });
  if (dialog.exec() != QDialog::Accepted || dialog.ResultPath().isEmpty())
    return;
  const QString name = dialog.ResultName();
  // The catalogue may not change under a computation: the new set is listed once
  // the engine is idle.
  WhenIdle([this, type, setType, name, openEditor] {
    Window().Dates().Rescan(false, false);
    FillSetLists();
    QListWidget* list = m_groups[static_cast<std::size_t>(type)].list;
    const auto items = list->findItems(name, Qt::MatchExactly);
    if (items.isEmpty())
      return;
    list->setCurrentItem(items.front());
    TDateSetInfo* set = PickSet(type);
    if (!set)
      return;
    const bool selected = Window().Dates().SelectSet(setType, *set, true);
    const bool loading = m_loading;
    m_loading = true;
    items.front()->setCheckState(selected ? Qt::Checked : Qt::Unchecked);
    m_loading = loading;
    SelectionChanged(type);
    if (openEditor)
      OpenSetEditor(setType, name);
  });
}

void TDatesSetsPage::EditInternally(int type)
{
  TfmMain& window = Window();
  if (window.Settings().ReadOnlyMedia() && !window.Commands().Ask(MessageText(window.Language(), 0)))
    return;
  const TDateSetInfo* set = PickSet(type);
  if (!set)
    return;
  if (!QFileInfo(set->path).isWritable() &&
      !window.Commands().Ask(MessageText(window.Language(), 24, QDir::toNativeSeparators(set->path))))
    return;
  OpenSetEditor(TypeOf(type), set->name);
}

void TDatesSetsPage::OpenSetEditor(TSetType type, const QString& name, int kind, const QString& key)
{
  TfmMain& window = Window();
  auto& catalogue = window.Dates().Catalogue(type);
  const auto found = catalogue.find(name);
  if (found == catalogue.end())
    return;
  const QString path = found->second.path;
  TSettings& settings = window.Settings();
  TfmInternalEditor editor(&window, window.Language());
  editor.setWindowFlag(Qt::WindowStaysOnTopHint, settings.Program().alwaysOnTop);
  editor.SetMessageHandler([&window](const QString& text) { window.Commands().Tell(text); });
  editor.SetQuestionHandler([&window](const QString& text) { return window.Commands().Ask(text); });
  editor.SetHelpHandler([&window] { window.OpenHelp(HelpTopic(kHelpSettingsPages[7])); });
  editor.Prepare(TInternalEditorRequest{
      .path = path,
      .type = type,
      .name = name,
      .showKind = kind,
      .showKey = key,
      .today = window.Dates().Settings().today,
      .displayedYear = settings.Year(),
      .globalFormats = settings.CelebrationFormats(),
      .readOnly = settings.ReadOnlyMedia(),
      .datesFolder = settings.Files().datesFolder,
      .nameTaken =
          [&window, type](const QString& taken, const QString& except) {
            const auto& sets = window.Dates().Catalogue(type);
            const auto other = sets.find(taken);
            return other != sets.end() && QFileInfo(other->second.path) != QFileInfo(except);
          },
      .col0Width = &settings.State().editDatesSetCol0Width,
  });
  if (!editor.LoadSetFile() || editor.exec() != QDialog::Accepted || !editor.Saved())
    return;
  const QString newPath = editor.ResultPath();
  WhenIdle([this, type, path, newPath] {
    TDates& dates = Window().Dates();
    bool wasSelected = false;
    for (auto& [setName, set] : dates.Catalogue(type))
      if (set.path == path) {
        wasSelected = set.selected;
        set.fileStamp = {}; // read again even when size and time look the same
      }
    dates.Rescan(false, false);
    if (newPath != path && wasSelected)
      for (auto& [setName, set] : dates.Catalogue(type))
        if (set.path == newPath)
          dates.SelectSet(type, set, true);
    const int index = type == TSetType::Common ? 0 : type == TSetType::Personal ? 1 : 2;
    SyncSelection(index);
    FillSetLists();
    if (Live())
      Window().RefreshAll({.updateStatistics = true});
  });
}

} // namespace orv
