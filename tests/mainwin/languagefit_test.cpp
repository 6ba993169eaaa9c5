// Every page name of every shipped language fits its cell of the settings panel's
// two-column page list, whose width is fixed: a longer name is cut short with an
// ellipsis, and the reader can no longer tell the pages apart. The built-in English
// is checked alongside. (Whether a page's own controls fit is judged on screenshots:
// the offscreen platform measures text a few pixels wider than a real display.)

#include "mainwindow_fixture.h"

#include "mainwin/settingspanel.h"
#include "settings/language.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QStyle>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv::test {
namespace {

const QString kShippedFolder = QStringLiteral(ORVANTA_SOURCE_DIR "/data/Language");

// "" for the built-in English, then every shipped ".lng" file.
std::vector<std::string> LanguageCases()
{
  std::vector<std::string> cases{""};
  for (const QString& name :
       QDir(kShippedFolder).entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Name))
    cases.push_back(name.toStdString());
  return cases;
}

class LanguageFitTest : public MainWindowTest, public ::testing::WithParamInterface<std::string> {
protected:
  void OpenInLanguage()
  {
    const QString file = QString::fromStdString(GetParam());
    QByteArray ini("[State]\r\nFirstRun=0\r\n[SettingsPanelParameters]\r\nVisible=1\r\n");
    if (!file.isEmpty()) {
      const QString folder = ProgramFolder() + QStringLiteral("/Language");
      ASSERT_TRUE(QDir().mkpath(folder));
      ASSERT_TRUE(QFile::copy(kShippedFolder + u'/' + file, folder + u'/' + file));
      ini += "[Program]\r\nLanguage=" + file.toUtf8() + "\r\n";
    }
    PutIni(ini);
    OpenShown();
    ASSERT_EQ(m_window->Language().IsDefaultLanguage(), file.isEmpty());
  }
};

TEST_P(LanguageFitTest, EveryPageNameFitsItsCellOfThePageList)
{
  OpenInLanguage();
  auto* list = Control<QListWidget>(*m_window, "lbxPoints");
  ASSERT_NE(list, nullptr);
  // The item view keeps a margin on either side of an item's text.
  const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
  const int cell = list->gridSize().width();
  ASSERT_EQ(list->count(), TSettingsPanel::kPageCount);
  for (int i = 0; i < list->count(); ++i) {
    const QString text = list->item(i)->text();
    EXPECT_LE(list->fontMetrics().horizontalAdvance(text) + margin, cell) << '"' << text.toStdString() << '"';
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFitTest, ::testing::ValuesIn(LanguageCases()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                           return param.param.empty() ? std::string("English")
                                                      : param.param.substr(0, param.param.find('.'));
                         });

} // namespace
} // namespace orv::test
