#include "editors/periodicalformatdialog.h"

#include "engine/eventrecords.h"
#include "settings/language.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace orv {
namespace {

struct TEditInfo {
  const char* edit;
  const char16_t* labelKey;
  int sampleDay; // the day of the five-day sample event the template is shown on
  bool reverseCount;
};
// By TPeriodicalTemplate.
constexpr TEditInfo kEdits[] = {
    {"ledPeriodicalCommonFormat", u"1", 2, false},
    {"ledPeriodicalReverseFormat", u"2", 2, true},
    {"ledPeriodicalFirstFormat", u"3", 1, false},
    {"ledPeriodicalLastFormat", u"4", 5, false},
};
constexpr int kSampleDays = 5;

} // namespace

TfmPeriodicalDateFormat::TfmPeriodicalDateFormat(QWidget* owner, const TLanguage& language)
    : TFormatDialog(owner, language, QStringLiteral("FormatsDisplayPeriodicalDate.htm"))
{
  setObjectName(QStringLiteral("fmPeriodicalDateFormat"));
  setWindowTitle(language.Text(u"PeriodicalDateFormat", u"0"));
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(language.Text(u"DateFormat", u"0_6"), this), 0, 3);
  for (std::size_t i = 0; i < m_edits.size(); ++i) {
    const auto which = static_cast<TPeriodicalTemplate>(i);
    const int row = static_cast<int>(i) + 1;
    m_edits[i] =
        AddTemplateEdit(grid, row, kEdits[i].edit, language.Text(u"PeriodicalDateFormat", kEdits[i].labelKey),
                        [this, which] { return DefaultPeriodicalTemplate(Language(), which); });
    m_samples[i] = new QLabel(this);
    m_samples[i]->setObjectName(QString::fromLatin1(kEdits[i].edit).replace(0, 3, QStringLiteral("pn")) +
                                QStringLiteral("Sample"));
    m_samples[i]->setMinimumWidth(220);
    m_samples[i]->setFrameShape(QFrame::StyledPanel);
    grid->addWidget(m_samples[i], row, 3);
    connect(m_edits[i], &QLineEdit::textChanged, this, &TfmPeriodicalDateFormat::UpdateSamples);
  }
  MainLayout()->addLayout(grid);
  auto* tokens = new QGroupBox(language.Text(u"DateFormat", u"4"), this);
  auto* tokenLayout = new QVBoxLayout(tokens);
  tokenLayout->addWidget(TokenButtons(PeriodicalFormatTokens(), 4));
  MainLayout()->addWidget(tokens);
  AddButtonRow();
}

void TfmPeriodicalDateFormat::Load(const TPeriodicalDateFormats& formats, const TDisplayTextSettings& texts,
                                   TDateTime today)
{
  m_texts = texts;
  m_today = today;
  const QString* values[] = {&formats.common, &formats.reverse, &formats.first, &formats.last};
  for (std::size_t i = 0; i < m_edits.size(); ++i)
    m_edits[i]->setText(values[i]->trimmed().isEmpty()
                            ? DefaultPeriodicalTemplate(Language(), static_cast<TPeriodicalTemplate>(i))
                            : *values[i]);
  UpdateSamples();
}

TPeriodicalDateFormats TfmPeriodicalDateFormat::Formats() const
{
  return TPeriodicalDateFormats{.common = m_edits[0]->text().trimmed(),
                                .reverse = m_edits[1]->text().trimmed(),
                                .first = m_edits[2]->text().trimmed(),
                                .last = m_edits[3]->text().trimmed()};
}

void TfmPeriodicalDateFormat::accept()
{
  for (QLineEdit* edit : m_edits)
    edit->setText(edit->text().trimmed());
  TFormatDialog::accept();
}

void TfmPeriodicalDateFormat::UpdateSamples()
{
  const QString name = Language().Text(u"PeriodicalDateFormat", u"5_0");
  for (std::size_t i = 0; i < m_edits.size(); ++i) {
    // Every template of the copy is this edit's, so whichever the day picks, the
    // sample shows this one, with the day number it would have there.
    TDisplayTextSettings texts = m_texts;
    texts.periodicalCommon = texts.periodicalReverse = texts.periodicalFirst = texts.periodicalLast =
        m_edits[i]->text();
    const TPeriodicalEventParams params{
        .start = m_today,
        .currentDay = kEdits[i].sampleDay,
        .totalDays = kSampleDays,
        .flags = static_cast<std::uint16_t>(pfApplyFormats | (kEdits[i].reverseCount ? pfReverseCount : 0))};
    m_samples[i]->setText(PeriodicalText(texts, params, name).trimmed());
  }
}

} // namespace orv
