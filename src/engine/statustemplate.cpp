#include "engine/statustemplate.h"

#include <optional>
#include <vector>

namespace orv {
namespace {

/// A text of which some characters are finished output of groups: those are
/// copied as they stand by every later substitution, so that a "%" made from "%%"
/// inside a group is not read a second time.
struct TPartlyDone {
  QString text;
  std::vector<bool> done; // per character of text

  void Own(QStringView s)
  {
    text += s;
    done.insert(done.end(), static_cast<std::size_t>(s.size()), false);
  }
  void Done(QStringView s)
  {
    text += s;
    done.insert(done.end(), static_cast<std::size_t>(s.size()), true);
  }
  [[nodiscard]] bool HasOwnPercent() const
  {
    for (qsizetype i = 0; i < text.size(); ++i)
      if (text[i] == u'%' && !done[static_cast<std::size_t>(i)])
        return true;
    return false;
  }
  void Clear()
  {
    text.clear();
    done.clear();
  }
};

struct TToken {
  QString value;
  bool counts = false; // date tokens always; count tokens when not zero
};

std::optional<TToken> TokenOf(QChar letter, const TStatusValues& v)
{
  const auto count = [](int n) { return TToken{QString::number(n), n != 0}; };
  const TEventsCount& t = v.totals;
  switch (letter.unicode()) {
  case u'B':
    return TToken{v.first, true};
  case u'E':
    return TToken{v.last, true};
  case u'C':
    return TToken{QString::number(v.dayCount), true};
  case u'F':
    return TToken{QString::number(v.days360Eu), true};
  case u'f':
    return TToken{QString::number(v.days360Us), true};
  case u'X':
    return count(t.days[kWorkingDayIndex]);
  case u'Z':
    return count(t.days[kDayOffIndex]);
  default:
    break;
  }
  // Kinds 1..6 in the order public, religious, other, personal, note, additional.
  static constexpr char16_t kEvents[] = u"PROSNA";
  static constexpr char16_t kDays[] = u"prosna";
  for (std::size_t k = 0; k < 6; ++k) {
    if (letter == QChar(kEvents[k]))
      return count(t.events[k + 1]);
    if (letter == QChar(kDays[k]))
      return count(t.days[k + 1]);
  }
  return std::nullopt;
}

/// Fills the tokens of `in`; with `dropWhenEmpty` a text whose tokens all count
/// nothing (no date token, every count zero) gives "".
QString Substitute(const TPartlyDone& in, bool dropWhenEmpty, const TStatusValues& v)
{
  qsizetype begin = 0, end = in.text.size();
  while (begin < end && in.text[begin].isSpace())
    ++begin;
  while (end > begin && in.text[end - 1].isSpace())
    --end;
  if (begin == end)
    return {};
  QString out;
  int tokens = 0;
  for (qsizetype i = begin; i < end; ++i) {
    const QChar c = in.text[i];
    if (c != u'%' || in.done[static_cast<std::size_t>(i)]) {
      out += c;
      continue;
    }
    if (++i == end)
      break; // a "%" at the very end is dropped
    const QChar letter = in.text[i];
    if (const std::optional<TToken> token = TokenOf(letter, v)) {
      out += token->value;
      tokens += token->counts ? 1 : 0;
    } else {
      out += letter; // "%%", "%[", "%:" ... : the character alone, counting nothing
    }
  }
  if (dropWhenEmpty && tokens == 0)
    return {};
  return out.trimmed();
}

class TExpander {
public:
  TExpander(QStringView tmpl, const TStatusValues& values)
      : m_s(tmpl)
      , m_v(values)
  {
  }

  QString Top() { return Level(true); }

private:
  static bool IsBracket(QChar c) { return c == u'[' || c == u']'; }

  /// One level: the whole template (`top`), or from a "[" inside an open group to
  /// the "]" that closes that group, where it stops without taking the "]".
  QString Level(bool top)
  {
    TPartlyDone out;
    QString pending;            // the separator put before the next non-empty group
    bool previousShown = false; // the previous token group produced text
    bool anyShown = false;
    bool inGroup = false;
    bool nested = false; // the open group holds a nested level's text
    TPartlyDone group;
    QChar prev;
    const auto forgetAfter = [&](QChar before) {
      if (!before.isNull() && !IsBracket(before)) {
        pending.clear();
        previousShown = false;
      }
    };
    while (m_pos < m_s.size()) {
      const QChar c = m_s[m_pos];
      if (c == u'%') {
        // A "%" and the character after it belong together: "%[" opens nothing.
        const QStringView pair = m_s.mid(m_pos, m_pos + 1 < m_s.size() ? 2 : 1);
        (inGroup ? group : out).Own(pair);
        prev = pair.back();
        m_pos += pair.size();
        continue;
      }
      if (c == u'[') {
        forgetAfter(prev);
        prev = c;
        if (!inGroup) {
          inGroup = true;
          nested = false;
          group.Clear();
          ++m_pos;
        } else {
          const QString inner = Level(false);
          if (!inner.isEmpty()) {
            group.Done(inner);
            nested = true;
          }
        }
        continue;
      }
      if (c == u']') {
        if (!inGroup) {
          if (!top)
            break; // closes the group this level lies in: the caller goes on there
          ++m_pos; // a stray "]" of the whole template is dropped
          prev = c;
          continue;
        }
        if (nested || group.HasOwnPercent()) {
          const QString text = Substitute(group, !nested, m_v);
          previousShown = !text.isEmpty();
          if (previousShown) {
            out.Done(pending + text);
            anyShown = true;
          }
        } else if (previousShown) {
          pending = group.text; // a separator after a shown group
        }
        inGroup = false;
        prev = c;
        ++m_pos;
        continue;
      }
      (inGroup ? group : out).Own(QStringView(&c, 1));
      prev = c;
      ++m_pos;
    }
    // The characters of a group never closed are dropped with it.
    return Substitute(out, top || !anyShown, m_v);
  }

  QStringView m_s;
  const TStatusValues& m_v;
  qsizetype m_pos = 0;
};

} // namespace

QString ExpandStatusTemplate(QStringView tmpl, const TStatusValues& values)
{
  return TExpander(tmpl, values).Top();
}

} // namespace orv
