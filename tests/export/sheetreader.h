#pragma once

// An exported workbook as another program reads it: read_sheet.py (openpyxl)
// prints the first sheet as JSON. Debian's interpreter is asked first, since a
// python3 earlier on the PATH may lack python3-openpyxl.

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace orv::test {

/// Fills `sheet` with what openpyxl reads from `path`. False only when the reader
/// cannot run here (no interpreter, no openpyxl): the caller skips. A workbook the
/// reader fails on is a test failure, and `sheet` stays empty.
inline bool ReadSheet(const QString& path, QJsonObject& sheet)
{
  const QString python = QFileInfo::exists(QStringLiteral("/usr/bin/python3"))
                             ? QStringLiteral("/usr/bin/python3")
                             : QStringLiteral("python3");
  QProcess reader;
  reader.start(python, {QStringLiteral(ORVANTA_SOURCE_DIR "/tests/export/read_sheet.py"), path});
  if (!reader.waitForStarted(10000))
    return false;
  if (!reader.waitForFinished(60000)) {
    ADD_FAILURE() << "the sheet reader did not finish";
    return true;
  }
  if (reader.exitCode() == 77)
    return false;
  if (reader.exitCode() != 0) {
    ADD_FAILURE() << "openpyxl could not read " << path.toStdString() << ":\n"
                  << reader.readAllStandardError().toStdString();
    return true;
  }
  QJsonParseError error{};
  sheet = QJsonDocument::fromJson(reader.readAllStandardOutput(), &error).object();
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  return true;
}

/// One cell of a read sheet by its reference ("B4"); empty when the sheet has
/// nothing there.
inline QJsonObject SheetCell(const QJsonObject& sheet, const char* reference)
{
  return sheet[QStringLiteral("cells")].toObject()[QString::fromLatin1(reference)].toObject();
}

} // namespace orv::test
