#pragma once

// What the commands that evaluate date sets (events, stats) share: the arguments
// that name the sets (--sets FILE..., --dir DIR, --ini FILE), dates given as
// YYYY-MM-DD, and loading the settings, the language and the catalogue from them.

#include "engine/calendarmath.h"
#include "engine/dates.h"
#include "settings/language.h"
#include "settings/pluginhost.h"
#include "settings/settings.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <memory>
#include <optional>
#include <vector>

namespace orv::cli {

struct TSetOptions {
  QStringList sets;
  QString dir;
  QString ini;
  QStringList plugins; // --plugin FILE.ovd, of the commands that list plug-in dates
};

/// "YYYY-MM-DD" of years 1..9999, exactly ten characters.
[[nodiscard]] std::optional<TDateTime> ParseIsoDate(const QString& text);

/// The value of the option at args[i], moving i onto it; nullopt (and the reason in
/// `error`) when the arguments end or the next one is an option.
[[nodiscard]] std::optional<QString> TakeValue(const QStringList& args, qsizetype& i, QString& error);
/// The same for a date value.
[[nodiscard]] std::optional<TDateTime> TakeDate(const QStringList& args, qsizetype& i, QString& error);

enum class TTaken { No, Yes, Wrong };
/// Takes args[i] when it is a set option (moving i onto its last value); Wrong with
/// the reason in `error`.
[[nodiscard]] TTaken TakeSetOption(const QStringList& args, qsizetype& i, TSetOptions& options,
                                   QString& error);
/// After the last argument: some source named (a plug-in is one), --sets and --dir not both.
[[nodiscard]] bool CheckSetOptions(const TSetOptions& options, QString& error);

/// What the set options load. Lives where the command runs: the catalogue's
/// message sink refers to the language in here.
struct TLoadedSets {
  std::unique_ptr<TSettings> settings;  // with --ini only
  std::optional<TLanguage> language;    // built-in texts, or the language of --ini
  std::unique_ptr<TPluginHost> plugins; // for --plugin without --ini
  std::unique_ptr<TDates> dates;
  /// Sets named with --sets that could not be loaded (reported on the error stream);
  /// the command still runs with the others and ends with kExitProblems.
  int failedSets = 0;
};

/// Loads the settings of --ini (with its language) and the sets: those of --sets,
/// or those of the dates folder (--dir, else the settings' folder) that the
/// settings select (every one without --ini). `withLanguage` makes the built-in
/// language even without --ini. The plug-ins the settings enable and those of
/// --plugin give the dates of kind 7. Messages go to `err`, each line starting with
/// `prefix`; false (after a message) when the settings file does not exist or a
/// --plugin file is no plug-in.
bool LoadSets(const TSetOptions& options, TDateTime today, int displayedYear, bool withLanguage,
              const QString& prefix, QTextStream& err, TLoadedSets& out);

/// The period a listing covers: --from, else 1 January of today's year; --to, else
/// 31 December of the later of that year and today's. `today` is --today, else the
/// system's date, read once (two readings could straddle midnight).
struct TListingPeriod {
  TDateTime today = 0;
  TDateTime from = 0;
  TDateTime to = 0;
};
[[nodiscard]] TListingPeriod ListingPeriod(std::optional<TDateTime> today, std::optional<TDateTime> from,
                                           std::optional<TDateTime> to);

/// Calls visit(year, date, events) for every day of [from, to] that may have events,
/// year by year with each year as the displayed one (movable rules are instantiated
/// for it and anniversaries counted in it, as the calendar shows that year). Only
/// the days the year's plan marks busy are visited. A template, not a callback
/// object: it runs once per busy day of the listing.
template <class Visit> void WalkListedDays(TDates& dates, TDateTime from, TDateTime to, Visit&& visit)
{
  std::vector<TEventRecord> day;
  for (int year = YearOf(from); year <= YearOf(to); ++year) {
    if (year != dates.Settings().displayedYear) {
      dates.Settings().displayedYear = year;
      dates.ReloadSelected();
    }
    const TDateTime first = year == YearOf(from) ? from : EncodeDate(year, 1, 1);
    const TDateTime last = year == YearOf(to) ? to : EncodeDate(year, 12, 31);
    const TEvaluationRun run(dates);
    for (TDateTime d = dates.NextDayToEvaluate(first, last); d <= last;
         d = dates.NextDayToEvaluate(d + 1, last)) {
      day.clear();
      dates.EventsOfDate(d, day);
      visit(year, d, day);
    }
  }
}

} // namespace orv::cli
