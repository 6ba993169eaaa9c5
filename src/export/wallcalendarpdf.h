#pragma once

// The shown year as a printable wall calendar: one PDF page of A4 or A3 with the
// year title above the twelve months, in the scheme's fonts and colours, painted by
// the calendar view's cell painter. Text stays text (selectable, sharp at any zoom).

#include <QPageLayout>
#include <QString>

class QIODevice;

namespace orv {

class TEventsContainer;
class TLanguage;
class TSettings;

enum class TPaperSize { A4, A3 };

/// How the months are arranged on the page.
struct TWallCalendarPage {
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  int monthsPerColumn = 4; // 2, 3, 4 or 6: month rows; 12 / it month columns
  qreal scale = 1.0;       // picture pixels to page points at 96 per inch
};

/// The arrangement that prints the year largest on the paper: both orientations
/// and 2, 3, 4 or 6 months per column are tried with the settings' yearly cell
/// sizes, week direction, grid lines and year panel height.
[[nodiscard]] TWallCalendarPage ChooseWallCalendarPage(const TSettings& settings, TPaperSize paper);

/// Writes the year as a one-page PDF to `out`. The settings are borrowed for the
/// time of the call (the arrangement, fixed cell sizes) and given back unchanged;
/// the day looks come from `events`' date sets for `year`. False with the reason in
/// `error` when the page could not be written.
bool WriteWallCalendarPdf(TSettings& settings, TLanguage& language, TEventsContainer& events, int year,
                          TPaperSize paper, QIODevice& out, QString& error);

/// The same into a file, atomically.
bool SaveWallCalendarPdf(TSettings& settings, TLanguage& language, TEventsContainer& events, int year,
                         TPaperSize paper, const QString& fileName, QString& error);

} // namespace orv
