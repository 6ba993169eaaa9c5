/*
 * Builds the command that opens a file in the user's editor and starts it without waiting.
 * EditorCommand tries the stored editor, then VISUAL, then EDITOR wrapped in a terminal found
 * through the injected finder, then xdg-open. OpenInEditor supplies the real environment and a
 * PATH lookup.
 */
#include "platform/externaleditor.h"

#include <QProcess>
#include <QStandardPaths>

namespace orv {

TEditorCommand EditorCommand(const QString& storedEditor, const QString& file,
                             const QProcessEnvironment& environment, const TProgramFinder& find)
{
  if (!storedEditor.isEmpty())
    return {storedEditor, {file}};
  // A variable that is unset, empty or blank splits into no words and gives nullopt, so the next
  // choice is tried. "code --wait" becomes program "code" with arguments "--wait" and the file.
  const auto fromVariable = [&](const QString& name) -> std::optional<TEditorCommand> {
    const QStringList words = QProcess::splitCommand(environment.value(name).trimmed());
    if (words.isEmpty())
      return std::nullopt;
    return TEditorCommand{words.front(), words.mid(1) << file};
  };
  if (auto visual = fromVariable(QStringLiteral("VISUAL")))
    return *visual;
  if (auto editor = fromVariable(QStringLiteral("EDITOR"))) {
    // $EDITOR names a terminal editor: without a terminal of its own it would have
    // nothing to draw on.
    const QString terminal = find(QStringLiteral("x-terminal-emulator"));
    if (terminal.isEmpty())
      return *editor;
    // For example, EDITOR="vim -n" gives x-terminal-emulator with "-e", "vim", "-n", file.
    return {terminal, QStringList{QStringLiteral("-e"), editor->program} + editor->arguments};
  }
  return {QStringLiteral("xdg-open"), {file}};
}

bool OpenInEditor(const QString& storedEditor, const QString& file)
{
  const TEditorCommand command =
      EditorCommand(storedEditor, file, QProcessEnvironment::systemEnvironment(),
                    [](const QString& name) { return QStandardPaths::findExecutable(name); });
  return QProcess::startDetached(command.program, command.arguments);
}

} // namespace orv
