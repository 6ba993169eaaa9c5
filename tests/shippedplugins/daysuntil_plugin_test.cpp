// The "Days until" plug-in through its exports, loaded like the program loads it:
// the asynchronous configuration window driven by its widgets, "Use date in
// plugin...", the parameters, cell looks and the settings file it writes.

#include "editors/modal.h"
#include "loadedplugin.h"

#include "common/pluginfiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

int g_done = -1;
void Done(std::int32_t result)
{
  g_done = result;
}

const QString kLibrary = QStringLiteral(ORVANTA_DAYSUNTIL_PLUGIN);
const QByteArray kTwoDates = "[Options]\nDaysBefore=3\nMarkCountdown=1\n[Dates]\nCount=2\n"
                             "1.Date=2026-05-10\n1.Name=Release\n"
                             "2.Date=2026-07-01\n2.Name=Holiday\n2.Yearly=1\n";

QDialog* OpenWindow()
{
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("fmDaysUntil") && w->isVisible())
      return qobject_cast<QDialog*>(w);
  return nullptr;
}

void Press(QDialog* dialog, QDialogButtonBox::StandardButton which)
{
  QPushButton* button = dialog->findChild<QDialogButtonBox*>()->button(which);
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
}

class DaysUntilPlugin : public ::testing::Test {
protected:
  void SetUp() override { g_done = -1; }
};

TEST_F(DaysUntilPlugin, ExportsTheWholeInterfaceUnderItsName)
{
  TLoadedPlugin p(kLibrary, QStringLiteral("daysuntil.ovd"));
  const std::pair<const char*, bool> exports[] = {
      {"OVDPluginInit", p.init != nullptr},
      {"OVDPluginFree", p.free != nullptr},
      {"OVDGetPluginName", p.getName != nullptr},
      {"OVDGetPluginInfo", p.getInfo != nullptr},
      {"OVDSetParameter", p.setParameter != nullptr},
      {"OVDConfigure", p.configure != nullptr},
      {"OVDSaveSettings", p.saveSettings != nullptr},
      {"OVDGetDateContent", p.getDateContent != nullptr},
      {"OVDCellFontPresent", p.cellFontPresent != nullptr},
      {"OVDFreeDateContent", p.freeDateContent != nullptr},
      {"OVDUseDate", p.useDate != nullptr},
  };
  for (const auto& [name, present] : exports)
    EXPECT_TRUE(present) << name;
  ASSERT_NE(p.getName, nullptr);
  char16_t name[OVD_NAME_CAPACITY] = {};
  p.getName(name, OVD_NAME_CAPACITY);
  EXPECT_EQ(QString::fromUtf16(name), QStringLiteral("Days until"));
}

TEST_F(DaysUntilPlugin, InitReadsTheSettingsFileAndFreeForgetsThem)
{
  TLoadedPlugin p(kLibrary, QStringLiteral("daysuntil.ovd"), kTwoDates);
  EXPECT_TRUE(p.Texts(2026, 5, 8).isEmpty()) << "dates before OVDPluginInit";
  p.init(1);
  EXPECT_EQ(p.Texts(2026, 5, 8), QStringList{QStringLiteral("2 days until Release")});
  EXPECT_EQ(p.Texts(2027, 6, 30), QStringList{QStringLiteral("1 day until Holiday")});
  p.free(1);
  EXPECT_TRUE(p.Texts(2026, 5, 8).isEmpty());
}

