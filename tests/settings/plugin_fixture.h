#pragma once

// A Plugins tree in a temporary folder, filled with the test plug-ins built from
// tests/plugins/testplugin.c, and the log those plug-ins append their calls to.

#include "settings/pluginhost.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cstdlib>

namespace orv::test {

class PluginTreeTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(m_tmp.isValid());
    ASSERT_TRUE(QDir().mkpath(PluginsFolder()));
    ::setenv("ORVANTA_TEST_PLUGIN_LOG", LogPath().toLocal8Bit().constData(), 1);
  }
  void TearDown() override { ::unsetenv("ORVANTA_TEST_PLUGIN_LOG"); }

  [[nodiscard]] QString PluginsFolder() const { return m_tmp.path() + QStringLiteral("/Plugins/"); }
  [[nodiscard]] QString LogPath() const { return m_tmp.path() + QStringLiteral("/calls.log"); }

  /// Copies the test plug-in `target` (tp_alpha, ...) into Plugins/<subfolder>/ as
  /// `file` (default: <target>.ovd); returns the full path.
  QString Install(const QString& subfolder, const QString& target, QString file = {})
  {
    if (file.isEmpty())
      file = target + QStringLiteral(".ovd");
    const QString folder = PluginsFolder() + subfolder;
    QDir().mkpath(folder);
    const QString path = folder + u'/' + file;
    QFile::remove(path);
    EXPECT_TRUE(
        QFile::copy(QStringLiteral(ORVANTA_TEST_PLUGIN_DIR "/") + target + QStringLiteral(".ovd"), path))
        << target.toStdString();
    return path;
  }

  /// The discovery settings of this tree.
  [[nodiscard]] TPluginDiscovery Discovery(QStringList enabled = {}) const
  {
    return TPluginDiscovery{.pluginsFolder = PluginsFolder(),
                            .enabledPaths = std::move(enabled),
                            .languageId = std::nullopt,
                            .skip = {},
                            .loading = {}};
  }

  /// The calls logged so far, one "<tag> <call> <arguments>" per entry.
  [[nodiscard]] QStringList Log() const
  {
    QFile file(LogPath());
    if (!file.open(QIODevice::ReadOnly))
      return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }
  /// The logged calls of one plug-in, without its tag.
  [[nodiscard]] QStringList LogOf(const QString& tag) const
  {
    QStringList calls;
    for (const QString& line : Log())
      if (line.startsWith(tag + u' '))
        calls << line.mid(tag.size() + 1);
    return calls;
  }
  void ClearLog() const { QFile::remove(LogPath()); }

  QTemporaryDir m_tmp;
};

} // namespace orv::test
