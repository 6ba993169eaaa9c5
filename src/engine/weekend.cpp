#include "engine/weekend.h"

#include "engine/displaytexts.h"
#include "engine/eventkinds.h"
#include "engine/percenttemplate.h"

namespace orv {

namespace {

bool SameDay(TDateTime a, TDateTime b) noexcept
{
  return DayNumber(a) == DayNumber(b);
}

// Message placeholders: "%0" and "%s" are the one argument; "%1" would be a second
// one, which these texts do not have.
QString FillMessage(QStringView text, const QString& first)
{
  return ExpandPercent(text, [&](QChar token) -> std::optional<QString> {
    if (token == u'0' || token == u's')
      return first;
    return std::nullopt;
  });
}

QString ShortDate(const TDisplayTextSettings& texts, TDateTime date)
{
  return FormatDateText(texts, u"%r", date);
}

} // namespace

bool IsWeekendWeekday(const TWeekendSet& weekend, TDateTime date) noexcept
{
  return weekend.test(static_cast<std::size_t>(IsoWeekday(date) - 1));
}

int WeekendType(TDateTime date, const TWeekendSet& weekend, std::span<const TMoveWeekendItem> moves) noexcept
{
  for (const TMoveWeekendItem& move : moves) {
    if (SameDay(move.from, date))
      return kWorkingDay;
    if (SameDay(move.to, date))
      return kDayOff;
  }
  return IsWeekendWeekday(weekend, date) ? kDayOff : kWorkingDay;
}

QString MoveOccurrenceText(const TMoveWeekendItem& move, bool to, const TDisplayTextSettings& texts)
{
  const QString text = to ? FillMessage(texts.movedToDayOff, ShortDate(texts, move.from))
                          : FillMessage(texts.movedToWorkingDay, ShortDate(texts, move.to));
  return text.trimmed();
}

void MoveOccurrences(TDateTime date, std::span<const TMoveWeekendItem> moves,
                     const TDisplayTextSettings& texts, std::vector<TEventRecord>& out)
{
  for (const TMoveWeekendItem& move : moves) {
    int kind = 0;
    if (SameDay(move.from, date))
      kind = ekWorkingDayMove;
    else if (SameDay(move.to, date))
      kind = ekDayOffMove;
    else
      continue;
    QString text = MoveOccurrenceText(move, kind == ekDayOffMove, texts);
    if (text.isEmpty())
      continue;
    TEventRecord record;
    record.text = std::move(text);
    record.dayType = DayTypeFlagOfKind(kind);
    record.mode = emList | emCalendar;
    out.push_back(std::move(record));
  }
}

std::optional<TMoveWeekendItem> ParseMoveWeekendValue(QStringView value)
{
  const QList<QStringView> parts = value.split(u'.');
  if (parts.size() != 6)
    return std::nullopt;
  int numbers[6] = {};
  for (qsizetype i = 0; i < 6; ++i) {
    bool ok = false;
    numbers[i] = parts[i].trimmed().toInt(&ok);
    if (!ok)
      return std::nullopt;
  }
  const std::optional<TDateTime> from = TryEncodeDate(numbers[2], numbers[1], numbers[0]);
  const std::optional<TDateTime> to = TryEncodeDate(numbers[5], numbers[4], numbers[3]);
  if (!from || !to)
    return std::nullopt;
  return TMoveWeekendItem{*from, *to};
}

QString FormatMoveWeekendValue(const TMoveWeekendItem& move)
{
  const auto part = [](TDateTime date) {
    const TYmd ymd = DecodeDate(date);
    return QStringLiteral("%1.%2.%3")
        .arg(ymd.day, 2, 10, QLatin1Char('0'))
        .arg(ymd.month, 2, 10, QLatin1Char('0'))
        .arg(ymd.year, 4, 10, QLatin1Char('0'));
  };
  return part(move.from) + u'.' + part(move.to);
}

bool AddWeekendMove(TWeekendMoves& moves, const TMoveWeekendItem& move)
{
  for (const TMoveWeekendItem& taken : moves)
    if (SameDay(taken.from, move.from) || SameDay(taken.to, move.to))
      return false;
  moves.push_back(move);
  return true;
}

TWeekendMoves ParseMoveWeekendValues(const QStringList& values)
{
  TWeekendMoves moves;
  for (const QString& value : values)
    if (const std::optional<TMoveWeekendItem> move = ParseMoveWeekendValue(value))
      AddWeekendMove(moves, *move);
  return moves;
}

QStringList FormatMoveWeekendValues(std::span<const TMoveWeekendItem> moves)
{
  QStringList values;
  values.reserve(static_cast<qsizetype>(moves.size()));
  for (const TMoveWeekendItem& move : moves)
    values.append(FormatMoveWeekendValue(move));
  return values;
}

} // namespace orv
