#include "cli/byteoutput.h"
#include "cli/commands.h"
#include "cli/setsource.h"

#include "engine/dates.h"
#include "engine/yeardays.h"
#include "settings/language.h"

#include <QDate>

#include <cstring>
#include <memory>
#include <optional>

namespace orv::cli {
namespace {

struct TEventsOptions {
  TSetOptions sets;
  std::optional<TDateTime> from, to, today;
  bool tsv = false;
};

/// The dates of one year as "YYYY-MM-DD", by their place in the year: the year's
/// digits are written once, a day's month and day come from the table of the year's days.
class TIsoDates {
public:
  static constexpr int kLength = 10;
  explicit TIsoDates(int year) // [1, 9999]
      : m_leap(IsLeapYear(year))
      , m_firstSerial(DayNumber(EncodeDate(year, 1, 1)))
  {
    for (int i = 3; i >= 0; --i, year /= 10)
      m_year[i] = static_cast<char>('0' + year % 10);
  }
  /// Writes the kLength characters of day `date` (a whole day of the year) at `out`.
  void WriteTo(TDateTime date, char* out) const noexcept
  {
    const TMonthDay md = MonthDayOfIndex(m_leap, DayNumber(date) - m_firstSerial);
    const int month = md.month;
    const int day = md.day;
    std::memcpy(out, m_year, 4);
    out[4] = '-';
    out[5] = static_cast<char>('0' + month / 10);
    out[6] = static_cast<char>('0' + month % 10);
    out[7] = '-';
    out[8] = static_cast<char>('0' + day / 10);
    out[9] = static_cast<char>('0' + day % 10);
  }

private:
  bool m_leap;
  int m_firstSerial;
  char m_year[4] = {};
};

/// Parses the arguments; on a mistake returns nullopt with the reason in `error`.
std::optional<TEventsOptions> ParseOptions(const QStringList& args, QString& error)
{
  TEventsOptions o;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    const TTaken taken = TakeSetOption(args, i, o.sets, error);
    if (taken == TTaken::Wrong)
      return std::nullopt;
    if (taken == TTaken::Yes)
      continue;
    std::optional<TDateTime>* date = arg == QLatin1String("--from")    ? &o.from
                                     : arg == QLatin1String("--to")    ? &o.to
                                     : arg == QLatin1String("--today") ? &o.today
                                                                       : nullptr;
    if (date) {
      *date = TakeDate(args, i, error);
      if (!*date)
        return std::nullopt;
    } else if (arg == QLatin1String("--plugin")) {
      const auto file = TakeValue(args, i, error);
      if (!file)
        return std::nullopt;
      o.sets.plugins << *file;
    } else if (arg == QLatin1String("--format")) {
      const auto text = TakeValue(args, i, error);
      if (!text)
        return std::nullopt;
      if (*text != QLatin1String("text") && *text != QLatin1String("tsv")) {
        error = QStringLiteral("--format takes text or tsv");
        return std::nullopt;
      }
      o.tsv = *text == QLatin1String("tsv");
    } else {
      error = QStringLiteral("unknown argument \"%1\"").arg(arg);
      return std::nullopt;
    }
  }
  if (!CheckSetOptions(o.sets, error))
    return std::nullopt;
  return o;
}

} // namespace

int RunEvents(const QStringList& args, QTextStream& out, QTextStream& err)
{
  QString error;
  const auto options = ParseOptions(args, error);
  if (!options) {
    err << "orvanta-cli events: " << error << "\n";
    return kExitUsage;
  }
  const auto [today, from, to] = ListingPeriod(options->today, options->from, options->to);
  if (to < from) {
    err << "orvanta-cli events: the period ends before it starts\n";
    return kExitUsage;
  }

  TLoadedSets loaded;
  if (!LoadSets(options->sets, today, YearOf(from), !options->tsv, QStringLiteral("orvanta-cli events: "),
                err, loaded))
    return kExitUsage;
  TDates& dates = *loaded.dates;
  const std::optional<TLanguage>& language = loaded.language;

  // Only the days that may have anything are visited: most days of a year have
  // nothing, and the year's plan knows which. The ISO date is formatted once per
  // visited day, not per line.
  TByteOutput bytes(out);
  std::optional<TIsoDates> iso;
  int isoYear = 0;
  WalkListedDays(dates, from, to, [&](int year, TDateTime d, const std::vector<TEventRecord>& day) {
    if (year != isoYear) {
      iso.emplace(year);
      isoYear = year;
    }
    // The line's start up to the kind, "YYYY-MM-DD\t", is the same for the whole day.
    char head[TIsoDates::kLength + 1];
    iso->WriteTo(d, head);
    head[TIsoDates::kLength] = '\t';
    for (const TEventRecord& r : day) {
      const int kind = KindOfDayTypeFlag(r.dayType).value_or(-1);
      if (options->tsv) {
        std::memcpy(bytes.Grow(sizeof head), head, sizeof head);
        if (kind >= 0 && kind <= 9)
          bytes << static_cast<char>('0' + kind);
        else
          bytes << QStringView(QString::number(kind));
        bytes << '\t' << QStringView(r.text) << '\n';
      } else {
        const QString kindName = kind >= 0 && kind < language->KindNames().size()
                                     ? language->KindNames()[kind]
                                 : kind == ekWorkingDayMove ? QStringLiteral("Working day")
                                                            : QStringLiteral("Day off");
        bytes << QStringView(FormatDateText(dates.Settings().texts, TDateTemplate::EventsList, d)) << "  "
              << QStringView(r.text) << "  [" << QStringView(kindName) << "]\n";
      }
    }
    bytes.FlushIfFull();
  });
  bytes.Flush();
  out.flush();
  err.flush();
  // A set that could not be read leaves the listing incomplete: scripts must notice.
  return loaded.failedSets > 0 ? kExitProblems : kExitOk;
}

} // namespace orv::cli
