// One event stored into a section of lines: calendar order, joining an existing
// key, editing, and deleting by clearing the text.

#include "engine/sectionedit.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TSetSection Personal(std::initializer_list<const char*> entries)
{
  TSetSection s{.kind = ekPersonalEvent, .lines = {QStringLiteral("[Personal]")}};
  for (const char* entry : entries)
    s.lines << QString::fromUtf8(entry);
  return s;
}

TEST(SectionEditTest, NewLinesGoToTheirCalendarPlace)
{
  const struct {
    const char* name;
    const char* key;
    QStringList expected;
  } rows[] = {
      {"between 1 and 20 March", "15.03", {"[Personal]", "01.03=a", "15.03=new", "20.03=b", "01.04=c"}},
      {"directly after the line of the same day",
       "20.03",
       {"[Personal]", "01.03=a", "20.03=b%nnew", "01.04=c"}},
      {"a celebration on the same day as a line",
       "PDC.20.03.1990.0",
       {"[Personal]", "01.03=a", "20.03=b", "PDC.20.03.1990.0=new", "01.04=c"}},
      {"before everything", "01.01", {"[Personal]", "01.01=new", "01.03=a", "20.03=b", "01.04=c"}},
      {"after everything", "24.12", {"[Personal]", "01.03=a", "20.03=b", "01.04=c", "24.12=new"}},
      {"a note between its neighbours",
       "02.03.2016",
       {"[Personal]", "01.03=a", "02.03.2016=new", "20.03=b", "01.04=c"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TSetSection s = Personal({"01.03=a", "20.03=b", "01.04=c"});
    AddEntry(s, QString::fromLatin1(row.key), QStringLiteral("new"), 2016);
    EXPECT_EQ(s.lines, row.expected);
  }
}

TEST(SectionEditTest, LinesWithoutADateKeepTheirPlace)
{
  TSetSection s = Personal({"01.03=a", "; my birthdays", "PD.5.13=Friday", "Loose text"});
  AddEntry(s, QStringLiteral("05.05"), QStringLiteral("new"), 2016);
  // The comment sorts at 31 December 2008, so the new line goes before it.
  EXPECT_EQ(s.lines, (QStringList{"[Personal]", "01.03=a", "05.05=new", "; my birthdays", "PD.5.13=Friday",
                                  "Loose text"}));
}

TEST(SectionEditTest, EditingAndDeleting)
{
  TSetSection s = Personal({"01.03=a", "20.03=b%nc", "01.04=d"});
  EXPECT_TRUE(ApplyEventEdit(s, {.edit = true, .oldKey = "20.03", .newKey = "20.03", .text = "B"}, 2016));
  EXPECT_EQ(s.lines[2], QStringLiteral("20.03=B"));

  // A changed key moves the event to its new place.
  EXPECT_TRUE(ApplyEventEdit(s, {.edit = true, .oldKey = "20.03", .newKey = "02.04", .text = "B"}, 2016));
  EXPECT_EQ(s.lines, (QStringList{"[Personal]", "01.03=a", "01.04=d", "02.04=B"}));

  // Clearing the text deletes the line.
  EXPECT_TRUE(ApplyEventEdit(s, {.edit = true, .oldKey = "01.04", .newKey = "01.04", .text = ""}, 2016));
  EXPECT_EQ(s.lines, (QStringList{"[Personal]", "01.03=a", "02.04=B"}));
  // ... but not with another key, which would be a new, empty event.
  EXPECT_FALSE(ApplyEventEdit(s, {.edit = true, .oldKey = "01.03", .newKey = "05.03", .text = ""}, 2016));
  EXPECT_EQ(s.lines.size(), 3);

  // Adding with an empty text stores nothing; adding onto a key joins its value.
  EXPECT_FALSE(ApplyEventEdit(s, {.newKey = "01.03", .text = ""}, 2016));
  EXPECT_TRUE(ApplyEventEdit(s, {.newKey = "01.03", .text = "again"}, 2016));
  EXPECT_EQ(EntryValue(s, u"01.03"), QStringLiteral("a%nagain"));
  EXPECT_EQ(EntryValue(s, u"31.12"), std::nullopt);
}

} // namespace
} // namespace orv
