// Saving a set must never leave a half-written file: a child process saves a
// large set in a loop and is killed with SIGKILL at random moments; after every
// kill the file is the old or the new version, byte for byte.

#include "support/testfiles.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

#include <random>
#include <thread>

namespace orv {
namespace {

/// A cleaned personal set of about 700 kB whose first event ends with `version`.
QByteArray LargeSet(const char* version)
{
  QByteArray bytes = "\xEF\xBB\xBF[DatesInfo]\r\nEncoding=UTF-8\r\nName=Large\r\n\r\n[Personal]\r\n";
  bytes += QByteArray("Key0=First event, ") + version + "\r\n";
  for (int i = 1; i < 20000; ++i)
    bytes += "Key" + QByteArray::number(i) + "=Event number " + QByteArray::number(i) + " with some text\r\n";
  bytes += "\r\n[Notes]\r\n";
  return bytes;
}

TEST(SetLinesCrashTest, AKilledSaveLeavesTheOldOrTheNewFile)
{
  const QByteArray versionA = LargeSet("version A"), versionB = LargeSet("version B");
  test::TTempFolder dir;
  const QString path = dir.Write(QStringLiteral("Large.pdt"), versionA);

  std::mt19937 random(20261213); // fixed seed: a failure can be repeated
  std::uniform_int_distribution<int> roundsBeforeKill(0, 1), microsecondsAfter(0, 80000);
  int sawA = 0, sawB = 0, leftovers = 0, killedWhileSaving = 0;
  constexpr int kKills = 60;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE(kill);
    QProcess child;
    child.start(QStringLiteral(ORVANTA_SAVE_CHILD), {path});
    ASSERT_TRUE(child.waitForStarted(5000));
    // Let it finish a few rounds (so saves do happen), then kill it somewhere
    // inside the next one: loading, building the bytes, writing or renaming.
    for (int rounds = roundsBeforeKill(random); rounds > 0;) {
      ASSERT_TRUE(child.waitForReadyRead(10000)) << child.readAllStandardError().toStdString();
      rounds -= static_cast<int>(child.readAllStandardOutput().count("saved"));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(microsecondsAfter(random)));
    child.kill(); // SIGKILL
    ASSERT_TRUE(child.waitForFinished(5000));
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << "the child ended on its own";
    const QByteArray said = child.readAllStandardOutput().trimmed();
    killedWhileSaving += said.endsWith("saving") ? 1 : 0;

    const QByteArray onDisk = test::ReadBytes(path);
    ASSERT_TRUE(onDisk == versionA || onDisk == versionB) << "a torn file of " << onDisk.size() << " bytes";
    (onDisk == versionA ? sawA : sawB) += 1;
    // Where the system has no unnamed temporary files, a kill while writing
    // leaves the temporary file behind (never under the set's own name).
    const QStringList others = QDir(dir.Folder()).entryList(QDir::Files).filter(QStringLiteral("Large.pdt."));
    leftovers += static_cast<int>(others.size());
    for (const QString& other : others)
      QFile::remove(dir.Path(other));
  }
  EXPECT_GT(sawA, 0);
  EXPECT_GT(sawB, 0);
  std::printf("%d kills, %d of them while saving: %d times version A, %d times version B, %d temporary files "
              "left\n",
              kKills, killedWhileSaving, sawA, sawB, leftovers);
}

} // namespace
} // namespace orv
