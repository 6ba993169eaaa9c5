#include "cli/commands.h"

#include "settings/language.h"
#include "settings/languagelist.h"
#include "settings/messagetext.h"
#include "settings/settings.h"
#include "views/model/monthdays.h"
#include "views/model/monthtexts.h"
#include "views/model/weeknumbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>
#include <optional>

namespace orv::cli {
namespace {

struct TMonthOptions {
  int year = 0;
  int month = 0; // 0 = the whole year
  QString ini;
  std::optional<int> firstWeekday;
  std::optional<int> method;
  bool perMonth = false;
};

// The integer value of an option in `range`; an error text otherwise. The options
// that stand for settings take the ranges the settings file declares.
std::optional<int> IntValue(const QString& option, const QString& value, TIntRange range, QString& error)
{
  bool ok = false;
  const int n = value.toInt(&ok);
  if (!ok || !range.Contains(n)) {
    error = QStringLiteral("%1 needs a number from %2 to %3, not \"%4\"")
                .arg(option)
                .arg(range.min)
                .arg(range.max)
                .arg(value);
    return std::nullopt;
  }
  return n;
}

std::optional<TMonthOptions> ParseOptions(const QStringList& args, QString& error)
{
  TMonthOptions o;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    if (a == QLatin1String("--per-month")) {
      o.perMonth = true;
      continue;
    }
    const bool takesValue = a == QLatin1String("--year") || a == QLatin1String("--month") ||
                            a == QLatin1String("--ini") || a == QLatin1String("--first-weekday") ||
                            a == QLatin1String("--week-numbering");
    if (!takesValue) {
      error = QStringLiteral("unknown argument \"%1\"").arg(a);
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = QStringLiteral("%1 needs a value").arg(a);
      return std::nullopt;
    }
    const QString& v = args[++i];
    std::optional<int> n;
    if (a == QLatin1String("--ini")) {
      o.ini = v;
      continue;
    }
    if (a == QLatin1String("--year"))
      n = IntValue(a, v, TIntRange{kMinYear, kMaxYear}, error), o.year = n.value_or(0);
    else if (a == QLatin1String("--month"))
      n = IntValue(a, v, TIntRange{1, 12}, error), o.month = n.value_or(0);
    else if (a == QLatin1String("--first-weekday"))
      n = o.firstWeekday = IntValue(a, v, TCalendarParameters::kFirstWeekDayRange, error);
    else
      n = o.method = IntValue(a, v, TCalendarParameters::kWeekNumerationTypeRange, error);
    if (!n)
      return std::nullopt;
  }
  if (o.year == 0) {
    error = QStringLiteral("--year is required");
    return std::nullopt;
  }
  return o;
}

// What the printout takes from the settings (or their defaults) and the flags.
struct TMonthText {
  TWeekNumbering numbering;
  TWeekendSet weekend = DefaultWeekendSet();
  bool showMonthNumber = false;
  const TLanguage* language = nullptr;
};

constexpr int kWeekNumberWidth = 2;
constexpr int kDayWidth = 3;

// One month block: the title centred over the block, the weekday header (weekend
// columns marked with "*") and one line per week row that holds a day.
void PrintMonth(const TMonthText& t, int year, int month, int& counter, QTextStream& out)
{
  const TMonthDays days(year, month, t.numbering.firstWeekday);
  const auto numbers = WeekNumbersOfMonth(t.numbering, year, month, counter);

  const QString title =
      MonthTitleText(*t.language, month, t.showMonthNumber) + QLatin1Char(' ') + QString::number(year);
  const int width = kWeekNumberWidth + kWeekColumns * kDayWidth;
  out << QString((width - title.size()) / 2 > 0 ? (width - title.size()) / 2 : 0, QLatin1Char(' ')) << title
      << "\n";

  QString header(kWeekNumberWidth, QLatin1Char(' '));
  for (int k = 0; k < kWeekColumns; ++k) {
    QString name = WeekdayHeaderText(*t.language, t.numbering.firstWeekday, k).left(2);
    if (ColumnDayType(t.weekend, t.numbering.firstWeekday, k) == kDayOff)
      name.prepend(QLatin1Char('*'));
    header += name.rightJustified(kDayWidth);
  }
  out << header << "\n";

  for (int week = 0; week < days.UsedRows(); ++week) {
    const int number = numbers[static_cast<size_t>(week)];
    QString line = number != 0 ? QString::number(number).rightJustified(kWeekNumberWidth)
                               : QString(kWeekNumberWidth, QLatin1Char(' '));
    for (int k = 0; k < kWeekColumns; ++k) {
      const int day = days.DayAt(week, k);
      line +=
          day != 0 ? QString::number(day).rightJustified(kDayWidth) : QString(kDayWidth, QLatin1Char(' '));
    }
    while (line.endsWith(QLatin1Char(' ')))
      line.chop(1);
    out << line << "\n";
  }
}

} // namespace

int RunMonth(const QStringList& args, QTextStream& out, QTextStream& err)
{
  QString error;
  const auto options = ParseOptions(args, error);
  if (!options) {
    err << "orvanta-cli month: " << error << "\n";
    err.flush();
    return kExitUsage;
  }

  TLanguage language;
  TMonthText text;
  text.language = &language;
  if (!options->ini.isEmpty()) {
    if (!QFileInfo(options->ini).isFile()) {
      err << "orvanta-cli month: " << options->ini << ": no such settings file\n";
      err.flush();
      return kExitUsage;
    }
    TSettingsEnvironment env = TSettingsEnvironment::CommandLine();
    env.messages = [&err, &language](const TSettingsMessage& m) { err << MessageText(&language, m) << "\n"; };
    const TSettings settings(ProgramPath(QFileInfo(options->ini).absolutePath()), options->ini, env);
    language.LoadLanguage(FindLanguageByFile(settings.Languages(), settings.Files().languageFileName));
    const TCalendarParameters& calendar = settings.Calendar();
    text.numbering = TWeekNumbering::From(calendar);
    text.weekend = calendar.holidays;
    text.showMonthNumber = calendar.showMonthNumber;
  }
  if (options->firstWeekday)
    text.numbering.firstWeekday = *options->firstWeekday;
  if (options->method)
    text.numbering.method = *options->method;
  if (options->perMonth)
    text.numbering.separately = true;
  // Both come either from an option checked above or from the settings, whose
  // reader keeps them in the same ranges.

  if (options->month != 0) {
    // As the monthly view: the counter starts where the yearly run would be.
    int counter = StartCounter(text.numbering, options->year, options->month);
    PrintMonth(text, options->year, options->month, counter, out);
  } else {
    int counter = 1; // as the yearly view: one counter through the year
    for (int month = 1; month <= 12; ++month) {
      if (month > 1)
        out << "\n";
      PrintMonth(text, options->year, month, counter, out);
    }
  }
  out.flush();
  err.flush();
  return kExitOk;
}

} // namespace orv::cli
