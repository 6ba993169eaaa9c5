// The Dates sets page in the real window: checking and unchecking sets, a set whose
// file vanished, deselecting all, deleting a checked set, and a folder choice that
// waits for Apply.

#include "mainwindow_fixture.h"

#include "engine/dates.h"
#include "engine/eventscontainer.h"
#include "mainwin/settingspages.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

class DatesSetsPageTest : public MainWindowTest {
protected:
  /// Two common sets, "Alpha" (1 January) and "Beta" (2 January), both selected.
  void PutTwoSets()
  {
    ASSERT_TRUE(QDir().mkpath(ProgramFolder() + QStringLiteral("/Dates")));
    for (const auto& [name, rule] :
         {std::pair{"Alpha", "01.01=Alpha day"}, std::pair{"Beta", "02.01=Beta day"}}) {
      WriteBytes(ProgramFolder() + QStringLiteral("/Dates/%1.cdt").arg(QLatin1String(name)),
                 QByteArray("\xEF\xBB\xBF[DatesInfo]\r\nEncoding=UTF-8\r\nName=") + name +
                     "\r\nCountry=Testland\r\nAuthor=Someone\r\n[National]\r\n" + rule + "\r\n");
    }
    PutIni("[State]\r\nFirstRun=0\r\n[SettingsPanelParameters]\r\nPage=7\r\n"
           "[CommonDatesSelected]\r\nAlpha.cdt=1\r\nBeta.cdt=1\r\n");
  }

  [[nodiscard]] QListWidget* Common() const { return Control<QListWidget>(*m_window, "chlbCommon"); }

  [[nodiscard]] QListWidgetItem* Entry(const char* name) const
  {
    const auto items = Common()->findItems(QString::fromLatin1(name), Qt::MatchExactly);
    EXPECT_EQ(items.size(), 1) << name;
    return items.value(0);
  }

  /// The texts the engine gives a date.
  [[nodiscard]] QStringList TextsOf(TDateTime date) const
  {
    QStringList texts;
    if (const auto* events = m_window->Events().EventsOf(date))
      for (const TEventRecord& e : *events)
        texts << e.text;
    return texts;
  }
};

TEST_F(DatesSetsPageTest, TheListShowsTheCatalogueAndUncheckingUnloadsASet)
{
  PutTwoSets();
  OpenShown();
  ASSERT_EQ(Common()->count(), 2);
  EXPECT_EQ(Entry("Alpha")->checkState(), Qt::Checked);
  EXPECT_EQ(Control<QLabel>(*m_window, "lbCCountryT")->text().toStdString(), "Testland");
  ASSERT_TRUE(TextsOf(EncodeDate(2024, 1, 1)).contains(QStringLiteral("Alpha day")));

  Entry("Alpha")->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(TextsOf(EncodeDate(2024, 1, 1)).contains(QStringLiteral("Alpha day")));
  EXPECT_TRUE(TextsOf(EncodeDate(2024, 1, 2)).contains(QStringLiteral("Beta day")));
  // The next start loads the same sets.
  EXPECT_EQ(m_window->Settings().SelectedSets(TSetType::Common).join(u',').toStdString(), "Beta.cdt");
}

TEST_F(DatesSetsPageTest, CheckingASetWhoseFileVanishedSaysSoAndStaysUnchecked)
{
  PutTwoSets();
  OpenShown();
  Entry("Alpha")->setCheckState(Qt::Unchecked);
  m_shownMessages.clear();
  ASSERT_TRUE(QFile::remove(ProgramFolder() + QStringLiteral("/Dates/Alpha.cdt")));
  Entry("Alpha")->setCheckState(Qt::Checked);
  ASSERT_EQ(m_shownMessages.size(), 1U);
  EXPECT_TRUE(m_shownMessages.front().contains(QStringLiteral("Alpha.cdt")))
      << m_shownMessages.front().toStdString();
  EXPECT_EQ(Entry("Alpha")->checkState(), Qt::Unchecked);
  EXPECT_EQ(m_window->Settings().SelectedSets(TSetType::Common).join(u',').toStdString(), "Beta.cdt");
}

TEST_F(DatesSetsPageTest, DeselectAllLeavesNoHolidays)
{
  PutTwoSets();
  OpenShown();
  Control<QPushButton>(*m_window, "btCommonDeselectAll")->click();
  EXPECT_EQ(Entry("Alpha")->checkState(), Qt::Unchecked);
  EXPECT_EQ(Entry("Beta")->checkState(), Qt::Unchecked);
  EXPECT_TRUE(m_window->Settings().SelectedSets(TSetType::Common).isEmpty());
  EXPECT_TRUE(TextsOf(EncodeDate(2024, 1, 1)).isEmpty());
  EXPECT_TRUE(TextsOf(EncodeDate(2024, 1, 2)).isEmpty());

  Control<QPushButton>(*m_window, "btCommonSelectAll")->click();
  EXPECT_TRUE(TextsOf(EncodeDate(2024, 1, 2)).contains(QStringLiteral("Beta day")));
}

TEST_F(DatesSetsPageTest, DeletingACheckedSetUnloadsItThenRemovesTheFileOnYesOnly)
{
  PutTwoSets();
  OpenShown();
  Common()->setCurrentItem(Entry("Beta"));
  m_answer = false;
  Control<QPushButton>(*m_window, "btDeleteCommonSet")->click();
  ASSERT_EQ(m_questions.size(), 1U);
  EXPECT_EQ(m_questions.front().toStdString(), "This will delete the set “Beta”. Continue?");
  EXPECT_TRUE(QFile::exists(ProgramFolder() + QStringLiteral("/Dates/Beta.cdt")));

  m_answer = true;
  Control<QPushButton>(*m_window, "btDeleteCommonSet")->click();
  EXPECT_FALSE(QFile::exists(ProgramFolder() + QStringLiteral("/Dates/Beta.cdt")));
  EXPECT_EQ(Common()->count(), 1);
  EXPECT_TRUE(Common()->findItems(QStringLiteral("Beta"), Qt::MatchExactly).isEmpty());
  EXPECT_FALSE(TextsOf(EncodeDate(2024, 1, 2)).contains(QStringLiteral("Beta day")));
  EXPECT_EQ(m_window->Settings().SelectedSets(TSetType::Common).join(u',').toStdString(), "Alpha.cdt");
}

TEST_F(DatesSetsPageTest, AnotherFolderTakesEffectOnlyWithApply)
{
  PutTwoSets();
  OpenShown();
  const QString other = ProgramFolder() + QStringLiteral("/Other/");
  ASSERT_TRUE(QDir().mkpath(other));
  m_window->Settings().SetUserDefinedFolder(other);
  Control<QRadioButton>(*m_window, "rbDatesFolder2")->click();
  EXPECT_EQ(m_window->Settings().Files().datesFolder, other);
  EXPECT_EQ(Common()->count(), 2); // still the sets of the old folder
  EXPECT_TRUE(Control<QPushButton>(*m_window, "btUserDefinedDatesPath")->isEnabled());

  Control<QPushButton>(*m_window, "btApplyDatesPath")->click();
  EXPECT_EQ(Common()->count(), 0);
  EXPECT_TRUE(TextsOf(EncodeDate(2024, 1, 1)).isEmpty());
}

} // namespace
} // namespace orv::test