TEST_F(DaysUntilPlugin, CellLooksMarkTheDateAndItsCountdown)
{
  TLoadedPlugin p(kLibrary, QStringLiteral("daysuntil.ovd"), kTwoDates);
  p.init(1);
  const OVDSystemTime release = TLoadedPlugin::Date(2026, 5, 10), before = TLoadedPlugin::Date(2026, 5, 7),
                      outside = TLoadedPlugin::Date(2026, 5, 6);
  EXPECT_TRUE(p.cellFontPresent(&release));
  EXPECT_TRUE(p.cellFontPresent(&before));
  EXPECT_FALSE(p.cellFontPresent(&outside));
  const auto day = p.Items(2026, 5, 10, OVD_MODE_CELL_LOOK);
  ASSERT_EQ(day.size(), 1u);
  EXPECT_EQ(day[0].flags, OVD_MODE_LIST | OVD_MODE_CALENDAR | OVD_ITEM_CELL_LOOK);
  ASSERT_TRUE(day[0].hasCellLook);
  EXPECT_TRUE(day[0].hasListLook);
  EXPECT_EQ(day[0].cellLook.style, OVD_STYLE_BOLD);
  const auto countdown = p.Items(2026, 5, 7, OVD_MODE_CELL_LOOK);
  ASSERT_EQ(countdown.size(), 1u);
  EXPECT_EQ(countdown[0].flags, OVD_MODE_CALENDAR | OVD_ITEM_CELL_LOOK) << "not in the dates list";
  ASSERT_TRUE(countdown[0].hasCellLook);
  EXPECT_FALSE(countdown[0].hasListLook);
  EXPECT_NE(countdown[0].cellLook.backColor, day[0].cellLook.backColor);

  // Without countdown marks only the date itself has a look; the countdown is still listed.
  QByteArray unmarked = kTwoDates;
  unmarked.replace("MarkCountdown=1", "MarkCountdown=0");
  TLoadedPlugin q(kLibrary, QStringLiteral("daysuntil.ovd"), unmarked);
  q.init(1);
  EXPECT_TRUE(q.cellFontPresent(&release));
  EXPECT_FALSE(q.cellFontPresent(&before));
  const auto plain = q.Items(2026, 5, 7);
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0].flags, OVD_MODE_CALENDAR);
  EXPECT_FALSE(plain[0].hasCellLook);
}

TEST_F(DaysUntilPlugin, ParametersChangeLanguageAndFont)
{
  TLoadedPlugin p(kLibrary, QStringLiteral("daysuntil.ovd"), kTwoDates);
  p.init(1);
  const std::int32_t german = 0x0407, english = 0x0409;
  EXPECT_EQ(p.setParameter(OVD_PARAM_LANGUAGE, &german, 1), 1) << "the description changes";
  EXPECT_EQ(p.Texts(2026, 5, 8), QStringList{QStringLiteral("noch 2 Tage bis Release")});
  EXPECT_EQ(p.Texts(2026, 5, 9), QStringList{QStringLiteral("noch 1 Tag bis Release")});
  std::vector<char16_t> info(OVD_INFO_FIELDS * OVD_INFO_CAPACITY, u'\0');
  p.getInfo(info.data(), OVD_INFO_CAPACITY);
  EXPECT_TRUE(QString::fromUtf16(info.data() + 4 * OVD_INFO_CAPACITY).startsWith(QStringLiteral("Zählt")));
  EXPECT_EQ(p.setParameter(OVD_PARAM_LANGUAGE, &german, 1), 0) << "the same language again";
  EXPECT_EQ(p.setParameter(OVD_PARAM_LANGUAGE, &english, 1), 1);
  EXPECT_EQ(p.Texts(2026, 5, 8), QStringList{QStringLiteral("2 days until Release")});
  EXPECT_EQ(p.setParameter(OVD_PARAM_LANGUAGE, nullptr, 1), 0) << "built-in English is English";

  const OVDProgramFont font{u"Liberation Serif", 12, 0, 0, 0};
  EXPECT_EQ(p.setParameter(OVD_PARAM_FONT, &font, 1), 0);
  auto items = p.Items(2026, 5, 10);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].cellFont, QStringLiteral("Liberation Serif"));
  EXPECT_EQ(items[0].cellLook.size, 12);
  const OVDProgramFont absurd{nullptr, 500, 0, 0, 0}; // kept what it had
  p.setParameter(OVD_PARAM_FONT, &absurd, 1);
  items = p.Items(2026, 5, 10);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].cellFont, QStringLiteral("Liberation Serif"));
  EXPECT_EQ(items[0].cellLook.size, 12);
}

