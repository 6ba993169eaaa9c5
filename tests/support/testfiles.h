#pragma once

// Files for tests: whole-file reads and writes and a temporary folder to put
// fixture files in.

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv::test {

inline QByteArray ReadBytes(const QString& path)
{
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write(bytes);
}

/// A temporary folder removed with the object.
class TTempFolder {
public:
  [[nodiscard]] QString Path(const QString& name) const { return m_dir.filePath(name); }
  [[nodiscard]] QString Folder() const { return m_dir.path(); }

  /// Writes a file into the folder and returns its path.
  QString Write(const QString& name, const QByteArray& bytes) const
  {
    const QString path = Path(name);
    WriteBytes(path, bytes);
    return path;
  }

private:
  QTemporaryDir m_dir;
};

} // namespace orv::test
