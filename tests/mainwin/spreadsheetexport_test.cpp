// "Start exporting" and "Stop exporting" of the Export page in the real window: the
// shown calendar written where the user chose, opened afterwards (or not, in
// background mode), the window locked while it runs and unlocked after, stopping,
// and a place that cannot be written.

#include "mainwindow_fixture.h"

#include "../export/sheetreader.h"
#include "mainwin/spreadsheetexport.h"
#include "settings/settings.h"
#include "support/testfiles.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

#include <string>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

struct {
  template <class Info> std::string operator()(const Info& info) const { return info.param.name; }
} constexpr CaseName;

class SpreadsheetExportTest : public MainWindowTest {
protected:
  void SetUp() override
  {
    MainWindowTest::SetUp();
    PutSelectedCommonSet("Testland", "[National]\r\n01.01=New Year\r\n");
  }

  /// The shown window with its export answering the save dialog with `path`.
  void OpenWithAnswer(const QString& path)
  {
    OpenShown();
    Export()->chooseFile = [this, path](const QString& suggested) {
      m_suggested = suggested;
      return path;
    };
    Export()->openFile = [this](const QUrl& url) { m_openedUrls.push_back(url); };
  }

  [[nodiscard]] TSpreadsheetExport* Export() const { return m_window->findChild<TSpreadsheetExport*>(); }
  [[nodiscard]] QPushButton* StartButton() const { return Control<QPushButton>(*m_window, "btStartExport"); }
  [[nodiscard]] QPushButton* StopButton() const { return Control<QPushButton>(*m_window, "btStopExport"); }

  /// What the window looks like while the export runs, taken from inside it.
  struct TRunningState {
    bool stopShown = false;
    bool stopEnabled = false;
    bool startShown = true;
    bool calendarEnabled = true;
    bool pageListEnabled = true;
    bool optionEnabled = true;
    bool running = false;
  };
  [[nodiscard]] TRunningState RunningState() const
  {
    return {.stopShown = !StopButton()->isHidden(),
            .stopEnabled = StopButton()->isEnabled(),
            .startShown = !StartButton()->isHidden(),
            .calendarEnabled = Control<QWidget>(*m_window, "pnMain")->isEnabled(),
            .pageListEnabled = Control<QWidget>(*m_window, "lbxPoints")->isEnabled(),
            .optionEnabled = Control<QCheckBox>(*m_window, "chbDatesAsComments")->isEnabled(),
            .running = Export()->Running()};
  }

  TTempFolder m_folder;
  QString m_suggested;
};

TEST_F(SpreadsheetExportTest, WritesTheShownYearAndOpensIt)
{
  // The extension is added to a name typed without it.
  OpenWithAnswer(m_folder.Path(QStringLiteral("my year")));
  ASSERT_TRUE(StartButton()->isEnabled());
  StartButton()->click();

  const QString path = m_folder.Path(QStringLiteral("my year.xlsx"));
  EXPECT_TRUE(m_suggested.endsWith(QStringLiteral("/2024.xlsx"))) << m_suggested.toStdString();
  ASSERT_TRUE(QFileInfo::exists(path));
  EXPECT_TRUE(ReadBytes(path).startsWith("PK\x03\x04"));
  EXPECT_EQ(m_openedUrls, std::vector<QUrl>{QUrl::fromLocalFile(path)});
  EXPECT_TRUE(m_shownMessages.empty());
  EXPECT_FALSE(Export()->Running());
  EXPECT_FALSE(StartButton()->isHidden());
  EXPECT_TRUE(StopButton()->isHidden());

  QJsonObject sheet;
  if (!ReadSheet(path, sheet))
    GTEST_SKIP() << "python3-openpyxl is not installed";
  // Grid lines are off by default: the closing grid column BM stays empty and the
  // last written column is the calendar's last, BL.
  EXPECT_EQ(sheet["max_column"].toInt(), 64);
  EXPECT_TRUE(sheet["columns"].toObject()["BM"].toObject()["hidden"].toBool());
  // Monday 1 January: the set's holiday in the comment of its cell.
  EXPECT_EQ(SheetCell(sheet, "D8")["value"].toInt(), 1);
  EXPECT_TRUE(SheetCell(sheet, "D8")["comment"].toString().contains(QStringLiteral("New Year")));
}

