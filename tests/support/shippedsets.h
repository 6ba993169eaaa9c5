#pragma once

// The date sets that ship with the program (data/Dates), loaded one at a time the
// way the program loads a selected set, for tests that check their dates.

#include "engine/dates.h"

#include <QDate>
#include <QDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace orv::test {

inline const QString kShippedDatesFolder = QStringLiteral(ORVANTA_SOURCE_DIR "/data/Dates");

inline QStringList ShippedSetFiles()
{
  return QDir(kShippedDatesFolder)
      .entryList({QStringLiteral("*.cdt"), QStringLiteral("*.pdt"), QStringLiteral("*.edt")}, QDir::Files,
                 QDir::Name);
}

/// One shipped set, the only one selected. Asking for a date of another year makes
/// that year the displayed one first (movable rules are made per displayed year).
class TShippedSet {
public:
  explicit TShippedSet(const QString& file)
      : m_dates(Settings(),
                {kShippedDatesFolder, [file](TSetType, const QString& name) { return name == file; }})
  {
    m_dates.Rescan(true, false);
    int selected = 0;
    for (const TSetType type : {TSetType::Common, TSetType::Personal, TSetType::Extended})
      for (const auto& [name, set] : m_dates.Catalogue(type))
        selected += set.selected ? 1 : 0;
    EXPECT_EQ(selected, 1) << file.toStdString() << " is not loaded";
  }

  /// The occurrences of `date`, each as (kind, text); kind -1 for a day-type flag
  /// that names no kind.
  std::vector<std::pair<int, QString>> Occurrences(const QDate& date)
  {
    if (date.year() != m_dates.Settings().displayedYear) {
      m_dates.Settings().displayedYear = date.year();
      m_dates.ReloadSelected();
    }
    std::vector<TEventRecord> out;
    m_dates.EventsOfDate(EncodeDate(date.year(), date.month(), date.day()), out);
    std::vector<std::pair<int, QString>> texts;
    texts.reserve(out.size());
    for (const TEventRecord& r : out)
      texts.emplace_back(KindOfDayTypeFlag(r.dayType).value_or(-1), r.text);
    return texts;
  }

private:
  static TEngineSettings Settings()
  {
    TEngineSettings settings;
    settings.displayedYear = 2000;
    settings.today = EncodeDate(1, 1, 1); // never one of the checked dates
    return settings;
  }

  TDates m_dates;
};

} // namespace orv::test
