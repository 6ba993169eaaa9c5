#include "engine/eventkinds.h"
#include "engine/icalendarexport.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

namespace orv {
namespace {

/// The physical lines of an export, each without its CRLF; fails when a line end
/// is a bare LF or CR.
std::vector<QByteArray> PhysicalLines(const QByteArray& text)
{
  EXPECT_TRUE(text.endsWith("\r\n"));
  std::vector<QByteArray> lines;
  for (const QByteArray& line : text.split('\n')) {
    if (line.isEmpty())
      continue; // after the last CRLF
    EXPECT_TRUE(line.endsWith('\r')) << line.toStdString();
    EXPECT_FALSE(line.chopped(1).contains('\r')) << line.toStdString();
    lines.push_back(line.chopped(1));
  }
  return lines;
}

/// Undoes the folding: a CRLF followed by a space joins its lines (RFC 5545 3.1).
QByteArray Unfold(QByteArray text)
{
  return text.replace("\r\n ", "");
}

TEST(ICalendarText, EscapesTheCharactersATextValueReserves)
{
  struct Case {
    const char16_t* in;
    const char16_t* out;
  };
  // RFC 5545 3.3.11: backslash, semicolon and comma are escaped, a line break is "\n".
  const Case cases[] = {
      {u"Christmas", u"Christmas"},
      {u"a\\b", u"a\\\\b"},
      {u"BW, BY; ST", u"BW\\, BY\\; ST"},
      {u"line\r\nbreak", u"line\\nbreak"},
      {u"line\nbreak\rand", u"line\\nbreak\\nand"},
      {u"\\n is no break", u"\\\\n is no break"},
      {u"tab\tstays", u"tab\tstays"},
      {u"bell\u0007 and del\u007F", u"bell  and del "},
      {u"Köln 🎉", u"Köln 🎉"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EscapeIcsText(QStringView(c.in)), QStringView(c.out)) << QString::fromUtf16(c.in).toStdString();
}

TEST(ICalendarText, FoldsAtSeventyFiveOctetsWithoutSplittingACharacter)
{
  // Two-, three- and four-byte characters in a run long enough for many folds, at
  // every offset against the fold points.
  for (int lead = 0; lead < 4; ++lead) {
    const QByteArray line =
        "SUMMARY:" + QByteArray(lead, 'x') + QStringLiteral("Köln ☀ Жук 🎉 äöü ").repeated(20).toUtf8();
    const QByteArray folded = FoldIcsLine(line);
    const std::vector<QByteArray> lines = PhysicalLines(folded);
    ASSERT_GT(lines.size(), 5u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_LE(lines[i].size(), 75) << i;
      // Every piece is whole UTF-8 on its own: no character was cut.
      QStringDecoder utf8(QStringDecoder::Utf8);
      const QString piece = utf8(lines[i]);
      EXPECT_FALSE(utf8.hasError()) << "line " << i << " lead " << lead;
      EXPECT_EQ(lines[i].startsWith(' '), i > 0);
      // A piece is cut short only by a character that would not fit.
      if (i + 1 < lines.size()) {
        EXPECT_GE(lines[i].size(), 72) << i;
      }
    }
    EXPECT_EQ(Unfold(folded), line + "\r\n");
  }
}

TEST(ICalendarText, FoldBoundaries)
{
  struct Case {
    const char* name;
    QByteArray line;
    std::vector<QByteArray> lines;
  };
  const QByteArray a74(74, 'a');
  const Case cases[] = {
      {"empty line", "", {""}},
      {"exactly 75 octets stay one line", a74 + "b", {a74 + "b"}},
      {"76 octets fold once", a74 + "bc", {a74 + "b", " c"}},
      // "ö" is two octets: at 74 it would end at 76, so it starts the next line.
      {"a character over the edge moves down", a74 + "ö", {a74, " ö"}},
      // The continuation's space counts: 74 octets of text after it.
      {"continuation holds 74 octets", a74 + "b" + a74 + "cd", {a74 + "b", " " + a74, " cd"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PhysicalLines(FoldIcsLine(c.line)), c.lines);
  }
}

TEST(ICalendarUid, IsTheSha1OfDayKindAndText)
{
  // Expected values from Python: hashlib.sha1(b"20250101\x1f1\x1fNeujahr").hexdigest()
  EXPECT_EQ(IcsUid(EncodeDate(2025, 1, 1), ekPublicHoliday, u"Neujahr"),
            "d667cf06fc42d34074c086b682d39301727cd907@orvanta");
  // hashlib.sha1("20241231\x1f4\x1fAnna; Geburtstag, ä".encode()).hexdigest()
  EXPECT_EQ(IcsUid(EncodeDate(2024, 12, 31), ekPersonalEvent, u"Anna; Geburtstag, ä"),
            "0b9297e3bac731ba9000afb3ff0900bee9e6b1aa@orvanta");
  // Each part tells occurrences apart.
  const QByteArray base = IcsUid(EncodeDate(2025, 1, 1), 1, u"A");
  EXPECT_NE(base, IcsUid(EncodeDate(2025, 1, 2), 1, u"A"));
  EXPECT_NE(base, IcsUid(EncodeDate(2025, 1, 1), 2, u"A"));
  EXPECT_NE(base, IcsUid(EncodeDate(2025, 1, 1), 1, u"B"));
  EXPECT_NE(IcsUid(EncodeDate(2025, 1, 1), 1, u"1A"), IcsUid(EncodeDate(2025, 1, 1), 11, u"A"));
}

class ICalendarFile : public ::testing::Test {
protected:
  const QDateTime stamp{QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC};

  /// The unfolded content lines of the export of `occurrences`.
  std::vector<QByteArray> Lines(const std::vector<TIcsOccurrence>& occurrences) const
  {
    return PhysicalLines(Unfold(WriteICalendar(occurrences, stamp)));
  }
};

TEST_F(ICalendarFile, EmptyPeriodIsACalendarWithoutEvents)
{
  const std::vector<QByteArray> expected{"BEGIN:VCALENDAR", "VERSION:2.0",
                                         "PRODID:-//Orvanta//Orvanta Calendar//EN", "CALSCALE:GREGORIAN",
                                         "END:VCALENDAR"};
  EXPECT_EQ(Lines({}), expected);
}

TEST_F(ICalendarFile, OneAllDayEventPerOccurrenceWithoutToday)
{
  const std::vector<TIcsOccurrence> occurrences{
      {EncodeDate(2024, 12, 31), ekCurrentDate, "Today", "Current date"},
      {EncodeDate(2024, 12, 31), ekOtherDate, "New Year's Eve, at last", "Other events"},
      {EncodeDate(2024, 2, 28), ekPersonalEvent, "Anna", ""},
  };
  const std::vector<QByteArray> expected{
      "BEGIN:VCALENDAR",
      "VERSION:2.0",
      "PRODID:-//Orvanta//Orvanta Calendar//EN",
      "CALSCALE:GREGORIAN",
      "BEGIN:VEVENT",
      "UID:" + IcsUid(EncodeDate(2024, 12, 31), ekOtherDate, u"New Year's Eve, at last"),
      "DTSTAMP:20260304T050607Z",
      "DTSTART;VALUE=DATE:20241231",
      "DTEND;VALUE=DATE:20250101", // the end is exclusive: the next day, here of the next year
      "SUMMARY:New Year's Eve\\, at last",
      "CATEGORIES:Other events",
      "TRANSP:TRANSPARENT",
      "END:VEVENT",
      "BEGIN:VEVENT",
      "UID:" + IcsUid(EncodeDate(2024, 2, 28), ekPersonalEvent, u"Anna"),
      "DTSTAMP:20260304T050607Z",
      "DTSTART;VALUE=DATE:20240228",
      "DTEND;VALUE=DATE:20240229", // a leap year
      "SUMMARY:Anna",
      "TRANSP:TRANSPARENT",
      "END:VEVENT",
      "END:VCALENDAR",
  };
  EXPECT_EQ(Lines(occurrences), expected);
}

TEST_F(ICalendarFile, RepeatedOccurrencesKeepUniqueUids)
{
  // Two sets may name the same holiday on the same day: both are listed, so both
  // are exported, and an importer must not take the second for the first.
  const TIcsOccurrence twice{EncodeDate(2025, 5, 1), ekPublicHoliday, "Labour Day", "Public holidays"};
  const QByteArray hash = IcsUid(twice.date, twice.kind, twice.text).chopped(8); // without "@orvanta"
  std::vector<QByteArray> uids;
  for (const QByteArray& line : Lines({twice, twice, twice}))
    if (line.startsWith("UID:"))
      uids.push_back(line.mid(4));
  const std::vector<QByteArray> expected{hash + "@orvanta", hash + "-2@orvanta", hash + "-3@orvanta"};
  EXPECT_EQ(uids, expected);
}

TEST_F(ICalendarFile, LastDayOfTheRangeHasNoEndDate)
{
  // 9999-12-31 has no next day to name; an all-day DTSTART alone lasts one day.
  const std::vector<QByteArray> lines = Lines({{EncodeDate(9999, 12, 31), ekNote, "End", ""}});
  EXPECT_NE(std::find(lines.begin(), lines.end(), "DTSTART;VALUE=DATE:99991231"), lines.end());
  for (const QByteArray& line : lines)
    EXPECT_FALSE(line.startsWith("DTEND")) << line.toStdString();
  // Year 1 is written with four digits.
  const std::vector<QByteArray> first = Lines({{EncodeDate(1, 1, 1), ekNote, "Start", ""}});
  EXPECT_NE(std::find(first.begin(), first.end(), "DTSTART;VALUE=DATE:00010101"), first.end());
  EXPECT_NE(std::find(first.begin(), first.end(), "DTEND;VALUE=DATE:00010102"), first.end());
}

TEST_F(ICalendarFile, LongSummaryIsFoldedInTheFile)
{
  const QString text = QStringLiteral("Tag der Deutschen Einheit, Feiertag in allen Ländern; ").repeated(4);
  const QByteArray file =
      WriteICalendar({{EncodeDate(2025, 10, 3), ekPublicHoliday, text, "Public holidays"}}, stamp);
  for (const QByteArray& line : PhysicalLines(file))
    EXPECT_LE(line.size(), 75) << line.toStdString();
  const std::vector<QByteArray> lines = PhysicalLines(Unfold(file));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "SUMMARY:" + EscapeIcsText(text).toUtf8()), lines.end());
}

} // namespace
} // namespace orv
