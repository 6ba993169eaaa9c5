#include "calendars/calendarchoice.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orv::calendars {
namespace {

const QString kSection = QStringLiteral("Calendars");

QString Flag(bool on)
{
  return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

TCalendarChoice ChoiceFrom(const plugins::TIniValues& ini)
{
  TCalendarChoice c;
  c.jewish = ini.Flag(kSection, QStringLiteral("Jewish"), true);
  c.islamic = ini.Flag(kSection, QStringLiteral("Islamic"), true);
  c.chinese = ini.Flag(kSection, QStringLiteral("Chinese"), true);
  c.reckoning =
      static_cast<TIslamicReckoning>(ini.Number(kSection, QStringLiteral("IslamicReckoning"), 0, 0, 1));
  return c;
}

plugins::TIniValues IniFrom(const TCalendarChoice& choice)
{
  plugins::TIniValues ini;
  ini.Set(kSection, QStringLiteral("Jewish"), Flag(choice.jewish));
  ini.Set(kSection, QStringLiteral("Islamic"), Flag(choice.islamic));
  ini.Set(kSection, QStringLiteral("Chinese"), Flag(choice.chinese));
  ini.Set(kSection, QStringLiteral("IslamicReckoning"), QString::number(static_cast<int>(choice.reckoning)));
  return ini;
}

std::uint8_t Packed(const TCalendarChoice& c) noexcept
{
  return static_cast<std::uint8_t>((c.jewish ? 1 : 0) | (c.islamic ? 2 : 0) | (c.chinese ? 4 : 0) |
                                   (c.reckoning == TIslamicReckoning::UmmAlQura ? 8 : 0));
}

TCalendarChoice Unpacked(std::uint8_t bits) noexcept
{
  return {.jewish = (bits & 1) != 0,
          .islamic = (bits & 2) != 0,
          .chinese = (bits & 4) != 0,
          .reckoning = (bits & 8) != 0 ? TIslamicReckoning::UmmAlQura : TIslamicReckoning::Tabular};
}

bool ChooseCalendars(TCalendarChoice& choice)
{
  QDialog dialog;
  dialog.setObjectName(QStringLiteral("fmOtherCalendars"));
  dialog.setWindowTitle(QStringLiteral("Other calendars' holidays"));
  auto* layout = new QVBoxLayout(&dialog);
  const auto check = [&](const char* name, const QString& text, bool on) {
    auto* box = new QCheckBox(text, &dialog);
    box->setObjectName(QLatin1String(name));
    box->setChecked(on);
    layout->addWidget(box);
    return box;
  };
  QCheckBox* jewish = check(
      "chbJewish", QStringLiteral("&Jewish: Rosh Hashanah, Yom Kippur, Passover, Hanukkah"), choice.jewish);
  QCheckBox* islamic = check(
      "chbIslamic", QStringLiteral("&Islamic: New Year, Mawlid, Eid al-Fitr, Eid al-Adha"), choice.islamic);
  auto* reckoning = new QGroupBox(QStringLiteral("Islamic months"), &dialog);
  auto* reckoningLayout = new QVBoxLayout(reckoning);
  auto* tabular = new QRadioButton(QStringLiteral("&Tabular (arithmetic) calendar"), reckoning);
  tabular->setObjectName(QStringLiteral("rbTabular"));
  auto* ummAlQura = new QRadioButton(QStringLiteral("&Umm al-Qura (Saudi Arabia), 1882-2174"), reckoning);
  ummAlQura->setObjectName(QStringLiteral("rbUmmAlQura"));
  (choice.reckoning == TIslamicReckoning::UmmAlQura ? ummAlQura : tabular)->setChecked(true);
  reckoningLayout->addWidget(tabular);
  reckoningLayout->addWidget(ummAlQura);
  reckoning->setEnabled(choice.islamic);
  layout->addWidget(reckoning);
  QObject::connect(islamic, &QCheckBox::toggled, reckoning, &QWidget::setEnabled);
  QCheckBox* chinese =
      check("chbChinese", QStringLiteral("&Chinese: New Year, Lantern, Qingming, Dragon Boat, Mid-Autumn"),
            choice.chinese);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted)
    return false;
  choice = {.jewish = jewish->isChecked(),
            .islamic = islamic->isChecked(),
            .chinese = chinese->isChecked(),
            .reckoning = ummAlQura->isChecked() ? TIslamicReckoning::UmmAlQura : TIslamicReckoning::Tabular};
  return true;
}

} // namespace orv::calendars
