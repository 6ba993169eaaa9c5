#include "engine/setlint.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace orv {
namespace {

const QStringList& AllRuleSections()
{
  static const QStringList sections{"National", "Religious", "Other", "Personal", "Notes", "Extended"};
  return sections;
}

bool Matches(const QRegularExpression& re, QStringView text)
{
  return re.match(text).hasMatch();
}

// Shapes of the key-only forms exactly as the engine builds them from a date.
const QRegularExpression kSimple(QStringLiteral("^(\\d\\d)\\.(\\d\\d)$"));
const QRegularExpression kNote(QStringLiteral("^(\\d\\d)\\.(\\d\\d)\\.(\\d{4})$"));
const QRegularExpression kEaster(QStringLiteral("^(ROE|RCE)\\.(-?(0|[1-9]\\d*))$"),
                                 QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kJulian(QStringLiteral("^JCD\\.(\\d\\d)\\.(\\d\\d)$"),
                                 QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kPdMonth(QStringLiteral("^PD\\.([1-7])\\.(\\d\\d)$"),
                                  QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kPdYear(QStringLiteral("^PD\\.([1-9]\\d*)$"),
                                 QRegularExpression::CaseInsensitiveOption);
// The same forms written loosely: the right tag and numbers, but not the shape.
const QRegularExpression kLooseSimple(QStringLiteral("^\\+?\\d{1,2}\\.\\+?\\d{1,2}(\\.\\d+)?$"));
const QRegularExpression kLooseTagged(QStringLiteral("^(ROE|RCE|JCD|PD)\\.[-+\\d.]+$"),
                                      QRegularExpression::CaseInsensitiveOption);

QString ParameterisedForm(QStringView key)
{
  if (key.startsWith(u"WDM"))
    return QStringLiteral("WDM");
  if (key.startsWith(u"CD"))
    return key.startsWith(u"CD.WDM.") ? QStringLiteral("CDW") : QStringLiteral("CD");
  if (key.startsWith(u"PED"))
    return QStringLiteral("P");
  if (key.startsWith(u"MDS"))
    return QStringLiteral("MDS");
  if (key.startsWith(u"MDD"))
    return QStringLiteral("MDD");
  if (key.startsWith(u"MDR"))
    return QStringLiteral("MDR");
  if (key.startsWith(u"PDC"))
    return QStringLiteral("PDC");
  return {};
}

const QString kFormatsSection = QStringLiteral("celebrationformats"); // case-folded

/// Edits (insertions, deletions, substitutions) that turn `a` into `b`.
int EditDistance(QStringView a, QStringView b)
{
  std::vector<int> row(static_cast<std::size_t>(b.size()) + 1);
  for (std::size_t j = 0; j < row.size(); ++j)
    row[j] = static_cast<int>(j);
  for (qsizetype i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    for (qsizetype j = 1; j <= b.size(); ++j) {
      const int above = row[static_cast<std::size_t>(j)];
      row[static_cast<std::size_t>(j)] = std::min(
          {above + 1, row[static_cast<std::size_t>(j - 1)] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row.back();
}

/// What an unknown section costs the user, and the known name it is a slip of.
QString UnknownSectionDetail(const QString& name, int entries)
{
  QString detail =
      entries == 0   ? QStringLiteral("the program does not read [%1]; it holds no entries").arg(name)
      : entries == 1 ? QStringLiteral("the program does not read [%1]: its 1 entry never shows").arg(name)
                     : QStringLiteral("the program does not read [%1]: its %2 entries never show")
                           .arg(name)
                           .arg(entries);
  QStringList known = AllRuleSections();
  known << QString::fromUtf16(kInfoSection) << QStringLiteral("CelebrationFormats");
  const QString folded = name.toCaseFolded();
  for (const QString& candidate : known)
    if (EditDistance(folded, candidate.toCaseFolded()) <= 2)
      return detail + QStringLiteral(" (did you mean [%1]?)").arg(candidate);
  return detail + QStringLiteral(" (the set editor keeps it)");
}

struct Lint {
  TSetLintReport& report;

  void Add(int line, const QString& section, const QString& key, TSetProblemCode code, const QString& detail,
           bool ignored = true)
  {
    report.problems.push_back(TSetProblem{line, section, key, code, ignored, detail});
  }

  /// Checks a key the loader keeps only in the key list; returns whether it can match.
  bool CheckKeyOnly(int kind, const TIniFile::TEntry& e, const QString& section)
  {
    const QString& key = e.key;
    const auto fail = [&](TSetProblemCode code, const QString& why) {
      Add(e.line, section, key, code, why);
      return false;
    };
    if (kind == ekNote) {
      const auto m = kNote.match(key);
      if (!m.hasMatch())
        return fail(Matches(kLooseSimple, key) ? TSetProblemCode::NeverMatches : TSetProblemCode::UnknownForm,
                    QStringLiteral("notes take dd.mm.yyyy keys (two-digit day and month, four-digit year) "
                                   "or CD rules"));
      if (!IsValidDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()))
        return fail(TSetProblemCode::NoSuchDate, QStringLiteral("the date does not exist"));
      return true;
    }
    if (const auto m = kSimple.match(key); m.hasMatch()) {
      const int day = m.captured(1).toInt(), month = m.captured(2).toInt();
      // 29.02 is fine: it matches in leap years.
      if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(2000, month))
        return fail(TSetProblemCode::NeverMatches,
                    QStringLiteral("there is no day %1 in month %2").arg(day).arg(month));
      return true;
    }
    if (const auto m = kEaster.match(key); m.hasMatch()) {
      if (std::abs(m.captured(2).toInt()) > 999)
        return fail(TSetProblemCode::OutOfRange, QStringLiteral("the day offset must be -999 to 999"));
      return true;
    }
    if (const auto m = kJulian.match(key); m.hasMatch()) {
      const int day = m.captured(1).toInt(), month = m.captured(2).toInt();
      if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(2000, month))
        return fail(TSetProblemCode::NeverMatches,
                    QStringLiteral("there is no day %1 in month %2").arg(day).arg(month));
      return true;
    }
    if (const auto m = kPdMonth.match(key); m.hasMatch()) {
      const int day = m.captured(2).toInt();
      if (day < 1 || day > 31)
        return fail(TSetProblemCode::NeverMatches, QStringLiteral("day %1 does not exist").arg(day));
      return true;
    }
    if (const auto m = kPdYear.match(key); m.hasMatch()) {
      if (m.captured(1).toInt() > 366)
        return fail(TSetProblemCode::OutOfRange, QStringLiteral("the day of the year must be 1 to 366"));
      return true;
    }
    if (kNote.match(key).hasMatch())
      return fail(TSetProblemCode::NeverMatches,
                  QStringLiteral("dd.mm.yyyy keys are read only in \"Notes\""));
    if (Matches(kLooseSimple, key) || Matches(kLooseTagged, key))
      return fail(TSetProblemCode::NeverMatches,
                  QStringLiteral("the key is never built in this shape: write two-digit days and months "
                                 "(01.05, JCD.07.01, PD.5.13) and numbers without leading zeros or \"+\" "
                                 "(ROE.-7, PD.256)"));
    const QString upper = key.toUpper();
    if (!ParameterisedForm(upper).isEmpty())
      return fail(TSetProblemCode::UnknownForm,
                  QStringLiteral("rule tags are case-sensitive: write %1").arg(ParameterisedForm(upper)));
    return fail(TSetProblemCode::UnknownForm, QStringLiteral("a key of no known form"));
  }

  void CheckText(const TIniFile::TEntry& e, const QString& section)
  {
    if (SplitEventTexts(e.value).isEmpty()) {
      Add(e.line, section, e.key, TSetProblemCode::EmptyText, QStringLiteral("the entry has no event text"));
      return;
    }
    static const QRegularExpression stray(QStringLiteral("%[^n%]|%$"));
    // "%%" pairs are taken first, so only look at what is left after removing them.
    QString rest = e.value;
    rest.replace(QStringLiteral("%%"), QString());
    if (stray.match(rest).hasMatch())
      Add(e.line, section, e.key, TSetProblemCode::Suspicious,
          QStringLiteral("a \"%\" before a character other than \"n\" or \"%\" is dropped with it"), false);
  }

  /// Values that load but can never match; nullopt when the record is fine.
  static std::optional<QString> RangeProblem(const TSetRules& rules, const QString& key)
  {
    const auto bad = [](bool cond, const char* what) {
      return cond ? std::optional<QString>(QString::fromLatin1(what)) : std::nullopt;
    };
    const auto weekday = [](int w) { return w < 1 || w > 7; };
    for (const auto& r : rules.weekdayOfMonth)
      if (r.key == key) {
        if (auto p = bad(weekday(r.weekday), "the weekday must be 1 to 7"))
          return p;
        if (auto p = bad(r.order < -5 || r.order > 5, "a weekday occurs at most five times in a month"))
          return p;
        return bad(r.month < 0 || r.month > 12, "the month must be 0 (every month) to 12");
      }
    for (const auto& r : rules.recurring)
      if (r.key == key) {
        if (auto p = bad(r.period < 1, "the period must be at least 1"))
          return p;
        if (auto p = bad(r.unit < 0 || r.unit > 3, "the unit must be 0 (days) to 3 (years)"))
          return p;
        return bad(r.unit == 1 && r.weekdayMask == 0, "a weekly rule needs a weekday mask (1 to 127)");
      }
    for (const auto& r : rules.periodical)
      if (r.key == key) {
        if (auto p =
                bad(r.repeat < 0 || r.repeat > 2, "the repeat must be 0 (once), 1 (yearly) or 2 (monthly)"))
          return p;
        if (auto p = bad(r.durationKind < 0 || r.durationKind > 2, "the duration kind must be 0 to 2"))
          return p;
        return bad(r.durationKind == 0 && r.duration < 1, "the duration must be at least one day");
      }
    for (const auto& r : rules.movableSingle)
      if (r.key == key)
        return bad(weekday(r.conditionFirst) || weekday(r.conditionLast) || weekday(r.target) ||
                       (r.direction != 0 && r.direction != 1),
                   "weekdays must be 1 to 7 and the direction 0 or 1");
    for (const auto& r : rules.movableDouble)
      if (r.key == key)
        return bad(weekday(r.conditionFirst) || weekday(r.conditionLast) || weekday(r.target) ||
                       weekday(r.conditionFirst2) || weekday(r.conditionLast2) || weekday(r.target2) ||
                       (r.direction != 0 && r.direction != 1) || (r.direction2 != 0 && r.direction2 != 1),
                   "weekdays must be 1 to 7 and the directions 0 or 1");
    for (const auto& r : rules.movableRelative)
      if (r.key == key)
        return bad(weekday(r.targetWeekday) || r.targetMonth < 1 || r.targetMonth > 12 ||
                       r.targetOrder == 0 || r.targetOrder < -5 || r.targetOrder > 5,
                   "the target needs a weekday 1 to 7, a month 1 to 12 and an order of 1 to 5 or -1 to -5");
    return std::nullopt;
  }

  void CheckRuleSection(int kind, const TIniFile& ini, const QString& section, std::map<QString, int>& counts)
  {
    TSetRules rules;
    QSet<int> rejectedLines;
    // The loader itself reports what it drops; keep its words.
    ParseSectionRules(ini, kind, 2000, rules, [&](const TSetProblem& p) {
      report.problems.push_back(p);
      rejectedLines.insert(p.line);
    });
    for (const TIniFile::TEntry& e : ini.SectionEntries(section)) {
      if (rejectedLines.contains(e.line))
        continue;
      QString form = ParameterisedForm(e.key);
      if (form.isEmpty()) {
        if (!CheckKeyOnly(kind, e, section))
          continue;
        form = RuleFormOfKey(kind, e.key);
      } else if (kind == ekNote && form != u"CD" && form != u"CDW") {
        Add(e.line, section, e.key, TSetProblemCode::NeverMatches,
            QStringLiteral("notes take dd.mm.yyyy keys or CD rules only"));
        continue;
      } else if (const auto problem = RangeProblem(rules, e.key)) {
        Add(e.line, section, e.key, TSetProblemCode::OutOfRange, *problem);
        continue;
      }
      const auto before = report.problems.size();
      CheckText(e, section);
      if (report.problems.size() > before && report.problems.back().ignored)
        continue;
      ++counts[form];
    }
  }
};

} // namespace

int TSetLintReport::IgnoredCount() const
{
  return static_cast<int>(
      std::count_if(problems.begin(), problems.end(), [](const TSetProblem& p) { return p.ignored; }));
}

int TSetLintReport::WarningCount() const
{
  return static_cast<int>(problems.size()) - IgnoredCount();
}

bool TSetLintReport::HidesRules() const
{
  return std::any_of(problems.begin(), problems.end(), [](const TSetProblem& p) {
    return p.ignored || p.code == TSetProblemCode::UnknownSection;
  });
}

QString RuleFormOfKey(int kind, QStringView key)
{
  if (QString form = ParameterisedForm(key); !form.isEmpty())
    return form;
  if (kind == ekNote)
    return Matches(kNote, key) ? QStringLiteral("S") : QString();
  if (Matches(kSimple, key))
    return QStringLiteral("S");
  if (const auto m = kEaster.match(key); m.hasMatch())
    return m.captured(1).toUpper();
  if (Matches(kJulian, key))
    return QStringLiteral("JCD");
  if (Matches(kPdMonth, key))
    return QStringLiteral("PD-M");
  if (Matches(kPdYear, key))
    return QStringLiteral("PD-Y");
  return {};
}

TSetLintReport LintSetFile(const QString& path, std::optional<TSetType> type)
{
  TSetLintReport report;
  report.path = path;
  const QString fileName = QFileInfo(path).fileName();
  report.type = type ? type : SetTypeOfFileName(fileName.toStdString());
  Lint lint{report};
  if (!report.type) {
    if (const auto other = SetTypeOfFileName(fileName.toLower().toStdString())) {
      report.type = other;
      lint.Add(0, {}, {}, TSetProblemCode::Suspicious,
               QStringLiteral("the program lists only files whose extension is written in lower case"),
               false);
    } else {
      report.error = QStringLiteral("not a date set: the extension must be .cdt, .pdt or .edt");
      return report;
    }
  }
  const auto opened = OpenSetFile(path);
  if (!opened) {
    report.error = QStringLiteral("the file cannot be read");
    return report;
  }
  report.readable = true;
  report.utf8 = opened->utf8;
  const TIniFile& ini = opened->ini;

  const QString info = QString::fromUtf16(kInfoSection);
  for (const auto& e : ini.SectionEntries(info))
    report.header.emplace_back(e.key, e.value);
  if (ini.ReadString(info, u"Name").isEmpty())
    lint.Add(ini.SectionLine(info), info, QStringLiteral("Name"), TSetProblemCode::MissingName,
             QStringLiteral("a set without \"Name\" in [DatesInfo] is not listed at all"));

  QStringList readSections;
  for (int slot = 0; slot < SlotCount(*report.type); ++slot)
    readSections << QString::fromLatin1(KindInfo(KindOfSlot(*report.type, slot)).section);

  const std::vector<TIniFile::TSectionDump> dumps = ini.Dump();
  // Entries per section name over all its blocks: an unknown section is reported
  // once, with everything it hides.
  QHash<QString, int> entriesPerName;
  for (const TIniFile::TSectionDump& dump : dumps)
    entriesPerName[dump.name.toCaseFolded()] += static_cast<int>(dump.entries.size());
  QSet<QString> seen;
  for (const TIniFile::TSectionDump& dump : dumps) {
    for (const auto& [line, text] : dump.unparsed)
      lint.Add(line, dump.name, {}, TSetProblemCode::NotAnEntry,
               QStringLiteral("neither a [section], a key=value entry nor a ; comment"));
    if (dump.line == 0) { // the lines before the first section
      for (const auto& e : dump.entries)
        lint.Add(e.line, {}, e.key, TSetProblemCode::NotAnEntry,
                 QStringLiteral("an entry before the first section"));
      continue;
    }
    const QString folded = dump.name.toCaseFolded();
    const bool known = folded == info.toCaseFolded() || folded == kFormatsSection ||
                       std::any_of(AllRuleSections().begin(), AllRuleSections().end(),
                                   [&](const QString& s) { return s.toCaseFolded() == folded; });
    if (!known) {
      if (!seen.contains(folded))
        lint.Add(dump.line, dump.name, {}, TSetProblemCode::UnknownSection,
                 UnknownSectionDetail(dump.name, entriesPerName.value(folded)), false);
      seen.insert(folded);
      continue;
    }
    if (seen.contains(folded)) {
      for (const auto& e : dump.entries)
        lint.Add(
            e.line, dump.name, e.key, TSetProblemCode::DuplicateKey,
            QStringLiteral("[%1] appears earlier in the file; only the first one is read").arg(dump.name));
      continue;
    }
    seen.insert(folded);
    const auto readAt = std::find_if(readSections.begin(), readSections.end(), [&](const QString& s) {
      return s.compare(dump.name, Qt::CaseInsensitive) == 0;
    });
    if (readAt != readSections.end())
      continue;                                                       // checked below, in slot order
    if (folded != info.toCaseFolded() && folded != kFormatsSection) { // a rule section of another type
      for (const auto& e : dump.entries)
        lint.Add(e.line, dump.name, e.key, TSetProblemCode::SectionNotRead,
                 QStringLiteral("%1 sets do not read [%2]")
                     .arg(QString::fromLatin1(SetExtension(*report.type).data()), dump.name));
    }
  }

  for (int slot = 0; slot < SlotCount(*report.type); ++slot) {
    const int kind = KindOfSlot(*report.type, slot);
    std::map<QString, int> counts;
    lint.CheckRuleSection(kind, ini, readSections[slot], counts);
    report.rulesPerSection.emplace_back(readSections[slot], std::move(counts));
  }
  report.celebrationFormats = static_cast<int>(ReadCelebrationFormats(ini, true, [&](const TSetProblem& p) {
                                                 report.problems.push_back(p);
                                               }).formats.size());

  std::stable_sort(report.problems.begin(), report.problems.end(),
                   [](const TSetProblem& a, const TSetProblem& b) { return a.line < b.line; });
  return report;
}

} // namespace orv
