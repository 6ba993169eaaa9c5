#include "mainwin/mainwindow.h"
#include "mainwin/settingspages.h"
#include "settings/language.h"
#include "settings/pluginhost.h"
#include "settings/settings.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>

namespace orv {
namespace {

const QString kDefaultEntry = QStringLiteral("__Default English");

} // namespace

TLanguagePage::TLanguagePage(TfmMain& window, QWidget* page)
    : TSettingsPage(window, page)
{
  m_cbLanguage = AddCombo("cbLanguage");
  m_lbLangInfo = AddLabel("lbLangInfo");
  connect(m_cbLanguage, &QComboBox::activated, this, [this](int index) { Choose(index); });
  Layout()->addStretch(1);
}

void TLanguagePage::Choose(int index)
{
  if (m_loading || index < 0)
    return;
  TSettings& settings = Window().Settings();
  TLanguage& language = Window().Language();
  std::optional<TLanguageInfo> chosen;
  if (index > 0) {
    const auto found = settings.Languages().find(m_cbLanguage->itemText(index));
    if (found != settings.Languages().end())
      chosen = found->second;
  }
  TProgram& program = settings.Program();
  if (language.LoadLanguage(chosen) && chosen) {
    program.language = QFileInfo(chosen->path).fileName();
  } else {
    // An unreadable file leaves the built-in English.
    program.language.clear();
    if (chosen)
      language.LoadLanguage(std::nullopt);
    const QSignalBlocker block(m_cbLanguage);
    m_cbLanguage->setCurrentIndex(0);
  }
  settings.UpdateLanguageFileName();
  // The plug-ins speak the new language too; their descriptions may change with it.
  settings.PluginHost().LanguageChanged(settings.LanguageIdInUse());
  Window().Pages().Plugins().Load();
  ApplyEngineSettings(Window());
  // Every window and view speaks the new language at once.
  Window().Retranslate();
  if (Window().DatesList())
    Refresh([this] { Window().RefreshAll(); });
  ShowInfo();
}

void TLanguagePage::ShowInfo()
{
  const auto& info = Window().Language().Language();
  m_lbLangInfo->setText(info ? QFileInfo(info->path).fileName() : QString());
}

void TLanguagePage::Load()
{
  m_loading = true;
  m_cbLanguage->clear();
  m_cbLanguage->addItem(kDefaultEntry);
  for (const auto& [name, info] : Window().Settings().Languages())
    m_cbLanguage->addItem(name);
  int current = 0;
  if (const auto& language = Window().Language().Language()) {
    for (const auto& [name, info] : Window().Settings().Languages())
      if (info.path == language->path)
        current = m_cbLanguage->findText(name);
  }
  m_cbLanguage->setCurrentIndex(std::max(current, 0));
  ShowInfo();
  m_loading = false;
}

void TLanguagePage::Retranslate(const TLanguage&) {}

} // namespace orv