TEST_F(DaysUntilPlugin, ConfigurationWindowAddsADateAndAnswersThroughDone)
{
  TLoadedPlugin p(kLibrary, QStringLiteral("daysuntil.ovd"), kTwoDates);
  p.init(0);
  ASSERT_EQ(p.configure(0, &Done), OVD_CONFIG_ASYNC);
  QDialog* dialog = OpenWindow();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(g_done, -1) << "done before the window closed";
  auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("sgrDates"));
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), 2);
  EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("Release"));
  EXPECT_EQ(table->item(1, 2)->checkState(), Qt::Checked);

  QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btAdd")), Qt::LeftButton);
  ASSERT_EQ(table->rowCount(), 3);
  qobject_cast<QDateEdit*>(table->cellWidget(2, 0))->setDate(QDate(2026, 9, 1));
  table->item(2, 1)->setText(QStringLiteral("School"));
  // The first date goes.
  table->setCurrentCell(0, 1);
  QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btRemove")), Qt::LeftButton);
  dialog->findChild<QSpinBox*>(QStringLiteral("udDaysBefore"))->setValue(5);
  dialog->findChild<QCheckBox*>(QStringLiteral("chbMarkCountdown"))->setChecked(false);
  Press(dialog, QDialogButtonBox::Ok);
  EXPECT_EQ(g_done, OVD_CONFIG_CHANGED);
  EXPECT_FALSE(dialog->isVisible());

  EXPECT_EQ(p.Texts(2026, 8, 27), QStringList{QStringLiteral("5 days until School")});
  EXPECT_TRUE(p.Texts(2026, 5, 8).isEmpty());
  const OVDSystemTime countdown = TLoadedPlugin::Date(2026, 8, 27);
  EXPECT_FALSE(p.cellFontPresent(&countdown));

  // Nothing is written until the program asks for it.
  const QString file = p.SettingsFile(QStringLiteral("daysuntil.ini"));
  EXPECT_EQ(ReadBytes(file), kTwoDates);
  p.saveSettings();
  const plugins::TIniValues saved = plugins::ReadIni(file);
  EXPECT_EQ(saved.Text(QStringLiteral("Options"), QStringLiteral("DaysBefore")), QStringLiteral("5"));
  EXPECT_EQ(saved.Text(QStringLiteral("Options"), QStringLiteral("MarkCountdown")), QStringLiteral("0"));
  EXPECT_EQ(saved.Text(QStringLiteral("Dates"), QStringLiteral("Count")), QStringLiteral("2"));
  EXPECT_EQ(saved.Text(QStringLiteral("Dates"), QStringLiteral("1.Name")), QStringLiteral("Holiday"));
  EXPECT_EQ(saved.Text(QStringLiteral("Dates"), QStringLiteral("2.Date")), QStringLiteral("2026-09-01"));
  EXPECT_EQ(saved.Text(QStringLiteral("Dates"), QStringLiteral("2.Name")), QStringLiteral("School"));

  // Read back by a fresh load of the library.
  p.free(0);
  p.init(0);
  EXPECT_EQ(p.Texts(2026, 8, 27), QStringList{QStringLiteral("5 days until School")});
}

TEST_F(DaysUntilPlugin, CancelAnswersUnchangedAndKeepsTheDates)
{
  TLoadedPlugin p(kLibrary, QStringLiteral("daysuntil.ovd"), kTwoDates);
  p.init(1);
  ASSERT_EQ(p.configure(1, &Done), OVD_CONFIG_ASYNC);
  QDialog* dialog = OpenWindow();
  ASSERT_NE(dialog, nullptr);
  dialog->findChild<QSpinBox*>(QStringLiteral("udDaysBefore"))->setValue(30);
  Press(dialog, QDialogButtonBox::Cancel);
  EXPECT_EQ(g_done, OVD_CONFIG_UNCHANGED);
  EXPECT_TRUE(p.Texts(2026, 4, 20).isEmpty());
  EXPECT_EQ(p.Texts(2026, 5, 7), QStringList{QStringLiteral("3 days until Release")});
  p.saveSettings();
  EXPECT_EQ(ReadBytes(p.SettingsFile(QStringLiteral("daysuntil.ini"))), kTwoDates) << "nothing to save";
}

TEST_F(DaysUntilPlugin, EditSettingsFileButtonNeedsTheEditorAndWritesTheFileFirst)
{
  TLoadedPlugin p(kLibrary, QStringLiteral("daysuntil.ovd"));
  p.init(1);
  ASSERT_EQ(p.configure(1, &Done), OVD_CONFIG_ASYNC);
  QDialog* dialog = OpenWindow();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("btEditFile"))->isVisible());
  Press(dialog, QDialogButtonBox::Cancel);

  const char16_t editor[] = u"/bin/true"; // stands in for the editor: opens nothing
  p.setParameter(OVD_PARAM_EDITOR, editor, 1);
  ASSERT_EQ(p.configure(1, &Done), OVD_CONFIG_ASYNC);
  dialog = OpenWindow();
  ASSERT_NE(dialog, nullptr);
  auto* edit = dialog->findChild<QPushButton*>(QStringLiteral("btEditFile"));
  ASSERT_TRUE(edit->isVisible());
  dialog->findChild<QSpinBox*>(QStringLiteral("udDaysBefore"))->setValue(9);
  QTest::mouseClick(edit, Qt::LeftButton);
  EXPECT_EQ(g_done, OVD_CONFIG_CHANGED);
  EXPECT_EQ(plugins::ReadIni(p.SettingsFile(QStringLiteral("daysuntil.ini")))
                .Text(QStringLiteral("Options"), QStringLiteral("DaysBefore")),
            QStringLiteral("9"));
}

