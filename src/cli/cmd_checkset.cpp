#include "cli/commands.h"

namespace orv::cli {

int RunCheckSet(const QStringList& args, QTextStream& out, QTextStream& err)
{
  Q_UNUSED(out);
  if (args.isEmpty()) {
    err << "orvanta-cli check-set: no file given\n";
    return kExitUsage;
  }
  return kExitOk;
}

} // namespace orv::cli
