// The set editor driven by its controls' names on real set files: what loading
// cleans up, what each command does to the rows, and the bytes OK writes (or, on
// Cancel and on a file changed by another program, does not write).

#include "editors/celebrationformatsdialog.h"
#include "editors/editeventdialog.h"
#include "editors/editsetinfodialog.h"
#include "editors/internaleditor.h"
#include "modal.h"
#include "settings/language.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

template <typename T> T* Control(const QObject& parent, const char* name)
{
  T* control = parent.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(control, nullptr) << "no control " << name;
  return control;
}

const QByteArray kPersonalHeader = "\xEF\xBB\xBF[DatesInfo]\r\nEncoding=UTF-8\r\nName=Mine\r\nOwner=Me\r\n";
const QByteArray kCommonHeader = "\xEF\xBB\xBF[DatesInfo]\r\nEncoding=UTF-8\r\nName=Land\r\nCountry=X\r\n";

class InternalEditorTest : public ::testing::Test {
protected:
  InternalEditorTest()
  {
    TfmInternalEditor::LastTabs() = {}; // each test is a fresh run of the program
    editor.SetMessageHandler([this](const QString& text) { messages << text; });
    editor.SetQuestionHandler([this](const QString& text) {
      questions << text;
      return answer;
    });
  }

  /// Writes the set file and opens the editor on it (shown, not modal).
  void Open(const QByteArray& bytes, TSetType type = TSetType::Personal, int kind = -1,
            const QString& key = {})
  {
    path = dir.filePath(type == TSetType::Common ? QStringLiteral("Land.cdt") : QStringLiteral("Mine.pdt"));
    Write(bytes);
    editor.Prepare(TInternalEditorRequest{.path = path,
                                          .type = type,
                                          .name = type == TSetType::Common ? QStringLiteral("Land")
                                                                           : QStringLiteral("Mine"),
                                          .showKind = kind,
                                          .showKey = key,
                                          .today = EncodeDate(2024, 3, 15),
                                          .displayedYear = 2024,
                                          .datesFolder = dir.path(),
                                          .nameTaken = [](const QString&, const QString&) { return false; },
                                          .col0Width = &col0Width});
    ASSERT_TRUE(editor.LoadSetFile());
    editor.show();
  }
  void Write(const QByteArray& bytes) const
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray Bytes() const
  {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QTableWidget& Grid() { return *Control<QTableWidget>(editor, "sgrEvents"); }
  QTabBar& Tabs() { return *Control<QTabBar>(editor, "tcEvents"); }
  /// The grid as "key=text" rows.
  QStringList Rows()
  {
    QStringList rows;
    for (int row = 0; row < Grid().rowCount(); ++row) {
      const auto cell = [&](int column) {
        return Grid().item(row, column) ? Grid().item(row, column)->text() : QString();
      };
      rows << cell(0) + u'=' + cell(1);
    }
    return rows;
  }
  void SelectRows(int top, int bottom)
  {
    Grid().clearSelection();
    Grid().setCurrentCell(top, 0);
    Grid().setRangeSelected(QTableWidgetSelectionRange(top, 0, bottom, 1), true);
  }
  void Click(const char* name) { QTest::mouseClick(Control<QAbstractButton>(editor, name), Qt::LeftButton); }
  /// Presses a button that opens the event editor; `action` runs in it.
  bool ThroughEventEditor(const char* button, const std::function<void(TfmEditEvent&)>& action)
  {
    test::TWhenModal<TfmEditEvent> when(action);
    Click(button);
    return when.Seen();
  }
  static void Confirm(TfmEditEvent& event, const QString& text)
  {
    Control<QLineEdit>(event, "edEventText")->setText(text);
    QTest::mouseClick(Control<QPushButton>(event, "btOK"), Qt::LeftButton);
  }
  bool PressOk()
  {
    Click("btOK");
    return editor.result() == QDialog::Accepted && !editor.isVisible();
  }

  QTemporaryDir dir;
  QString path;
  TLanguage language;
  TfmInternalEditor editor{nullptr, language};
  QStringList messages, questions;
  bool answer = true;
  int col0Width = 80;
};

TEST_F(InternalEditorTest, DuplicateKeysAreOneRowAndSaveAsOneLine)
{
  Open(kPersonalHeader + "[Personal]\r\n\r\n01.03=A\r\n05.03=C\r\n01.03=B\r\n\r\n[Notes]\r\n");
  EXPECT_EQ(Tabs().count(), 2);
  EXPECT_EQ(Rows(), (QStringList{"01.03=A%nB", "05.03=C"}));
  ASSERT_TRUE(PressOk());
  EXPECT_EQ(Bytes(), kPersonalHeader + "\r\n[Personal]\r\n01.03=A%nB\r\n05.03=C\r\n\r\n[Notes]\r\n");
}

TEST_F(InternalEditorTest, AMissingNotesSectionShowsAnEmptyTabAndIsWrittenAsItsHeader)
{
  Open(kPersonalHeader + "[Personal]\r\n01.03=A\r\n");
  ASSERT_EQ(Tabs().count(), 2);
  EXPECT_EQ(Tabs().tabText(1), QStringLiteral("Notes"));
  Tabs().setCurrentIndex(1);
  EXPECT_EQ(Rows(), QStringList{"="}) << "an empty section shows one empty row";
  ASSERT_TRUE(PressOk());
  EXPECT_EQ(Bytes(), kPersonalHeader + "\r\n[Personal]\r\n01.03=A\r\n\r\n[Notes]\r\n");
}

TEST_F(InternalEditorTest, LocalCelebrationFormatsAreRewrittenAsCountNumbersAndTexts)
{
  Open(kPersonalHeader + "[Personal]\r\n01.03=A\r\n[Notes]\r\n[CelebrationFormats]\r\nCount=1\r\n1.UN=2\r\n"
                         "1=Old %A\r\n");
  auto* item = Control<QAction>(editor, "miEditLocalCelebrationsFormat");
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->isEnabled());
  test::TWhenModal<TfmEditCelebrationFormats> when([](TfmEditCelebrationFormats& dialog) {
    auto* edit = Control<QLineEdit>(dialog, "edFormat0");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text().toStdString(), "Old %A");
    edit->setText(QStringLiteral("%N: %A years"));
    QTest::mouseClick(Control<QAbstractButton>(dialog, "btOK"), Qt::LeftButton);
  });
  item->trigger();
  ASSERT_TRUE(when.Seen());
  ASSERT_TRUE(PressOk());
  EXPECT_EQ(Bytes(), kPersonalHeader +
                         "\r\n[Personal]\r\n01.03=A\r\n\r\n[Notes]\r\n\r\n[CelebrationFormats]\r\n"
                         "Count=1\r\n1.UN=2\r\n1=%N: %A years\r\n");
}

