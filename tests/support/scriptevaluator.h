#pragma once

// A date engine that hands out scripted occurrences, for the views and lists that
// only read what the events container stores: each date gives its list, in order;
// no day flags.

#include "engine/dayevaluator.h"

#include <map>
#include <vector>

namespace orv::test {

using TScriptDays = std::map<TDateTime, std::vector<TEventRecord>>;

class TScriptEvaluator final : public IDayEvaluator {
public:
  explicit TScriptEvaluator(TScriptDays days)
      : m_days(std::move(days))
  {
  }
  void EventsOfDate(TDateTime date, std::vector<TEventRecord>& out) override
  {
    if (auto it = m_days.find(date); it != m_days.end())
      out.insert(out.end(), it->second.begin(), it->second.end());
  }
  std::uint16_t DayFlags(TDateTime, std::uint8_t) override { return 0; }
  void SetToday(TDateTime) override {}

private:
  TScriptDays m_days;
};

} // namespace orv::test
