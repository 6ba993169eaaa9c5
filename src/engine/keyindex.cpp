#include "engine/keyindex.h"

#include <QString>

#include <algorithm>

namespace orv {

namespace {

bool IsDigit(QChar c)
{
  return c >= u'0' && c <= u'9';
}

/// Exactly `width` ASCII digits.
std::optional<int> FixedDigits(QStringView s, qsizetype width)
{
  if (s.size() != width)
    return std::nullopt;
  int value = 0;
  for (QChar c : s) {
    if (!IsDigit(c))
      return std::nullopt;
    value = value * 10 + (c.unicode() - u'0');
  }
  return value;
}

/// An integer written as QString::number writes it: "-" only before a non-zero
/// value, no leading zeros. Values beyond nine digits are no offset or day a date
/// can have.
std::optional<int> CanonicalInt(QStringView s)
{
  const bool negative = s.startsWith(u'-');
  const QStringView digits = negative ? s.mid(1) : s;
  if (digits.isEmpty() || digits.size() > 9 || (digits.size() > 1 && digits.front() == u'0') ||
      (negative && digits == u"0"))
    return std::nullopt;
  const auto value = FixedDigits(digits, digits.size());
  if (!value)
    return std::nullopt;
  return negative ? -*value : *value;
}

/// "dd.mm" with a day and month some date has.
std::optional<int> DayMonth(QStringView s)
{
  if (s.size() != 5 || s[2] != u'.')
    return std::nullopt;
  const auto day = FixedDigits(s.first(2), 2), month = FixedDigits(s.mid(3), 2);
  if (!day || !month || *day < 1 || *day > 31 || *month < 1 || *month > 12)
    return std::nullopt;
  return DayMonthCode(*day, *month);
}

} // namespace

std::optional<std::pair<TKeyForm, int>> ParseKeyOnlyKey(QStringView k)
{
  using R = std::pair<TKeyForm, int>;
  if (const auto code = DayMonth(k))
    return R{TKeyForm::DayMonth, *code};
  if (k.size() == 10 && k[5] == u'.') {
    const auto dayMonth = DayMonth(k.first(5));
    const auto year = FixedDigits(k.mid(6), 4);
    if (!dayMonth || !year || *year < kMinYear)
      return std::nullopt;
    return R{TKeyForm::Note, NoteCode(*dayMonth % 32, *dayMonth / 32, *year)};
  }
  if (k.startsWith(u"roe.") || k.startsWith(u"rce.")) {
    const auto offset = CanonicalInt(k.mid(4));
    if (!offset)
      return std::nullopt;
    return R{k.startsWith(u"roe.") ? TKeyForm::Orthodox : TKeyForm::Catholic, *offset};
  }
  if (k.startsWith(u"jcd.")) {
    const auto code = DayMonth(k.mid(4));
    return code ? std::optional<R>(R{TKeyForm::Julian, *code}) : std::nullopt;
  }
  if (k.startsWith(u"pd.")) {
    const QStringView rest = k.mid(3);
    // "pd.<weekday>.<two-digit day>" or "pd.<day of year>".
    if (rest.size() == 4 && rest[1] == u'.') {
      const auto weekday = FixedDigits(rest.first(1), 1), day = FixedDigits(rest.mid(2), 2);
      if (!weekday || !day || *weekday < 1 || *weekday > 7 || *day < 1 || *day > 31)
        return std::nullopt;
      return R{TKeyForm::WeekdayDay, WeekdayDayCode(*weekday, *day)};
    }
    const auto yearDay = CanonicalInt(rest);
    if (!yearDay || *yearDay < 1 || *yearDay > 366)
      return std::nullopt;
    return R{TKeyForm::YearDay, *yearDay};
  }
  return std::nullopt;
}

void TCodeTable::Build(std::vector<std::pair<int, int>> codes)
{
  *this = TCodeTable{};
  if (codes.empty())
    return;
  std::sort(codes.begin(), codes.end());
  const long long span = static_cast<long long>(codes.back().first) - codes.front().first + 1;
  // An array is used while it stays small next to the number of codes; a stray
  // far-off key (an offset of thousands of days) keeps the table sorted instead.
  if (span <= 1024 || span <= 8 * static_cast<long long>(codes.size())) {
    m_base = codes.front().first;
    m_dense.assign(static_cast<std::size_t>(span), -1);
    for (const auto& [code, entry] : codes)
      m_dense[static_cast<std::size_t>(code - m_base)] = entry;
    // The array keeps the last entry of a code given twice; so does the list.
    for (const auto& [code, entry] : codes)
      if (m_sorted.empty() || m_sorted.back().first != code)
        m_sorted.emplace_back(code, entry);
      else
        m_sorted.back().second = entry;
  } else {
    m_sorted = std::move(codes);
  }
}

int TCodeTable::FindSparse(int code) const noexcept
{
  const auto it = std::lower_bound(m_sorted.begin(), m_sorted.end(), code,
                                   [](const std::pair<int, int>& p, int c) { return p.first < c; });
  return it != m_sorted.end() && it->first == code ? it->second : -1;
}

void TKeyIndex::Build(const std::vector<QString>& foldedKeys)
{
  std::array<std::vector<std::pair<int, int>>, kKeyFormCount> byForm;
  for (std::size_t i = 0; i < foldedKeys.size(); ++i)
    if (const auto parsed = ParseKeyOnlyKey(foldedKeys[i]))
      byForm[static_cast<std::size_t>(parsed->first)].emplace_back(parsed->second, static_cast<int>(i));
  m_empty = true;
  for (std::size_t f = 0; f < kKeyFormCount; ++f) {
    m_empty = m_empty && byForm[f].empty();
    m_tables[f].Build(std::move(byForm[f]));
  }
}

} // namespace orv
