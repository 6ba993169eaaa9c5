#include "editors/statusbarformatdialog.h"

#include "settings/language.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace orv {

TfmStatusBarFormat::TfmStatusBarFormat(QWidget* owner, const TLanguage& language)
    : TFormatDialog(owner, language, QStringLiteral("FormatsStatusBar.htm"))
{
  setObjectName(QStringLiteral("fmStatusBarFormat"));
  setWindowTitle(language.Text(u"StatusBarFormat", u"0"));
  auto* grid = new QGridLayout;
  m_edit = AddTemplateEdit(
      grid, 0, "ledStatusBarSelectionFormat", language.Text(u"StatusBarFormat", u"1"),
      [this] { return Language().Text(u"StatusBarFormat", u"1_0"); }, true);
  m_edit->setMinimumWidth(640);
  MainLayout()->addLayout(grid);
  m_sample = new QLabel(this);
  m_sample->setObjectName(QStringLiteral("pnStatusBarSelectionFormatSample"));
  m_sample->setFrameShape(QFrame::StyledPanel);
  m_sample->setWordWrap(true);
  MainLayout()->addWidget(m_sample);
  connect(m_edit, &QLineEdit::textChanged, this, &TfmStatusBarFormat::UpdateSample);

  // The range's dates stand alone; the counts come in their two titled groups.
  auto* groups = new QHBoxLayout;
  for (const TFormatTokenGroup& group : StatusBarTokenGroups()) {
    if (group.key.isEmpty()) {
      MainLayout()->addWidget(TokenButtons(group.tokens, static_cast<int>(group.tokens.size())));
      continue;
    }
    auto* box = new QGroupBox(language.Text(group.section, group.key), this);
    auto* inner = new QVBoxLayout(box);
    inner->addWidget(TokenButtons(group.tokens, 6));
    inner->addStretch(1);
    groups->addWidget(box);
  }
  groups->addStretch(1);
  MainLayout()->addLayout(groups);
  AddButtonRow();
}

void TfmStatusBarFormat::Load(const QString& tmpl, TSampleFunction sample)
{
  m_sampleOf = std::move(sample);
  m_edit->setText(tmpl.trimmed().isEmpty() ? Language().Text(u"StatusBarFormat", u"1_0") : tmpl);
  UpdateSample();
}

QString TfmStatusBarFormat::Template() const
{
  return m_edit->text().trimmed();
}

void TfmStatusBarFormat::accept()
{
  m_edit->setText(m_edit->text().trimmed());
  TFormatDialog::accept();
}

void TfmStatusBarFormat::UpdateSample()
{
  m_sample->setVisible(static_cast<bool>(m_sampleOf));
  if (m_sampleOf)
    m_sample->setText(m_sampleOf(m_edit->text()));
}

} // namespace orv
