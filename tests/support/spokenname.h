#pragma once

// What a screen reader says a control is, for the tests that check every control
// of a window has a name.

#include <QAccessible>
#include <QComboBox>
#include <QString>
#include <QWidget>

#include <algorithm>

namespace orv::test {

/// The name a reader announces for `widget`. A combo box's name on this desktop is
/// its current item, a value rather than a name: there the reader takes what the
/// control is from the name the program set or from the label it is labelled by.
inline QString SpokenName(QWidget* widget)
{
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  if (!iface)
    return {};
  if (!qobject_cast<QComboBox*>(widget))
    return iface->text(QAccessible::Name).trimmed();
  if (!widget->accessibleName().trimmed().isEmpty())
    return widget->accessibleName().trimmed();
  for (const auto& [label, relation] : iface->relations(QAccessible::Label))
    if (const QString name = label->text(QAccessible::Name).trimmed(); !name.isEmpty())
      return name;
  return {};
}

/// A name a listener can understand has a word or a number in it: "+", "?" or "↺"
/// alone is read as a symbol, not as what the button does.
inline bool SaysSomething(const QString& name)
{
  return std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

} // namespace orv::test
