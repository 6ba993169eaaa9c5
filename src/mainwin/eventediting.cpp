#include "mainwin/eventediting.h"

#include "editors/editeventdialog.h"
#include "editors/selecteventorsetdialog.h"
#include "engine/dates.h"
#include "engine/eventkinds.h"
#include "engine/eventscontainer.h"
#include "engine/sectionedit.h"
#include "engine/setfile.h"
#include "list/eventsgrid.h"
#include "mainwin/mainwindow.h"
#include "mainwin/settingspages.h"
#include "settings/language.h"
#include "settings/messagetext.h"

#include <QDir>
#include <QFileInfo>

namespace orv {
namespace {

QString TwoDigits(int n)
{
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

/// The key a new event of the day gets.
QString NewKey(TEventCommand command, TDateTime date)
{
  const TYmd d = DecodeDate(date);
  const QString dayMonth = TwoDigits(d.day) + u'.' + TwoDigits(d.month);
  const QString year = QStringLiteral("%1").arg(d.year, 4, 10, QLatin1Char('0'));
  switch (command) {
  case TEventCommand::AddNote:
    return dayMonth + u'.' + year;
  case TEventCommand::AddCelebration:
    return QStringLiteral("PDC.") + dayMonth + u'.' + year + QStringLiteral(".0");
  default:
    return dayMonth;
  }
}

bool IsPersonalOrNote(std::uint16_t dayType)
{
  return dayType == DayTypeFlagOfKind(ekPersonalEvent) || dayType == DayTypeFlagOfKind(ekNote);
}

} // namespace

TEventCommand DoubleClickCommand(Qt::KeyboardModifiers modifiers) noexcept
{
  if (modifiers & Qt::AltModifier)
    return TEventCommand::AddNote;
  if (modifiers & Qt::ShiftModifier)
    return TEventCommand::AddPersonal;
  if (modifiers & Qt::ControlModifier)
    return TEventCommand::AddCelebration;
  return TEventCommand::Edit;
}

TEventEditing::TEventEditing(TfmMain& window, const TCommandsEnvironment& environment)
    : m_window(window)
    , m_env(environment)
{
}

void TEventEditing::AddOrEditEvent(TEventCommand command, TDateTime date)
{
  const TLanguage& language = m_window.Language();
  if (m_window.Settings().ReadOnlyMedia() && !m_env.ask(MessageText(language, 0)))
    return;
  if (m_window.Dates().Catalogue(TSetType::Personal).empty()) {
    // The event needs a home: the personal list's "+" makes one (without opening
    // it in the set editor; the event editor comes next).
    if (!m_env.ask(MessageText(language, 28)))
      return;
    m_window.Pages().DatesSets().AddSet(1, false);
    if (m_window.Dates().Catalogue(TSetType::Personal).empty())
      return;
  }

  const std::vector<TDateSetInfo*> sets = SetsForAdding();
  std::vector<TDayEvent> events;
  if (command == TEventCommand::Edit) {
    events = DayEvents(date);
    if (events.empty())
      command = TEventCommand::AddNote;
  }
  bool edit = command == TEventCommand::Edit;
  TDateSetInfo* set = edit ? events.front().set : sets.empty() ? nullptr : sets.front();
  const TDayEvent* event = edit ? &events.front() : nullptr;
  bool goToEditor = false;
  if (edit ? events.size() > 1 : sets.size() > 1) {
    TfmSelectEventOrSet dialog(&m_window, language);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, m_window.Settings().Program().alwaysOnTop);
    TSelectEventOrSetRequest request{.addOnly = !edit,
                                     .note = command != TEventCommand::AddPersonal &&
                                             command != TEventCommand::AddCelebration,
                                     .preselectedSet = m_window.Settings().State().lastPersonalSetName};
    for (const TDayEvent& e : events)
      request.events.push_back(TSelectEventRow{.text = e.texts.join(QStringLiteral(" / ")),
                                               .key = e.key,
                                               .kindName = language.KindNames().value(e.kind),
                                               .setName = e.set->name});
    for (const TDateSetInfo* s : sets)
      request.sets << s->name;
    dialog.Prepare(request);
    if (dialog.exec() != QDialog::Accepted)
      return;
    goToEditor = dialog.GoToEditor();
    if (edit && dialog.EventChosen()) {
      event = &events[static_cast<std::size_t>(std::max(dialog.ChosenEvent(), 0))];
      set = event->set;
    } else {
      // Editing, the user chose a set instead: a note is added to it.
      if (edit)
        command = TEventCommand::AddNote;
      edit = false;
      event = nullptr;
      set = nullptr;
      for (TDateSetInfo* s : sets)
        if (s->name == dialog.ChosenSet())
          set = s;
    }
  }
  if (!set)
    return;
  int kind = ekNote;
  QString key;
  if (edit) {
    kind = event->kind;
    key = event->key;
  } else {
    if (!SelectForAdding(*set))
      return;
    kind = command == TEventCommand::AddNote ? ekNote : ekPersonalEvent;
    key = NewKey(command, date);
  }
  if (!MayWrite(*set))
    return;
  if (goToEditor)
    m_window.Pages().DatesSets().OpenSetEditor(TSetType::Personal, set->name, kind, key);
  else
    RunEditor(*set, kind, key, date, edit);
}

std::vector<TEventEditing::TDayEvent> TEventEditing::DayEvents(TDateTime date) const
{
  // The day's personal events and notes; consecutive occurrences of one key of one
  // set are one event with several texts.
  std::vector<TDayEvent> events;
  const TEventsContainer& container = m_window.Events();
  const std::vector<TEventRecord>* records = container.IsBusy() ? nullptr : container.EventsOf(date);
  if (!records)
    return events;
  for (const TEventRecord& r : *records) {
    if (!IsPersonalOrNote(r.dayType) || r.sources.empty())
      continue;
    TDateSetInfo* set = nullptr;
    for (auto& [name, candidate] : m_window.Dates().Catalogue(TSetType::Personal))
      if (&candidate == r.sources.front())
        set = &candidate;
    if (!set)
      continue;
    if (!events.empty() && events.back().set == set && events.back().key == r.key) {
      events.back().texts << r.text;
      continue;
    }
    events.push_back(
        TDayEvent{.set = set, .key = r.key, .kind = *KindOfDayTypeFlag(r.dayType), .texts = {r.text}});
  }
  return events;
}

void TEventEditing::EditFromDatesList()
{
  if (m_window.Settings().ReadOnlyMedia() && !m_env.ask(MessageText(m_window.Language(), 0)))
    return;
  const TEventsGrid* list = m_window.DatesList();
  if (!list)
    return;
  const int row = list->SelectionFirst();
  const TEventRecord* event = list->RowEvent(row);
  if (!event || !IsPersonalOrNote(event->dayType) || event->sources.empty())
    return;
  for (auto& [name, set] : m_window.Dates().Catalogue(TSetType::Personal))
    if (&set == event->sources.front()) {
      if (MayWrite(set))
        RunEditor(set, *KindOfDayTypeFlag(event->dayType), event->key, list->RowDate(row), true);
      return;
    }
}

std::vector<TDateSetInfo*> TEventEditing::SetsForAdding()
{
  TDates& dates = m_window.Dates();
  TUnicodeStringDateSetInfoMap& personal = dates.Catalogue(TSetType::Personal);
  std::vector<TDateSetInfo*> sets;
  for (auto& [name, set] : personal)
    if (set.selected)
      sets.push_back(&set);
  // None checked: a single set is checked and used; of several, any may be chosen.
  if (sets.empty() && personal.size() == 1 && SelectForAdding(personal.begin()->second))
    sets.push_back(&personal.begin()->second);
  if (sets.empty())
    for (auto& [name, set] : personal)
      sets.push_back(&set);
  return sets;
}

bool TEventEditing::SelectForAdding(TDateSetInfo& set)
{
  m_window.Settings().State().lastPersonalSetName = set.name;
  if (set.selected)
    return true;
  if (!m_window.Dates().SelectSet(TSetType::Personal, set, true))
    return false;
  QStringList& selected = m_window.Settings().SelectedSets(TSetType::Personal);
  const QString fileName = QFileInfo(set.path).fileName();
  if (!selected.contains(fileName))
    selected << fileName;
  m_window.Pages().DatesSets().FillSetLists();
  m_window.RefreshAll({});
  return true;
}

bool TEventEditing::MayWrite(const TDateSetInfo& set)
{
  const QFileInfo file(set.path);
  if (!file.exists()) {
    m_env.message(MessageText(m_window.Language(), 33, set.path));
    return false;
  }
  if (!file.isWritable())
    return m_env.ask(MessageText(m_window.Language(), 24, file.fileName()));
  return true;
}

void TEventEditing::RunEditor(TDateSetInfo& set, int kind, const QString& key, TDateTime date, bool edit)
{
  const TLanguage& language = m_window.Language();
  auto lines = LoadSetLines(set.path, TSetType::Personal);
  if (!lines) {
    m_env.message(MessageText(language, 33, set.path));
    return;
  }
  TSetSection* section = lines->SectionOfKind(kind);
  const QString text = edit && section ? EntryValue(*section, key).value_or(QString()) : QString();

  TfmEditEvent editor(&m_window, language);
  editor.SetMessageHandler(m_env.message);
  editor.Execute(TEditEventRequest{
      .mode = edit ? TEditEventMode::Edit : TEditEventMode::Add,
      .key = key,
      .text = text,
      .date = date,
      .displayedYear = m_window.Settings().Year(),
      .noteMode = kind == ekNote,
      .formats = set.formats.formats.empty() ? m_window.Settings().CelebrationFormats() : set.formats,
      .allowEmptyText = edit,
  });
  bool changed = false;
  if (editor.exec() == QDialog::Accepted && section &&
      (editor.ResultKey() != key || editor.ResultText() != text)) {
    const int easterYear = YearOf(m_window.Dates().Settings().today);
    changed = ApplyEventEdit(
        *section,
        TEventEdit{.edit = edit, .oldKey = key, .newKey = editor.ResultKey(), .text = editor.ResultText()},
        easterYear);
  }
  // The file is written back even without a change, in its cleaned form; but a
  // file another program changed meanwhile is overwritten only with a change of
  // ours and only when the user agrees.
  TSaveResult saved = SaveSetLines(*lines);
  if (saved == TSaveResult::ChangedOnDisk && changed && m_env.ask(MessageText(language, 40, set.path)))
    saved = SaveSetLines(*lines, true);
  if (saved == TSaveResult::Saved && changed && set.selected && !m_window.Settings().ReadOnlyMedia()) {
    // Read this set's file again (the other sets stay as they are), then recompute.
    TDates::UnloadSet(set);
    m_window.Dates().LoadSet(TSetType::Personal, set, false);
    m_window.RefreshAll({});
  }
}

} // namespace orv
