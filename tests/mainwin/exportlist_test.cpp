// The dates list written from the main window: the Export page's three buttons
// and the list's "Export to iCalendar..." item, with the save dialog answered.

#include "mainwindow_fixture.h"

#include "export/dateslistsave.h"
#include "list/eventsgrid.h"
#include "list/listtext.h"
#include "mainwin/maincommands.h"
#include "support/testfiles.h"

#include "engine/eventkinds.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

class ExportListTest : public MainWindowTest {
protected:
  void SetUp() override
  {
    MainWindowTest::SetUp();
    m_savedPrompt = DatesListSavePrompt();
    DatesListSavePrompt() = [this](QWidget*, const QString& caption, const QString&, const QString&) {
      m_captions << caption;
      return m_answer;
    };
    PutSelectedCommonSet("Test", "[National]\r\n01.01=New Year's Day\r\n01.05=May {Day}\r\n"
                                 "[Religious]\r\n07.01=Різдво\r\n");
  }
  void TearDown() override
  {
    DatesListSavePrompt() = m_savedPrompt;
    MainWindowTest::TearDown();
  }

  QPushButton* PageButton(const char* name) const
  {
    auto* button = m_window->findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
  }

  TSavePathPrompt m_savedPrompt;
  TTempFolder m_files;
  QString m_answer;
  QStringList m_captions;
};

TEST_F(ExportListTest, PageButtonsWriteTheListInTheirFormats)
{
  OpenShown();
  const TEventsGrid& list = *m_window->DatesList();
  ASSERT_GE(list.EventRowCount(), 3);
  const QString text = DatesListText(list);
  ASSERT_TRUE(text.contains(QStringLiteral("\tРіздво\r\n")));

  m_answer = m_files.Path("list-utf8");
  QPushButton* utf8 = PageButton("btSaveEventListAsUTF8Text");
  ASSERT_TRUE(utf8 && utf8->isEnabled());
  utf8->click();
  EXPECT_EQ(ReadBytes(m_files.Path("list-utf8.txt")), QByteArray("\xEF\xBB\xBF") + text.toUtf8());
  EXPECT_EQ(m_captions, QStringList{"Save dates list"});

  m_answer = m_files.Path("list.rtf");
  PageButton("btSaveEventListAsRTF")->click();
  const QByteArray rtf = ReadBytes(m_files.Path("list.rtf"));
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg"));
  EXPECT_TRUE(rtf.contains(" May \\{Day\\}\r\n"));
  EXPECT_TRUE(rtf.contains(" \\uc0\\u1056 \\uc0\\u1110 "));

  m_answer = m_files.Path("list-ansi.txt");
  PageButton("btSaveEventListAsText")->click();
  const QByteArray ansi = ReadBytes(m_files.Path("list-ansi.txt"));
  EXPECT_FALSE(ansi.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(ansi.contains("\tNew Year's Day\r\n"));
  EXPECT_TRUE(m_shownMessages.empty());
  // The last file is remembered in the settings for the next save.
  EXPECT_EQ(m_window->Settings().Export().saveFileEvents, m_files.Path("list-ansi.txt"));
}

TEST_F(ExportListTest, SelectedOnlyCheckBoxLimitsTheSaveToTheSelection)
{
  OpenShown();
  TEventsGrid& list = *m_window->DatesList();
  ASSERT_GE(list.EventRowCount(), 3);
  m_window->findChild<QCheckBox*>(QStringLiteral("chbSaveSelectedEventsOnly"))->setChecked(true);
  list.SelectRows(1, 2, false);
  m_answer = m_files.Path("two.txt");
  PageButton("btSaveEventListAsUTF8Text")->click();
  EXPECT_EQ(ReadBytes(m_files.Path("two.txt")),
            QByteArray("\xEF\xBB\xBF") + DatesListText(list, 1, 2).toUtf8());
}

TEST_F(ExportListTest, UnwritableFileIsToldWithTheMessageDialog)
{
  OpenShown();
  m_answer = m_files.Path("missing/folder/list.rtf");
  PageButton("btSaveEventListAsRTF")->click();
  ASSERT_EQ(m_shownMessages.size(), 1u);
  EXPECT_TRUE(m_shownMessages[0].startsWith(QStringLiteral("Could not access to the file")));
  EXPECT_TRUE(m_shownMessages[0].contains(QStringLiteral("list.rtf")));
}

TEST_F(ExportListTest, ListMenuExportsICalendarAndOnlyThere)
{
  OpenShown();
  QMenu& menu = *m_window->Menu().Menu();
  QAction* item = menu.findChild<QAction*>(QStringLiteral("miExportEventListICalendar"));
  ASSERT_NE(item, nullptr);
  m_window->Menu().Offer(m_window->Commands().ContextAt(TMenuOwner::Calendar, -1, -1));
  EXPECT_FALSE(item->isVisible());
  m_window->Menu().Offer(m_window->Commands().ContextAt(TMenuOwner::DatesList, -1, -1));
  ASSERT_TRUE(item->isVisible());
  ASSERT_TRUE(item->isEnabled());
  EXPECT_EQ(item->text(), QStringLiteral("Export to iCalendar..."));
  m_answer = m_files.Path("year.ics");
  item->trigger();
  const QByteArray ics = ReadBytes(m_files.Path("year.ics"));
  EXPECT_TRUE(ics.startsWith("BEGIN:VCALENDAR\r\n"));
  // Every row but today's, which a calendar file leaves out.
  const TEventsGrid& list = *m_window->DatesList();
  int events = 0;
  for (int row = 0; row < list.EventRowCount(); ++row)
    events += list.RowKind(row) != DayTypeFlagOfKind(ekCurrentDate) ? 1 : 0;
  EXPECT_EQ(ics.count("BEGIN:VEVENT"), events);
  EXPECT_GE(events, 3);
  EXPECT_TRUE(ics.contains("SUMMARY:May {Day}\r\n"));
  EXPECT_EQ(m_captions, QStringList{"Export to iCalendar"});
}

} // namespace
} // namespace orv::test
