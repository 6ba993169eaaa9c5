// F1 and the help buttons of the main window and its dialogs reach the help opener
// with the page of what has the focus, in the language in use.

#include "mainwin/finddialog.h"
#include "mainwin/gotoyeardialog.h"
#include "mainwin/inputbox.h"
#include "mainwin/selecttodialog.h"
#include "mainwindow_fixture.h"
#include "platform/gui/drawgrid.h"
#include "settings/language.h"
#include "settings/languagelist.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::Control;

class HelpTest : public test::MainWindowTest {
protected:
  /// The local file of the one page opened since the last call; empty when none
  /// or more than one was opened.
  QString TakeOpened()
  {
    std::vector<QUrl> urls;
    urls.swap(m_openedUrls);
    EXPECT_EQ(urls.size(), 1U);
    if (urls.size() != 1)
      return {};
    EXPECT_TRUE(urls.front().isLocalFile()) << urls.front().toString().toStdString();
    return urls.front().toLocalFile();
  }
  [[nodiscard]] QString HelpFile(const char* relative) const
  {
    return ProgramFolder() + QStringLiteral("/Help/") + QLatin1String(relative);
  }
  /// Shows a dialog of the window without its modal loop and focuses `edit`.
  QWidget* ShowDialog(const char* dialogName, const char* editName)
  {
    auto* dialog = Control<QDialog>(*m_window, dialogName);
    if (!dialog)
      return nullptr;
    dialog->show();
    auto* edit = Control<QLineEdit>(*dialog, editName);
    if (!edit)
      return nullptr;
    QApplication::setActiveWindow(dialog);
    edit->setFocus();
    return edit;
  }
};

TEST_F(HelpTest, F1InTheMainWindowOpensTheStartPage)
{
  TfmMain& window = OpenShown();
  QApplication::setActiveWindow(&window);
  window.dgrCalendarGrid().setFocus();
  ASSERT_TRUE(window.dgrCalendarGrid().hasFocus());
  test::KeyClick(&window.dgrCalendarGrid(), Qt::Key_F1);
  EXPECT_EQ(TakeOpened(), HelpFile("English/OVAbout.htm"));
}

TEST_F(HelpTest, F1AndTheHelpButtonOfEachDialogOpenItsPage)
{
  OpenShown();
  struct TCase {
    const char* dialog;
    const char* edit;
    const char* page;
  };
  const TCase cases[] = {
      {"fmGoToYear", "edTargetYear", "English/DialogGoToYear.htm"},
      {"fmSelectTo", "edSelectToYear", "English/DialogSelectRange.htm"},
      {"fmMoveWeekendDay", "edMoveToYear", "English/DialogMoveWeekend.htm"},
      {"fmInputBox", "ledInputText", "English/OVAbout.htm"}, // a general prompt: the start page
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.dialog);
    QWidget* edit = ShowDialog(c.dialog, c.edit);
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_EQ(TakeOpened(), HelpFile(c.page)) << "F1";
    Control<QPushButton>(*edit->window(), "btHelp")->click();
    EXPECT_EQ(TakeOpened(), HelpFile(c.page)) << "btHelp";
    // The dialog stays open: the help is read beside it.
    EXPECT_TRUE(edit->window()->isVisible());
    edit->window()->hide();
  }
}

TEST_F(HelpTest, TheSettingsPanelsMenuOpensThePanelsOrTheCurrentPagesHelp)
{
  PutIni("[State]\r\nFirstRun=0\r\n[SettingsPanelParameters]\r\nPage=3\r\n");
  TfmMain& window = OpenShown();
  auto* menu = Control<QMenu>(window, "pmSettings");
  auto* item = Control<QAction>(window, "miPageHelp");
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->text().startsWith(QStringLiteral("Help")));
  struct Case {
    const char* area;
    const char* page;
  };
  for (const Case c : {Case{"lbxPoints", "English/InterfacePanelSettings.htm"},
                       Case{"pnPages", "English/PagePopupWindow.htm"}}) {
    auto* area = Control<QWidget>(window, c.area);
    ASSERT_NE(area, nullptr);
    emit area->customContextMenuRequested(QPoint(4, 4));
    EXPECT_TRUE(menu->isVisible()) << c.area;
    item->trigger();
    menu->hide();
    EXPECT_EQ(TakeOpened(), HelpFile(c.page)) << c.area;
  }
}

TEST_F(HelpTest, TheFindDialogHasNoHelpAndF1ThereIsNotTheMainWindows)
{
  OpenShown();
  QWidget* edit = ShowDialog("fmFind", "ledFindText");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->window()->findChild<QPushButton*>(QStringLiteral("btHelp")), nullptr);
  QTest::keyClick(edit, Qt::Key_F1);
  EXPECT_TRUE(m_openedUrls.empty());
  edit->window()->hide();
}

TEST_F(HelpTest, AUkrainianUserWithoutUkrainianPagesGetsTheRussianOnes)
{
  const QString languageFolder = ProgramFolder() + QStringLiteral("/Language");
  ASSERT_TRUE(QDir().mkpath(languageFolder));
  test::WriteBytes(languageFolder + QStringLiteral("/Ukrainian.lng"),
                   "\xEF\xBB\xBF[LangFileInfo]\r\nLangNameEng=Ukrainian\r\nLangName=Ukrainian\r\n"
                   "LangID=422\r\nEncoding=UTF-8\r\n");
  ASSERT_TRUE(QDir().mkpath(HelpFile("Russian")));
  test::WriteBytes(HelpFile("Russian/DialogGoToYear.htm"), "<html></html>");
  TfmMain& window = OpenShown();
  const auto ukrainian = ReadLanguageInfo(languageFolder + QStringLiteral("/Ukrainian.lng"));
  ASSERT_TRUE(ukrainian.has_value());
  ASSERT_TRUE(window.Language().LoadLanguage(ukrainian));

  QWidget* edit = ShowDialog("fmGoToYear", "edTargetYear");
  ASSERT_NE(edit, nullptr);
  QTest::keyClick(edit, Qt::Key_F1);
  EXPECT_EQ(TakeOpened(), HelpFile("Russian/DialogGoToYear.htm"));
  edit->window()->hide();
  // A page the Russian help lacks comes in English.
  window.OpenHelp({});
  EXPECT_EQ(TakeOpened(), HelpFile("English/OVAbout.htm"));
}

} // namespace
} // namespace orv
