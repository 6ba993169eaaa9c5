#pragma once

// Opening a file in the user's text editor: the editor chosen in the settings, else
// $VISUAL, else $EDITOR (a terminal editor, so it runs in the desktop's terminal
// emulator), else the desktop's default for the file. The file always reaches the
// editor as one argument: no shell ever reads the command.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

namespace orv {

struct TEditorCommand {
  QString program;
  QStringList arguments;
  friend bool operator==(const TEditorCommand&, const TEditorCommand&) = default;
};

/// Finds a program on the PATH; empty when there is none (tests replace it).
using TProgramFinder = std::function<QString(const QString& name)>;

/// The command that opens `file`. `storedEditor` is the settings' editor path
/// (empty: none chosen); an editor variable may carry arguments of its own
/// ("code --wait"), which are split as a shell would split words, quotes honoured.
[[nodiscard]] TEditorCommand EditorCommand(const QString& storedEditor, const QString& file,
                                           const QProcessEnvironment& environment,
                                           const TProgramFinder& find);

/// Starts the editor for `file` without waiting for it; false when it could not start.
bool OpenInEditor(const QString& storedEditor, const QString& file);

} // namespace orv
