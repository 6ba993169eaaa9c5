#include "mainwin/icsimportcommand.h"

#include "engine/dates.h"
#include "engine/icalendarimport.h"
#include "engine/icalendarreader.h"
#include "mainwin/maincommands.h"
#include "mainwin/mainwindow.h"
#include "mainwin/settingspages.h"
#include "settings/languagetext.h"
#include "settings/messagetext.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QTimeZone>

namespace orv {
namespace {

/// The report lists this many events that were not imported; the rest are counted.
constexpr int kReportedUnsaid = 15;

/// The caption of the menu item without its ellipsis: the dialogs' title.
QString Caption(const TLanguage& language)
{
  QString caption = language.Text(u"Popup", u"18");
  while (caption.endsWith(u'…') || caption.endsWith(u'.'))
    caption.chop(1);
  return caption;
}

QString AskFile(TfmMain& window)
{
  const TLanguage& l = window.Language();
  return QFileDialog::getOpenFileName(&window, Caption(l), QString(),
                                      l.Text(u"Export", u"9_0") + QStringLiteral(" (*.ics *.ical *.ifb)"));
}

std::optional<QString> AskSet(TfmMain& window, const QStringList& names, const QString& current)
{
  bool ok = false;
  const QString name =
      QInputDialog::getItem(&window, Caption(window.Language()), window.Language().Text(u"Export", u"9_1"),
                            names, std::max<int>(0, static_cast<int>(names.indexOf(current))), false, &ok);
  return ok ? std::optional<QString>(name) : std::nullopt;
}

/// The report: how many events became rules, then the ones that did not with why.
QString Report(const TLanguage& l, const TImportPlan& plan, const QString& setName)
{
  const auto imported = std::count_if(plan.items.begin(), plan.items.end(),
                                      [](const TImportItem& i) { return !i.rules.empty(); });
  QString text =
      u'“' + setName + QStringLiteral("”\n") +
      FormatText(l.Text(u"Export", u"9_2"), QString::number(imported), QString::number(plan.items.size()));
  if (plan.UnsaidCount() == 0)
    return text;
  text += QStringLiteral("\n\n") + l.Text(u"Export", u"9_3");
  int listed = 0;
  for (const TImportItem& item : plan.items) {
    if (item.unsaid.isEmpty())
      continue;
    if (listed++ == kReportedUnsaid) {
      text += QStringLiteral("\n…");
      break;
    }
    text += u'\n' + item.what + QStringLiteral(": ") + item.unsaid;
  }
  return text;
}

} // namespace

void ImportICalendar(TfmMain& window, const TCommandsEnvironment& env, const TIcsImportChoices& choices)
{
  const TLanguage& language = window.Language();
  if (window.Settings().ReadOnlyMedia() && !env.ask(MessageText(language, 0)))
    return;
  TDates& dates = window.Dates();
  if (dates.Catalogue(TSetType::Personal).empty()) {
    // The events need a home: a new personal set, as for a single event.
    if (!env.ask(MessageText(language, 28)))
      return;
    window.Pages().DatesSets().AddSet(1, false);
    if (dates.Catalogue(TSetType::Personal).empty())
      return;
  }
  const QString path = choices.file ? choices.file() : AskFile(window);
  if (path.isEmpty())
    return;

  TUnicodeStringDateSetInfoMap& personal = dates.Catalogue(TSetType::Personal);
  QStringList names;
  for (const auto& [name, set] : personal)
    names << name;
  QString& last = window.Settings().State().lastPersonalSetName;
  std::optional<QString> chosen = names.front();
  if (names.size() > 1)
    chosen = choices.set ? choices.set(names, last) : AskSet(window, names, last);
  if (!chosen || !personal.contains(*chosen))
    return;
  TDateSetInfo& set = personal.at(*chosen);
  last = set.name;

  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    env.message(MessageText(language, 33, path));
    return;
  }
  const TImportPlan plan =
      PlanIcsImport(ReadICalendar(file.read(kIcsMaxBytes + 1), QTimeZone::systemTimeZone()));
  auto lines = LoadSetLines(set.path, TSetType::Personal);
  if (!lines) {
    env.message(MessageText(language, 33, set.path));
    return;
  }
  if (!QFileInfo(set.path).isWritable() &&
      !env.ask(MessageText(language, 24, QFileInfo(set.path).fileName())))
    return;
  const TMergeCount merged = MergeIntoSet(*lines, plan, YearOf(dates.Settings().today));
  if (merged.added > 0) {
    TSaveResult saved = SaveSetLines(*lines);
    if (saved == TSaveResult::ChangedOnDisk && env.ask(MessageText(language, 40, set.path)))
      saved = SaveSetLines(*lines, true);
    if (saved != TSaveResult::Saved) {
      if (saved == TSaveResult::Failed)
        env.message(MessageText(language, 33, set.path));
      return;
    }
  }

  // The imported events are to be seen: the set is selected, or read again.
  if (set.selected) {
    TDates::UnloadSet(set);
    dates.LoadSet(TSetType::Personal, set, false);
  } else if (dates.SelectSet(TSetType::Personal, set, true)) {
    QStringList& selected = window.Settings().SelectedSets(TSetType::Personal);
    const QString fileName = QFileInfo(set.path).fileName();
    if (!selected.contains(fileName))
      selected << fileName;
    window.Pages().DatesSets().FillSetLists();
  }
  window.RefreshAll({});
  env.message(Report(language, plan, set.name));
}

} // namespace orv
