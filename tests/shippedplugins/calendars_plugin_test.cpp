// The choice of calendars of the "Other calendars' holidays" plug-in through its
// exports: the modal configuration window, the settings file it saves, and the
// dates that follow the choice.

#include "editors/modal.h"
#include "loadedplugin.h"

#include "common/pluginfiles.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

const QString kLibrary = QStringLiteral(ORVANTA_CALENDARS_PLUGIN);
const QString kFile = QStringLiteral("calendars.ini");

void NoDone(std::int32_t) {}

template <typename W> W* Child(QDialog& d, const char* name)
{
  W* w = d.findChild<W*>(QLatin1String(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

void Press(QDialog& d, QDialogButtonBox::StandardButton which)
{
  QTest::mouseClick(d.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
}

TEST(CalendarsPlugin, WindowChoosesCalendarsAndUmmAlQura)
{
  TLoadedPlugin p(kLibrary, QStringLiteral("calendars.ovd"));
  ASSERT_TRUE(p.init && p.free && p.configure && p.saveSettings);
  p.init(1);
  // Yom Kippur 2023 and Eid al-Fitr 1444 of the tabular calendar by default.
  EXPECT_EQ(p.Texts(2023, 9, 25), QStringList{QStringLiteral("Yom Kippur")});
  EXPECT_EQ(p.Texts(2023, 4, 22), QStringList{QStringLiteral("Eid al-Fitr")});
  bool wasEnabled = true;
  TWhenModal<QDialog> modal([&](QDialog& d) {
    EXPECT_TRUE(Child<QCheckBox>(d, "chbJewish")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(d, "rbTabular")->isChecked());
    QTest::mouseClick(Child<QCheckBox>(d, "chbJewish"), Qt::LeftButton);
    Child<QRadioButton>(d, "rbUmmAlQura")->setChecked(true);
    // The reckoning is only for the Islamic calendar.
    QTest::mouseClick(Child<QCheckBox>(d, "chbIslamic"), Qt::LeftButton);
    wasEnabled = Child<QRadioButton>(d, "rbUmmAlQura")->isEnabled();
    QTest::mouseClick(Child<QCheckBox>(d, "chbIslamic"), Qt::LeftButton);
    Press(d, QDialogButtonBox::Ok);
  });
  EXPECT_EQ(p.configure(1, &NoDone), OVD_CONFIG_CHANGED);
  EXPECT_TRUE(modal.Seen());
  EXPECT_FALSE(wasEnabled);
  EXPECT_TRUE(p.Texts(2023, 9, 25).isEmpty());
  EXPECT_TRUE(p.Texts(2023, 4, 22).isEmpty());
  EXPECT_EQ(p.Texts(2023, 4, 21), QStringList{QStringLiteral("Eid al-Fitr")});
  EXPECT_EQ(p.Texts(2023, 4, 5), QStringList{QStringLiteral("Qingming")});

  p.saveSettings();
  const plugins::TIniValues saved = plugins::ReadIni(p.SettingsFile(kFile));
  EXPECT_EQ(saved.Text(QStringLiteral("Calendars"), QStringLiteral("Jewish")), QStringLiteral("0"));
  EXPECT_EQ(saved.Text(QStringLiteral("Calendars"), QStringLiteral("Islamic")), QStringLiteral("1"));
  EXPECT_EQ(saved.Text(QStringLiteral("Calendars"), QStringLiteral("Chinese")), QStringLiteral("1"));
  EXPECT_EQ(saved.Text(QStringLiteral("Calendars"), QStringLiteral("IslamicReckoning")), QStringLiteral("1"));

  // The next load reads the choice back.
  p.free(1);
  EXPECT_EQ(p.Texts(2023, 9, 25), QStringList{QStringLiteral("Yom Kippur")}) << "defaults once freed";
  p.init(1);
  EXPECT_TRUE(p.Texts(2023, 9, 25).isEmpty());
  EXPECT_EQ(p.Texts(2023, 4, 21), QStringList{QStringLiteral("Eid al-Fitr")});
}

TEST(CalendarsPlugin, CancelOrNoChangeAnswersUnchangedAndSavesNothing)
{
  TLoadedPlugin p(kLibrary, QStringLiteral("calendars.ovd"), "[Calendars]\nChinese=0\n");
  p.init(0);
  EXPECT_TRUE(p.Texts(2023, 4, 5).isEmpty()) << "Chinese left out by the file";
  {
    TWhenModal<QDialog> modal([](QDialog& d) {
      EXPECT_FALSE(Child<QCheckBox>(d, "chbChinese")->isChecked());
      QTest::mouseClick(Child<QCheckBox>(d, "chbChinese"), Qt::LeftButton);
      Press(d, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(p.configure(0, &NoDone), OVD_CONFIG_UNCHANGED);
    EXPECT_TRUE(modal.Seen());
  }
  {
    TWhenModal<QDialog> modal([](QDialog& d) { Press(d, QDialogButtonBox::Ok); });
    EXPECT_EQ(p.configure(0, &NoDone), OVD_CONFIG_UNCHANGED) << "OK without a change";
    EXPECT_TRUE(modal.Seen());
  }
  EXPECT_TRUE(p.Texts(2023, 4, 5).isEmpty());
  p.saveSettings();
  EXPECT_EQ(ReadBytes(p.SettingsFile(kFile)), QByteArray("[Calendars]\nChinese=0\n"));
}

} // namespace
} // namespace orv::test