TEST_F(InternalEditorTest, CancelWritesNothing)
{
  const QByteArray original = kPersonalHeader + "[Personal]\r\n\r\n01.03=A\r\n01.03=B\r\n";
  Open(original);
  SelectRows(0, 0);
  QTest::keyClick(&Grid(), Qt::Key_Delete);
  EXPECT_EQ(Rows(), QStringList{"="});
  Click("btCancel");
  EXPECT_FALSE(editor.isVisible());
  EXPECT_FALSE(editor.Saved());
  EXPECT_EQ(Bytes(), original);
}

TEST_F(InternalEditorTest, AddingOntoAnExistingKeyJoinsTheTextAndNamesTheKey)
{
  Open(kPersonalHeader + "[Personal]\r\n01.03=A\r\n15.03=Ann\r\n[Notes]\r\n");
  // The event editor opens on today, 15 March, which already has a row.
  ASSERT_TRUE(ThroughEventEditor("btAddEvent", [](TfmEditEvent& event) {
    EXPECT_EQ(BuildEventKey(event.CurrentEvent(), false).key, QStringLiteral("15.03"));
    Confirm(event, QStringLiteral("Bob"));
  }));
  EXPECT_EQ(Rows(), (QStringList{"01.03=A", "15.03=Ann%nBob"}));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0], QStringLiteral("Date “15.03” already exists. Event added to the existing date."));
}

