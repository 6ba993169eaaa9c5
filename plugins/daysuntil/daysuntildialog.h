#pragma once

// The configuration window of the "Days until" plug-in: the chosen dates in a
// table (date, name, every year), how many days before them the countdown starts
// and whether the countdown days get a cell look. Built from plain widgets and
// lambdas, with no class of its own, so nothing of it outlives the plug-in
// library once the window is deleted.

#include "daysuntil/countdown.h"

#include <functional>

class QDialog;

namespace orv::daysuntil {

struct TDialogSetup {
  TDaysUntilSettings settings;
  QDate today;                // the date a new row starts with
  QString editor;             // the external editor; empty hides "Edit settings file..."
  QString settingsFile;       // the file that button opens
  std::function<void()> save; // writes the settings file before the editor opens it
};

/// A new, hidden, parentless window. OK hands the edited settings to `accepted`
/// (rows with a blank name are left out); "Edit settings file..." hands them over
/// as well, has them saved, starts the editor on the file and closes the window as
/// accepted.
[[nodiscard]] QDialog* NewDaysUntilDialog(const TDialogSetup& setup,
                                          std::function<void(const TDaysUntilSettings&)> accepted);

} // namespace orv::daysuntil
