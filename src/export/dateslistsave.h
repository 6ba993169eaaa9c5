#pragma once

// Saving the dates list: as RTF, ANSI text or UTF-8 text from the Export page,
// and as an iCalendar file from the list's context menu. The save dialog is a
// replaceable function so tests choose the file without a modal dialog.

#include "engine/dateslistwriter.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

namespace orv {

class TEventsGrid;
class TLanguage;
class TSettings;

/// Asks for the file to save: caption, the path the dialog starts at and one Qt
/// name filter ("Text files (*.txt)"); empty when the user cancels.
using TSavePathPrompt = std::function<QString(QWidget* parent, const QString& caption,
                                              const QString& startPath, const QString& filter)>;

/// The prompt every save of the dates list uses: QFileDialog unless a test has
/// put another one here.
[[nodiscard]] TSavePathPrompt& DatesListSavePrompt();

/// ".rtf" for RTF, ".txt" for the text forms, ".ics" for iCalendar.
[[nodiscard]] QString DatesListExtension(TDatesListFormat format);
inline constexpr char kICalendarExtension[] = ".ics";

/// Where the dialog starts: the folder of the last saved file with that file's
/// name and `extension`; a folder (the built-in start) as it is; empty as it is.
[[nodiscard]] QString StartPathFor(const QString& lastFile, const QString& extension);

/// `path` with its extension replaced by (or, without one, extended with)
/// `extension`, which includes its dot.
[[nodiscard]] QString WithExtension(const QString& path, const QString& extension);

/// Writes `bytes` to `path` atomically (the old file stays whole on failure).
[[nodiscard]] bool WriteWholeFile(const QString& path, const QByteArray& bytes);

/// The list's rows (or the selected ones) as iCalendar: one all-day event per
/// row, its kind's English name as the category.
[[nodiscard]] QByteArray DatesListICalendar(const TEventsGrid& list, bool selectedOnly);

/// What a save did.
enum class TSaveOutcome { Saved, Cancelled, Failed };

/// The Export page's save: asks for the file (caption "Save dates list", the
/// format's filter, starting beside the last dates-list file), forces the
/// extension, writes the list (only the selected rows when the settings say so)
/// and remembers the file. A file that cannot be written is reported through
/// `report` with the message of an inaccessible file.
TSaveOutcome SaveDatesList(QWidget* parent, const TEventsGrid& list, TSettings& settings,
                           const TLanguage& language, TDatesListFormat format,
                           const std::function<void(const QString&)>& report);

/// The same for the iCalendar file of the list's context menu, captioned with
/// the menu item's text.
TSaveOutcome SaveDatesListICalendar(QWidget* parent, const TEventsGrid& list, TSettings& settings,
                                    const TLanguage& language,
                                    const std::function<void(const QString&)>& report);

} // namespace orv
