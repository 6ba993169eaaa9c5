// Machine facts of the settings: file-system types, the write test and
// the documents folder.

#include "platform/machinefacts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(MachineFacts, FileSystemTypes)
{
  for (const char* type : {"nfs", "nfs4", "cifs", "smb3", "fuse.sshfs", "9p", "ceph"})
    EXPECT_TRUE(IsNetworkFileSystemType(type)) << type;
  for (const char* type : {"ext4", "btrfs", "xfs", "tmpfs", "overlay", "vfat", "fuse.portal", ""})
    EXPECT_FALSE(IsNetworkFileSystemType(type)) << type;
  EXPECT_TRUE(IsRemovableMediaFileSystemType("iso9660"));
  EXPECT_TRUE(IsRemovableMediaFileSystemType("udf"));
  EXPECT_FALSE(IsRemovableMediaFileSystemType("ext4"));
}

TEST(MachineFacts, BlockDevicesOutsideDevAreNotRemovable)
{
  EXPECT_FALSE(IsRemovableBlockDevice(QStringLiteral("overlay")));
  EXPECT_FALSE(IsRemovableBlockDevice(QStringLiteral("tmpfs")));
  EXPECT_FALSE(IsRemovableBlockDevice(QStringLiteral("/dev/no-such-device")));
}

TEST(MachineFacts, TemporaryFolderIsAWritableFixedDrive)
{
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const TDriveFacts facts = DriveFactsOf(tmp.path());
  EXPECT_FALSE(facts.readOnlyMedia);
}

TEST(MachineFacts, WriteTestLeavesNoNewFileBehind)
{
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString path = tmp.path() + "/orvanta.ini";
  EXPECT_TRUE(CanWriteFile(path));
  EXPECT_FALSE(QFileInfo::exists(path));

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[Program]\n");
  file.close();
  EXPECT_TRUE(CanWriteFile(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("[Program]\n")); // appending nothing changes nothing

  EXPECT_FALSE(CanWriteFile(tmp.path())); // a folder is no file
  EXPECT_FALSE(CanWriteFile(tmp.path() + "/missing/folder/orvanta.ini"));
}

TEST(MachineFacts, DocumentsFolderIsAnAbsolutePathWithoutDelimiter)
{
  const QString folder = DocumentsFolder();
  EXPECT_TRUE(QDir::isAbsolutePath(folder));
  EXPECT_FALSE(folder.endsWith(u'/'));
}

} // namespace
} // namespace orv
