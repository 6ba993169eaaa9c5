#include "mainwin/mainwindow.h"
#include "mainwin/settingspages.h"
#include "mainwin/traycontroller.h"
#include "orvanta_version.h"
#include "platform/externaleditor.h"
#include "settings/language.h"
#include "settings/messagetext.h"
#include "settings/pluginhost.h"
#include "settings/settings.h"
#include "views/kzlfontqt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace orv {
namespace {

/// What opens a set when no editor is chosen, for the read-only editor field.
QString DefaultEditorName()
{
  return EditorCommand({}, {}, QProcessEnvironment::systemEnvironment(),
                       [](const QString& name) { return QStandardPaths::findExecutable(name); })
      .program;
}

} // namespace

TProgramOptionsPage::TProgramOptionsPage(TfmMain& window, QWidget* page)
    : TSettingsPage(window, page)
{
  auto* buttons = new QHBoxLayout;
  Layout()->addLayout(buttons);
  m_btHelp = new QPushButton(page);
  m_btHelp->setObjectName(QStringLiteral("btHelp"));
  m_btProgramFont = new QPushButton(page);
  m_btProgramFont->setObjectName(QStringLiteral("btProgramFont"));
  buttons->addWidget(m_btHelp);
  buttons->addWidget(m_btProgramFont);
  connect(m_btHelp, &QPushButton::clicked, this, [this] { Window().OpenHelp({}); });
  connect(m_btProgramFont, &QPushButton::clicked, this, [this] {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, ToQFont(Window().Settings().Program().font), &Window());
    if (!ok)
      return;
    Window().Settings().Program().font = FontSpecOf(font);
    Window().Settings().PluginHost().ProgramFontChanged(Window().Settings().Program().font);
    // The window and every dialog it owns take it.
    Window().setFont(font);
  });

  m_lbEditor = AddLabel("lbEditor");
  auto* editorRow = new QHBoxLayout;
  Layout()->addLayout(editorRow);
  m_edEditor = new QLineEdit(page);
  m_edEditor->setObjectName(QStringLiteral("edEditor"));
  m_edEditor->setReadOnly(true);
  m_btEditor = new QPushButton(QStringLiteral("..."), page);
  m_btEditor->setObjectName(QStringLiteral("btEditor"));
  m_btEditor->setFixedWidth(28);
  editorRow->addWidget(m_edEditor, 1);
  editorRow->addWidget(m_btEditor);
  connect(m_btEditor, &QPushButton::clicked, this, [this] {
    const TLanguage& l = Window().Language();
    const QString editor = QFileDialog::getOpenFileName(
        &Window(), l.Text(u"Options", u"14_3_0"), Window().Settings().Program().editor,
        l.Text(u"Options", u"14_3_1") + QStringLiteral(" (*)"));
    if (editor.isEmpty())
      return;
    Window().Settings().Program().editor = editor;
    Window().Settings().PluginHost().EditorChanged(editor);
    m_edEditor->setText(QDir::toNativeSeparators(editor));
  });

  auto* saveRow = new QHBoxLayout;
  Layout()->addLayout(saveRow);
  m_btSaveSettings = new QPushButton(page);
  m_btSaveSettings->setObjectName(QStringLiteral("btSaveSettings"));
  saveRow->addWidget(m_btSaveSettings);
  connect(m_btSaveSettings, &QPushButton::clicked, this, [this] { Window().Settings().Save(false); });
  m_chbSaveSettingsOnExit = AddCheck("chbSaveSettingsOnExit");
  connect(m_chbSaveSettingsOnExit, &QCheckBox::toggled, this, [this](bool on) {
    if (!m_loading)
      Window().Settings().Program().saveSettingsOnExit = on;
  });

  QBoxLayout* options = nullptr;
  m_gbOptions = AddGroup("gbProgramOptions", options);
  const auto option = [this, options](const char* name, bool TProgram::*field) {
    QCheckBox* box = AddCheck(name, options);
    connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
      if (m_loading)
        return;
      Window().Settings().Program().*field = on;
      UpdateDependentOptions();
      // The popup at the session's start needs the start into the tray.
      TSettings& s = Window().Settings();
      if (s.PopupWindow().displayOnSystemStartup && !s.Program().hideToTrayWhenAutoStart) {
        s.PopupWindow().displayOnSystemStartup = false;
        Window().Pages().ReloadTrayOptions();
      }
    });
    return box;
  };
  m_chbOnlyOneEnabled = option("chbOnlyOneEnabled", &TProgram::onlyOneEnabled);
  m_chbHideToTray = option("chbHideToTray", &TProgram::hideToTray);
  m_chbCloseToTray = option("chbCloseToTray", &TProgram::closeToTray);
  m_chbAutoStart = option("chbAutoStart", &TProgram::autoStart);
  m_chbHideToTrayWhenAutoStart = option("chbHideToTrayWhenAutoStart", &TProgram::hideToTrayWhenAutoStart);
  m_chbAlwaysOnTop = option("chbAlwaysOnTop", &TProgram::alwaysOnTop);
  connect(m_chbHideToTray, &QCheckBox::toggled, this, [this] {
    if (m_loading)
      return;
    // The icon comes and goes with the option.
    if (Live())
      Window().Tray().UpdateTrayIcon();
  });
  connect(m_chbAutoStart, &QCheckBox::toggled, this, [this](bool on) {
    if (m_loading || !on || !Live() || Window().Settings().Files().runsFromFixedDrive)
      return;
    // A removable or network drive may not be there at the next start.
    if (!Window().Commands().Ask(MessageText(Window().Language(), 35))) {
      m_chbAutoStart->setChecked(false);
    }
  });
  connect(m_chbAlwaysOnTop, &QCheckBox::toggled, this, [this](bool on) {
    if (m_loading || !Live())
      return;
    const bool visible = Window().isVisible();
    Window().setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible)
      Window().show();
  });

  QBoxLayout* positions = nullptr;
  m_rgWindowPosition = AddGroup("rgWindowPosition", positions);
  m_positions = new QButtonGroup(m_rgWindowPosition);
  for (const TStartPosition position :
       {TStartPosition::Saved, TStartPosition::Centred, TStartPosition::Maximised}) {
    auto* button = new QRadioButton(m_rgWindowPosition);
    button->setObjectName(QStringLiteral("rbWindowPosition%1").arg(static_cast<int>(position)));
    m_positions->addButton(button, static_cast<int>(position));
    positions->addWidget(button);
  }
  connect(m_positions, &QButtonGroup::idClicked, this, [this](int position) {
    if (!m_loading)
      Window().Settings().Program().SetStartPosition(static_cast<TStartPosition>(position));
  });

  QBoxLayout* about = nullptr;
  m_gbAbout = AddGroup("gbAbout", about);
  m_lbAbout = AddLabel("lbAbout", about);
  m_lbAbout->setText(QStringLiteral(ORVANTA_DISPLAY_NAME " " ORVANTA_VERSION));
  Layout()->addStretch(1);
}

