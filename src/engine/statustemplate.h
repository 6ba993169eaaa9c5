#pragma once

// The status-bar template: tokens ("%C", "%X", ...) filled from the statistics of
// a selected range, and bracketed groups that vanish when their counts are zero.
//
// Tokens, upper case counting events and lower case counting days:
//   %B %E  first and last date (already formatted)   %C  days in the range
//   %F %f  30/360 length, European and US method     %X %Z  working days, days off
//   %P %R %O %S %N %A  events of kinds 1..6; %p %r %o %s %n %a  days having them
//   "%%" a percent sign, "%" + any other character that character alone.
// A group "[...]" holding tokens shows only when one of its counts is not zero; a
// group without tokens ("[, ]") is a separator put before the later non-empty
// groups of its level, as long as a non-empty group came before it.

#include "engine/eventscount.h"

#include <QString>
#include <QStringView>

namespace orv {

/// The values the tokens stand for.
struct TStatusValues {
  QString first;       // %B
  QString last;        // %E
  int dayCount = 0;    // %C, both ends included
  int days360Eu = 0;   // %F
  int days360Us = 0;   // %f
  TEventsCount totals; // the count tokens
};

/// The template filled in. The whole text is empty when no date token and no
/// non-zero count token stands outside the brackets.
[[nodiscard]] QString ExpandStatusTemplate(QStringView tmpl, const TStatusValues& values);

} // namespace orv
