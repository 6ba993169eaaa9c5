// "Import iCalendar…" from the main window's menu, as a user does it: the file
// is chosen in the file dialog, the personal set in the set list; the events are
// then in the set file, the calendar and the dates list, and the report names
// what could not be imported.

#include "editors/modal.h"
#include "engine/eventkinds.h"
#include "list/eventsgrid.h"
#include "mainwin/icsimportcommand.h"
#include "mainwindow_fixture.h"
#include "views/calendargrid.h"

#include <QAction>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>

namespace orv {
namespace {

class IcsImportTest : public test::MainWindowTest {
protected:
  QString SetPath(const char* name) const
  {
    return ProgramFolder() + QStringLiteral("/Dates/%1.pdt").arg(QLatin1String(name));
  }

  /// Personal sets "Mine" (selected) and "Other" (not selected).
  void PutPersonalSets()
  {
    ASSERT_TRUE(QDir().mkpath(ProgramFolder() + QStringLiteral("/Dates")));
    for (const char* name : {"Mine", "Other"})
      test::WriteBytes(SetPath(name), QByteArray("\xEF\xBB\xBF[DatesInfo]\r\nEncoding=UTF-8\r\nName=") +
                                          name + "\r\n[Personal]\r\n01.03=Old friend\r\n[Notes]\r\n");
    PutIni("[State]\r\nFirstRun=0\r\n[PersonalDatesSelected]\r\nMine.pdt=1\r\n");
  }

  QString PutIcs()
  {
    return m_files.Write("family.ics", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
                                       "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20200310\r\n"
                                       "RRULE:FREQ=YEARLY\r\nSUMMARY:Birthday\r\nEND:VEVENT\r\n"
                                       "BEGIN:VEVENT\r\nUID:2\r\nDTSTART;VALUE=DATE:20240312\r\n"
                                       "SUMMARY:Dentist\r\nEND:VEVENT\r\n"
                                       "BEGIN:VEVENT\r\nUID:3\r\nDTSTART;VALUE=DATE:20240301\r\n"
                                       "RRULE:FREQ=MONTHLY;BYDAY=MO;BYSETPOS=-1\r\nSUMMARY:Last Monday\r\n"
                                       "END:VEVENT\r\nEND:VCALENDAR\r\n");
  }

  std::uint16_t CalendarFlags(QDate day) const
  {
    const TDateTime date = EncodeDate(day.year(), day.month(), day.day());
    const auto pos = m_window->CalendarView()->PositionOfDate(date);
    return pos ? m_window->CalendarView()->CellAt(pos->col, pos->row).DayFlags() : 0;
  }

  bool ListShows(const QString& text) const
  {
    const TEventsGrid* list = m_window->DatesList();
    for (int row = 0; list && row < list->EventRowCount(); ++row)
      if (list->RowText(row).contains(text))
        return true;
    return false;
  }

  test::TTempFolder m_files;
};

TEST_F(IcsImportTest, MenuImportsIntoTheChosenSetAndShowsItsEvents)
{
  PutPersonalSets();
  const QString ics = PutIcs();
  OpenShown(QDate(2024, 3, 5));
  EXPECT_FALSE(CalendarFlags(QDate(2024, 3, 12)) & DayTypeFlagOfKind(ekNote));

  QAction* item = m_window->findChild<QAction*>(QStringLiteral("miImportICalendar"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QStringLiteral("Import iCalendar…"));
  const test::TWhenModal<QFileDialog> file([&](QFileDialog& dialog) {
    EXPECT_TRUE(dialog.nameFilters().join(u' ').contains(QLatin1String("*.ics")));
    // Typed into the name field, as a user does.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(ics);
    static_cast<QDialog&>(dialog).accept(); // QFileDialog's own is protected
  });
  const test::TWhenModal<QInputDialog> set([&](QInputDialog& dialog) {
    EXPECT_EQ(dialog.comboBoxItems(), (QStringList{"Mine", "Other"}));
    EXPECT_EQ(dialog.labelText(), QStringLiteral("Import into the personal set:"));
    dialog.setTextValue(QStringLiteral("Other"));
    dialog.accept();
  });
  item->trigger();
  ASSERT_TRUE(file.Seen());
  ASSERT_TRUE(set.Seen());

  const QString other = QString::fromUtf8(test::ReadBytes(SetPath("Other")));
  EXPECT_TRUE(other.contains(QLatin1String("01.03=Old friend\r\n10.03=Birthday\r\n"))) << other.toStdString();
  EXPECT_TRUE(other.contains(QLatin1String("[Notes]\r\n12.03.2024=Dentist\r\n"))) << other.toStdString();
  EXPECT_FALSE(test::ReadBytes(SetPath("Mine")).contains("Dentist"));
  // The chosen set is selected now, so its events are seen at once.
  EXPECT_TRUE(m_window->Settings().SelectedSets(TSetType::Personal).contains(QStringLiteral("Other.pdt")));
  EXPECT_TRUE(CalendarFlags(QDate(2024, 3, 12)) & DayTypeFlagOfKind(ekNote));
  EXPECT_TRUE(CalendarFlags(QDate(2024, 3, 10)) & DayTypeFlagOfKind(ekPersonalEvent));
  EXPECT_TRUE(ListShows(QStringLiteral("Dentist")));

  ASSERT_EQ(m_shownMessages.size(), 1u);
  const QString report = m_shownMessages.front();
  EXPECT_TRUE(report.startsWith(QStringLiteral("“Other”\n2 of 3 events imported."))) << report.toStdString();
  EXPECT_TRUE(report.contains(QLatin1String("Not imported:\n2024-03-01 Last Monday: the rule part BYSETPOS")))
      << report.toStdString();
}

TEST_F(IcsImportTest, CancellingEitherChoiceChangesNothing)
{
  PutPersonalSets();
  const QString ics = PutIcs();
  OpenShown(QDate(2024, 3, 5));
  const QByteArray before = test::ReadBytes(SetPath("Other"));
  TCommandsEnvironment env{.message = [this](const QString& t) { m_shownMessages.push_back(t); },
                           .ask = [](const QString&) { return true; },
                           .setSystemDate = {}};
  ImportICalendar(*m_window, env, {.file = [] { return QString(); }, .set = {}});
  int asked = 0;
  ImportICalendar(*m_window, env,
                  {.file = [&] { return ics; },
                   .set = [&](const QStringList&, const QString&) -> std::optional<QString> {
                     ++asked;
                     return std::nullopt;
                   }});
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(test::ReadBytes(SetPath("Other")), before);
  EXPECT_TRUE(m_shownMessages.empty());

  // A file that cannot be read is named in the message.
  ImportICalendar(
      *m_window, env,
      {.file = [&] { return m_files.Path("gone.ics"); },
       .set = [](const QStringList&, const QString&) { return std::optional<QString>("Other"); }});
  ASSERT_EQ(m_shownMessages.size(), 1u);
  EXPECT_TRUE(m_shownMessages.front().contains(QLatin1String("gone.ics")));
  EXPECT_EQ(test::ReadBytes(SetPath("Other")), before);
}

} // namespace
} // namespace orv
