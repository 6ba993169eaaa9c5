#pragma once

// Runs an orvanta-cli command in the test's process and keeps what it printed.

#include "cli/commands.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

#include <vector>

namespace orv::test {

struct TCommandResult {
  int code;
  QString out, err;
};

using TCliCommand = int (*)(const QStringList&, QTextStream&, QTextStream&);

inline TCommandResult RunCommand(TCliCommand command, const QStringList& args)
{
  QString out, err;
  QTextStream o(&out), e(&err);
  const int code = command(args, o, e);
  return {code, out, err};
}

/// The tsv rows (date, kind, text) that the plug-in `plugin` gives from..to, with
/// the listing's "today" out of the period; the run must succeed.
inline std::vector<QStringList> PluginRows(const QString& plugin, const char* from, const char* to)
{
  const TCommandResult r =
      RunCommand(cli::RunEvents, {"--plugin", plugin, "--from", QLatin1String(from), "--to",
                                  QLatin1String(to), "--today", "1900-01-01", "--format", "tsv"});
  EXPECT_EQ(r.code, cli::kExitOk) << r.err.toStdString();
  std::vector<QStringList> rows;
  for (const QString& line : r.out.split(u'\n', Qt::SkipEmptyParts))
    rows.push_back(line.split(u'\t'));
  return rows;
}

} // namespace orv::test
