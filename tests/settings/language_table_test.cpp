// The built-in English text table against the key inventory and quoted defaults.
#include "settings/texttable.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <map>

namespace orv {
namespace {

// Expands "a b c_1-c_3" into keys; a range varies the last number only.
QStringList ExpandInventory(const QString& inventory)
{
  QStringList keys;
  for (const QString& item : inventory.split(u' ', Qt::SkipEmptyParts)) {
    const qsizetype dash = item.indexOf(u'-');
    if (dash < 0) {
      keys.append(item);
      continue;
    }
    const QString from = item.left(dash);
    const QString to = item.mid(dash + 1);
    const qsizetype cut = from.lastIndexOf(u'_') + 1;
    const QString prefix = from.left(cut);
    for (int n = from.mid(cut).toInt(); n <= to.mid(cut).toInt(); ++n)
      keys.append(prefix + QString::number(n));
  }
  return keys;
}

// The key inventory in the form the translators' reference lists it.
const std::map<QString, QString>& Inventory()
{
  static const std::map<QString, QString> inventory{
      {"Year", "3_0-3_3 0_1-0_12 5_1-5_12 4_1-4_12 1_1-1_7 2_1-2_7"},
      {"Dialog", "2 3 0 1 5 5_0 6 7 8 9 10 11 12 13 14 4"},
      {"Options",
       "1_12 1_13 1_18 1_20 1_15 1_16 1_14 1_17 1_19 1_10 1_11 0_0 0_9_0-0_9_7 16_0 16_1 16_1_0 16_1_1 16_2 "
       "5_0 "
       "5_3 "
       "5_3_0 5_3_2 5_3_2_0-5_3_2_2 5_6 5_5 5_4 5_2 3_9 3_10 3_9_0 3_17 5_7 5_7_0 5_7_1 3_18 3_7 3_12 19_0 "
       "3_11 "
       "3_11_0-3_11_2 18_0 18_0_0-18_0_3 18_6_0 18_6_1 18_6_1_0 18_6_2 18_4 18_4_0-18_4_3 18_4_1_0-18_4_1_3 "
       "18_1 "
       "18_1_0-18_1_2 18_5 18_3 18_2 3_14 3_14_0-3_14_6 3_15 3_16 2_31-2_36 2_0-2_5 3_0 3_1 3_2 3_2_0-3_2_3 "
       "3_3 "
       "3_3_0-3_3_3 3_4 3_4_0-3_4_2 3_5 3_6 0_6 0_6_1 0_6_1_0-0_6_1_5 0_6_2 3_7_0 9_0 9_1 9_2 0_7 "
       "0_4_0-0_4_2 0_1 "
       "0_1_0 0_1_1 0_0_0 0_0_1 0_0_2 0_0_4 0_8_0-0_8_5 0_2 0_2_0 0_3 8 8_0_0-8_0_2 8_1 17_0_0 17_1_0 17_1_1 "
       "14_0-14_8 14_3_0 14_3_1 14_4_0 14_5_0 13 13_0 13_1 13_3"},
      {"Export", "4 4_0 0_1 0_2 0_3 0_4 4_1 4_2 4_1_1 2 2_0 2_1 2_2 2_3 2_4 2_5 9_0-9_3"},
      {"LangFileInfo", "Author Version Mail AddInfo"},
      {"FindDialog", "0 1"},
      {"GoToYearDialog", "0"},
      {"Navigation", "0-5"},
      {"DatesListPopup", "0"},
      {"SelectRange", "0 1"},
      {"DateFormat", "0-5 1_0 5_0 0_0-0_13 4_0 4_1"},
      {"PeriodicalDateFormat", "0-4 1_0 2_0 3_0 4_0 5_0-5_3"},
      {"StatusBarFormat", "0 1 1_0 4_0-4_3 4_2_0-4_2_2"},
      {"EditCelebrationFormats", "0 4_0 4_1 3_0 3_1 1_0-1_2 2_0-2_2"},
      {"EditDatesSet", "0 2_0-2_4 3_0 3_1 4 5 5_0"},
      {"EditSetInfo", "0_0 0_1 1_0 1_1 1_1_0"},
      {"SelectEventOrSet", "0_0 0_1 1 1_2 1_3 2 2_0 3"},
      {"EditEvent",
       "0_0-0_2 1 2 1_0-1_10 1_13 1_16 1_17 1_18 11_0 11_0_0 3_4 3_5 3_5_0 3_5_1 4_0-4_4 5_0 5_1 7_0 7_1 "
       "7_3-7_6 "
       "8_3 9_1 9_1_0-9_1_2 9_5-9_10 9_7_0-9_7_2 9_9_0-9_9_2 9_10_0 9_10_1 10_0-10_4 12_0-12_3 12_2_0 "
       "12_3_0-12_3_3 12_3_1_0 12_3_1_1"},
      {"MoveWeekend", "0 1 0_0_0 0_1_0-0_1_3 1_0_0 1_0_1 1_1 1_2 1_2_0 1_2_1 1_3 2_0 2_1"},
      {"Messages", "0-7 9-15 18 19 21-41"},
      {"Popup", "0-6 10-19 11_0-11_2"},
      {"FontPopup", "0 1"},
      {"TrayPopup", "0_0 0_1 1 3"},
  };
  return inventory;
}

TEST(TextTable, SectionsHoldExactlyTheInventoryKeys)
{
  const auto sections = TextSections();
  ASSERT_EQ(sections.size(), Inventory().size());
  for (const TTextSection& section : sections) {
    const QString name = QString::fromLatin1(section.name);
    const auto it = Inventory().find(name);
    ASSERT_NE(it, Inventory().end()) << name.toStdString();
    QStringList tableKeys;
    for (const TTextDefault& text : section.texts)
      tableKeys.append(QString::fromLatin1(text.key));
    QStringList expected = ExpandInventory(it->second);
    tableKeys.sort();
    expected.sort();
    EXPECT_EQ(tableKeys, expected) << name.toStdString();
  }
}

TEST(TextTable, HasNoDuplicateKeys)
{
  QSet<QString> seen;
  for (const TTextSection& section : TextSections()) {
    for (const TTextDefault& text : section.texts) {
      const QString id =
          QString::fromLatin1(section.name).toCaseFolded() + u'/' + QString::fromLatin1(text.key);
      EXPECT_FALSE(seen.contains(id)) << id.toStdString();
      seen.insert(id);
    }
  }
}

TEST(TextTable, OnlyDescriptionFieldsAreEmpty)
{
  for (const TTextSection& section : TextSections()) {
    for (const TTextDefault& text : section.texts) {
      if (QLatin1String(section.name) != QLatin1String("LangFileInfo")) {
        EXPECT_STRNE(text.text, "") << section.name << "/" << text.key;
      }
    }
  }
}

struct TQuotedText {
  const char* section;
  const char* key;
  const char* text;
};

TEST(TextTable, KeepsQuotedDefaultsVerbatim)
{
  const TQuotedText quoted[] = {
      {"Messages", "33", "Could not access to the file “%0”."},
      {"Messages", "0", R"(Program running from read-only media.\nThis action will not be saved! Continue?)"},
      {"Messages", "28",
       "You have not created any sets of personal dates to add the event.\nDo you want to create a set "
       "now?\n\n"
       "(Note: You can manage dates sets in Settings panel - “Dates sets” page)."},
      {"Messages", "11", "The file name contains the disallowed symbol '%s'."},
      {"Year", "3_0", "Today"},
      {"Year", "4_5", "May"},
      {"Options", "8_0_1", "“Dates” subfolder in “My Documents”"},
      {"Options", "0_6_1_4", "Thick frame"},
      {"Options", "18_3", "Popup fade effect (when showing/hiding)"},
      {"EditEvent", "3_4", "%N. Anniversary %A years."},
      {"EditEvent", "1_18", "Recurring from specific day of the month"},
      {"StatusBarFormat", "1_0",
       "%C days are selected from %B to %E: [[Weekdays - %X][, ][Weekends - %Z][, ][Public holidays - %P][, "
       "][Notes "
       "- %N].]"},
      {"PeriodicalDateFormat", "2_0", "%N. %X days left"},
      {"MoveWeekend", "2_1", "Weekday day. Moved from %0"},
      {"DatesListPopup", "0", "Move to “%s”"},
      {"Dialog", "14", "offline"},
      {"TrayPopup", "0_1", "Hide calendar"},
      {"Export", "4_1_1", "Bitmaps"},
  };
  for (const TQuotedText& q : quoted)
    EXPECT_EQ(DefaultText(QString::fromLatin1(q.section), QString::fromLatin1(q.key)),
              QString::fromUtf8(q.text))
        << q.section << "/" << q.key;
}

TEST(TextTable, UnescapesExactlyTheMessagesWithLineBreaks)
{
  const QSet<QString> unescaped{"0",  "1",  "15", "19", "21", "22", "23", "24", "26",
                                "28", "35", "36", "37", "38", "39", "40", "41"};
  for (const TTextSection& section : TextSections()) {
    if (QLatin1String(section.name) != QLatin1String("Messages"))
      continue;
    for (const TTextDefault& text : section.texts)
      EXPECT_EQ(text.unescape, unescaped.contains(QString::fromLatin1(text.key))) << text.key;
  }
}

TEST(TextTable, EveryEscapedDefaultIsReadUnescaped)
{
  // A default holding "\n" but read raw would show a backslash on screen.
  for (const TTextSection& section : TextSections()) {
    for (const TTextDefault& text : section.texts) {
      if (QByteArray(text.text).contains('\\')) {
        EXPECT_TRUE(text.unescape) << section.name << "/" << text.key;
      }
    }
  }
}

TEST(TextTable, LookupIgnoresCaseAndRejectsUnknownKeys)
{
  EXPECT_EQ(DefaultText(u"messages", u"33"), DefaultText(u"Messages", u"33"));
  EXPECT_EQ(FindDefaultText(u"Messages", u"8"), nullptr); // never read
  EXPECT_EQ(FindDefaultText(u"NoSuchSection", u"0"), nullptr);
  EXPECT_TRUE(DefaultText(u"Messages", u"8").isEmpty());
}

} // namespace
} // namespace orv
