/*
 * Saves the dates list in two ways: the text or RTF export, and the iCalendar file of the context
 * menu. Both go through AskAndWrite, which asks DatesListSavePrompt for a path starting beside the
 * last saved file, forces the extension and writes through WriteWholeFile. The bytes come from a
 * callback that runs only once a path is chosen, so a cancelled dialog builds nothing. Both saves
 * share one remembered path, saveFileEvents, and update it only after a successful write.
 */
#include "export/dateslistsave.h"

#include "engine/eventkinds.h"
#include "engine/icalendarexport.h"
#include "list/dateslistexport.h"
#include "list/eventsgrid.h"
#include "settings/language.h"
#include "settings/messagetext.h"
#include "settings/settings.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

namespace orv {
namespace {

// The key of "Could not access to the file “%0”." in section "Messages".
constexpr int kFileAccessMessage = 33;

// The default prompt; QFileDialog returns an empty string on cancel, which AskAndWrite reads as
// Cancelled.
QString AskWithFileDialog(QWidget* parent, const QString& caption, const QString& startPath,
                          const QString& filter)
{
  return QFileDialog::getSaveFileName(parent, caption, startPath, filter);
}

/// "<description> (*<extension>)", the one filter of a save dialog.
QString NameFilter(const QString& description, const QString& extension)
{
  // For example, "Text files" and ".txt" give "Text files (*.txt)".
  return description + QStringLiteral(" (*") + extension + u')';
}

/// The English name of an occurrence's kind: an exported calendar reads the same
/// whatever language the program shows.
QString EnglishKindName(int kind)
{
  // A default-constructed TLanguage is built once, on the first call, and reused; a kind outside
  // its names falls back to the two move kinds, and any other kind gets an empty name.
  static const TLanguage english;
  if (kind >= 0 && kind < english.KindNames().size())
    return english.KindNames()[kind];
  if (kind == ekWorkingDayMove)
    return QStringLiteral("Working day");
  return kind == ekDayOffMove ? QStringLiteral("Day off") : QString();
}

/// Asks for the file, forces the extension and writes what `bytes` makes; the
/// file is remembered when it was written.
TSaveOutcome AskAndWrite(QWidget* parent, TSettings& settings, const TLanguage& language,
                         const QString& caption, const QString& filter, const QString& extension,
                         const std::function<QByteArray()>& bytes,
                         const std::function<void(const QString&)>& report)
{
  // A reference into the settings, so the assignment below stores the path directly; it runs only
  // after a successful write, so a cancelled or failed save keeps the old start.
  QString& lastFile = settings.Export().saveFileEvents;
  const QString chosen = DatesListSavePrompt()(parent, caption, StartPathFor(lastFile, extension), filter);
  if (chosen.isEmpty())
    return TSaveOutcome::Cancelled;
  // The typed name's own extension is replaced, so "list.rtf" chosen for a text export becomes
  // "list.txt".
  const QString path = WithExtension(chosen, extension);
  // The bytes are built only here, after a path exists.
  if (!WriteWholeFile(path, bytes())) {
    if (report)
      report(MessageText(language, kFileAccessMessage, QDir::toNativeSeparators(path)));
    return TSaveOutcome::Failed;
  }
  lastFile = path;
  return TSaveOutcome::Saved;
}

} // namespace

TSavePathPrompt& DatesListSavePrompt()
{
  // A static function object; whatever is assigned through the returned reference replaces the
  // dialog for every later save until it is assigned again.
  static TSavePathPrompt prompt = AskWithFileDialog;
  return prompt;
}

QString DatesListExtension(TDatesListFormat format)
{
  return format == TDatesListFormat::Rtf ? QStringLiteral(".rtf") : QStringLiteral(".txt");
}

QString StartPathFor(const QString& lastFile, const QString& extension)
{
  // An empty last file gives an empty start, leaving the dialog its own default.
  if (lastFile.isEmpty())
    return {};
  const QFileInfo info(lastFile);
  // A folder is passed unchanged, because WithExtension would otherwise append the extension to
  // the folder's name.
  if (info.isDir())
    return lastFile;
  return WithExtension(lastFile, extension);
}

QString WithExtension(const QString& path, const QString& extension)
{
  // Only a dot in the file's own name starts an extension, not one in a folder's.
  const qsizetype nameStart = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1;
  const qsizetype dot = path.lastIndexOf(u'.');
  // With no separator, lastIndexOf gives -1 and nameStart is 0. In "C:/my.folder/list" the dot
  // sits at 5 and nameStart is 13, so the whole path is the stem and ".txt" is appended. The
  // strict comparison means a name that starts with its dot, such as ".profile", keeps that dot
  // and gains ".txt".
  const QString stem = dot > nameStart ? path.left(dot) : path;
  return stem + extension;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes)
{
  QSaveFile file(path);
  // The short-circuit order matters: a failed open or a short write skips commit, and QSaveFile
  // then discards its temporary file and leaves the destination as it was.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray DatesListICalendar(const TEventsGrid& list, bool selectedOnly)
{
  // The range is inclusive, so the loop runs up to and including last.
  const auto [first, last] = ExportedRows(list, selectedOnly);
  std::vector<TIcsOccurrence> occurrences;
  for (int row = first; row <= last; ++row) {
    // Rows without an event are skipped and produce no occurrence.
    const TEventRecord* event = list.RowEvent(row);
    if (!event)
      continue;
    // A day type with no matching kind gets -1, which falls outside the names table in
    // EnglishKindName.
    const int kind = KindOfDayTypeFlag(event->dayType).value_or(-1);
    occurrences.push_back({list.RowDate(row), kind, event->text, EnglishKindName(kind)});
  }
  // WriteICalendar receives the current UTC time along with the occurrences.
  return WriteICalendar(occurrences, QDateTime::currentDateTimeUtc());
}

TSaveOutcome SaveDatesList(QWidget* parent, const TEventsGrid& list, TSettings& settings,
                           const TLanguage& language, TDatesListFormat format,
                           const std::function<void(const QString&)>& report)
{
  const QString extension = DatesListExtension(format);
  // Key "2_3" describes RTF, and "2_4" describes every other format, so both text forms share one
  // filter description.
  const QString description =
      language.Text(u"Export", format == TDatesListFormat::Rtf ? QStringView(u"2_3") : QStringView(u"2_4"));
  // The flag is read before the dialog opens; the lambda captures by reference and runs inside
  // AskAndWrite, while these locals are still alive.
  const bool selectedOnly = settings.Export().saveSelectedEventsOnly;
  return AskAndWrite(
      parent, settings, language, language.Text(u"Export", u"2_5"), NameFilter(description, extension),
      extension, [&] { return DatesListFileBytes(list, format, selectedOnly); }, report);
}

TSaveOutcome SaveDatesListICalendar(QWidget* parent, const TEventsGrid& list, TSettings& settings,
                                    const TLanguage& language,
                                    const std::function<void(const QString&)>& report)
{
  const QString extension = QString::fromLatin1(kICalendarExtension);
  QString caption = language.Text(u"Popup", u"19");
  // The menu item's "..." says that a dialog follows; the dialog's title has none.
  while (caption.endsWith(u'.') || caption.endsWith(u'\u2026'))
    caption.chop(1);
  const bool selectedOnly = settings.Export().saveSelectedEventsOnly;
  return AskAndWrite(
      parent, settings, language, caption, NameFilter(QStringLiteral("iCalendar"), extension), extension,
      [&] { return DatesListICalendar(list, selectedOnly); }, report);
}

} // namespace orv
