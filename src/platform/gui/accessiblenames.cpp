#include "platform/gui/accessiblenames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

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

bool IsControl(const QWidget& widget)
{
  return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
         qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
         qobject_cast<const QAbstractItemView*>(&widget) || qobject_cast<const QAbstractSlider*>(&widget);
}

void NameOne(QWidget& widget, const QList<QWidget*>& buddies)
{
  const bool ours = widget.property(kHintNameProperty).toBool();
  if (!ours && !widget.accessibleName().isEmpty())
    return; // named on purpose elsewhere
  QString name;
  if (IsControl(widget) && !ShowsOwnText(widget) && !buddies.contains(&widget))
    name = widget.toolTip().trimmed();
  if (name.isEmpty() && !ours)
    return;
  widget.setAccessibleName(name);
  widget.setProperty(kHintNameProperty, !name.isEmpty());
}

} // namespace

void NameControlsByHints(QWidget& root)
{
  // A label with a buddy already names its control (and a screen reader reads it).
  QList<QWidget*> buddies;
  for (const QLabel* label : root.findChildren<QLabel*>())
    if (label->buddy() && !label->text().trimmed().isEmpty())
      buddies.append(label->buddy());
  NameOne(root, buddies);
  for (QWidget* widget : root.findChildren<QWidget*>())
    NameOne(*widget, buddies);
}

} // namespace orv
