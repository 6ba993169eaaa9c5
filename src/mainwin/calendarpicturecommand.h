#pragma once

// The Export page's "Save as bitmap" button: the calendar as a picture file.

namespace orv {

class TfmMain;

/// Asks for the file and saves the calendar the window shows (bitmap, PNG or the
/// year as a wall calendar PDF). A file that cannot be written is reported with
/// the message dialog. Does nothing while the engine computes.
void SaveCalendarPictureOfWindow(TfmMain& window);

} // namespace orv
