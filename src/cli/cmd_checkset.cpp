#include "cli/commands.h"

#include "engine/setlint.h"

namespace orv::cli {
namespace {

const char* TypeName(TSetType type)
{
  switch (type) {
  case TSetType::Common:
    return "common";
  case TSetType::Personal:
    return "personal";
  case TSetType::Extended:
    return "additional";
  }
  return "";
}

/// A key or section name as a report line quotes it: a hand-edited line can be
/// any length, and the report names it, it does not copy it.
QString Quoted(const QString& text)
{
  constexpr qsizetype kMost = 80;
  if (text.size() <= kMost)
    return text;
  return text.first(kMost) + QStringLiteral("… (%1 characters)").arg(text.size());
}

void Print(const TSetLintReport& r, QTextStream& out)
{
  out << r.path << "\n";
  out << "  type: " << TypeName(*r.type) << ", encoding: " << (r.utf8 ? "UTF-8" : "ANSI code page") << "\n";
  for (const auto& [key, value] : r.header)
    out << "  " << key << ": " << value << "\n";
  for (const auto& [section, counts] : r.rulesPerSection) {
    int total = 0;
    QStringList parts;
    for (const auto& [form, n] : counts) {
      total += n;
      parts << QStringLiteral("%1 %2").arg(form).arg(n);
    }
    out << "  [" << section << "] " << total << (total == 1 ? " rule" : " rules");
    if (!parts.isEmpty())
      out << ": " << parts.join(QStringLiteral(", "));
    out << "\n";
  }
  if (r.celebrationFormats > 0)
    out << "  [CelebrationFormats] " << r.celebrationFormats << " formats\n";
  for (const TSetProblem& p : r.problems) {
    out << "  " << (p.ignored ? "ignored" : "warning");
    if (p.line > 0)
      out << " line " << p.line;
    if (!p.section.isEmpty())
      out << " [" << Quoted(p.section) << "]";
    if (!p.key.isEmpty())
      out << " \"" << Quoted(p.key) << "\"";
    out << ": " << p.detail << "\n";
  }
  out << "  " << r.IgnoredCount() << " ignored, " << r.WarningCount()
      << (r.WarningCount() == 1 ? " warning" : " warnings") << "\n";
}

} // namespace

int RunCheckSet(const QStringList& args, QTextStream& out, QTextStream& err)
{
  if (args.isEmpty()) {
    err << "orvanta-cli check-set: no file given (usage: orvanta-cli check-set FILE...)\n";
    return kExitUsage;
  }
  int result = kExitOk;
  for (const QString& path : args) {
    const TSetLintReport report = LintSetFile(path);
    if (!report.readable) {
      err << "orvanta-cli check-set: " << path << ": " << report.error << "\n";
      result = kExitUsage;
      continue;
    }
    Print(report, out);
    if (report.HidesRules() && result == kExitOk)
      result = kExitProblems;
  }
  out.flush();
  err.flush();
  return result;
}

} // namespace orv::cli
