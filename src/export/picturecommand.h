#pragma once

// "Save calendar as picture": the save dialog offers the bitmap, PNG and the wall
// calendar PDF on A4 or A3 by file type; the chosen type decides the format and the
// file's extension. The last name is remembered in "SaveFile.Calendar".

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace orv {

class TCalendarGrid;
class TLanguage;
class TSettings;

/// The file types of the dialog, in the order of its filters.
enum class TPictureFileType { Bmp, Png, PdfA4, PdfA3 };

/// What the save dialog is asked.
struct TPictureSaveRequest {
  QWidget* parent = nullptr;
  QString title;          // "Save calendar"
  QStringList filters;    // one per TPictureFileType, in its order
  QString initialPath;    // folder and name of the last picture
  int selectedFilter = 0; // the type of the last picture
};

/// The dialog's answer: the name as typed and the type chosen.
struct TPictureSaveChoice {
  QString fileName;
  TPictureFileType type = TPictureFileType::Bmp;
};

/// Shows the save dialog; nullopt when the user cancels.
using TPictureSaveDialog = std::function<std::optional<TPictureSaveChoice>(const TPictureSaveRequest&)>;

/// Replaces the toolkit's save dialog (tests answer it without a modal loop); an
/// empty function restores the toolkit's.
void SetPictureSaveDialog(TPictureSaveDialog dialog);

/// The extension of a type, with its dot: ".bmp", ".png", ".pdf".
[[nodiscard]] QString PictureExtension(TPictureFileType type);

/// `fileName` with its extension replaced by (or, without one, extended by) the
/// type's: the chosen type decides the format.
[[nodiscard]] QString WithPictureExtension(const QString& fileName, TPictureFileType type);

/// The filters of the dialog, in the language: "Bitmaps (*.bmp)" and the others.
[[nodiscard]] QStringList PictureFilters(const TLanguage& language);

enum class TPictureSaveOutcome { Saved, Cancelled, Failed };

struct TPictureSaveResult {
  TPictureSaveOutcome outcome = TPictureSaveOutcome::Cancelled;
  QString fileName; // the file written, or the one that failed
  QString error;    // why it failed
};

/// The command: asks for the file, writes the picture of `view` (the PDF shows the
/// view's year) and remembers the name. A failed write remembers nothing.
/// `devicePixelRatio` is the screen's, for a PNG as sharp as the screen.
TPictureSaveResult SaveCalendarAsPicture(QWidget* parent, TCalendarGrid& view, TSettings& settings,
                                         TLanguage& language, qreal devicePixelRatio);

} // namespace orv
