#pragma once

// Facts about the machine the settings object needs: what kind of file
// system holds the program, whether the settings file can be written, the user's
// documents folder. Qt Core only; the screen's work area is the GUI's to supply.

#include <QByteArrayView>
#include <QRect>
#include <QString>

namespace orv {

/// The work area assumed when no screen is known (the command line, tests).
inline constexpr QRect kFallbackWorkArea{0, 0, 1920, 1040};

/// The drive facts of the program's folder.
struct TDriveFacts {
  /// False when the folder lies on a removable medium (a USB stick, a memory card,
  /// an optical disc) or on a network file system; the default of "AutoStart" and
  /// "DisplayOnSystemStartup".
  bool runsFromFixedDrive = true;
  /// True when the folder's file system is mounted read-only; nothing is saved then.
  bool readOnlyMedia = false;

  friend bool operator==(const TDriveFacts&, const TDriveFacts&) = default;
};

/// The drive facts of `folder`, from the mount that holds it (QStorageInfo) and,
/// for block devices, the kernel's "removable" attribute in /sys. A folder whose
/// mount cannot be found counts as a fixed, writable drive.
[[nodiscard]] TDriveFacts DriveFactsOf(const QString& folder);

/// True for the type names of network and remote file systems ("nfs", "cifs",
/// "fuse.sshfs", ...).
[[nodiscard]] bool IsNetworkFileSystemType(QByteArrayView type) noexcept;

/// True for file systems that only exist on removable media ("iso9660", "udf").
[[nodiscard]] bool IsRemovableMediaFileSystemType(QByteArrayView type) noexcept;

/// True when the block device (a /dev path, symlinks allowed) is removable by the
/// kernel's account: itself or, for a partition, its disk has "removable" = 1, or it
/// is an optical drive.
[[nodiscard]] bool IsRemovableBlockDevice(const QString& devicePath);

/// The append test of `NoWritePermission`, inverted: true when `path` can be
/// opened for appending; a file that does not exist yet also needs a folder that
/// accepts new files. An existing writable file in a read-only folder passes: the
/// save writes it in place then. Leaves no empty file behind when the file did not
/// exist.
[[nodiscard]] bool CanWriteFile(const QString& path);

/// The user's documents folder (XDG "DOCUMENTS", usually ~/Documents), without a
/// trailing separator; the home folder when none is known.
[[nodiscard]] QString DocumentsFolder();

} // namespace orv
