#include "editors/dateformatdialog.h"

#include "settings/language.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {
namespace {

struct TEditInfo {
  const char* edit;
  const char* sample;
  const char16_t* labelKey;
};
// In TfmDateFormat::kOrder.
constexpr TEditInfo kEdits[] = {
    {"ledCommonFormat", "pnCommonFormatSample", u"3"},
    {"ledEventsListFormat", "pnEventListFormatSample", u"2"},
    {"ledWithoutYearFormat", "pnWithoutYearFormatSample", u"1"},
    {"ledWithDayOfWeekFormat", "pnWithDayOfWeekFormatSample", u"5"},
};
constexpr std::size_t kWithDayOfWeek = 3;

} // namespace

TfmDateFormat::TfmDateFormat(QWidget* owner, const TLanguage& language)
    : TFormatDialog(owner, language, QStringLiteral("FormatsDisplayDate.htm"))
{
  setObjectName(QStringLiteral("fmDateFormat"));
  setWindowTitle(language.Text(u"DateFormat", u"0"));
  auto* grid = new QGridLayout;
  auto* sampleHeader = new QLabel(language.Text(u"DateFormat", u"0_6"), this);
  grid->addWidget(sampleHeader, 0, 3);
  for (std::size_t i = 0; i < kOrder.size(); ++i) {
    const TDateTemplate which = kOrder[i];
    const int row = static_cast<int>(i) + 1;
    m_edits[i] = AddTemplateEdit(grid, row, kEdits[i].edit, language.Text(u"DateFormat", kEdits[i].labelKey),
                                 [this, which] { return DefaultDateTemplate(Language(), which); });
    m_samples[i] = new QLabel(this);
    m_samples[i]->setObjectName(QString::fromLatin1(kEdits[i].sample));
    m_samples[i]->setMinimumWidth(200);
    m_samples[i]->setFrameShape(QFrame::StyledPanel);
    grid->addWidget(m_samples[i], row, 3);
    connect(m_edits[i], &QLineEdit::textChanged, this, &TfmDateFormat::UpdateSamples);
  }
  MainLayout()->addLayout(grid);

  auto* tokens = new QGroupBox(language.Text(u"DateFormat", u"4"), this);
  auto* tokenLayout = new QVBoxLayout(tokens);
  tokenLayout->addWidget(TokenButtons(DateFormatTokens(), 7));
  MainLayout()->addWidget(tokens);

  m_chbUseRegionWeekDay = new QCheckBox(language.Text(u"DateFormat", u"4_0"), this);
  m_chbUseRegionWeekDay->setObjectName(QStringLiteral("chbUseRegionWeekDay"));
  m_chbUseRegionMonth = new QCheckBox(language.Text(u"DateFormat", u"4_1"), this);
  m_chbUseRegionMonth->setObjectName(QStringLiteral("chbUseRegionMonth"));
  for (QCheckBox* box : {m_chbUseRegionWeekDay, m_chbUseRegionMonth}) {
    connect(box, &QCheckBox::toggled, this, &TfmDateFormat::UpdateSamples);
    MainLayout()->addWidget(box);
  }
  AddButtonRow();
}

void TfmDateFormat::Load(const TDateFormats& formats, const TDisplayTextSettings& texts, TDateTime today)
{
  m_texts = texts;
  m_today = today;
  const QString* values[] = {&formats.common, &formats.eventsList, &formats.shortFormat,
                             &formats.withDayOfWeek};
  for (std::size_t i = 0; i < kOrder.size(); ++i)
    m_edits[i]->setText(values[i]->trimmed().isEmpty() ? DefaultDateTemplate(Language(), kOrder[i])
                                                       : *values[i]);
  m_chbUseRegionWeekDay->setChecked(formats.useRegionWeekDay);
  m_chbUseRegionMonth->setChecked(formats.useRegionMonth);
  UpdateSamples();
}

TDateFormats TfmDateFormat::Formats() const
{
  return TDateFormats{.common = m_edits[0]->text().trimmed(),
                      .eventsList = m_edits[1]->text().trimmed(),
                      .shortFormat = m_edits[2]->text().trimmed(),
                      .withDayOfWeek = m_edits[3]->text().trimmed(),
                      .useRegionWeekDay = m_chbUseRegionWeekDay->isChecked(),
                      .useRegionMonth = m_chbUseRegionMonth->isChecked()};
}

void TfmDateFormat::accept()
{
  QLineEdit* weekday = m_edits[kWithDayOfWeek];
  const QString label = Language().Text(u"DateFormat", kEdits[kWithDayOfWeek].labelKey);
  if (const auto refusal = WeekdayTemplateRefusal(Language(), label, weekday->text())) {
    weekday->setFocus();
    Message(*refusal);
    return;
  }
  for (QLineEdit* edit : m_edits)
    edit->setText(edit->text().trimmed());
  TFormatDialog::accept();
}

void TfmDateFormat::EditFocused(QLineEdit* edit)
{
  // The without-year template keeps only day and month numbers: any other token
  // would vanish from it.
  const bool withYear = edit != m_edits[2];
  for (const TFormatToken& token : DateFormatTokens())
    if (!kDayMonthTokenLetters.contains(token.token.back()))
      if (auto* button = findChild<QToolButton*>(TokenButtonName(token.token)))
        button->setEnabled(withYear);
}

void TfmDateFormat::UpdateSamples()
{
  TDisplayTextSettings texts = m_texts;
  texts.useRegionWeekDay = m_chbUseRegionWeekDay->isChecked();
  texts.useRegionMonth = m_chbUseRegionMonth->isChecked();
  for (std::size_t i = 0; i < kOrder.size(); ++i)
    m_samples[i]->setText(
        FormatDateText(texts, m_edits[i]->text(), m_today, kOrder[i] == TDateTemplate::Short));
}

} // namespace orv