TEST_F(SpreadsheetExportTest, MonthlyViewWritesTheShownMonth)
{
  OpenWithAnswer(m_folder.Path(QStringLiteral("month.xlsx")));
  m_window->SwitchViewMode(vmMonthly);
  StartButton()->click();
  EXPECT_TRUE(m_suggested.endsWith(QStringLiteral("/2024-03.xlsx"))) << m_suggested.toStdString();
  QJsonObject sheet;
  if (!ReadSheet(m_folder.Path(QStringLiteral("month.xlsx")), sheet))
    GTEST_SKIP() << "python3-openpyxl is not installed";
  // One block of 8 x 8 cells, without grid lines: its last cell is P18.
  EXPECT_EQ(sheet["max_column"].toInt(), 16);
  EXPECT_EQ(sheet["max_row"].toInt(), 18);
  EXPECT_EQ(sheet["title"].toString(), QStringLiteral("2024-03"));
}

TEST_F(SpreadsheetExportTest, BackgroundModeWritesWithoutOpening)
{
  OpenWithAnswer(m_folder.Path(QStringLiteral("quiet.xlsx")));
  Control<QCheckBox>(*m_window, "chbInvisible")->setChecked(true);
  StartButton()->click();
  EXPECT_TRUE(QFileInfo::exists(m_folder.Path(QStringLiteral("quiet.xlsx"))));
  EXPECT_TRUE(m_openedUrls.empty());
}

TEST_F(SpreadsheetExportTest, CancelledDialogDoesNothing)
{
  OpenWithAnswer(QString());
  StartButton()->click();
  EXPECT_TRUE(QDir(m_folder.Folder()).isEmpty());
  EXPECT_TRUE(m_openedUrls.empty());
  EXPECT_TRUE(m_shownMessages.empty());
  EXPECT_TRUE(Control<QWidget>(*m_window, "pnMain")->isEnabled());
}

TEST_F(SpreadsheetExportTest, UnwritablePlaceIsReported)
{
  const QString path = m_folder.Path(QStringLiteral("gone/calendar.xlsx"));
  OpenWithAnswer(path);
  StartButton()->click();
  ASSERT_EQ(m_shownMessages.size(), 1U);
  EXPECT_TRUE(m_shownMessages.front().contains(QStringLiteral("calendar.xlsx")));
  EXPECT_TRUE(m_shownMessages.front().startsWith(QStringLiteral("Could not create file")));
  EXPECT_TRUE(m_openedUrls.empty());
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_TRUE(Control<QWidget>(*m_window, "pnMain")->isEnabled());
}

// --- While it runs ----------------------------------------------------------------------------

struct TStopCase {
  const char* name;
  bool closeWindow; // stopped by closing the window instead of the button
};

class SpreadsheetStopTest : public SpreadsheetExportTest, public ::testing::WithParamInterface<TStopCase> {};

TEST_P(SpreadsheetStopTest, StoppingLocksNothingAfterAndKeepsThePartWritten)
{
  const QString path = m_folder.Path(QStringLiteral("part.xlsx"));
  OpenWithAnswer(path);
  TRunningState during;
  // Runs on the first look at the window's events, before the first cell.
  QTimer::singleShot(0, m_window.get(), [&] {
    during = RunningState();
    if (GetParam().closeWindow)
      m_window->close();
    else
      StopButton()->click();
  });
  StartButton()->click();

  EXPECT_TRUE(during.running);
  EXPECT_TRUE(during.stopShown);
  EXPECT_TRUE(during.stopEnabled);
  EXPECT_FALSE(during.startShown);
  EXPECT_FALSE(during.calendarEnabled);
  EXPECT_FALSE(during.pageListEnabled);
  EXPECT_FALSE(during.optionEnabled);

  const TRunningState after = RunningState();
  EXPECT_FALSE(after.running);
  EXPECT_FALSE(after.stopShown);
  EXPECT_TRUE(after.calendarEnabled);
  EXPECT_TRUE(after.pageListEnabled);
  EXPECT_TRUE(after.optionEnabled);
  // The part written so far is saved and shown, as a stopped export leaves it.
  ASSERT_TRUE(QFileInfo::exists(path));
  EXPECT_EQ(m_openedUrls, std::vector<QUrl>{QUrl::fromLocalFile(path)});
  QJsonObject sheet;
  if (!ReadSheet(path, sheet))
    GTEST_SKIP() << "python3-openpyxl is not installed";
  EXPECT_EQ(SheetCell(sheet, "B2")["value"].toInt(), 2024); // the year came before the cells
  EXPECT_TRUE(SheetCell(sheet, "B4").isEmpty());            // no cell did
}

INSTANTIATE_TEST_SUITE_P(Stop, SpreadsheetStopTest,
                         ::testing::Values(TStopCase{"ByTheButton", false},
                                           TStopCase{"ByClosingTheWindow", true}),
                         CaseName);

} // namespace
} // namespace orv::test
