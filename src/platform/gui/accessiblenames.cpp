#include "platform/gui/accessiblenames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace orv {
namespace {

// Marks names this helper gave, so a later translation may replace them.
constexpr char kHintNameProperty[] = "orvHintName";

bool ShowsOwnText(const QWidget& widget)
{
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
    return !button->text().remove(QLatin1Char('&')).trimmed().isEmpty();
  return false;
}

// A button showing a symbol alone ("+", an arrow, "↺") is read as that symbol: what
// it does is said in words by its hint.
bool ShowsSymbolOnly(const QWidget& widget)
{
  const auto* button = qobject_cast<const QAbstractButton*>(&widget);
  if (!button)
    return false;
  const QString text = button->text();
  return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

bool IsControl(const QWidget& widget)
{
  return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
         qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
         qobject_cast<const QAbstractItemView*>(&widget) || qobject_cast<const QAbstractSlider*>(&widget);
}

QString LabelText(const QLayoutItem* item)
{
  const auto* label = item ? qobject_cast<const QLabel*>(item->widget()) : nullptr;
  return label ? label->text().remove(QLatin1Char('&')).trimmed() : QString();
}

// The text of the label laid out just before `widget` (left of it in a grid row,
// before it in a box, its form label), searched through nested layouts.
QString LabelBefore(const QLayout& layout, const QWidget& widget)
{
  for (int i = 0; i < layout.count(); ++i) {
    QLayoutItem* item = layout.itemAt(i);
    if (item->widget() == &widget) {
      if (const auto* form = qobject_cast<const QFormLayout*>(&layout))
        if (const auto* label =
                qobject_cast<const QLabel*>(form->labelForField(const_cast<QWidget*>(&widget))))
          return label->text().remove(QLatin1Char('&')).trimmed();
      if (const auto* grid = qobject_cast<const QGridLayout*>(&layout)) {
        int row = 0, col = 0, rowSpan = 0, colSpan = 0;
        grid->getItemPosition(i, &row, &col, &rowSpan, &colSpan);
        for (int c = col - 1; c >= 0; --c)
          if (const QLayoutItem* before = grid->itemAtPosition(row, c); before && before->widget())
            return LabelText(before);
        return {};
      }
      return i > 0 ? LabelText(layout.itemAt(i - 1)) : QString();
    }
    if (const QLayout* inner = item->layout())
      if (const QString text = LabelBefore(*inner, widget); !text.isEmpty())
        return text;
  }
  return {};
}

// Where nothing labels a control of its own, the titled group around it does (a
// list filling a group box).
QString GroupTitle(const QWidget& widget)
{
  for (const QWidget* w = widget.parentWidget(); w && !w->isWindow(); w = w->parentWidget())
    if (const auto* group = qobject_cast<const QGroupBox*>(w); group && !group->title().trimmed().isEmpty())
      return group->title().remove(QLatin1Char('&')).trimmed();
  return {};
}

QString NameFor(const QWidget& widget)
{
  if (QString hint = widget.toolTip().trimmed(); !hint.isEmpty())
    return hint;
  if (const QWidget* parent = widget.parentWidget(); parent && parent->layout())
    if (QString label = LabelBefore(*parent->layout(), widget); !label.isEmpty())
      return label;
  return GroupTitle(widget);
}

void NameOne(QWidget& widget, const QHash<const QWidget*, QString>& buddies)
{
  const bool ours = widget.property(kHintNameProperty).toBool();
  if (!ours && !widget.accessibleName().isEmpty())
    return; // named on purpose elsewhere
  QString name;
  if (const auto buddy = buddies.constFind(&widget); buddy != buddies.cend()) {
    // The toolkit reads a label's buddy as the name of a field, but not of a list
    // or a table: those take the label's text as their own name.
    if (qobject_cast<const QAbstractItemView*>(&widget))
      name = *buddy;
  } else if (IsControl(widget)) {
    if (!ShowsOwnText(widget))
      name = NameFor(widget);
    else if (ShowsSymbolOnly(widget))
      name = widget.toolTip().trimmed();
  }
  if (name.isEmpty() && !ours)
    return;
  widget.setAccessibleName(name);
  widget.setProperty(kHintNameProperty, !name.isEmpty());
}

} // namespace

void NameControlsByHints(QWidget& root)
{
  // A label with a buddy already names its control (and a screen reader reads it).
  QHash<const QWidget*, QString> buddies;
  for (const QLabel* label : root.findChildren<QLabel*>())
    if (const QString text = label->text().remove(QLatin1Char('&')).trimmed();
        label->buddy() && !text.isEmpty())
      buddies.insert(label->buddy(), text);
  NameOne(root, buddies);
  for (QWidget* widget : root.findChildren<QWidget*>())
    NameOne(*widget, buddies);
}

} // namespace orv