void TProgramOptionsPage::UpdateDependentOptions()
{
  const bool loading = m_loading;
  m_loading = true;
  TProgram& p = Window().Settings().Program();
  // Closing to the tray and starting into it need the tray; the latter also the start.
  m_chbCloseToTray->setEnabled(p.hideToTray);
  if (!p.hideToTray) {
    m_chbCloseToTray->setChecked(false);
    p.closeToTray = false;
  }
  const bool hiddenStart = p.hideToTray && p.autoStart;
  m_chbHideToTrayWhenAutoStart->setEnabled(hiddenStart);
  if (!hiddenStart) {
    m_chbHideToTrayWhenAutoStart->setChecked(false);
    p.hideToTrayWhenAutoStart = false;
  }
  m_loading = loading;
}

void TProgramOptionsPage::Load()
{
  m_loading = true;
  const TProgram& p = Window().Settings().Program();
  m_edEditor->setText(p.editor.isEmpty() ? DefaultEditorName() : QDir::toNativeSeparators(p.editor));
  m_chbSaveSettingsOnExit->setChecked(p.saveSettingsOnExit);
  m_chbOnlyOneEnabled->setChecked(p.onlyOneEnabled);
  m_chbHideToTray->setChecked(p.hideToTray);
  m_chbCloseToTray->setChecked(p.closeToTray);
  m_chbAutoStart->setChecked(p.autoStart);
  m_chbHideToTrayWhenAutoStart->setChecked(p.hideToTrayWhenAutoStart);
  m_chbAlwaysOnTop->setChecked(p.alwaysOnTop);
  m_positions->button(static_cast<int>(p.StartPosition()))->setChecked(true);
  m_loading = false;
  UpdateDependentOptions();
}

void TProgramOptionsPage::Retranslate(const TLanguage& l)
{
  m_btHelp->setText(l.Dialogs().help);
  m_btProgramFont->setText(l.Text(u"Options", u"3_0"));
  m_lbEditor->setText(l.Text(u"Options", u"14_2"));
  m_btEditor->setToolTip(l.Text(u"Options", u"14_3"));
  m_btSaveSettings->setText(l.Text(u"Options", u"14_1"));
  m_chbSaveSettingsOnExit->setText(l.Text(u"Options", u"14_8"));
  m_gbOptions->setTitle(l.Text(u"Options", u"14_0"));
  m_chbOnlyOneEnabled->setText(l.Text(u"Options", u"14_6"));
  m_chbHideToTray->setText(l.Text(u"Options", u"14_4"));
  m_chbCloseToTray->setText(l.Text(u"Options", u"14_4_0"));
  m_chbAutoStart->setText(l.Text(u"Options", u"14_5"));
  m_chbHideToTrayWhenAutoStart->setText(l.Text(u"Options", u"14_5_0"));
  m_chbAlwaysOnTop->setText(l.Text(u"Options", u"14_7"));
  m_rgWindowPosition->setTitle(l.Text(u"Options", u"13"));
  m_positions->button(0)->setText(l.Text(u"Options", u"13_0"));
  m_positions->button(1)->setText(l.Text(u"Options", u"13_1"));
  m_positions->button(2)->setText(l.Text(u"Options", u"13_3"));
}

} // namespace orv
