#include "settings/texttable.h"

#include "platform/casefold.h"
#include "settings/texttable_sections.h"

#include <QHash>

#include <array>

namespace orv {
namespace {

using namespace texttable;

QString LookupKey(QStringView section, QStringView key)
{
  return CaseFolded(section) + QChar(u'\x1F') + CaseFolded(key);
}

const QHash<QString, const TTextDefault*>& Index()
{
  static const QHash<QString, const TTextDefault*> index = [] {
    QHash<QString, const TTextDefault*> result;
    for (const TTextSection& section : TextSections()) {
      const QString name = QString::fromLatin1(section.name);
      for (const TTextDefault& text : section.texts)
        result.insert(LookupKey(name, QString::fromLatin1(text.key)), &text);
    }
    return result;
  }();
  return index;
}

} // namespace

std::span<const TTextSection> TextSections()
{
  static const std::array sections{
      TTextSection{"Year", YearTexts()},
      TTextSection{"Dialog", DialogTexts()},
      TTextSection{"Options", OptionsTexts()},
      TTextSection{"Export", ExportTexts()},
      TTextSection{"LangFileInfo", LangFileInfoTexts()},
      TTextSection{"FindDialog", FindDialogTexts()},
      TTextSection{"GoToYearDialog", GoToYearDialogTexts()},
      TTextSection{"Navigation", NavigationTexts()},
      TTextSection{"DatesListPopup", DatesListPopupTexts()},
      TTextSection{"SelectRange", SelectRangeTexts()},
      TTextSection{"DateFormat", DateFormatTexts()},
      TTextSection{"PeriodicalDateFormat", PeriodicalDateFormatTexts()},
      TTextSection{"StatusBarFormat", StatusBarFormatTexts()},
      TTextSection{"EditCelebrationFormats", EditCelebrationFormatsTexts()},
      TTextSection{"EditDatesSet", EditDatesSetTexts()},
      TTextSection{"EditSetInfo", EditSetInfoTexts()},
      TTextSection{"SelectEventOrSet", SelectEventOrSetTexts()},
      TTextSection{"EditEvent", EditEventTexts()},
      TTextSection{"MoveWeekend", MoveWeekendTexts()},
      TTextSection{"Messages", MessagesTexts()},
      TTextSection{"Popup", PopupTexts()},
      TTextSection{"FontPopup", FontPopupTexts()},
      TTextSection{"TrayPopup", TrayPopupTexts()},
  };
  return sections;
}

const TTextDefault* FindDefaultText(QStringView section, QStringView key)
{
  return Index().value(LookupKey(section, key), nullptr);
}

QString DefaultText(QStringView section, QStringView key)
{
  const TTextDefault* text = FindDefaultText(section, key);
  return text ? QString::fromUtf8(text->text) : QString();
}

} // namespace orv