TEST_F(InternalEditorTest, AddingANewKeyGoesBelowTheSelectionAndANoteGetsTheFullDate)
{
  Open(kPersonalHeader + "[Personal]\r\n01.03=A\r\n20.03=B\r\n[Notes]\r\n01.01.2024=N\r\n");
  SelectRows(0, 0);
  ASSERT_TRUE(
      ThroughEventEditor("btAddEvent", [](TfmEditEvent& event) { Confirm(event, QStringLiteral("New")); }));
  EXPECT_EQ(Rows(), (QStringList{"01.03=A", "15.03=New", "20.03=B"}));
  EXPECT_EQ(Grid().currentRow(), 1);

  Tabs().setCurrentIndex(1);
  ASSERT_TRUE(
      ThroughEventEditor("btAddEvent", [](TfmEditEvent& event) { Confirm(event, QStringLiteral("Note")); }));
  EXPECT_EQ(Rows(), (QStringList{"01.01.2024=N", "15.03.2024=Note"}));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(InternalEditorTest, EditingOntoAnotherRowsKeyMergesIntoThatRow)
{
  Open(kPersonalHeader + "[Personal]\r\n01.03=A\r\n05.03=B\r\n20.03=C\r\n[Notes]\r\n");
  SelectRows(2, 2);
  ASSERT_TRUE(ThroughEventEditor("btEditEvent", [](TfmEditEvent& event) {
    EXPECT_EQ(BuildEventKey(event.CurrentEvent(), false).key, QStringLiteral("20.03"));
    Control<QComboBox>(event, "cbSimpleDay")->setCurrentIndex(0); // the 1st
    QTest::mouseClick(Control<QPushButton>(event, "btOK"), Qt::LeftButton);
  }));
  EXPECT_EQ(Rows(), (QStringList{"01.03=A%nC", "05.03=B"}));
  EXPECT_EQ(Grid().currentRow(), 0);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("“01.03”")));

  // A key of no other row just replaces the row's key and text.
  SelectRows(1, 1);
  ASSERT_TRUE(
      ThroughEventEditor("btEditEvent", [](TfmEditEvent& event) { Confirm(event, QStringLiteral("B2")); }));
  EXPECT_EQ(Rows(), (QStringList{"01.03=A%nC", "05.03=B2"}));
}

TEST_F(InternalEditorTest, MovingAndDeletingRowsKeepTheSelectionOnTheBlock)
{
  Open(kPersonalHeader + "[Personal]\r\n1=a\r\n2=b\r\n3=c\r\n4=d\r\n[Notes]\r\n");
  SelectRows(1, 2);
  Click("bbtMoveUpEvent");
  EXPECT_EQ(Rows(), (QStringList{"2=b", "3=c", "1=a", "4=d"}));
  Click("bbtMoveUpEvent"); // already at the top: nothing
  EXPECT_EQ(Rows(), (QStringList{"2=b", "3=c", "1=a", "4=d"}));
  Click("bbtMoveDownEvent");
  Click("bbtMoveDownEvent");
  EXPECT_EQ(Rows(), (QStringList{"1=a", "4=d", "2=b", "3=c"}));
  Click("bbtMoveDownEvent"); // already at the bottom: nothing
  EXPECT_EQ(Rows(), (QStringList{"1=a", "4=d", "2=b", "3=c"}));
  const auto selected = Grid().selectedRanges();
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(selected[0].topRow(), 2);
  EXPECT_EQ(selected[0].bottomRow(), 3);

  Click("btDeleteEvent");
  EXPECT_EQ(Rows(), (QStringList{"1=a", "4=d"}));
  EXPECT_EQ(Grid().currentRow(), 1) << "the row at the old top, or the last";
  QTest::keyClick(&Grid(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&Grid(), Qt::Key_Delete);
  EXPECT_EQ(Rows(), QStringList{"="});
  ASSERT_TRUE(PressOk());
  EXPECT_EQ(Bytes(), kPersonalHeader + "\r\n[Personal]\r\n\r\n[Notes]\r\n")
      << "an empty section is its header";
}

TEST_F(InternalEditorTest, MovingToAnotherSectionKeepsBothRowsOfAKey)
{
  Open(kCommonHeader +
           "[National]\r\n01.01=New year\r\n01.05=Labour\r\n[Religious]\r\n[Other]\r\n01.05=May\r\n",
       TSetType::Common);
  ASSERT_EQ(Tabs().count(), 3);
  SelectRows(1, 1);
  auto* menu = Control<QMenu>(editor, "pmMoveTo");
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("Move to “Other events”"));
  menu->actions()[1]->trigger();
  EXPECT_EQ(Tabs().currentIndex(), 2);
  EXPECT_EQ(Rows(), (QStringList{"01.05=May", "01.05=Labour"})) << "not merged until the next loading";
  ASSERT_TRUE(PressOk());
  EXPECT_TRUE(Bytes().endsWith("[Other]\r\n01.05=May\r\n01.05=Labour\r\n"));
  EXPECT_TRUE(Bytes().contains("[National]\r\n01.01=New year\r\n\r\n"));
}

