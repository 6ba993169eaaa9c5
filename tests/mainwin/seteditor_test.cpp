// The set windows opened from the Dates sets page of the real window: "+" makes a
// new set through the set information dialog, lists it checked and opens it in
// the set editor; "#" opens a set in the editor, and what OK writes reaches the
// calendar at once.

#include "editors/editeventdialog.h"
#include "editors/editsetinfodialog.h"
#include "editors/internaleditor.h"
#include "editors/modal.h"
#include "engine/dates.h"
#include "engine/eventscontainer.h"
#include "mainwindow_fixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

class SetEditorTest : public MainWindowTest {
protected:
  [[nodiscard]] QListWidget* Common() const { return Control<QListWidget>(*m_window, "chlbCommon"); }

  [[nodiscard]] QStringList TextsOf(TDateTime date) const
  {
    QStringList texts;
    if (const auto* events = m_window->Events().EventsOf(date))
      for (const TEventRecord& e : *events)
        texts << e.text;
    return texts;
  }
  static void Press(QWidget& parent, const char* button)
  {
    QTest::mouseClick(Control<QPushButton>(parent, button), Qt::LeftButton);
  }
};

TEST_F(SetEditorTest, PlusMakesANewSetThatIsListedCheckedAndOpenedInTheEditor)
{
  PutSelectedCommonSet("Alpha", "[National]\r\n01.01=Alpha day\r\n");
  OpenShown();
  TWhenModal<TfmEditSetInfo> info([](TfmEditSetInfo& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add new set"));
    Control<QLineEdit>(dialog, "ledSetFileName")->setText(QStringLiteral("gamma"));
    Control<QLineEdit>(dialog, "ledSetName")->setText(QStringLiteral("Gamma"));
    Control<QLineEdit>(dialog, "ledCommonCountry")->setText(QStringLiteral("Gammaland"));
    Press(dialog, "btOK");
  });
  bool editorSeen = false;
  TWhenModal<TfmInternalEditor> editor([&](TfmInternalEditor& dialog) {
    editorSeen = true;
    EXPECT_TRUE(dialog.windowTitle().contains(QStringLiteral("Gamma ( ")));
    Press(dialog, "btOK");
  });
  QTest::mouseClick(Control<QPushButton>(*m_window, "btAddCommonSet"), Qt::LeftButton);
  ASSERT_TRUE(info.Seen());
  EXPECT_TRUE(editorSeen) << "a set made with the button opens in the editor";

  const QString path = ProgramFolder() + QStringLiteral("/Dates/gamma.cdt");
  EXPECT_EQ(ReadBytes(path), QByteArray("\xEF\xBB\xBF[DatesInfo]\r\nEncoding=UTF-8\r\nName=Gamma\r\n"
                                        "Country=Gammaland\r\nLang=\r\nAuthor=\r\nMail=\r\nAddInfo=\r\n"
                                        "\r\n[National]\r\n\r\n[Religious]\r\n\r\n[Other]\r\n"));
  const auto items = Common()->findItems(QStringLiteral("Gamma"), Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1);
  EXPECT_EQ(items[0]->checkState(), Qt::Checked);
  EXPECT_EQ(Common()->currentItem(), items[0]);
  EXPECT_TRUE(m_window->Settings().SelectedSets(TSetType::Common).contains(QStringLiteral("gamma.cdt")));
  EXPECT_TRUE(m_shownMessages.empty());
}

TEST_F(SetEditorTest, PlusWithANameInUseSaysSoAndMakesNothing)
{
  PutSelectedCommonSet("Alpha", "[National]\r\n01.01=Alpha day\r\n");
  OpenShown();
  TWhenModal<TfmEditSetInfo> info([](TfmEditSetInfo& dialog) {
    Control<QLineEdit>(dialog, "ledSetFileName")->setText(QStringLiteral("other"));
    Control<QLineEdit>(dialog, "ledSetName")->setText(QStringLiteral("Alpha"));
    Press(dialog, "btOK");
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open for a correction";
  });
  QTest::mouseClick(Control<QPushButton>(*m_window, "btAddCommonSet"), Qt::LeftButton);
  ASSERT_TRUE(info.Seen());
  ASSERT_EQ(m_shownMessages.size(), 1u);
  EXPECT_EQ(m_shownMessages[0], QStringLiteral("Set named “Alpha” already exists. Type a different name."));
  EXPECT_FALSE(QFile::exists(ProgramFolder() + QStringLiteral("/Dates/other.cdt")));
  EXPECT_EQ(Common()->count(), 1);
}

TEST_F(SetEditorTest, AnEventAddedInTheEditorReachesTheCalendarAfterOk)
{
  PutSelectedCommonSet("Alpha", "[National]\r\n01.01=Alpha day\r\n");
  OpenShown(QDate(2024, 3, 5));
  TWhenModal<TfmEditEvent> event([](TfmEditEvent& dialog) {
    Control<QLineEdit>(dialog, "edEventText")->setText(QStringLiteral("Spring day"));
    Press(dialog, "btOK");
  });
  TWhenModal<TfmInternalEditor> editor([](TfmInternalEditor& dialog) {
    QTest::mouseClick(Control<QPushButton>(dialog, "btAddEvent"), Qt::LeftButton); // today, 5 March
    auto* grid = Control<QTableWidget>(dialog, "sgrEvents");
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("05.03"));
    Press(dialog, "btOK");
  });
  Common()->setCurrentRow(0);
  QTest::mouseClick(Control<QPushButton>(*m_window, "btEditCommonSetInternal"), Qt::LeftButton);
  ASSERT_TRUE(editor.Seen());
  ASSERT_TRUE(event.Seen());
  EXPECT_TRUE(
      ReadBytes(ProgramFolder() + QStringLiteral("/Dates/Alpha.cdt")).contains("05.03=Spring day\r\n"));
  EXPECT_TRUE(TextsOf(EncodeDate(2024, 3, 5)).contains(QStringLiteral("Spring day")));
  EXPECT_TRUE(TextsOf(EncodeDate(2024, 1, 1)).contains(QStringLiteral("Alpha day")));
}

} // namespace
} // namespace orv::test
