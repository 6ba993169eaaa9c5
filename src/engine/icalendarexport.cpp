#include "engine/icalendarexport.h"

#include "engine/eventkinds.h"

#include <QCryptographicHash>
#include <QHash>

namespace orv {
namespace {

constexpr qsizetype kMaxOctets = 75; // of a line, without its CRLF (RFC 5545 3.1)

/// "YYYYMMDD", the form of a DATE value.
QByteArray IcsDate(const TYmd& ymd)
{
  return QByteArray::number(ymd.year).rightJustified(4, '0') +
         QByteArray::number(ymd.month).rightJustified(2, '0') +
         QByteArray::number(ymd.day).rightJustified(2, '0');
}

/// Whether the byte continues a UTF-8 sequence (10xxxxxx): no line may start there.
bool IsContinuationByte(char c)
{
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

QString EscapeIcsText(QStringView text)
{
  QString out;
  out.reserve(text.size() + 8);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    switch (c.unicode()) {
    case u'\\':
      out += QLatin1String("\\\\");
      break;
    case u';':
      out += QLatin1String("\\;");
      break;
    case u',':
      out += QLatin1String("\\,");
      break;
    case u'\r':
      if (i + 1 < text.size() && text[i + 1] == u'\n')
        ++i; // CRLF is one line break
      out += QLatin1String("\\n");
      break;
    case u'\n':
      out += QLatin1String("\\n");
      break;
    default:
      // A TEXT value allows HTAB but no other control character (RFC 5545 3.3.11).
      out += (c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7F ? QChar(u' ') : c;
    }
  }
  return out;
}

QByteArray FoldIcsLine(QByteArrayView line)
{
  QByteArray out;
  out.reserve(line.size() + line.size() / (kMaxOctets - 1) * 3 + 2);
  qsizetype start = 0;
  bool first = true;
  while (start < line.size()) {
    // A continuation line's leading space counts towards its 75 octets.
    const qsizetype room = first ? kMaxOctets : kMaxOctets - 1;
    qsizetype end = std::min(start + room, line.size());
    // Back off to the start of a character; a character is at most 4 octets, so
    // at least 70 of them stay on the line.
    while (end < line.size() && end > start && IsContinuationByte(line[end]))
      --end;
    if (end == start) // no character start in reach: not UTF-8, cut where the room ends
      end = start + room;
    if (!first)
      out += ' ';
    out += line.sliced(start, end - start);
    out += "\r\n";
    start = end;
    first = false;
  }
  if (first)
    out += "\r\n"; // an empty line stays a line
  return out;
}

QByteArray IcsUid(TDateTime date, int kind, QStringView text)
{
  // A unit separator between the parts: no text can shift a part into the next.
  QByteArray key = IcsDate(DecodeDate(date));
  key += '\x1F';
  key += QByteArray::number(kind);
  key += '\x1F';
  key += text.toUtf8();
  return QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex() + "@orvanta";
}

QByteArray WriteICalendar(const std::vector<TIcsOccurrence>& occurrences, const QDateTime& stamp)
{
  QByteArray out;
  const auto line = [&out](const QByteArray& content) { out += FoldIcsLine(content); };
  line("BEGIN:VCALENDAR");
  line("VERSION:2.0");
  line("PRODID:-//Orvanta//Orvanta Calendar//EN");
  line("CALSCALE:GREGORIAN");
  const QByteArray dtstamp =
      "DTSTAMP:" + stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
  QHash<QByteArray, int> seen; // UID -> how often it was written
  for (const TIcsOccurrence& o : occurrences) {
    if (o.kind == ekCurrentDate)
      continue; // "Today" belongs to the day of the export, not to the calendar
    const TYmd ymd = DecodeDate(o.date);
    QByteArray uid = IcsUid(o.date, o.kind, o.text);
    const int count = ++seen[uid];
    if (count > 1)
      uid.insert(uid.indexOf('@'), '-' + QByteArray::number(count));
    line("BEGIN:VEVENT");
    line("UID:" + uid);
    line(dtstamp);
    line("DTSTART;VALUE=DATE:" + IcsDate(ymd));
    // The day after, exclusive. The last day of year 9999 has no next day to
    // name: an all-day DTSTART without DTEND lasts that one day (RFC 5545 3.6.1).
    if (ymd.year < 9999 || ymd.month < 12 || ymd.day < 31)
      line("DTEND;VALUE=DATE:" + IcsDate(DecodeDate(o.date + 1)));
    line("SUMMARY:" + EscapeIcsText(o.text).toUtf8());
    if (!o.category.isEmpty())
      line("CATEGORIES:" + EscapeIcsText(o.category).toUtf8());
    line("TRANSP:TRANSPARENT");
    line("END:VEVENT");
  }
  line("END:VCALENDAR");
  return out;
}

} // namespace orv
