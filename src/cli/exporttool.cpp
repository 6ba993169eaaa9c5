#include "cli/exporttool.h"

#include "cli/commands.h"
#include "cli/exportoptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace orv::cli {
namespace {

int ExecTool(const QString& tool, const QStringList& args, QTextStream& err)
{
  const QByteArray path = QFile::encodeName(tool);
  std::vector<QByteArray> storage;
  storage.reserve(static_cast<std::size_t>(args.size()) + 1);
  storage.push_back(path);
  for (const QString& arg : args)
    storage.push_back(arg.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& a : storage)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  std::fflush(stdout);
  std::fflush(stderr);
  ::execv(path.constData(), argv.data());
  // Only a failed exec comes back.
  err << "orvanta-cli export: cannot start " << tool << ": " << std::strerror(errno) << "\n";
  return kExitUsage;
}

TExportToolRunner& RunnerOverride()
{
  static TExportToolRunner runner;
  return runner;
}

} // namespace

QString ExportToolPath()
{
  if (!QCoreApplication::instance())
    return {};
  return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kExportToolName));
}

void SetExportToolRunner(TExportToolRunner runner)
{
  RunnerOverride() = std::move(runner);
}

int HandOverExport(const QString& tool, const QStringList& args, QTextStream& out, QTextStream& err)
{
  const QFileInfo info(tool);
  if (tool.isEmpty() || !info.isFile() || !info.isExecutable()) {
    err << "orvanta-cli export: this format is written by " << kExportToolName << ", which is missing"
        << (tool.isEmpty() ? QString() : QStringLiteral(" (looked for %1)").arg(tool)) << "\n";
    return kExitUsage;
  }
  // What this process has written so far must come before the tool's output.
  out.flush();
  err.flush();
  const TExportToolRunner& runner = RunnerOverride();
  return runner ? runner(tool, args, err) : ExecTool(tool, args, err);
}

} // namespace orv::cli