TEST_F(InternalEditorTest, EachTabKeepsItsSelectionAndCtrlTabWraps)
{
  Open(kPersonalHeader + "[Personal]\r\n1=a\r\n2=b\r\n3=c\r\n[Notes]\r\n01.01.2024=n\r\n");
  SelectRows(2, 2);
  QTest::keyClick(&Grid(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(Tabs().currentIndex(), 1);
  EXPECT_EQ(Rows(), QStringList{"01.01.2024=n"});
  QTest::keyClick(&Grid(), Qt::Key_Tab, Qt::ControlModifier); // wraps to the first
  EXPECT_EQ(Tabs().currentIndex(), 0);
  EXPECT_EQ(Grid().currentRow(), 2);
}

TEST_F(InternalEditorTest, OpensOnTheAskedKindAndKey)
{
  Open(kPersonalHeader + "[Personal]\r\n1=a\r\n[Notes]\r\n01.01.2024=n\r\n02.01.2024=m\r\n",
       TSetType::Personal, ekNote, QStringLiteral("02.01.2024"));
  EXPECT_EQ(Tabs().currentIndex(), 1);
  EXPECT_EQ(Grid().currentRow(), 1);
  EXPECT_EQ(editor.windowTitle(), QStringLiteral("Dates set editing - Mine ( ") +
                                      QDir::toNativeSeparators(path) + QStringLiteral(" )"));
}

TEST_F(InternalEditorTest, AFileChangedByAnotherProgramIsOverwrittenOnlyOnYes)
{
  Open(kPersonalHeader + "[Personal]\r\n1=a\r\n[Notes]\r\n");
  const QByteArray theirs = kPersonalHeader + "[Personal]\r\n1=a\r\n2=theirs\r\n[Notes]\r\n";
  QThread::msleep(20);
  Write(theirs);
  answer = false;
  EXPECT_FALSE(PressOk());
  ASSERT_EQ(questions.size(), 1);
  EXPECT_TRUE(questions[0].contains(QStringLiteral("was changed by another program")));
  EXPECT_TRUE(editor.isVisible()) << "the edits stay, to be cancelled or saved";
  EXPECT_EQ(Bytes(), theirs);

  answer = true;
  EXPECT_TRUE(PressOk());
  EXPECT_EQ(Bytes(), kPersonalHeader + "\r\n[Personal]\r\n1=a\r\n\r\n[Notes]\r\n");
}

TEST_F(InternalEditorTest, SetPropertiesRenameTheFileOnOk)
{
  Open(kPersonalHeader + "[Personal]\r\n1=a\r\n[Notes]\r\n");
  test::TWhenModal<TfmEditSetInfo> when([](TfmEditSetInfo& info) {
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Set properties"));
    EXPECT_EQ(Control<QLineEdit>(info, "ledSetFileName")->text(), QStringLiteral("Mine"));
    EXPECT_EQ(Control<QLineEdit>(info, "ledPersonalOwner")->text(), QStringLiteral("Me"));
    Control<QLineEdit>(info, "ledSetName")->setText(QStringLiteral("Ours: family"));
    QTest::mouseClick(Control<QPushButton>(info, "btOK"), Qt::LeftButton);
  });
  Control<QAction>(editor, "miEditSetProperties")->trigger();
  ASSERT_TRUE(when.Seen());
  EXPECT_TRUE(editor.windowTitle().contains(QStringLiteral("Ours: family *")));
  EXPECT_TRUE(editor.windowTitle().contains(QStringLiteral("Ours_ family.pdt *")));
  EXPECT_TRUE(QFile::exists(path)) << "renamed only on OK";
  ASSERT_TRUE(PressOk());
  const QString renamed = dir.filePath(QStringLiteral("Ours_ family.pdt"));
  EXPECT_EQ(editor.ResultPath(), renamed);
  EXPECT_FALSE(QFile::exists(path));
  QFile file(renamed);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(),
            QByteArray("\xEF\xBB\xBF[DatesInfo]\r\nName=Ours: family\r\nOwner=Me\r\nAddInfo=\r\n"
                       "\r\n[Personal]\r\n1=a\r\n\r\n[Notes]\r\n"));
}

TEST_F(InternalEditorTest, AnUnreadableFileIsReportedAndNotOpened)
{
  path = dir.filePath(QStringLiteral("Gone.pdt"));
  editor.Prepare(
      TInternalEditorRequest{.path = path, .type = TSetType::Personal, .name = QStringLiteral("Gone")});
  EXPECT_FALSE(editor.LoadSetFile());
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Could not access to the file")));
}

TEST_F(InternalEditorTest, KeysAndDoubleClicksOpenTheEventEditorInTheirModes)
{
  Open(kPersonalHeader + "[Personal]\r\n01.03=A\r\n20.03=B\r\n[Notes]\r\n");
  const auto title = [this](const std::function<void()>& press) {
    QString seen;
    test::TWhenModal<TfmEditEvent> when([&seen](TfmEditEvent& event) {
      seen = event.windowTitle();
      event.reject();
    });
    press();
    return seen;
  };
  SelectRows(1, 1);
  EXPECT_EQ(title([this] { QTest::keyClick(&Grid(), Qt::Key_Space); }), QStringLiteral("Event editing"));
  EXPECT_EQ(title([this] { QTest::keyClick(&Grid(), Qt::Key_Insert); }), QStringLiteral("Event adding"));
  const QPoint onRow = Grid().visualItemRect(Grid().item(0, 1)).center();
  EXPECT_EQ(title([&] { QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, onRow); }),
            QStringLiteral("Event editing"));
  const QPoint below(onRow.x(), Grid().viewport()->height() - 3);
  EXPECT_EQ(title([&] { QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, below); }),
            QStringLiteral("Event adding"));
  EXPECT_EQ(Rows(), (QStringList{"01.03=A", "20.03=B"})) << "cancelled editors change nothing";
}

