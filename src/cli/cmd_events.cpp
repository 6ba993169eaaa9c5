#include "cli/byteoutput.h"
#include "cli/commands.h"
#include "cli/setsource.h"

#include "engine/dates.h"
#include "settings/language.h"

#include <QDate>

#include <optional>

namespace orv::cli {
namespace {

struct TEventsOptions {
  TSetOptions sets;
  std::optional<TDateTime> from, to, today;
  bool tsv = false;
};

/// A date as "YYYY-MM-DD", moved on day by day.
class TIsoDate {
public:
  static constexpr int kLength = 10;
  explicit TIsoDate(TYmd ymd)
      : m_ymd(ymd)
  {
  }
  void Next() noexcept
  {
    if (++m_ymd.day > DaysInMonth(m_ymd.year, m_ymd.month)) {
      m_ymd.day = 1;
      if (++m_ymd.month > 12) {
        m_ymd.month = 1;
        ++m_ymd.year;
      }
    }
  }
  /// Writes the kLength characters at `out`.
  void WriteTo(char* out) const noexcept
  {
    const auto digits = [](char* at, int value, int count) {
      for (int i = count - 1; i >= 0; --i, value /= 10)
        at[i] = static_cast<char>('0' + value % 10);
    };
    digits(out, m_ymd.year, 4); // years 1..9999
    out[4] = '-';
    digits(out + 5, m_ymd.month, 2);
    out[7] = '-';
    digits(out + 8, m_ymd.day, 2);
  }

private:
  TYmd m_ymd;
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
  const TDateTime today = options->today.value_or(
      EncodeDate(QDate::currentDate().year(), QDate::currentDate().month(), QDate::currentDate().day()));
  const int todayYear = YearOf(today);
  const TDateTime from = options->from.value_or(EncodeDate(todayYear, 1, 1));
  const TDateTime to =
      options->to.value_or(EncodeDate(YearOf(from) > todayYear ? YearOf(from) : todayYear, 12, 31));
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

  // Year by year, each year as the displayed one: movable rules are instantiated
  // for it and anniversaries counted in it, as the calendar shows that year.
  TByteOutput bytes(out);
  std::vector<TEventRecord> day;
  for (int year = YearOf(from); year <= YearOf(to); ++year) {
    if (year != dates.Settings().displayedYear) {
      dates.Settings().displayedYear = year;
      dates.ReloadSelected();
    }
    const TDateTime first = year == YearOf(from) ? from : EncodeDate(year, 1, 1);
    const TDateTime last = year == YearOf(to) ? to : EncodeDate(year, 12, 31);
    // The ISO date is stepped along with the day instead of formatted for each line.
    TIsoDate iso(DecodeDate(first));
    const TEvaluationRun run(dates);
    for (TDateTime d = first; d <= last; ++d, iso.Next()) {
      day.clear();
      dates.EventsOfDate(d, day);
      for (const TEventRecord& r : day) {
        const int kind = KindOfDayTypeFlag(r.dayType).value_or(-1);
        if (options->tsv) {
          iso.WriteTo(bytes.Grow(TIsoDate::kLength));
          bytes << '\t';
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
    }
  }
  bytes.Flush();
  out.flush();
  err.flush();
  return kExitOk;
}

} // namespace orv::cli
