#pragma once

// The main window's panels sit edge to edge: their layouts have no margins and no
// spacing.

#include <QWidget>

namespace orv {

/// A new layout of type `Layout` (QHBoxLayout, QVBoxLayout) on `owner`, without
/// margins or spacing.
template <typename Layout> Layout* TightLayout(QWidget* owner)
{
  auto* layout = new Layout(owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
}

} // namespace orv
