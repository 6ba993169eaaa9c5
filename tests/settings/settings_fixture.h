#pragma once

// A program folder in a temporary directory, a settings environment that touches
// nothing outside it, and helpers to put fixture files in place and look at what a
// save wrote.

#include "platform/codepage.h"
#include "platform/inifile.h"
#include "platform/textencoding.h"
#include "settings/settings.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orv::test {

inline QString FixturePath(const char* name)
{
  return QStringLiteral(ORVANTA_TEST_DATA "/settings/") + QLatin1String(name);
}

class SettingsTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(m_tmp.isValid());
    ASSERT_TRUE(QDir().mkpath(ProgramFolder()));
    SetAnsiCodePageOverride(1252);
  }
  void TearDown() override { SetAnsiCodePageOverride(0); }

  [[nodiscard]] QString Root() const { return m_tmp.path(); }
  [[nodiscard]] QString ProgramFolder() const
  {
    return m_tmp.path() + QStringLiteral("/Program Files/Orvanta");
  }
  [[nodiscard]] QString ExePath() const { return ProgramFolder() + QStringLiteral("/orvanta"); }
  [[nodiscard]] QString IniPath() const { return ProgramFolder() + QStringLiteral("/orvanta.ini"); }
  [[nodiscard]] QString AutostartFolder() const { return m_tmp.path() + QStringLiteral("/config/autostart"); }
  [[nodiscard]] QString DocumentsFolder() const { return m_tmp.path() + QStringLiteral("/Documents"); }

  /// An environment that keeps every side effect inside the temporary folder: a
  /// fixed drive, a fixed "today" (5 March 2016), the fallback work area.
  [[nodiscard]] TSettingsEnvironment Env()
  {
    TSettingsEnvironment env;
    env.driveFacts = TDriveFacts{.runsFromFixedDrive = true, .readOnlyMedia = false};
    env.today = EncodeDate(2016, 3, 5);
    env.documentsFolder = DocumentsFolder();
    env.autostartFolder = AutostartFolder();
    env.changeCurrentDirectory = false;
    env.messages = [this](const TSettingsMessage& m) { m_messages.push_back(m); };
    return env;
  }

  [[nodiscard]] std::unique_ptr<TSettings> Make() { return std::make_unique<TSettings>(ExePath(), Env()); }
  [[nodiscard]] std::unique_ptr<TSettings> Make(TSettingsEnvironment env)
  {
    return std::make_unique<TSettings>(ExePath(), std::move(env));
  }

  void PutIni(const QByteArray& bytes) { WriteBytes(IniPath(), bytes); }
  void PutFixture(const char* name) { PutIni(ReadBytes(FixturePath(name))); }
  [[nodiscard]] QByteArray IniBytes() const { return ReadBytes(IniPath()); }
  /// The settings file as written, decoded the way the program decodes it.
  [[nodiscard]] TIniFile SavedIni() const
  {
    const QByteArray bytes = IniBytes();
    return TIniFile::FromBytes(bytes, IsUtf8Bytes(bytes, QStringLiteral("FileInfo")) ? TEncoding::Utf8
                                                                                     : TEncoding::Ansi);
  }

  QTemporaryDir m_tmp;
  std::vector<TSettingsMessage> m_messages;
};

} // namespace orv::test
