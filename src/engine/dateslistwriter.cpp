#include "engine/dateslistwriter.h"

#include "engine/eventkinds.h"
#include "platform/codepage.h"
#include "platform/textencoding.h"

#include <utility>

namespace orv {
namespace {

// Personal events' date and text elements (25, 26) paint weekend moves.
constexpr int kMoveDateNumber = 8;
constexpr int kMoveTextNumber = 9;
// The plug-in kind's text element (38), for a plug-in row without a text look.
constexpr int kPluginTextNumber = 15;

/// The font and colour numbers of a row's two cells.
struct TRowLooks {
  int date = 0;
  int text = 1;
};

/// The looks of the tables: the sixteen elements, then every plug-in look met in
/// the rows, each under its own number (two rows with looks add four entries).
class TLookTable {
public:
  explicit TLookTable(const TDatesListRtfSetup& setup)
  {
    for (const TKzlFont& e : setup.elements)
      m_looks.push_back(&e);
  }

  TRowLooks Add(const TDatesListRow& row)
  {
    if (row.dayType == DayTypeFlagOfKind(ekPlugin) && row.listLook) {
      const int date = Push(*row.listLook);
      return {date, row.calendarLook ? Push(*row.calendarLook) : kPluginTextNumber};
    }
    if (row.dayType == DayTypeFlagOfKind(ekWorkingDayMove) || row.dayType == DayTypeFlagOfKind(ekDayOffMove))
      return {kMoveDateNumber, kMoveTextNumber};
    const int kind = KindOfDayTypeFlag(row.dayType).value_or(0);
    if (kind < 0 || kind > ekPlugin)
      return {};
    return {2 * kind, 2 * kind + 1};
  }

  [[nodiscard]] const std::vector<const TKzlFont*>& Looks() const noexcept { return m_looks; }

private:
  int Push(const TKzlFont& look)
  {
    m_looks.push_back(&look);
    return static_cast<int>(m_looks.size()) - 1;
  }

  std::vector<const TKzlFont*> m_looks;
};

TColorRef ShownColor(const TDatesListRtfSetup& setup, TColorRef color)
{
  if (setup.shownColor)
    return setup.shownColor(color);
  return IsSystemColor(color) ? kBlack : color;
}

/// "\cf<n>\fs<2 size>\f<n>" + style words + " " + text + the style words ended.
void AppendRun(QString& out, QStringView text, const TKzlFont& look, int number)
{
  static constexpr std::pair<TFontStyleBit, const char*> kStyles[] = {
      {fsBold, "\\b"}, {fsItalic, "\\i"}, {fsUnderline, "\\ul"}, {fsStrikeOut, "\\strike"}};
  const QString n = QString::number(number);
  out += QStringLiteral("\\cf") + n + QStringLiteral("\\fs") + QString::number(look.size * 2) +
         QStringLiteral("\\f") + n;
  for (const auto& [bit, word] : kStyles)
    if (look.style & bit)
      out += QLatin1String(word);
  out += u' ';
  out += EscapeRtfText(text);
  for (const auto& [bit, word] : kStyles)
    if (look.style & bit) {
      out += QLatin1String(word);
      out += u'0';
    }
}

} // namespace

int DateColumnTwips(int pixels, double pixelsPerInch) noexcept
{
  if (pixelsPerInch <= 0)
    return 0;
  // Dropping the fraction, as the hanging indent has always been computed.
  return static_cast<int>(static_cast<double>(pixels) / pixelsPerInch * 1440.0);
}

QString EscapeRtfText(QStringView text)
{
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == u'\\' || u == u'{' || u == u'}') {
      out += u'\\';
      out += c;
    } else if (u < 32 || u >= 128) {
      out += QStringLiteral("\\uc0\\u") + QString::number(static_cast<unsigned>(u)) + u' ';
    } else {
      out += c;
    }
  }
  return out;
}

QString DatesListPlainText(const std::vector<TDatesListRow>& rows)
{
  QString out;
  for (const TDatesListRow& row : rows)
    out += row.dateText + u'\t' + row.text + QStringLiteral("\r\n");
  return out;
}

QString DatesListRtf(const std::vector<TDatesListRow>& rows, const TDatesListRtfSetup& setup)
{
  TLookTable table(setup);
  std::vector<TRowLooks> numbers;
  numbers.reserve(rows.size());
  for (const TDatesListRow& row : rows)
    numbers.push_back(table.Add(row));
  const std::vector<const TKzlFont*>& looks = table.Looks();

  QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg") + QString::number(setup.codePage) +
                QStringLiteral("\\deflang") + QString::number(setup.localeId);
  out += QStringLiteral("{\\fonttbl");
  for (std::size_t n = 0; n < looks.size(); ++n)
    out += QStringLiteral("{\\f") + QString::number(n) + QStringLiteral("\\fnil ") + looks[n]->name +
           QStringLiteral(";}");
  out += QStringLiteral("}\n{\\colortbl ");
  for (const TKzlFont* look : looks) {
    const TColorRef c = ShownColor(setup, look->color);
    out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(RedOf(c)).arg(GreenOf(c)).arg(BlueOf(c));
  }
  out += QStringLiteral("}\n");
  const QString t = QString::number(DateColumnTwips(setup.dateColumnPixels, setup.pixelsPerInch));
  out += QStringLiteral("\\viewkind1\\uc1\\tx") + t + QStringLiteral("\\fi-") + t + QStringLiteral("\\li") +
         t + u'\n';
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0)
      out += QStringLiteral("\\par");
    AppendRun(out, rows[i].dateText, *looks[static_cast<std::size_t>(numbers[i].date)], numbers[i].date);
    out += QStringLiteral("\\tab");
    AppendRun(out, rows[i].text, *looks[static_cast<std::size_t>(numbers[i].text)], numbers[i].text);
    out += QStringLiteral("\r\n");
  }
  out += QStringLiteral("\\par}");
  return out;
}

QByteArray DatesListBytes(const std::vector<TDatesListRow>& rows, TDatesListFormat format,
                          const TDatesListRtfSetup& setup)
{
  switch (format) {
  case TDatesListFormat::Utf8Text:
    return EncodeText(DatesListPlainText(rows), TEncoding::Utf8, true);
  case TDatesListFormat::Rtf:
    // 7-bit apart from the font names, which the code page carries.
    return EncodeAnsi(DatesListRtf(rows, setup), setup.codePage);
  case TDatesListFormat::AnsiText:
  case TDatesListFormat::Clipboard:
    break;
  }
  return EncodeAnsi(DatesListPlainText(rows), setup.codePage);
}

} // namespace orv
