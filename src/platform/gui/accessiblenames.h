#pragma once

// Names for controls that show no text of their own (icon buttons, bare spin
// boxes and lists): a screen reader announces a control by its name, and an icon
// button without one is read as just "button".

class QWidget;

namespace orv {

/// Gives every control under `root` (and `root` itself) that has neither a
/// visible text, a label naming it (a buddy) nor a name set elsewhere an
/// accessible name: its hint, else the label laid out just before it, else the
/// title of the group box around it. A button that shows only a symbol ("+", an
/// arrow) takes its hint as well. Call it at the end of a window's
/// translation step, after the texts are set from the language: names given
/// here follow the next translation, names set elsewhere are kept.
void NameControlsByHints(QWidget& root);

} // namespace orv
