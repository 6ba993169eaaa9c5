#pragma once

// Adding and editing personal events and notes from the calendar and the dates
// list: which personal set and which event, the key of a new event, the event
// editor, and storing its result into the set's file.

#include "engine/calendarmath.h"
#include "mainwin/maincommands.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orv {

class TfmMain;
struct TDateSetInfo;

enum class TEventCommand {
  Edit,           // the day's personal events and notes (a note is added when there is none)
  AddNote,        // a note on the day: "dd.mm.yyyy"
  AddPersonal,    // a yearly personal event: "dd.mm"
  AddCelebration, // an anniversary: "PDC.dd.mm.yyyy.0"
};

/// The command of a double-click on a day: Alt adds a note, Shift a personal
/// event, Ctrl a celebration; without a key the day's events are edited.
[[nodiscard]] TEventCommand DoubleClickCommand(Qt::KeyboardModifiers modifiers) noexcept;

class TEventEditing {
public:
  TEventEditing(TfmMain& window, const TCommandsEnvironment& environment);

  void AddOrEditEvent(TEventCommand command, TDateTime date);
  /// Edits the event of the dates list's first selected row, when it is a
  /// personal event or a note.
  void EditFromDatesList();

private:
  /// One personal event or note of a day: a key of a set, with its texts.
  struct TDayEvent {
    TDateSetInfo* set = nullptr;
    QString key;
    int kind = 0; // ekPersonalEvent or ekNote
    QStringList texts;
  };
  [[nodiscard]] std::vector<TDayEvent> DayEvents(TDateTime date) const;
  /// The personal sets a new event may go to: the checked ones; without any, the
  /// only set (checked now) or all of them.
  std::vector<TDateSetInfo*> SetsForAdding();
  /// The set a new event goes to becomes the last used one and is checked and
  /// loaded; false when it cannot be loaded.
  bool SelectForAdding(TDateSetInfo& set);
  /// Asks when the file cannot be written; false to stop.
  bool MayWrite(const TDateSetInfo& set);
  /// Opens the event editor on one event of the set and stores what it returns.
  void RunEditor(TDateSetInfo& set, int kind, const QString& key, TDateTime date, bool edit);

  TfmMain& m_window;
  const TCommandsEnvironment& m_env;
};

} // namespace orv
