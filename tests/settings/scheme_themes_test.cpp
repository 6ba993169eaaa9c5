// The themes shipped in data/Scheme: complete, readable, and the factory one equal
// to the built-in table a program without scheme files falls back on.

#include "settings/fontscheme.h"
#include "settings/schemefile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orv {
namespace {

QString Shipped(const char* name)
{
  return QStringLiteral(ORVANTA_SOURCE_DIR "/data/Scheme/") + QLatin1String(name);
}

// WCAG 2 relative luminance and contrast ratio (https://www.w3.org/TR/WCAG21/#dfn-contrast-ratio).
double Channel(int value)
{
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(TColorRef color)
{
  return 0.2126 * Channel(RedOf(color)) + 0.7152 * Channel(GreenOf(color)) + 0.0722 * Channel(BlueOf(color));
}

double Contrast(TColorRef a, TColorRef b)
{
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ContrastFormula, MatchesTheReferenceValues)
{
  EXPECT_NEAR(Contrast(kBlack, kWhite), 21.0, 1e-9);
  EXPECT_NEAR(Contrast(Rgb(0x77, 0x77, 0x77), kWhite), 4.48, 0.01); // the classic near miss
  EXPECT_NEAR(Contrast(Rgb(0x76, 0x76, 0x76), kWhite), 4.54, 0.01);
}

struct TLoadedTheme {
  std::vector<TKzlFont> elements;
  std::map<int, TMarker> markers;
};

/// A table nothing in a file can produce, so that every value compared below
/// provably came from the file.
TLoadedTheme LoadOverPoison(const QString& path, TSchemeLoadResult* result)
{
  TLoadedTheme theme{std::vector<TKzlFont>(kSchemeElementCount, TKzlFont{.name = QStringLiteral("Poison"),
                                                                         .size = 99,
                                                                         .color = Rgb(1, 2, 3),
                                                                         .backColor = Rgb(4, 5, 6)}),
                     {}};
  *result = LoadScheme(path, theme.elements, theme.markers);
  return theme;
}

class ShippedThemeTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedThemeTest, LoadsWithoutAnyFallback)
{
  TSchemeLoadResult result;
  const TLoadedTheme theme = LoadOverPoison(Shipped(GetParam()), &result);
  ASSERT_EQ(result.status, TSchemeLoadStatus::Loaded);
  for (const TSchemeFallback& f : result.fallbacks)
    ADD_FAILURE() << "element " << f.element << " key " << f.key.toStdString()
                  << (f.missing ? " missing" : " invalid: " + f.value.toStdString());
  for (int i = 0; i < kSchemeElementCount; ++i) {
    if (i != seCalendar && i != seDatesList) {
      EXPECT_EQ(theme.elements[static_cast<std::size_t>(i)].name, QLatin1String(kBuiltInSchemeFont)) << i;
    }
  }
}

TEST_P(ShippedThemeTest, EveryTextIsReadableOnItsBackground)
{
  TSchemeLoadResult result;
  const TLoadedTheme theme = LoadOverPoison(Shipped(GetParam()), &result);
  ASSERT_EQ(result.status, TSchemeLoadStatus::Loaded);
  for (int i = 0; i < kSchemeElementCount; ++i) {
    if (i == seCalendar || i == seDatesList)
      continue; // their colour is the grid lines', not text
    const TKzlFont& e = theme.elements[static_cast<std::size_t>(i)];
    EXPECT_GE(Contrast(e.color, e.backColor), 4.5) << "element " << i;
  }
}

TEST_P(ShippedThemeTest, MarkersStandOutAndTodayHasAFrame)
{
  TSchemeLoadResult result;
  const TLoadedTheme theme = LoadOverPoison(Shipped(GetParam()), &result);
  ASSERT_EQ(result.status, TSchemeLoadStatus::Loaded);
  const TMarker today = theme.markers.at(KindElement(0, euCalendar));
  EXPECT_TRUE(today.type == mkFrame || today.type == mkThickFrame);
  // A marker is a shape, not text: 3:1 (WCAG non-text contrast) against the cells it
  // is drawn on most, plain days and its own kind's fill.
  for (const auto& [element, marker] : theme.markers) {
    if (marker.type == mkNone)
      continue;
    for (const int under : {static_cast<int>(seWorkingDays), static_cast<int>(seDaysOff), element})
      EXPECT_GE(Contrast(marker.color, theme.elements[static_cast<std::size_t>(under)].backColor), 3.0)
          << "marker of " << element << " on element " << under;
  }
}

TEST_P(ShippedThemeTest, KindsOfDaysLookDifferent)
{
  // Working days, weekends and the calendar elements of kinds 0..6: no two share
  // a look, and their fills differ visibly (not by a rounding step).
  TSchemeLoadResult result;
  const TLoadedTheme theme = LoadOverPoison(Shipped(GetParam()), &result);
  ASSERT_EQ(result.status, TSchemeLoadStatus::Loaded);
  std::vector<int> days{seWorkingDays, seDaysOff};
  for (int kind = 0; kind < 7; ++kind)
    days.push_back(KindElement(kind, euCalendar));
  const auto distance = [](TColorRef a, TColorRef b) {
    return std::hypot(RedOf(a) - RedOf(b), GreenOf(a) - GreenOf(b), BlueOf(a) - BlueOf(b));
  };
  for (std::size_t i = 0; i < days.size(); ++i)
    for (std::size_t j = i + 1; j < days.size(); ++j) {
      const TKzlFont& a = theme.elements[static_cast<std::size_t>(days[i])];
      const TKzlFont& b = theme.elements[static_cast<std::size_t>(days[j])];
      EXPECT_GE(distance(a.backColor, b.backColor) + distance(a.color, b.color), 20.0)
          << "elements " << days[i] << " and " << days[j];
    }
}

std::string ThemeName(const ::testing::TestParamInfo<const char*>& param)
{
  const std::string file = param.param;
  return file.substr(0, file.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedThemeTest,
                         ::testing::Values("default.sch", "dark.sch", "highcontrast.sch"), ThemeName);

TEST(FactoryTheme, DefaultSchemeFileEqualsTheBuiltInTable)
{
  // A program without its scheme files must look like a fresh installation.
  TSchemeLoadResult result;
  const TLoadedTheme theme = LoadOverPoison(Shipped("default.sch"), &result);
  ASSERT_EQ(result.status, TSchemeLoadStatus::Loaded);
  const std::vector<TKzlFont> builtIn = BuiltInSchemeElements();
  for (int i = 0; i < kSchemeElementCount; ++i) {
    const TKzlFont& want = builtIn[static_cast<std::size_t>(i)];
    const TKzlFont& got = theme.elements[static_cast<std::size_t>(i)];
    if (i == seCalendar || i == seDatesList) { // the file holds only their colours
      EXPECT_EQ(got.color, want.color) << i;
      EXPECT_EQ(got.backColor, want.backColor) << i;
    } else {
      EXPECT_EQ(got, want) << i;
    }
  }
  EXPECT_EQ(theme.markers, BuiltInMarkers());
}

} // namespace
} // namespace orv
