#pragma once

// Writing an export file in one step: the writer fills a QSaveFile, and the file
// on disk is replaced only when everything was written, so a failed or cancelled
// export leaves the old file whole.

#include <QSaveFile>
#include <QString>

namespace orv {

/// Calls write(QIODevice&, QString& error) on a save file for `fileName` and
/// commits it; false with the reason in `error` when the file cannot be opened,
/// the writer fails (nothing is replaced) or the commit fails.
template <class Write> bool SaveAtomically(const QString& fileName, Write&& write, QString& error)
{
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) {
    error = file.errorString();
    return false;
  }
  if (!write(static_cast<QIODevice&>(file), error)) {
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}

} // namespace orv
