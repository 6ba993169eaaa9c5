#pragma once

// Synthetic date sets for the benchmarks: every rule form of a set type, with keys
// that never repeat inside a section, written like a real set file.

#include "engine/eventkinds.h"

#include <QByteArray>
#include <QString>

namespace orv::bench {

/// A set file of `type` with `rules` rules spread over its sections and forms.
/// `seed` varies names, texts and dates between sets.
[[nodiscard]] QByteArray SyntheticSet(TSetType type, int rules, int seed);

/// Writes `count` sets of `type` with `rules` rules each into `folder`.
void WriteSyntheticSets(const QString& folder, TSetType type, int count, int rules);

/// A personal set at `path` with an event and a note on every day of `year`.
void WriteEveryDaySet(const QString& path, int year);

} // namespace orv::bench
