#pragma once

// A linter for people who write date sets: it reads a set the way the program
// does and explains every line the program passes over in silence, plus lines
// that load but can never show (a key the engine never builds, a value out of
// its range).

#include "engine/setfile.h"

#include <map>
#include <optional>
#include <vector>

namespace orv {

struct TSetLintReport {
  QString path;
  bool readable = false;
  QString error; // why the file could not be checked
  std::optional<TSetType> type;
  bool utf8 = false;
  std::vector<std::pair<QString, QString>> header; // "DatesInfo" entries in file order
  /// Accepted rules per rule section (in slot order) and form item ("S", "WDM", ...).
  std::vector<std::pair<QString, std::map<QString, int>>> rulesPerSection;
  int celebrationFormats = 0;
  std::vector<TSetProblem> problems; // ordered by line

  [[nodiscard]] int IgnoredCount() const;
  [[nodiscard]] int WarningCount() const;
  /// Whether lines are passed over or a section of unknown name is never read: the
  /// cases `check-set` ends with exit code 1 for.
  [[nodiscard]] bool HidesRules() const;
};

/// The form item of a rule key in a section of kind `kind`: "S" (simple or note),
/// "WDM", "ROE", "RCE", "PDC", "CD", "CDW", "P", "PD-M", "PD-Y", "JCD", "MDS",
/// "MDD", "MDR"; empty for a key of no known form. Only the shape is looked at.
[[nodiscard]] QString RuleFormOfKey(int kind, QStringView key);

/// Checks one set file. The type comes from the extension unless given.
[[nodiscard]] TSetLintReport LintSetFile(const QString& path, std::optional<TSetType> type = std::nullopt);

} // namespace orv
