// The list of weekend moves ("Configure..." and the Calendar page's button): the
// order, deleting, the current-year filter and what OK and Cancel keep.

#include "weekenddialogs_fixture.h"

namespace orv::test {
namespace {

/// Three moves: one of 2023, one across the new year 2024/2025 and one of June 2024,
/// stored out of order.
const char* const kThreeMoves = "[State]\r\nFirstRun=0\r\n"
                                "[MoveWeekend]\r\nCount=3\r\n0=08.06.2024.10.06.2024\r\n"
                                "1=29.12.2024.02.01.2025\r\n2=07.01.2023.09.01.2023\r\n";

TEST_F(WeekendDialogsTest, TheCurrentYearFilterListsAMoveAcrossTheNewYearInBothYears)
{
  const TDateTime jan2023 = EncodeDate(2023, 1, 7);
  const TDateTime june = EncodeDate(2024, 6, 8);
  const TDateTime december = EncodeDate(2024, 12, 29);
  for (const QDate today : {QDate(2024, 12, 30), QDate(2025, 1, 3)}) {
    SCOPED_TRACE(today.toString(Qt::ISODate).toStdString());
    PutIni(QByteArray(kThreeMoves) + "[MoveWeekendParemeters]\r\nFilterCurrentYear=1\r\n");
    OpenShown(today);
    QStringList shown;
    WhenListShown([&](TfmConfigWeekendMoving& dialog) {
      EXPECT_TRUE(Control<QCheckBox>(dialog, "chbFilterCurrentYear")->isChecked());
      shown = Rows(dialog);
      // Without the filter: all three, by their weekend day.
      Control<QCheckBox>(dialog, "chbFilterCurrentYear")->setChecked(false);
      EXPECT_EQ(Rows(dialog),
                QStringList({Row(jan2023, EncodeDate(2023, 1, 9)), Row(june, EncodeDate(2024, 6, 10)),
                             Row(december, EncodeDate(2025, 1, 2))}));
      dialog.reject();
    });
    m_window->Commands().ConfigureMoving();
    ASSERT_TRUE(m_listSeen);
    if (today.year() == 2024)
      EXPECT_EQ(shown,
                QStringList({Row(june, EncodeDate(2024, 6, 10)), Row(december, EncodeDate(2025, 1, 2))}));
    else
      EXPECT_EQ(shown, QStringList({Row(december, EncodeDate(2025, 1, 2))}));
    // Cancel keeps the filter as the user left it.
    EXPECT_FALSE(m_window->Settings().MoveWeekend().filterCurrentYear);
    EXPECT_TRUE(IniBytes().contains("FilterCurrentYear=0"));
    m_window.reset();
  }
}

TEST_F(WeekendDialogsTest, DeletingKeepsThePositionAndOnlyOkStoresIt)
{
  PutIni(kThreeMoves);
  OpenShown(QDate(2024, 3, 5));
  const TWeekendMoves stored = m_window->Settings().MoveWeekend().moves;
  ASSERT_EQ(stored.size(), 3U);

  // Cancel after deleting: nothing changes.
  WhenListShown([&](TfmConfigWeekendMoving& dialog) {
    auto* list = Control<QTreeWidget>(dialog, "lvMovingWeekend");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), 0);
    Control<QPushButton>(dialog, "btDeleteMoving")->click();
    EXPECT_EQ(list->topLevelItemCount(), 2);
    dialog.reject();
  });
  m_window->Commands().ConfigureMoving();
  ASSERT_TRUE(m_listSeen);
  EXPECT_EQ(m_window->Settings().MoveWeekend().moves, stored);

  // OK after deleting the middle row and then the last: the first stays, selected.
  const TDateTime june = EncodeDate(2024, 6, 8);
  ASSERT_EQ(DayType(june), kWorkingDay);
  WhenListShown([&](TfmConfigWeekendMoving& dialog) {
    auto* list = Control<QTreeWidget>(dialog, "lvMovingWeekend");
    list->setCurrentItem(list->topLevelItem(1)); // June 2024
    Control<QPushButton>(dialog, "btDeleteMoving")->click();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), 1); // the same position
    Control<QPushButton>(dialog, "btDeleteMoving")->click();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), 0); // clamped to the last row
    Control<QCheckBox>(dialog, "chbShowHintInCalendar")->setChecked(false);
    Control<QPushButton>(dialog, "btOK")->click();
  });
  m_window->Commands().ConfigureMoving();
  ASSERT_TRUE(m_listSeen);
  const TWeekendMoves left = {{.from = EncodeDate(2023, 1, 7), .to = EncodeDate(2023, 1, 9)}};
  EXPECT_EQ(m_window->Settings().MoveWeekend().moves, left);
  EXPECT_FALSE(m_window->Settings().MoveWeekend().showHintInCalendar);
  EXPECT_EQ(DayType(june), kDayOff); // the Saturday is a weekend day again
  EXPECT_TRUE(IniBytes().contains("[MoveWeekend]\r\nCount=1\r\n0=07.01.2023.09.01.2023"))
      << IniBytes().data();
  EXPECT_TRUE(IniBytes().contains("ShowHintInCalendar=0"));
}

TEST_F(WeekendDialogsTest, TheCalendarPageButtonOpensTheListWithItsHelpOnF1)
{
  PutIni(kThreeMoves);
  OpenShown(QDate(2024, 3, 5));
  auto* button = Control<QPushButton>(*m_window, "btMovingWeekendDays");
  ASSERT_TRUE(button->isEnabled());
  WhenListShown([this](TfmConfigWeekendMoving& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Move weekend days");
    EXPECT_EQ(Control<QLabel>(dialog, "lbHowToAdd")->text(),
              "Weekend days can be moved via the calendar context menu");
    QTest::keyClick(Control<QTreeWidget>(dialog, "lvMovingWeekend"), Qt::Key_F1);
    ASSERT_EQ(m_openedUrls.size(), 1U);
    EXPECT_TRUE(m_openedUrls.front().toLocalFile().endsWith("/Help/English/DialogMovingWeekendDays.htm"))
        << m_openedUrls.front().toString().toStdString();
    dialog.reject();
  });
  button->click();
  EXPECT_TRUE(m_listSeen);
}

} // namespace
} // namespace orv::test
