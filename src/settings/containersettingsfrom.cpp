#include "settings/containersettingsfrom.h"

#include "settings/settings.h"

namespace orv {
namespace {

TListRangeSettings ListRangeFrom(const TEventListParameters& list)
{
  return TListRangeSettings{.visible = list.visible.yearly,
                            .visibleMonthly = list.visible.monthly,
                            .limitDatesCount = list.limitDatesCount,
                            .limitBefore = list.limitBefore,
                            .limitAfter = list.limitAfter};
}

} // namespace

TContainerSettings ContainerSettingsFrom(const TSettings& settings)
{
  TContainerSettings c;
  c.viewMode = settings.ViewMode();
  c.displayedYear = settings.Year();
  c.displayedMonth = settings.Month();
  c.datesList = ListRangeFrom(settings.EventList());
  c.popupList = ListRangeFrom(settings.PopupWindow().list);
  for (int k = 0; k < kRuleKindCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    c.format[i] = settings.Limitations().format.test(i);
    c.marker[i] = settings.Limitations().marker.test(i);
    c.elementHasMarker[i] = settings.MarkerOf(seFirstKindElement + 4 * k + 2).type != mkNone;
  }
  c.showMovesInCalendarHint = settings.MoveWeekend().showHintInCalendar;
  return c;
}

} // namespace orv
