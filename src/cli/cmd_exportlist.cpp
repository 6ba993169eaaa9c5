#include "cli/exportlist.h"

#include "platform/codepage.h"
#include "platform/localeid.h"
#include "settings/fontscheme.h"
#include "views/model/listrows.h"

namespace orv::cli {

std::optional<TDatesListFormat> TextFormatOfEncoding(const QString& encoding)
{
  if (encoding.isEmpty() || encoding == QLatin1String("utf8"))
    return TDatesListFormat::Utf8Text;
  if (encoding == QLatin1String("ansi"))
    return TDatesListFormat::AnsiText;
  return std::nullopt;
}

QByteArray DatesListExportBytes(TLoadedSets& loaded, TDateTime from, TDateTime to, TDatesListFormat format)
{
  const TSettings* settings = loaded.settings.get();
  const TLimitations limitations = settings ? settings->Limitations() : TLimitations{};
  const bool moves =
      settings ? settings->MoveWeekend().showInDatesList : TMoveWeekendParameters{}.showInDatesList;
  const std::vector<TKzlFont> elements = settings ? settings->SchemeElements() : BuiltInSchemeElements();

  TDatesListRtfSetup setup;
  for (int n = 0; n < kDatesListElementCount; ++n)
    setup.elements[static_cast<std::size_t>(n)] = elements.at(static_cast<std::size_t>(DatesListElement(n)));
  setup.dateColumnPixels =
      settings ? settings->EventList().dateColWidth : TEventListParameters{}.dateColWidth;
  setup.pixelsPerInch = 96; // no screen here: the common desktop resolution
  setup.codePage = SystemAnsiCodePage();
  setup.localeId = SystemLanguageId();

  TDates& dates = *loaded.dates;
  std::vector<TDatesListRow> rows;
  WalkListedDays(dates, from, to, [&](int, TDateTime d, const std::vector<TEventRecord>& day) {
    QString dateText;
    for (const TEventRecord& r : day) {
      if (!IsListed(r, limitations, moves))
        continue;
      if (dateText.isEmpty())
        dateText = FormatDateText(dates.Settings().texts, TDateTemplate::EventsList, d);
      rows.push_back({dateText, r.text, r.dayType, r.listLook, r.calendarLook});
    }
  });
  return DatesListBytes(rows, format, setup);
}

} // namespace orv::cli