// A shipped set opens with every entry of each section as a row of its tab, and
// OK without a change writes back the same entries. ORVANTA_SCREENSHOT_DIR, when
// set, receives a picture of the editor.
TEST_F(InternalEditorTest, AShippedSetOpensWithEveryEntryInItsTab)
{
  QFile shipped(QStringLiteral(ORVANTA_SOURCE_DIR "/data/Dates/Germany (English).cdt"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  const QByteArray bytes = shipped.readAll();
  // Entries per section, counted from the raw text.
  const auto count = [](const QByteArray& text) {
    std::map<QString, int> entries;
    QString section;
    for (const QString& line : QString::fromUtf8(text).split(QStringLiteral("\r\n"))) {
      if (line.startsWith(u'['))
        section = line.mid(1, line.indexOf(u']') - 1);
      else if (line.contains(u'=') && !line.startsWith(u';'))
        ++entries[section];
    }
    return entries;
  };
  const auto entries = count(bytes);
  const auto entriesOf = [&](const char* name) {
    const auto found = entries.find(QString::fromLatin1(name));
    return found == entries.end() ? 0 : found->second;
  };
  ASSERT_GT(entriesOf("National"), 5);
  col0Width = 230;
  Open(bytes, TSetType::Common);
  editor.resize(760, 520);
  const char* sections[] = {"National", "Religious", "Other"};
  for (int tab = 0; tab < 3; ++tab) {
    SCOPED_TRACE(sections[tab]);
    Tabs().setCurrentIndex(tab);
    EXPECT_EQ(Grid().rowCount(), std::max(entriesOf(sections[tab]), 1));
  }
  Tabs().setCurrentIndex(0);
  SelectRows(2, 2);
  if (const QByteArray folder = qgetenv("ORVANTA_SCREENSHOT_DIR"); !folder.isEmpty())
    editor.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/set-editor.png"));
  EXPECT_EQ(Grid().columnWidth(0), 230) << "the width kept from the last opening";
  ASSERT_TRUE(PressOk());
  EXPECT_EQ(count(Bytes()), entries);
}

} // namespace
} // namespace orv
