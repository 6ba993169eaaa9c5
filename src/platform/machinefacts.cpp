#include "platform/machinefacts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <array>
#include <string_view>

namespace orv {
namespace {

bool ReadsOne(const QString& attributeFile)
{
  QFile file(attributeFile);
  return file.open(QIODevice::ReadOnly) && file.readAll().trimmed() == "1";
}

} // namespace

bool IsNetworkFileSystemType(QByteArrayView type) noexcept
{
  static constexpr std::array<std::string_view, 24> kNetwork{
      "nfs",         "nfs4",      "cifs",           "smb",           "smb2",
      "smb3",        "smbfs",     "ncpfs",          "afs",           "coda",
      "9p",          "ceph",      "glusterfs",      "lustre",        "ocfs2",
      "gfs2",        "davfs",     "sshfs",          "fuse.sshfs",    "fuse.davfs2",
      "fuse.rclone", "fuse.s3fs", "fuse.glusterfs", "fuse.curlftpfs"};
  const std::string_view t(type.data(), static_cast<std::size_t>(type.size()));
  for (const std::string_view n : kNetwork)
    if (t == n)
      return true;
  return false;
}

bool IsRemovableMediaFileSystemType(QByteArrayView type) noexcept
{
  return type == QByteArrayView("iso9660") || type == QByteArrayView("udf");
}

bool IsRemovableBlockDevice(const QString& devicePath)
{
  if (!devicePath.startsWith(QLatin1String("/dev/")))
    return false;
  // /dev/disk/by-uuid/... and /dev/mapper/... are symlinks to the kernel's name.
  QString canonical = QFileInfo(devicePath).canonicalFilePath();
  if (canonical.isEmpty())
    canonical = devicePath;
  const QString name = QFileInfo(canonical).fileName();
  if (name.startsWith(QLatin1String("sr"))) // optical drives
    return true;
  const QString sysPath = QStringLiteral("/sys/class/block/") + name;
  if (!QFileInfo::exists(sysPath))
    return false;
  if (ReadsOne(sysPath + QStringLiteral("/removable")))
    return true;
  // A partition has no "removable" of its own that counts: its disk's does.
  if (QFileInfo::exists(sysPath + QStringLiteral("/partition"))) {
    const QString disk = QFileInfo(QFileInfo(sysPath).canonicalFilePath()).path();
    return ReadsOne(disk + QStringLiteral("/removable"));
  }
  return false;
}

TDriveFacts DriveFactsOf(const QString& folder)
{
  TDriveFacts facts;
  const QStorageInfo storage(folder);
  if (!storage.isValid())
    return facts;
  facts.readOnlyMedia = storage.isReadOnly();
  const QByteArray type = storage.fileSystemType();
  const QByteArray device = storage.device();
  // Network mounts name their source "host:/path" or "//server/share".
  const bool network = IsNetworkFileSystemType(type) || device.startsWith("//") ||
                       (!device.startsWith('/') && device.contains(":/"));
  const bool removable =
      IsRemovableMediaFileSystemType(type) || IsRemovableBlockDevice(QString::fromLocal8Bit(device));
  facts.runsFromFixedDrive = !network && !removable;
  return facts;
}

bool CanWriteFile(const QString& path)
{
  const QFileInfo info(path);
  const bool existed = info.exists();
  // A new file needs the folder; an existing one only itself (TIniFile::SaveFile
  // writes it in place when the folder refuses the temporary file).
  if (!existed && !QFileInfo(info.absolutePath()).isWritable())
    return false;
  QFile file(path);
  if (!file.open(QIODevice::Append))
    return false;
  file.close();
  if (!existed)
    QFile::remove(path);
  return true;
}

QString DocumentsFolder()
{
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty())
    folder = QDir::homePath();
  return QDir::cleanPath(folder);
}

} // namespace orv
