#pragma once

// Handing `export` over to orvanta-export for the formats that paint (png, pdf,
// xlsx): the tool replaces this process, so its output, its messages and its exit
// code are the command's own.

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace orv::cli {

/// Where orvanta-export is looked for: beside this executable; empty without an
/// application object.
[[nodiscard]] QString ExportToolPath();

/// Starts `tool` with `args` in place of this process. Returns only when that
/// fails, with the exit code to end with.
using TExportToolRunner = std::function<int(const QString& tool, const QStringList& args, QTextStream& err)>;

/// Replaces the runner (tests record the hand-over instead of being replaced); an
/// empty function restores execv.
void SetExportToolRunner(TExportToolRunner runner);

/// Hands the arguments of `export` to orvanta-export at `tool`: a clear message and
/// kExitUsage when it is missing or cannot be started.
int HandOverExport(const QString& tool, const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace orv::cli
