#include "engine/statustemplate.h"

#include "engine/eventkinds.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The language's default status-bar template ("StatusBarFormat" "1_0").
const char16_t kDefault[] = u"%C days are selected from %B to %E: [[Weekdays - %X][, ][Weekends - %Z][, ]"
                            u"[Public holidays - %P][, ][Notes - %N].]";

struct TCounts {
  int working = 0, off = 0, publicEvents = 0, publicDays = 0, notes = 0;
};

TStatusValues Values(TCounts c)
{
  TStatusValues v;
  v.first = QStringLiteral("A");
  v.last = QStringLiteral("B");
  v.dayCount = 5;
  v.days360Eu = 4;
  v.days360Us = 0;
  v.totals.days[kWorkingDayIndex] = c.working;
  v.totals.days[kDayOffIndex] = c.off;
  v.totals.events[ekPublicHoliday] = c.publicEvents;
  v.totals.days[ekPublicHoliday] = c.publicDays;
  v.totals.events[ekNote] = c.notes;
  v.totals.days[ekNote] = c.notes;
  return v;
}

struct TCase {
  const char* name;
  const char16_t* tmpl;
  TCounts counts;
  const char16_t* expected;
};

// Expected texts worked out by hand from the template rules: a group shows when
// one of its own counts is not zero, a separator group stands before every later
// shown group of its level once a shown group came before it, and the whole text
// needs a date token or a non-zero count outside the brackets.
const TCase kCases[] = {
    {"DefaultWithFiveDaysThreeWorkingTwoOffOneNote",
     kDefault,
     {.working = 3, .off = 2, .notes = 1},
     u"5 days are selected from A to B: Weekdays - 3, Weekends - 2, Notes - 1."},
    {"DefaultWithEveryGroupShown",
     kDefault,
     {.working = 3, .off = 2, .publicEvents = 2, .notes = 1},
     u"5 days are selected from A to B: Weekdays - 3, Weekends - 2, Public holidays - 2, Notes - 1."},
    {"DefaultWithAllCountsZeroDropsTheOuterGroupAndItsFullStop",
     kDefault,
     {},
     u"5 days are selected from A to B:"},
    {"DefaultWithOnlyNotesHasNoLeadingSeparator",
     kDefault,
     {.notes = 1},
     u"5 days are selected from A to B: Notes - 1."},
    {"DefaultWithOnlyWorkingDays",
     kDefault,
     {.working = 5},
     u"5 days are selected from A to B: Weekdays - 5."},
    {"GroupAloneIsEmptyEvenWithNotes", u"[Notes - %N]", {.notes = 1}, u""},
    {"GroupBehindCountAndColonWithoutNotes", u"%C: [Notes - %N]", {}, u"5:"},
    {"GroupBehindCountAndColonWithNotes", u"%C: [Notes - %N]", {.notes = 2}, u"5: Notes - 2"},
    {"PercentColonIsTheColonAlone", u"%C%: days", {}, u"5: days"},
    {"PercentColonDoesNotCountAsAToken", u"Total%: [%N notes]", {.notes = 1}, u""},
    {"DoublePercentOutsideAGroup", u"%C days = 100%%", {}, u"5 days = 100%"},
    {"DoublePercentInsideAGroupIsNotReadAgain", u"%C: [%N notes, 100%%]", {.notes = 1}, u"5: 1 notes, 100%"},
    {"DoublePercentDoesNotKeepAGroup", u"%C: [%N notes, 100%%]", {}, u"5:"},
    {"ThreeShownGroupsWithOneSeparator",
     u"%C: [%X w][; ][%Z o][%N n]",
     {.working = 3, .off = 2, .notes = 1},
     u"5: 3 w; 2 o; 1 n"},
    {"SeparatorAfterAnEmptyGroupIsNotTaken",
     u"%C: [%P p][, ][%X w][; ][%N n]",
     {.working = 3, .notes = 1},
     u"5: 3 w; 1 n"},
    {"TextBetweenGroupsForgetsTheSeparator",
     u"%C: [%X w][, ][%Z o] and [%N n]",
     {.working = 3, .off = 2, .notes = 1},
     u"5: 3 w, 2 o and 1 n"},
    {"PercentBracketsAreLiteral", u"%C %[%X%]", {.working = 3}, u"5 [3]"},
    {"StrayClosingBracketIsDropped", u"%C] days", {}, u"5 days"},
    {"UnclosedGroupIsDropped", u"%C [%X working", {.working = 3}, u"5"},
    {"TrailingPercentIsDropped", u"%C%", {}, u"5"},
    {"UnknownLetterIsItself", u"%C %x%q", {.working = 3}, u"5 xq"},
    {"LowerCaseCountsDaysUpperCaseEvents", u"%p/%P", {.publicEvents = 3, .publicDays = 2}, u"2/3"},
    {"ZeroCountAloneIsEmpty", u"%X", {}, u""},
    {"DateTokenCountsEvenWhenZero", u"%f", {}, u"0"},
    {"EuropeanAndUsLengths", u"%F/%f", {}, u"4/0"},
    {"NestedLevelInsideAGroupWithText",
     u"%C: [Days [%X w][, ][%Z o]]",
     {.working = 3, .off = 2},
     u"5: Days 3 w, 2 o"},
    {"NestedLevelWithNothingShownDropsItsGroup", u"%C: [Days [%X w][, ][%Z o]]", {}, u"5:"},
    {"BlanksAroundAreTrimmed", u"  %C days  ", {}, u"5 days"},
    {"EmptyTemplate", u"", {.working = 3}, u""},
};

class StatusTemplate : public testing::TestWithParam<TCase> {};

TEST_P(StatusTemplate, Expands)
{
  const TCase& c = GetParam();
  EXPECT_EQ(ExpandStatusTemplate(QStringView(c.tmpl), Values(c.counts)), QString::fromUtf16(c.expected))
      << "template: " << QString::fromUtf16(c.tmpl).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, StatusTemplate, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TCase>& p) { return std::string(p.param.name); });

} // namespace
} // namespace orv
