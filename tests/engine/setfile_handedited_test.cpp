// Set files as people edit them by hand: blanks around "=", and a "Count" in the
// celebration formats that promises far more formats than the section holds.

#include "engine/setfile.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(HandEditedSetFile, BlanksAroundTheEqualsSignAndAHugeFormatCount)
{
  const test::TTempFolder dir;
  const QString path =
      dir.Write(QStringLiteral("Holidays.cdt"),
                "\xEF\xBB\xBF[DatesInfo]\r\nEncoding = UTF-8\r\nName = Holidays\r\n"
                "Lang\t=\tEnglish\r\nCountry = Testland \r\n"
                "[National]\r\n01.01 = New Year\r\n"
                "[CelebrationFormats]\r\nCount = 2147483647\r\n1.UN = 5\r\n1 = %Y years\r\n");
  std::vector<TSetProblem> problems;
  const auto set =
      ReadSetFile(path, TSetType::Common, 2024, [&](const TSetProblem& p) { problems.push_back(p); });
  ASSERT_TRUE(set);
  EXPECT_TRUE(set->utf8);
  EXPECT_EQ(set->name, u"Holidays");
  EXPECT_EQ(set->lang, u"English");
  EXPECT_EQ(set->country, u"Testland");
  EXPECT_EQ(set->keys[0], QStringList{"01.01"});
  EXPECT_EQ(set->ini.ReadString(u"National", u"01.01"), u"New Year");
  ASSERT_EQ(set->formats.formats.size(), 1u);
  EXPECT_EQ(set->formats.formats[0].number, 5);
  EXPECT_EQ(set->formats.formats[0].format, u"%Y years");
  // The count is reported once, as a warning, not once per missing format.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].key, u"Count");
  EXPECT_FALSE(problems[0].ignored);
}

} // namespace
} // namespace orv
