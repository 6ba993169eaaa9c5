// Escape decoding and placeholder filling of interface texts.
#include "settings/languagetext.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

struct TUnescapeCase {
  const char* name;
  QString input;
  QString expected;
};

TEST(UnescapeText, DecodesEscapesAfterTrimming)
{
  const TUnescapeCase cases[] = {
      {"empty", "", ""},
      {"only blanks", "   ", ""},
      {"trimmed before decoding", "  a\\nb  ", "a\nb"},
      {"escaped backslash", "a\\\\b", "a\\b"},
      {"escaped backslash then n", "a\\\\nb", "a\\nb"},
      {"unknown escape vanishes", "a\\tb", "ab"},
      {"trailing backslash dropped", "ab\\", "ab"},
      {"escaped line break at end is not trimmed away", "ab\\n", "ab\n"},
      {"real line breaks kept inside", "a\nb", "a\nb"},
      {"two line breaks", "a\\n\\nb", "a\n\nb"},
  };
  for (const TUnescapeCase& c : cases)
    EXPECT_EQ(UnescapeText(c.input), c.expected) << c.name;
}

struct TFormatCase {
  const char* name;
  QString textTemplate;
  QString first;
  QString second;
  QString expected;
};

TEST(FormatText, FillsPlaceholders)
{
  const TFormatCase cases[] = {
      {"first value as %0", "File “%0”.", "a.txt", "", "File “a.txt”."},
      {"first value as %s", "Set “%s”", "x", "", "Set “x”"},
      {"second value", "from %0 to %1", "A", "B", "from A to B"},
      {"%s and %0 are one placeholder", "%s=%0", "v", "w", "v=v"},
      {"repeated placeholder", "%1%1", "", "z", "zz"},
      {"percent escape", "100%%", "", "", "100%"},
      {"percent escape before 0", "%%0", "v", "", "%0"},
      {"unknown placeholder vanishes", "a%xb", "", "", "ab"},
      {"trailing percent dropped", "50%", "", "", "50"},
      {"missing values are empty", "[%0|%1]", "", "", "[|]"},
      {"template trimmed", "  %0  ", "v", "", "v"},
      {"blank template", "   ", "v", "w", ""},
      {"value text is not rescanned", "%0", "%1", "B", "%1"},
  };
  for (const TFormatCase& c : cases)
    EXPECT_EQ(FormatText(c.textTemplate, c.first, c.second), c.expected) << c.name;
}

} // namespace
} // namespace orv
