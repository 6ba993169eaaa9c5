// Every shipped translation fits the settings panel: the panel has a fixed width
// laid out for the English texts, so a caption that is cut off at the panel's edge
// (or at its own control's edge) in a translation, where the English one fits, is
// a translation to shorten.

#include "mainwindow_fixture.h"

#include "mainwin/settingspanel.h"
#include "settings/language.h"
#include "settings/languagelist.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv::test {
namespace {

const QString kShippedFolder = QStringLiteral(ORVANTA_SOURCE_DIR "/data/Language");

// One caption on the panel and how many pixels of it cannot be seen.
struct TCaption {
  QString where; // page and control, to find it in a failure
  QString text;
  int cut = 0;
};

// The width a caption needs in its control, or -1 for a control that shows no caption
// of its own (or wraps it onto more lines).
int NeededWidth(const QWidget* w)
{
  if (const auto* label = qobject_cast<const QLabel*>(w))
    return label->text().isEmpty() || label->wordWrap() ? -1 : label->sizeHint().width();
  if (const auto* button = qobject_cast<const QAbstractButton*>(w))
    return button->text().isEmpty() ? -1 : button->sizeHint().width();
  if (const auto* group = qobject_cast<const QGroupBox*>(w))
    return group->title().isEmpty() ? -1 : group->minimumSizeHint().width();
  return -1;
}

// The captions of the shown page, each with the pixels cut off by its control's
// width or by the right edge of the panel's page area.
std::vector<TCaption> PageCaptions(const TSettingsPanel& panel, int index)
{
  const auto* area = panel.findChild<QScrollArea*>(QStringLiteral("sbSettings"));
  const QWidget* viewport = area->viewport();
  const QWidget* page = panel.Page(index);
  std::vector<TCaption> captions;
  for (const QWidget* w : page->findChildren<QWidget*>()) {
    const int needed = NeededWidth(w);
    if (needed < 0 || !w->isVisible())
      continue;
    const int left = w->mapTo(viewport, QPoint(0, 0)).x();
    const int seen = std::min(w->width(), viewport->width() - left);
    const QString text = qobject_cast<const QGroupBox*>(w) ? qobject_cast<const QGroupBox*>(w)->title()
                         : qobject_cast<const QLabel*>(w)  ? qobject_cast<const QLabel*>(w)->text()
                                                           : qobject_cast<const QAbstractButton*>(w)->text();
    captions.push_back({page->objectName() + u'/' + w->objectName(), text, std::max(0, needed - seen)});
  }
  return captions;
}

// The entries of the page list, each with the pixels its cell cannot show.
std::vector<TCaption> PageListCaptions(const TSettingsPanel& panel)
{
  const auto* list = panel.findChild<QListWidget*>(QStringLiteral("lbxPoints"));
  std::vector<TCaption> captions;
  for (int row = 0; row < list->count(); ++row) {
    const QModelIndex index = list->model()->index(row, 0);
    const int needed = list->sizeHintForIndex(index).width();
    captions.push_back({QStringLiteral("lbxPoints/%1").arg(row), list->item(row)->text(),
                        std::max(0, needed - list->gridSize().width())});
  }
  return captions;
}

class ShippedLanguageFit : public MainWindowTest, public ::testing::WithParamInterface<std::string> {
protected:
  // Every caption of the panel (page list, then each page in turn).
  std::vector<TCaption> PanelCaptions()
  {
    auto* panel = Control<TSettingsPanel>(*m_window, "pnSettings");
    std::vector<TCaption> all = PageListCaptions(*panel);
    for (int page = 0; page < TSettingsPanel::kPageCount; ++page) {
      panel->SelectPage(page);
      QApplication::processEvents();
      const std::vector<TCaption> captions = PageCaptions(*panel, page);
      all.insert(all.end(), captions.begin(), captions.end());
    }
    return all;
  }

  void ChooseLanguage(const QString& displayName)
  {
    auto* languages = Control<QComboBox>(*m_window, "cbLanguage");
    const int row = languages->findText(displayName);
    ASSERT_GT(row, 0) << displayName.toStdString();
    languages->setCurrentIndex(row);
    emit languages->activated(row);
    ASSERT_FALSE(m_window->Language().IsDefaultLanguage());
  }
};

TEST_P(ShippedLanguageFit, EveryCaptionOfTheSettingsPanelFitsWhereTheEnglishOneFits)
{
  const QString file = QString::fromStdString(GetParam());
  const QString folder = ProgramFolder() + QStringLiteral("/Language");
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(QFile::copy(kShippedFolder + u'/' + file, folder + u'/' + file));
  const std::optional<TLanguageInfo> info = ReadLanguageInfo(folder + u'/' + file);
  ASSERT_TRUE(info);
  PutIni("[State]\r\nFirstRun=0\r\n[SettingsPanelParameters]\r\nVisible=1\r\n");
  OpenShown();
  ASSERT_TRUE(Control<TSettingsPanel>(*m_window, "pnSettings")->isVisible());

  const std::vector<TCaption> english = PanelCaptions();
  ChooseLanguage(LanguageDisplayName(info->englishName, info->nativeName));
  const std::vector<TCaption> translated = PanelCaptions();

  // Switching the language changes texts only, so the two lists name the same controls.
  ASSERT_EQ(translated.size(), english.size());
  int translatedCount = 0;
  for (std::size_t i = 0; i < english.size(); ++i) {
    ASSERT_EQ(translated[i].where, english[i].where);
    translatedCount += translated[i].text != english[i].text;
    EXPECT_LE(translated[i].cut, english[i].cut)
        << translated[i].where.toStdString() << ": \"" << translated[i].text.toStdString() << "\" loses "
        << translated[i].cut << " px (the English \"" << english[i].text.toStdString() << "\" "
        << english[i].cut << " px)";
  }
  // The captions measured are the translated ones, not a panel still in English.
  EXPECT_GT(translatedCount, static_cast<int>(english.size()) / 2);
}

// Every shipped translation: a file added to data/Language is checked too.
std::vector<std::string> ShippedFiles()
{
  std::vector<std::string> files;
  for (const QString& file :
       QDir(kShippedFolder).entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Name))
    files.push_back(file.toStdString());
  return files;
}

TEST(ShippedLanguageFiles, AllEightAreChecked)
{
  EXPECT_EQ(ShippedFiles(),
            (std::vector<std::string>{"French.lng", "German.lng", "Italian.lng", "Polish.lng",
                                      "Portuguese.lng", "Russian.lng", "Spanish.lng", "Ukrainian.lng"}));
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedLanguageFit, ::testing::ValuesIn(ShippedFiles()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                           return QFileInfo(QString::fromStdString(param.param)).baseName().toStdString();
                         });

} // namespace
} // namespace orv::test
