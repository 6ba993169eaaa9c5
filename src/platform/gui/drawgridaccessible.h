#pragma once

// The draw grid as assistive technology sees it: a table whose children are its
// cells, row by row (child index = row x column count + column), each cell with
// the name, role, headers and selection its owner tells (TGridAccessProvider) and
// the focus of the grid's cursor.

namespace orv {

/// Makes QAccessible::queryAccessibleInterface answer every TDrawGrid with its
/// table. Every grid calls it; the factory is installed once per process.
void InstallDrawGridAccessibility();

} // namespace orv
