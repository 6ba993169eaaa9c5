#pragma once

// Where an installed program keeps its files. A portable program folder holds the
// executable with its data folders beside it and is writable; an installed program
// lies under a prefix (<prefix>/bin/orvanta with the data in <prefix>/share/orvanta)
// that the user cannot write, so the settings go to the user's configuration folder
// and the date sets to the user's data folder, as the desktop's conventions say.

#include <QString>

#include <optional>

namespace orv {

struct TInstallLayout {
  QString dataFolder;       // <prefix>/share/orvanta/: Scheme, Language, Plugins, Help and the shipped sets
  QString userConfigFolder; // $XDG_CONFIG_HOME/orvanta/: the settings file and the current theme
  QString userDatesFolder;  // $XDG_DATA_HOME/orvanta/Dates/: the sets the program reads and writes
};

/// The layout of an installed program whose executable lies in `exeFolder`, or
/// nullopt for a portable program (a "Dates" folder beside the executable, or no
/// installed data beside the prefix). Empty folder arguments take the desktop's
/// defaults ($XDG_CONFIG_HOME, $XDG_DATA_HOME). Each folder ends with '/'.
[[nodiscard]] std::optional<TInstallLayout>
InstalledLayout(const QString& exeFolder, const QString& configHome = {}, const QString& dataHome = {});

/// Copies the shipped sets of `layout` into the user's dates folder when that
/// folder does not exist yet (the first start of this user), so that the sets can
/// be chosen and edited as in a portable folder. A set the user deletes later stays
/// deleted. False when the folder could not be made.
bool SeedUserDates(const TInstallLayout& layout);

} // namespace orv
