#include "engine/dateslistwriter.h"
#include "engine/eventkinds.h"
#include "platform/codepage.h"

#include <QFile>

#include <gtest/gtest.h>

namespace orv {
namespace {

QByteArray ReadGolden(const char* name)
{
  QFile file(QStringLiteral(ORVANTA_TEST_DATA "/engine/dateslist/") + QString::fromLatin1(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

TDatesListRow Row(const char* date, const QString& text, int kind)
{
  return {QString::fromLatin1(date), text, DayTypeFlagOfKind(kind), nullptr, nullptr};
}

std::shared_ptr<const TKzlFont> Look(const QString& name, int size, TFontStyles style, TColorRef color)
{
  TKzlFont look;
  look.name = name;
  look.size = size;
  look.style = style;
  look.color = color;
  return std::make_shared<const TKzlFont>(look);
}

/// Element number n: "Font<n>", 10 pt, colour (n, 2n, 3n); personal events' date
/// element (number 8) bold.
TDatesListRtfSetup NumberedSetup()
{
  TDatesListRtfSetup setup;
  for (int n = 0; n < kDatesListElementCount; ++n) {
    TKzlFont& e = setup.elements[static_cast<std::size_t>(n)];
    e.name = QStringLiteral("Font%1").arg(n);
    e.size = 10;
    e.style = n == 8 ? fsBold : 0;
    e.color = Rgb(n, 2 * n, 3 * n);
  }
  setup.dateColumnPixels = 96;
  setup.pixelsPerInch = 96;
  setup.codePage = 1252;
  setup.localeId = 0x407;
  return setup;
}

TEST(DatesListWriter, ElementNumbersFollowTheListSequence)
{
  const int expected[kDatesListElementCount] = {9,  10, 13, 14, 17, 18, 21, 22,
                                                25, 26, 29, 30, 33, 34, 37, 38};
  for (int n = 0; n < kDatesListElementCount; ++n)
    EXPECT_EQ(DatesListElement(n), expected[n]) << n;
}

TEST(DatesListWriter, HangingIndentDropsTheFraction)
{
  struct Case {
    int pixels;
    double ppi;
    int twips;
  };
  const Case cases[] = {
      {100, 96, 1500}, {101, 192, 757}, {96, 96, 1440}, {0, 96, 0}, {1, 96, 15}, {7, 120, 84}, {10, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DateColumnTwips(c.pixels, c.ppi), c.twips) << c.pixels << " px at " << c.ppi;
}

TEST(DatesListWriter, EscapesRtfText)
{
  struct Case {
    const char16_t* in;
    const char* out;
  };
  const Case cases[] = {
      {u"a{b}\\c", R"(a\{b\}\\c)"},
      {u"\u0414", R"(\uc0\u1044 )"},
      {u"a\tb", R"(a\uc0\u9 b)"},
      {u"\u007F~", "\x7F~"}, // DEL lies below 128: written as itself
      {u"\uFEFF", R"(\uc0\u65279 )"},
      {u"\U0001F31E", R"(\uc0\u55356 \uc0\u57118 )"},
      {u" plain, text; 1-2 ", " plain, text; 1-2 "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EscapeRtfText(QStringView(c.in)), QLatin1String(c.out)) << c.out;
}

TEST(DatesListWriter, OnePersonalEventMatchesItsGolden)
{
  const std::vector rows{Row("12.03.2024", QStringLiteral("Birthday"), ekPersonalEvent)};
  EXPECT_EQ(DatesListBytes(rows, TDatesListFormat::Rtf, NumberedSetup()), ReadGolden("birthday.rtf"));
}

// The rows and looks that tests/data/engine/dateslist/kinds.rtf was written from.
TEST(DatesListWriter, KindsPluginLooksAndEscapesMatchTheirGolden)
{
  TDatesListRtfSetup setup;
  for (int n = 0; n < kDatesListElementCount; ++n) {
    TKzlFont& e = setup.elements[static_cast<std::size_t>(n)];
    e.name = n % 2 == 0 ? QStringLiteral("DejaVu Sans") : QStringLiteral("DejaVu Serif");
    e.size = 8 + n / 2;
    e.style = n == 2   ? (fsBold | fsItalic)
              : n == 3 ? fsUnderline
              : n == 4 ? fsStrikeOut
              : n == 8 ? fsBold
                       : 0;
    e.color = Rgb(10 * n, 255 - 10 * n, 5 * n);
  }
  setup.dateColumnPixels = 101;
  setup.pixelsPerInch = 192;
  setup.codePage = 1251;
  setup.localeId = 0x422;

  TDatesListRow equinox = Row("20.03.2024", QStringLiteral("Equinox\tspring"), ekPlugin);
  equinox.listLook = Look(QStringLiteral("DejaVu Sans Mono"), 12, fsBold, Rgb(200, 0, 0));
  equinox.calendarLook = Look(QStringLiteral("DejaVu Serif"), 14, fsItalic, Rgb(0, 0, 200));
  TDatesListRow solstice = Row("21.06.2024", QStringLiteral("Solstice \U0001F31E"), ekPlugin);
  solstice.listLook = Look(QStringLiteral("Шрифт"), 7, fsBold | fsUnderline, Rgb(0, 128, 0));
  TDatesListRow plain = Row("22.09.2024", QStringLiteral("Equinox"), ekPlugin);
  // A text look alone does not count: the row takes the kind's elements.
  plain.calendarLook = Look(QStringLiteral("Unused"), 20, fsBold, Rgb(1, 1, 1));
  TDatesListRow moved = Row("02.03.2024", QStringLiteral("Working day"), 0);
  moved.dayType = DayTypeFlagOfKind(ekWorkingDayMove);

  const std::vector rows{
      Row("01.01.2024", QStringLiteral("New Year's Day"), ekPublicHoliday),
      Row("07.01.2024", QStringLiteral("Різдво Христове"), ekReligiousHoliday),
      Row("14.02.2024", QStringLiteral("a{b}\\c"), ekOtherDate),
      moved,
      equinox,
      solstice,
      plain,
      Row("31.12.2024", QStringLiteral("Café – “quotes”"), ekNote),
  };
  const QByteArray rtf = DatesListBytes(rows, TDatesListFormat::Rtf, setup);
  EXPECT_EQ(rtf, ReadGolden("kinds.rtf"));
  // Only the font names leave 7 bits: "Шрифт" in code page 1251.
  EXPECT_TRUE(rtf.contains("{\\f18\\fnil \xD8\xF0\xE8\xF4\xF2;}"));
}

TEST(DatesListWriter, TwoPluginRowsAddTheirLooksInRowOrder)
{
  TDatesListRow first = Row("01.05.2024", QStringLiteral("one"), ekPlugin);
  first.listLook = Look(QStringLiteral("D1"), 9, 0, Rgb(1, 0, 0));
  first.calendarLook = Look(QStringLiteral("T1"), 9, 0, Rgb(2, 0, 0));
  TDatesListRow second = Row("02.05.2024", QStringLiteral("two"), ekPlugin);
  second.listLook = Look(QStringLiteral("D2"), 9, 0, Rgb(3, 0, 0));
  second.calendarLook = Look(QStringLiteral("T2"), 9, 0, Rgb(4, 0, 0));
  const QString rtf = DatesListRtf({first, second}, NumberedSetup());
  EXPECT_TRUE(rtf.contains(
      QLatin1String(R"({\f15\fnil Font15;}{\f16\fnil D1;}{\f17\fnil T1;}{\f18\fnil D2;}{\f19\fnil T2;}})")));
  EXPECT_FALSE(rtf.contains(QLatin1String("{\\f20")));
  EXPECT_TRUE(rtf.contains(QLatin1String(
      R"(\red15\green30\blue45;\red1\green0\blue0;\red2\green0\blue0;\red3\green0\blue0;\red4\green0\blue0;})")));
  EXPECT_TRUE(rtf.contains(QLatin1String(R"(\cf18\fs18\f18 02.05.2024\tab\cf19\fs18\f19 two)")));
}

TEST(DatesListWriter, ColoursOfTheSystemAreResolvedByTheCaller)
{
  TDatesListRtfSetup setup = NumberedSetup();
  setup.elements[0].color = 0x80000005; // the window text colour of the system
  const std::vector rows{Row("01.01.2024", QStringLiteral("x"), ekCurrentDate)};
  EXPECT_TRUE(DatesListRtf(rows, setup).contains(QLatin1String("{\\colortbl \\red0\\green0\\blue0;")));
  setup.shownColor = [](TColorRef c) { return IsSystemColor(c) ? Rgb(7, 8, 9) : c; };
  const QString rtf = DatesListRtf(rows, setup);
  EXPECT_TRUE(rtf.contains(QLatin1String("{\\colortbl \\red7\\green8\\blue9;\\red1\\green2\\blue3;")));
}

TEST(DatesListWriter, BodyStartsWithoutParagraphMarkAndEndsWithTheTail)
{
  const std::vector rows{Row("03.01.2024", QStringLiteral("three"), ekOtherDate),
                         Row("04.01.2024", QStringLiteral("four"), ekOtherDate)};
  const QString rtf = DatesListRtf(rows, NumberedSetup());
  const QString setupLine = QStringLiteral("\\viewkind1\\uc1\\tx1440\\fi-1440\\li1440\n");
  const qsizetype body = rtf.indexOf(setupLine);
  ASSERT_GE(body, 0);
  EXPECT_EQ(rtf.mid(body + setupLine.size()),
            QStringLiteral("\\cf6\\fs20\\f6 03.01.2024\\tab\\cf7\\fs20\\f7 three\r\n"
                           "\\par\\cf6\\fs20\\f6 04.01.2024\\tab\\cf7\\fs20\\f7 four\r\n"
                           "\\par}"));
  // An empty list: the tables, the setup and the tail alone.
  EXPECT_TRUE(DatesListRtf({}, NumberedSetup()).endsWith(setupLine + QStringLiteral("\\par}")));
}

TEST(DatesListWriter, TextFormsHoldTheRowsAndNothingElse)
{
  const std::vector rows{Row("07.01.2024", QStringLiteral("Різдво\tХристове"), ekReligiousHoliday),
                         Row("25.12.2024", QStringLiteral("{Christmas}"), ekPublicHoliday)};
  const QString text = QStringLiteral("07.01.2024\tРіздво\tХристове\r\n25.12.2024\t{Christmas}\r\n");
  EXPECT_EQ(DatesListPlainText(rows), text);
  const QByteArray utf8 = DatesListBytes(rows, TDatesListFormat::Utf8Text, NumberedSetup());
  EXPECT_EQ(utf8, QByteArray("\xEF\xBB\xBF") + text.toUtf8());
  // An empty list: the UTF-8 file holds its mark alone, the others nothing.
  EXPECT_EQ(DatesListBytes({}, TDatesListFormat::Utf8Text, NumberedSetup()), QByteArray("\xEF\xBB\xBF"));
  EXPECT_TRUE(DatesListBytes({}, TDatesListFormat::AnsiText, NumberedSetup()).isEmpty());
  EXPECT_TRUE(DatesListPlainText({}).isEmpty());
}

TEST(DatesListWriter, AnsiTextRoundTripsThroughItsCodePage)
{
  struct Case {
    int codePage;
    const char16_t* text;
    QByteArray bytes; // the row "01.01.2024<tab>text<CR LF>" in that code page
  };
  const Case cases[] = {
      // cp1251: Д = C4, і = B3, ї = BF, є = BA, Ґ = A5, « = AB, » = BB
      {1251, u"Ді ї є Ґ «x»",
       QByteArray("01.01.2024\t\xC4\xB3 \xBF \xBA \xA5 \xAB"
                  "x\xBB\r\n")},
      // cp1252: é = E9, ß = DF, € = 80, – = 96, “ = 93, ” = 94
      {1252, u"é ß € – “q”", QByteArray("01.01.2024\t\xE9 \xDF \x80 \x96 \x93q\x94\r\n")},
  };
  for (const Case& c : cases) {
    TDatesListRtfSetup setup = NumberedSetup();
    setup.codePage = c.codePage;
    const std::vector rows{Row("01.01.2024", QString::fromUtf16(c.text), ekNote)};
    const QByteArray bytes = DatesListBytes(rows, TDatesListFormat::AnsiText, setup);
    EXPECT_EQ(bytes, c.bytes) << c.codePage;
    EXPECT_EQ(DecodeAnsi(bytes, c.codePage), DatesListPlainText(rows)) << c.codePage;
  }
  // A character the code page lacks becomes "?", as the system's conversion does.
  TDatesListRtfSetup latin = NumberedSetup();
  const std::vector rows{Row("01.01.2024", QStringLiteral("Д"), ekNote)};
  EXPECT_EQ(DatesListBytes(rows, TDatesListFormat::AnsiText, latin), QByteArray("01.01.2024\t?\r\n"));
}

} // namespace
} // namespace orv
