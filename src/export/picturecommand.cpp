/*
 * Runs the save-as-picture command. It builds a save request (title, one filter per file type, the
 * last file name and that name's type) and asks a dialog installed by SetPictureSaveDialog, or
 * Qt's own when none is set. The chosen filter's index is taken as the file type, so the order of
 * PictureFilters must match TPictureFileType. The type decides the extension and whether the
 * picture writer or the wall calendar PDF writer runs. The remembered name in the settings changes
 * only after a successful write.
 */
#include "export/picturecommand.h"

#include "export/calendarpicture.h"
#include "export/wallcalendarpdf.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "views/calendargrid.h"

#include <QFileDialog>
#include <QFileInfo>

namespace orv {
namespace {

TPictureSaveDialog& DialogOverride()
{
  // Empty until SetPictureSaveDialog assigns it; an empty function means the Qt dialog is used.
  static TPictureSaveDialog dialog;
  return dialog;
}

std::optional<TPictureSaveChoice> ToolkitDialog(const TPictureSaveRequest& request)
{
  // QStringList::value returns an empty string for an index out of range, and the dialog then
  // preselects nothing in particular.
  QString selected = request.filters.value(request.selectedFilter);
  const QString name = QFileDialog::getSaveFileName(request.parent, request.title, request.initialPath,
                                                    request.filters.join(QStringLiteral(";;")), &selected);
  if (name.isEmpty())
    return std::nullopt;
  // A selected filter that is not in the list (-1) falls back to index 0, the bitmap.
  const auto index = request.filters.indexOf(selected);
  return TPictureSaveChoice{name, static_cast<TPictureFileType>(index < 0 ? 0 : index)};
}

// Maps a returned type onto the known ones; an injected dialog can return any value, and values
// outside this table become a bitmap at the range check below.
constexpr TPictureFileType kTypes[] = {TPictureFileType::Bmp, TPictureFileType::Png, TPictureFileType::PdfA4,
                                       TPictureFileType::PdfA3};

/// The type a remembered name was saved as, for the dialog's first filter.
int FilterOfName(const QString& fileName)
{
  // "pdf" always preselects A4, because the name does not record the paper size; any other suffix,
  // or none, preselects the bitmap.
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix == QLatin1String("png"))
    return static_cast<int>(TPictureFileType::Png);
  if (suffix == QLatin1String("pdf"))
    return static_cast<int>(TPictureFileType::PdfA4);
  return static_cast<int>(TPictureFileType::Bmp);
}

} // namespace

void SetPictureSaveDialog(TPictureSaveDialog dialog)
{
  DialogOverride() = std::move(dialog);
}

QString PictureExtension(TPictureFileType type)
{
  switch (type) {
  case TPictureFileType::Png:
    return QStringLiteral(".png");
  case TPictureFileType::PdfA4:
  case TPictureFileType::PdfA3:
    return QStringLiteral(".pdf");
  case TPictureFileType::Bmp:
    break;
  }
  return QStringLiteral(".bmp");
}

QString WithPictureExtension(const QString& fileName, TPictureFileType type)
{
  const QFileInfo info(fileName);
  const QString suffix = info.suffix();
  // Only the last dot of the name itself starts an extension, not one in a folder.
  const QString base = suffix.isEmpty() ? fileName : fileName.left(fileName.size() - suffix.size() - 1);
  return base + PictureExtension(type);
}

QStringList PictureFilters(const TLanguage& language)
{
  // "Bitmaps" + " (*" + ".bmp" + ")": the filter of the bitmap, as ever; the other
  // types follow it in the same form.
  const auto filter = [](const QString& text, TPictureFileType type) {
    return text + QStringLiteral(" (*") + PictureExtension(type) + u')';
  };
  // Only the bitmap's label must exist in the language; the other three use English defaults when
  // their keys are missing.
  return {filter(language.Text(u"Export", u"4_1_1"), TPictureFileType::Bmp),
          filter(language.ReadText(u"Export", u"4_1_2", QStringLiteral("PNG images"), false),
                 TPictureFileType::Png),
          filter(language.ReadText(u"Export", u"4_1_3", QStringLiteral("Wall calendar, A4"), false),
                 TPictureFileType::PdfA4),
          filter(language.ReadText(u"Export", u"4_1_4", QStringLiteral("Wall calendar, A3"), false),
                 TPictureFileType::PdfA3)};
}

TPictureSaveResult SaveCalendarAsPicture(QWidget* parent, TCalendarGrid& view, TSettings& settings,
                                         TLanguage& language, qreal devicePixelRatio)
{
  TPictureSaveRequest request;
  request.parent = parent;
  request.title = language.Text(u"Export", u"4_2");
  request.filters = PictureFilters(language);
  request.initialPath = settings.Export().saveFileCalendar;
  // The last file's suffix preselects its filter, so the dialog opens on the type saved last.
  request.selectedFilter = FilterOfName(request.initialPath);
  const TPictureSaveDialog& dialog = DialogOverride();
  const std::optional<TPictureSaveChoice> choice = dialog ? dialog(request) : ToolkitDialog(request);
  TPictureSaveResult result;
  // A cancel and an empty name both return the default outcome, Cancelled, with no file name.
  if (!choice || choice->fileName.isEmpty())
    return result;
  const auto typeIndex = static_cast<std::size_t>(choice->type);
  const TPictureFileType type = typeIndex < std::size(kTypes) ? kTypes[typeIndex] : TPictureFileType::Bmp;
  // Set before writing, so a failed result still carries the name that failed.
  result.fileName = WithPictureExtension(choice->fileName, type);
  bool saved = false;
  switch (type) {
  case TPictureFileType::Bmp:
    // The bitmap has the screen's pixels, as its size rule says.
    saved = SaveCalendarPicture(view, result.fileName, TPictureFormat::Bmp, 1.0, result.error);
    break;
  case TPictureFileType::Png:
    // PNG is painted at the screen's ratio: on a 2× screen it has twice the pixels in each
    // direction.
    saved = SaveCalendarPicture(view, result.fileName, TPictureFormat::Png, devicePixelRatio, result.error);
    break;
  case TPictureFileType::PdfA4:
  case TPictureFileType::PdfA3:
    // The PDF is built from the settings and the view's events and year, not painted from the view
    // itself.
    saved = SaveWallCalendarPdf(settings, language, view.Events(), view.Year(),
                                type == TPictureFileType::PdfA3 ? TPaperSize::A3 : TPaperSize::A4,
                                result.fileName, result.error);
    break;
  }
  if (!saved) {
    result.outcome = TPictureSaveOutcome::Failed;
    return result;
  }
  // Reached only on success, so a failed write leaves the remembered name unchanged.
  settings.Export().saveFileCalendar = result.fileName;
  result.outcome = TPictureSaveOutcome::Saved;
  return result;
}

} // namespace orv
