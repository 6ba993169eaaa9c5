// Feeds arbitrary bytes to the iCalendar reader and the import's mapping onto
// rules: any file must be read within the reader's limits and planned, never
// crash or run on without end.
#include "engine/icalendarimport.h"
#include "engine/icalendarreader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const orv::TImportPlan plan = orv::PlanIcsImport(orv::ReadICalendar(bytes, QTimeZone::utc()));
  // Every rule the plan holds has a key and a text.
  for (const orv::TImportItem& item : plan.items)
    for (const orv::TImportRule& rule : item.rules)
      if (rule.key.isEmpty() || rule.text.isEmpty())
        __builtin_trap();
  return 0;
}
