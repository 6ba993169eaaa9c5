#include "settings/language.h"

#include "settings/languagelist.h"
#include "settings/texttable.h"

namespace orv {
namespace {

constexpr QStringView kOptions = u"Options";

QString Key(const char* key)
{
  return QString::fromLatin1(key);
}

} // namespace

TLanguage::TLanguage()
{
  ReadAll();
}

bool TLanguage::LoadLanguage(const std::optional<TLanguageInfo>& language)
{
  m_file.reset();
  m_language.reset();
  if (language) {
    bool utf8 = false;
    m_file = OpenLanguageFile(language->path, &utf8);
    if (m_file) {
      m_language = language;
      m_language->utf8 = utf8;
    } else if (m_onError) {
      // Always the built-in text: the file that would translate it is the one that failed.
      m_onError(FormatText(DefaultText(u"Messages", u"33"), language->path));
    }
  }
  if (m_languageHook)
    m_languageHook(m_language ? &*m_language : nullptr);
  ReadAll();
  return m_file.has_value();
}

QString TLanguage::ReadText(QStringView section, QStringView key, const QString& def, bool unescape) const
{
  QString text = def;
  if (m_file && m_file->ValueExists(section, key))
    text = m_file->ReadString(section, key);
  return unescape ? UnescapeText(text) : text;
}

QString TLanguage::Text(QStringView section, QStringView key) const
{
  const TTextDefault* entry = FindDefaultText(section, key);
  if (!entry)
    return ReadText(section, key, {}, false);
  return ReadText(section, key, QString::fromUtf8(entry->text), entry->unescape);
}

QString TLanguage::Message(int key) const
{
  return Text(u"Messages", QString::number(key));
}

QString TLanguage::FieldLabel(QStringView section, QStringView key) const
{
  return Text(section, key) + QStringLiteral(" :");
}

QString TLanguage::PopupItemText(QStringView key) const
{
  static constexpr std::pair<QStringView, QStringView> kShortcuts[] = {
      {u"12", u"DblClick"}, {u"13", u"Alt+DblClick"}, {u"14", u"Shift+DblClick"}, {u"15", u"Ctrl+DblClick"},
      {u"6", u"Ctrl+Y"},    {u"0", u"Ctrl+D"},        {u"1", u"Ctrl+S"},
  };
  QString text = Text(u"Popup", key);
  for (const auto& [itemKey, shortcut] : kShortcuts) {
    if (itemKey == key)
      return text + u'\t' + shortcut.toString();
  }
  return text;
}

QString TLanguage::HelpItemText() const
{
  return m_dialogs.help + QStringLiteral("\tF1");
}

QString TLanguage::UnitWord(TUnitWord word) const
{
  return m_unitWords.value(static_cast<int>(word));
}

QStringList TLanguage::ReadList(QStringView section, std::initializer_list<const char*> keys) const
{
  QStringList list;
  list.reserve(static_cast<qsizetype>(keys.size()));
  for (const char* key : keys)
    list.append(Text(section, Key(key)));
  return list;
}

void TLanguage::ReadAll()
{
  ReadNameLists();
  ReadLists();
  ReadGroups();
}

void TLanguage::ReadNameLists()
{
  // Each list starts from the English names, so a file that lacks a name leaves the
  // English one rather than the previous language's.
  m_unitWords = ReadList(u"Year", {"3_0", "3_1", "3_2", "3_3"});
  m_monthNames.clear();
  m_monthShortNames.clear();
  m_monthAltNames.clear();
  for (int month = 1; month <= 12; ++month) {
    const QString n = QString::number(month);
    m_monthNames.append(Text(u"Year", QStringLiteral("0_") + n));
    m_monthShortNames.append(Text(u"Year", QStringLiteral("5_") + n));
    m_monthAltNames.append(Text(u"Year", QStringLiteral("4_") + n));
  }
  m_weekdayNames.clear();
  m_weekdayShortNames.clear();
  for (int day = 1; day <= 7; ++day) {
    const QString n = QString::number(day);
    m_weekdayNames.append(Text(u"Year", QStringLiteral("1_") + n));
    m_weekdayShortNames.append(Text(u"Year", QStringLiteral("2_") + n));
  }
}

void TLanguage::ReadLists()
{
  const QString indent = QStringLiteral("  ");
  m_pageList = {
      Text(kOptions, u"1_12"),          indent + Text(kOptions, u"1_13"), indent + Text(kOptions, u"1_18"),
      indent + Text(kOptions, u"1_20"), indent + Text(kOptions, u"1_15"), indent + Text(kOptions, u"1_16"),
      indent + Text(kOptions, u"1_14"), Text(kOptions, u"1_17"),          Text(kOptions, u"1_19"),
      Text(kOptions, u"1_10"),          Text(kOptions, u"1_11"),          indent + Text(kOptions, u"0_0"),
  };
  // The Language page must stay findable for someone who cannot read the language.
  if (m_pageList.last() != indent + QStringLiteral("Language"))
    m_pageList.last() += QStringLiteral(" (Language)");

  m_kindNames = ReadList(kOptions, {"0_9_0", "0_9_1", "0_9_2", "0_9_3", "0_9_4", "0_9_5", "0_9_6", "0_9_7"});
  m_dateTypeNames = ReadList(u"EditEvent", {"1_0", "1_2", "1_3", "1_4", "1_5", "1_6", "1_18", "1_17", "1_7",
                                            "1_8", "1_9", "1_10", "1_13", "1_16"});

  const auto tagged = [](const QString& name, const QString& part) {
    return name + QStringLiteral(" [") + part + u']';
  };
  const QString weekdays = Text(kOptions, u"2_3");
  const QString weekends = Text(kOptions, u"2_4");
  const QString daysOfWeek = Text(kOptions, u"2_1");
  m_schemeElementNames = {
      Text(kOptions, u"2_5"),
      Text(kOptions, u"2_0"),
      tagged(daysOfWeek, weekdays),
      tagged(daysOfWeek, weekends),
      Text(kOptions, u"2_2"),
      weekdays,
      weekends,
      Text(kOptions, u"2_35"),
      Text(kOptions, u"2_36"),
  };
  const QStringList parts = ReadList(kOptions, {"2_31", "2_32", "2_33", "2_34"});
  for (const QString& kind : m_kindNames) {
    for (const QString& part : parts)
      m_schemeElementNames.append(tagged(kind, part));
  }
}

void TLanguage::ReadGroups()
{
  const auto dialog = [this](const char* key) { return Text(u"Dialog", Key(key)); };
  m_dialogs = {dialog("2"),  dialog("3"),  dialog("0"),  dialog("1"), dialog("5"),  dialog("5_0"),
               dialog("6"),  dialog("7"),  dialog("8"),  dialog("9"), dialog("10"), dialog("11"),
               dialog("12"), dialog("13"), dialog("14"), dialog("4")};
  m_tray = {Text(u"TrayPopup", u"0_0"), Text(u"TrayPopup", u"0_1")};
  m_dinamicStrings = {Text(kOptions, u"3_14_4"), Text(u"Export", u"2_3"), Text(u"Export", u"2_4"),
                      Text(u"Export", u"4_1_1"), Text(kOptions, u"14_3_1")};
  m_schemesPage = {Text(kOptions, u"3_14_3"), Text(kOptions, u"3_14_5"), Text(kOptions, u"3_14_6")};
  m_exportPage = {Text(u"Export", u"2_5"), Text(u"Export", u"4_2")};
  m_programPage = {Text(kOptions, u"14_3_0")};

  constexpr QStringView moveWeekend = u"MoveWeekend";
  m_moveWeekendDay = {Text(moveWeekend, u"0_0_0"), Text(moveWeekend, u"0_1_0"), Text(moveWeekend, u"0_1_1"),
                      FormatText(Text(moveWeekend, u"0_1_2"), m_dialogs.ok)};
  m_moveWeekendFormats = {Text(moveWeekend, u"2_1"), Text(moveWeekend, u"2_0")};

  constexpr QStringView navigation = u"Navigation";
  m_yearPanel = {Text(navigation, u"0"), Text(navigation, u"1"), Text(navigation, u"2"),
                 Text(navigation, u"3"), Text(navigation, u"4"), Text(navigation, u"5")};

  m_dateFormat = {Text(u"DateFormat", u"1_0"), Text(u"DateFormat", u"5_0"), Text(u"DateFormat", u"5")};
  constexpr QStringView periodical = u"PeriodicalDateFormat";
  m_periodicalFormat = {Text(periodical, u"1_0"), Text(periodical, u"2_0"), Text(periodical, u"3_0"),
                        Text(periodical, u"4_0")};
  m_statusBarFormat = {Text(u"StatusBarFormat", u"1_0")};
  m_internalEditor = {Text(u"EditDatesSet", u"0"), Text(u"DatesListPopup", u"0")};
  m_editSetInfo = {Text(u"EditSetInfo", u"0_0"), Text(u"EditSetInfo", u"0_1")};

  constexpr QStringView editEvent = u"EditEvent";
  m_editEvent.captions = {Text(editEvent, u"0_0"), Text(editEvent, u"0_1"), Text(editEvent, u"0_2")};
  m_editEvent.defaultAnniversary = Text(editEvent, u"3_4");
  m_editEvent.startDate = Text(editEvent, u"9_8");
  m_editEvent.noteDate = Text(editEvent, u"12_1");
  m_editEvent.periodicalEnd = Text(editEvent, u"12_2");
  m_editEvent.recurringEnd = m_editEvent.periodicalEnd + u' ' + Text(editEvent, u"12_2_0");

  constexpr QStringView celebration = u"EditCelebrationFormats";
  m_celebrationFormats = {Text(celebration, u"4_0"), Text(celebration, u"4_1")};
  constexpr QStringView select = u"SelectEventOrSet";
  m_selectEventOrSet = {Text(select, u"0_0"), Text(select, u"0_1"), Text(select, u"2"), Text(select, u"2_0")};
  m_selectTo = {Text(u"SelectRange", u"1")};
}

} // namespace orv
