// The folders of TContextFiles, the drive facts (read-only media, no write
// permission), the date-set folder choice, the explicit settings file of the command
// line, and the autostart entry written by a save.

#include "platform/autostart.h"
#include "settings_fixture.h"

#include <QDirIterator>
#include <QFileInfo>

namespace orv::test {
namespace {

using FilesTest = SettingsTest;

QStringList FilesUnder(const QString& folder)
{
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext())
    files << it.next();
  return files;
}

TEST_F(FilesTest, FoldersLieBesideTheExecutable)
{
  const auto s = Make();
  const QString p = ProgramFolder() + u'/';
  const TContextFiles& f = s->Files();
  EXPECT_EQ(f.programFolder, p);
  EXPECT_EQ(f.schemeFolder, p + "Scheme/");
  EXPECT_EQ(f.languageFolder, p + "Language/");
  EXPECT_EQ(f.pluginsFolder, p + "Plugins/");
  EXPECT_EQ(f.helpFolder, p + "Help/");
  EXPECT_EQ(f.exePath, ExePath());
  EXPECT_EQ(f.settingsFileName, IniPath());
  EXPECT_EQ(f.languageFileName, p + "Language/"); // "Language" is empty: built-in English
  EXPECT_EQ(f.currentSchemeFile, p + "Scheme/current.sch");
  EXPECT_EQ(f.defaultSchemeFile, p + "Scheme/default.sch");
  EXPECT_EQ(f.programDatesFolder, p + "Dates/");
  EXPECT_EQ(f.documentsDatesFolder, DocumentsFolder() + "/Dates/");
  EXPECT_EQ(f.datesFolder, f.programDatesFolder);
}

TEST_F(FilesTest, SettingsFileReplacesTheLastExtension)
{
  const TSettings s(ProgramFolder() + "/orvanta.bin", [this] {
    TSettingsEnvironment env = Env();
    env.saveAtExit = false;
    return env;
  }());
  EXPECT_EQ(s.Files().settingsFileName, ProgramFolder() + "/orvanta.ini");
}

TEST_F(FilesTest, ExplicitSettingsFileForTheCommandLine)
{
  const QString other = Root() + "/elsewhere/my settings.ini";
  ASSERT_TRUE(QDir().mkpath(Root() + "/elsewhere"));
  WriteBytes(other, "[CalendarParameters]\nFirstWeekDay=7\n");
  TSettingsEnvironment env = TSettingsEnvironment::CommandLine();
  env.driveFacts = TDriveFacts{};
  env.documentsFolder = DocumentsFolder();
  auto s = std::make_unique<TSettings>(ExePath(), other, env);
  EXPECT_EQ(s->Files().settingsFileName, other);
  EXPECT_EQ(s->Files().programFolder, ProgramFolder() + u'/'); // folders still beside the program
  EXPECT_EQ(s->Calendar().firstWeekDay, 7);
  EXPECT_EQ(s->WorkArea(), kFallbackWorkArea);
  ASSERT_TRUE(s->Save(false)); // an explicit save writes the given file
  s.reset();
  EXPECT_EQ(TIniFile::FromBytes(ReadBytes(other), TEncoding::Utf8).ReadString(u"FileInfo", u"Encoding"),
            u"UTF-8");
  EXPECT_FALSE(QFileInfo::exists(IniPath()));
  EXPECT_FALSE(QFileInfo::exists(AutostartFolder())); // the command line never touches autostart
}

TEST_F(FilesTest, ReadOnlyMediaNeverWriteAFile)
{
  PutIni("[CalendarParameters]\r\nMonthsInCol=2\r\n");
  ASSERT_TRUE(QDir().mkpath(ProgramFolder() + "/Scheme"));
  WriteBytes(ProgramFolder() + "/Scheme/default.sch", "[Font0]\r\nName=Arial\r\n");
  const QStringList before = FilesUnder(Root());
  const QByteArray bytes = IniBytes();
  {
    TSettingsEnvironment env = Env();
    env.driveFacts = TDriveFacts{.runsFromFixedDrive = false, .readOnlyMedia = true};
    auto s = Make(env);
    EXPECT_TRUE(s->ReadOnlyMedia());
    EXPECT_TRUE(s->NoWritePermission());
    EXPECT_EQ(s->Calendar().monthsInCol, 2); // reading works
    // Off the fixed drive the two start-up options default to off.
    EXPECT_FALSE(s->Program().autoStart);
    EXPECT_FALSE(s->PopupWindow().displayOnSystemStartup);
    // The default scheme is used in place (no copy can be made).
    EXPECT_EQ(s->Files().currentSchemeFile, s->Files().defaultSchemeFile);
    s->Program().autoStart = true;
    EXPECT_FALSE(s->Save(false));
  }
  EXPECT_EQ(FilesUnder(Root()), before);
  EXPECT_EQ(IniBytes(), bytes);
  EXPECT_TRUE(m_messages.empty()); // silently
}

TEST_F(FilesTest, NoWritePermissionSkipsSaving)
{
  TSettingsEnvironment env = Env();
  env.noWritePermission = true;
  {
    auto s = Make(env);
    EXPECT_TRUE(s->NoWritePermission());
    EXPECT_FALSE(s->ReadOnlyMedia());
    EXPECT_TRUE(s->Program().autoStart); // still a fixed drive
    EXPECT_FALSE(s->Save(false));
  }
  EXPECT_TRUE(FilesUnder(Root()).isEmpty());
}

TEST_F(FilesTest, WriteTestLeavesNoFileBehind)
{
  const auto s = Make();
  EXPECT_FALSE(s->NoWritePermission());
  EXPECT_FALSE(QFileInfo::exists(IniPath()));
}

TEST_F(FilesTest, CurrentSchemeIsCopiedFromTheDefaultOne)
{
  ASSERT_TRUE(QDir().mkpath(ProgramFolder() + "/Scheme"));
  WriteBytes(ProgramFolder() + "/Scheme/default.sch", "[Font0]\r\nName=Arial\r\n");
  const auto s = Make();
  EXPECT_EQ(s->Files().currentSchemeFile, ProgramFolder() + "/Scheme/current.sch");
  EXPECT_EQ(ReadBytes(s->Files().currentSchemeFile), QByteArray("[Font0]\r\nName=Arial\r\n"));
}

TEST_F(FilesTest, CommandLineReadsTheDefaultSchemeWithoutCopyingIt)
{
  ASSERT_TRUE(QDir().mkpath(ProgramFolder() + "/Scheme"));
  WriteBytes(ProgramFolder() + "/Scheme/default.sch", "[Font0]\r\nName=Arial\r\n");
  TSettingsEnvironment env = Env();
  env.copyDefaultScheme = false;
  const auto s = Make(env);
  EXPECT_EQ(s->Files().currentSchemeFile, ProgramFolder() + "/Scheme/default.sch");
  EXPECT_FALSE(QFileInfo::exists(ProgramFolder() + "/Scheme/current.sch"));
  EXPECT_FALSE(TSettingsEnvironment::CommandLine().copyDefaultScheme);
}

TEST_F(FilesTest, DatesFolderFollowsLocationItemIndex)
{
  const QString own = Root() + "/my dates/";
  ASSERT_TRUE(QDir().mkpath(own));
  struct Case {
    QByteArray ini;
    QString datesFolder;
    QString userDefinedFolder;
    const char* why;
  };
  const QString program = ProgramFolder() + "/Dates/";
  const QString documents = DocumentsFolder() + "/Dates/";
  const Case cases[] = {
      {"[DatesSets]\nLocationItemIndex=0\nUserDefinedFolder=" + own.toUtf8() + "\n", program, own,
       "program folder"},
      {"[DatesSets]\nLocationItemIndex=1\n", documents, program, "documents folder (it need not exist)"},
      {"[DatesSets]\nLocationItemIndex=2\nUserDefinedFolder=" + own.toUtf8() + "\n", own, own,
       "user-defined"},
      {"[DatesSets]\nLocationItemIndex=2\nUserDefinedFolder=" + own.chopped(1).toUtf8() + "\n", own, own,
       "the delimiter is added"},
      {"[DatesSets]\nLocationItemIndex=2\nUserDefinedFolder=" + Root().toUtf8() + "/gone/\n", program,
       Root() + "/gone/",
       "a user-defined folder that is missing: the program's own Dates folder, the choice kept"},
      {"[DatesSets]\nLocationItemIndex=2\n", program, program, "no folder given"},
  };
  for (const Case& c : cases) {
    PutIni(c.ini);
    TSettingsEnvironment env = Env();
    env.saveAtExit = false;
    const auto s = Make(env);
    EXPECT_EQ(s->Files().datesFolder, c.datesFolder) << c.why;
    EXPECT_EQ(s->Files().userDefinedFolder, c.userDefinedFolder) << c.why;
    EXPECT_EQ(s->Export().saveFileEvents, c.datesFolder) << c.why << " (the default of SaveFile.Events)";
  }
}

TEST_F(FilesTest, MissingUserFolderIsKeptAndNoticedOnce)
{
  // An unmounted USB or network drive: this session reads the program's sets, the
  // settings file keeps the user's folder, and the user hears it once.
  PutIni("[DatesSets]\nLocationItemIndex=2\nUserDefinedFolder=/nowhere/dates/\n");
  auto s = Make();
  EXPECT_EQ(s->DatesSets().locationItemIndex, 2);
  EXPECT_TRUE(s->UserDefinedFolderMissing());
  EXPECT_EQ(s->Files().datesFolder, ProgramFolder() + "/Dates/");
  ASSERT_EQ(s->Notices().size(), 1u);
  const TSettingsMessage& notice = s->Notices().front();
  EXPECT_EQ(notice.section, u"Messages");
  EXPECT_EQ(notice.key, QString::number(kMissingDatesFolderMessage));
  EXPECT_EQ(notice.args, (QStringList{"/nowhere/dates/", ProgramFolder() + "/Dates/"}));
  EXPECT_TRUE(notice.defaultText.contains(u"Dates sets page"));
  EXPECT_TRUE(m_messages.empty()); // a notice, not a failure report

  s->Load(); // loading again does not repeat it
  EXPECT_EQ(s->Notices().size(), 1u);
  ASSERT_TRUE(s->Save(false));
  EXPECT_EQ(SavedIni().ReadString(u"DatesSets", u"UserDefinedFolder"), u"/nowhere/dates/");
  EXPECT_EQ(SavedIni().ReadString(u"DatesSets", u"LocationItemIndex"), u"2");

  // The drive is back at the next start: its folder is used again, nothing to say.
  ASSERT_TRUE(QDir().mkpath(Root() + "/back/"));
  s.reset(); // saves at exit
  PutIni("[DatesSets]\nLocationItemIndex=2\nUserDefinedFolder=" + Root().toUtf8() + "/back/\n");
  s = Make();
  EXPECT_FALSE(s->UserDefinedFolderMissing());
  EXPECT_EQ(s->Files().datesFolder, Root() + "/back/");
  EXPECT_TRUE(s->Notices().empty());
}

TEST_F(FilesTest, MissingUserFolderMattersOnlyWhenChosen)
{
  PutIni("[DatesSets]\nLocationItemIndex=0\nUserDefinedFolder=/nowhere/dates/\n");
  const auto s = Make();
  EXPECT_FALSE(s->UserDefinedFolderMissing());
  EXPECT_TRUE(s->Notices().empty());
  EXPECT_EQ(s->Files().userDefinedFolder, u"/nowhere/dates/");
}

// --- The autostart entry -------------------------------------------------------------

TEST_F(FilesTest, SaveWritesTheAutostartEntryAndRemovesItAgain)
{
  auto s = Make();
  ASSERT_TRUE(s->Program().autoStart); // the fixed-drive default
  ASSERT_TRUE(s->Save(false));
  const TAutostartEntry entry(AutostartFolder());
  ASSERT_TRUE(entry.Exists());
  // The program folder has a blank in it: the path stays one argument.
  EXPECT_EQ(SplitExecValue(*entry.ReadExecValue()), (QStringList{ExePath(), "/autostart"}));

  s->Program().autoStart = false;
  ASSERT_TRUE(s->Save(false));
  EXPECT_FALSE(entry.Exists());
  ASSERT_TRUE(s->Save(false)); // removing an entry that is not there is no failure
  EXPECT_TRUE(m_messages.empty());
}

TEST_F(FilesTest, AutostartEntryGoesToXdgConfigHomeByDefault)
{
  const QString configHome = Root() + "/xdg config";
  const QByteArray old = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
  TSettingsEnvironment env = Env();
  env.autostartFolder.clear(); // the real rule: $XDG_CONFIG_HOME/autostart
  {
    auto s = Make(env);
    ASSERT_TRUE(s->Save(false));
    EXPECT_TRUE(QFileInfo::exists(configHome + "/autostart/orvanta.desktop"));
    s->Program().autoStart = false;
  } // the save at exit removes it
  EXPECT_FALSE(QFileInfo::exists(configHome + "/autostart/orvanta.desktop"));
  qputenv("XDG_CONFIG_HOME", old);
  EXPECT_TRUE(m_messages.empty());
}

TEST_F(FilesTest, AutostartFailureIsReportedAndTheSettingStays)
{
  WriteBytes(Root() + "/config", "a file where the config folder should be");
  auto s = Make();
  ASSERT_TRUE(s->Save(false)); // the settings file itself is written
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_EQ(m_messages[0].section, u"Messages");
  EXPECT_EQ(m_messages[0].key, u"18");
  EXPECT_EQ(m_messages[0].defaultText, u"Failed to enable/disable program start on system startup.");
  EXPECT_TRUE(s->Program().autoStart);
  EXPECT_EQ(SavedIni().ReadString(u"Program", u"AutoStart"), u"1");
}

TEST_F(FilesTest, ExitSaveOfOneKeyLeavesAutostartAlone)
{
  PutFixture("exit_disabled.ini");
  {
    auto s = Make();
    s->Program().autoStart = true;
  }
  EXPECT_FALSE(QFileInfo::exists(AutostartFolder()));
}

} // namespace
} // namespace orv::test