TEST_F(DaysUntilPlugin, FreeWhileTheWindowIsOpenClosesIt)
{
  TLoadedPlugin p(kLibrary, QStringLiteral("daysuntil.ovd"), kTwoDates);
  p.init(1);
  ASSERT_EQ(p.configure(1, &Done), OVD_CONFIG_ASYNC);
  QPointer<QDialog> dialog = OpenWindow();
  ASSERT_FALSE(dialog.isNull());
  EXPECT_EQ(p.configure(1, &Done), OVD_CONFIG_UNCHANGED) << "a second window while one is open";
  p.free(1);
  EXPECT_TRUE(dialog.isNull());
  EXPECT_EQ(OpenWindow(), nullptr);

  // A window closed, but not yet deleted because no event loop ran since, goes
  // with the library too, and a new one may open meanwhile.
  p.init(1);
  ASSERT_EQ(p.configure(1, &Done), OVD_CONFIG_ASYNC);
  QPointer<QDialog> closed = OpenWindow();
  ASSERT_FALSE(closed.isNull());
  Press(closed, QDialogButtonBox::Cancel);
  EXPECT_FALSE(closed.isNull());
  ASSERT_EQ(p.configure(1, &Done), OVD_CONFIG_ASYNC);
  QPointer<QDialog> reopened = OpenWindow();
  EXPECT_NE(reopened, closed);
  p.free(1);
  EXPECT_TRUE(closed.isNull());
  EXPECT_TRUE(reopened.isNull());
}

TEST_F(DaysUntilPlugin, UseDateNamesAChosenDateRenamesItAndTakesItOff)
{
  TLoadedPlugin p(kLibrary, QStringLiteral("daysuntil.ovd"));
  p.init(1);
  const OVDSystemTime day = TLoadedPlugin::Date(2026, 10, 3);
  const auto answer = [](const QString& text, bool ok) {
    return TWhenModal<QInputDialog>([text, ok](QInputDialog& d) {
      d.findChild<QLineEdit*>()->setText(text);
      ok ? d.accept() : d.reject();
    });
  };
  {
    auto modal = answer(QStringLiteral("  Unity   Day "), true);
    EXPECT_EQ(p.useDate(&day), 1);
    EXPECT_TRUE(modal.Seen());
  }
  EXPECT_EQ(p.Texts(2026, 10, 3), QStringList{QStringLiteral("Unity Day")});
  EXPECT_EQ(p.Texts(2026, 9, 30), QStringList{QStringLiteral("3 days until Unity Day")});
  {
    auto modal = answer(QStringLiteral("Ignored"), false);
    EXPECT_EQ(p.useDate(&day), 0) << "cancelled";
    EXPECT_TRUE(modal.Seen());
  }
  EXPECT_EQ(p.Texts(2026, 10, 3), QStringList{QStringLiteral("Unity Day")});
  {
    QString shown;
    TWhenModal<QInputDialog> modal([&shown](QInputDialog& d) {
      shown = d.textValue();
      d.findChild<QLineEdit*>()->setText(QStringLiteral("German Unity Day"));
      d.accept();
    });
    EXPECT_EQ(p.useDate(&day), 1);
    EXPECT_EQ(shown, QStringLiteral("Unity Day")) << "the chosen date offers its name";
  }
  EXPECT_EQ(p.Texts(2026, 10, 3), QStringList{QStringLiteral("German Unity Day")});
  p.saveSettings();
  EXPECT_EQ(plugins::ReadIni(p.SettingsFile(QStringLiteral("daysuntil.ini")))
                .Text(QStringLiteral("Dates"), QStringLiteral("1.Name")),
            QStringLiteral("German Unity Day"));
  {
    auto modal = answer(QString(), true);
    EXPECT_EQ(p.useDate(&day), 1);
  }
  EXPECT_TRUE(p.Texts(2026, 10, 3).isEmpty());
  const OVDSystemTime invalid = TLoadedPlugin::Date(2026, 2, 30);
  EXPECT_EQ(p.useDate(&invalid), 0);
}

} // namespace
} // namespace orv::test
