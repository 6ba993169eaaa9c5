#include "platform/externaleditor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

TEST(ExternalEditor, TheChoiceFollowsSettingsVisualEditorThenTheDesktop)
{
  const QString file = QStringLiteral("/sets/My \"odd\"; set.pdt");
  const auto env = [](std::initializer_list<std::pair<const char*, const char*>> vars) {
    QProcessEnvironment e;
    for (const auto& [name, value] : vars)
      e.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return e;
  };
  const TProgramFinder withTerminal = [](const QString& name) {
    return name == QStringLiteral("x-terminal-emulator") ? QStringLiteral("/usr/bin/x-terminal-emulator")
                                                         : QString();
  };
  const TProgramFinder without = [](const QString&) { return QString(); };
  struct TCase {
    const char* name;
    QString stored;
    QProcessEnvironment environment;
    TProgramFinder find;
    TEditorCommand expected;
  };
  const TCase cases[] = {
      {"stored editor wins",
       QStringLiteral("/opt/ed it/editor"),
       env({{"VISUAL", "gedit"}}),
       withTerminal,
       {QStringLiteral("/opt/ed it/editor"), {file}}},
      {"visual with its own argument",
       {},
       env({{"VISUAL", "code --wait"}, {"EDITOR", "vim"}}),
       withTerminal,
       {QStringLiteral("code"), {QStringLiteral("--wait"), file}}},
      {"editor in a terminal",
       {},
       env({{"EDITOR", "vim"}}),
       withTerminal,
       {QStringLiteral("/usr/bin/x-terminal-emulator"), {QStringLiteral("-e"), QStringLiteral("vim"), file}}},
      {"editor without a terminal", {}, env({{"EDITOR", "nano"}}), without, {QStringLiteral("nano"), {file}}},
      {"blank variables fall through",
       {},
       env({{"VISUAL", "  "}, {"EDITOR", ""}}),
       withTerminal,
       {QStringLiteral("xdg-open"), {file}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TEditorCommand command = EditorCommand(c.stored, file, c.environment, c.find);
    EXPECT_EQ(command.program.toStdString(), c.expected.program.toStdString());
    EXPECT_EQ(command.arguments.join(u'|').toStdString(), c.expected.arguments.join(u'|').toStdString());
  }
}

TEST(ExternalEditor, AFileNameWithBlanksQuotesAndSemicolonArrivesAsOneArgument)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A fake editor that writes each argument it gets on a line of its own.
  const QString editor = dir.filePath(QStringLiteral("fake-editor"));
  const QString record = dir.filePath(QStringLiteral("arguments.txt"));
  QFile script(editor);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  // Written aside and moved into place, so the test never reads half a record.
  script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.part'\n"
                              "mv '%1.part' '%1'\n")
                   .arg(record)
                   .toUtf8());
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  const QString set = dir.filePath(QStringLiteral("My \"odd\"; set $(touch x).pdt"));
  ASSERT_TRUE(OpenInEditor(editor, set));
  for (int i = 0; i < 200 && !QFile::exists(record); ++i)
    QThread::msleep(10);
  QFile out(record);
  ASSERT_TRUE(out.open(QIODevice::ReadOnly)) << "the fake editor did not run";
  const QStringList lines = QString::fromUtf8(out.readAll()).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines.front().toStdString(), set.toStdString());
  EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("x"))));
}

} // namespace
} // namespace orv::test
