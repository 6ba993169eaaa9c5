// Which tokens a template uses: "%%" is a literal percent sign, so the letter after
// it is text, not a token.

#include "engine/templatetokens.h"

#include <QString>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(TemplateTokensTest, FindsOnlyRealTokens)
{
  const struct {
    const char16_t* tmpl;
    bool hasWeekday;
  } cases[] = {
      {u"%r, %W", true}, {u"%w %D", true}, {u"%D.%M.%Y", false}, {u"Weekday W", false}, // letters without "%"
      {u"%%W", false},  // a percent sign and the letter W
      {u"%%%W", true},  // a percent sign, then the token
      {u"100%", false}, // a "%" at the end starts nothing
      {u"", false},      {u"%w", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HasAnyToken(c.tmpl, u"Ww"), c.hasWeekday) << QString::fromUtf16(c.tmpl).toStdString();
}

} // namespace
} // namespace orv
