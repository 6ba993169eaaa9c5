#pragma once

// TDates, the root of the date engine: the catalogue of date-set files (which sets
// exist in the dates folder, which are selected, the loaded rules of the selected
// ones) and the per-date evaluation of those rules. It shows nothing itself:
// problems go to a message callback, and the dates folder, the stored selection and
// the evaluation settings come in from the caller.

#include "engine/dateset.h"
#include "engine/dayevaluator.h"
#include "engine/enginesettings.h"
#include "engine/plugindates.h"
#include "engine/ruletests.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TMergeIndex;

/// Where the catalogue finds its sets and their stored selection.
struct TCatalogueSource {
  QString datesFolder;
  /// Whether the settings mark `fileName` (name with extension, no folder) as
  /// selected in the selection section of `type`. Empty: nothing is selected.
  std::function<bool(TSetType type, const QString& fileName)> isSelected;
};

enum class TDatesMessageCode {
  CannotAccessFile, // language section "Messages", key "33"; %0 = the path
  FileNotFound,     // a fixed English text
};

/// A message for the user. `text` is the built-in English wording with the path
/// filled in; a receiver that has the language texts may build its own from `code`.
struct TDatesMessage {
  TDatesMessageCode code = TDatesMessageCode::CannotAccessFile;
  QString path;
  QString text;
};
using TDatesMessageSink = std::function<void(const TDatesMessage&)>;

class TDates final : public IDayEvaluator {
public:
  explicit TDates(TEngineSettings settings = {}, TCatalogueSource source = {},
                  TDatesMessageSink messages = {});
  TDates(const TDates&) = delete;
  TDates& operator=(const TDates&) = delete;

  [[nodiscard]] TEngineSettings& Settings() noexcept { return m_settings; }
  [[nodiscard]] const TEngineSettings& Settings() const noexcept { return m_settings; }
  void SetCatalogueSource(TCatalogueSource source) { m_source = std::move(source); }
  void SetMessageSink(TDatesMessageSink sink) { m_messages = std::move(sink); }
  /// Not owned; null (the default) means no plug-in dates.
  void SetPluginDates(const IPluginDates* plugins) noexcept { m_plugins = plugins; }

  // --- Catalogue -------------------------------------------------------------

  [[nodiscard]] TUnicodeStringDateSetInfoMap& Catalogue(TSetType type) noexcept
  {
    return m_catalogues[static_cast<std::size_t>(type)];
  }
  [[nodiscard]] const TUnicodeStringDateSetInfoMap& Catalogue(TSetType type) const noexcept
  {
    return m_catalogues[static_cast<std::size_t>(type)];
  }

  /// Rebuilds the three catalogues from the dates folder, loading the selected sets
  /// for the displayed year. The selection comes from the catalogue source when
  /// `fromSettings`, else each file keeps the selection it had (matched by path).
  /// A set found again under the same path keeps its TDateSetInfo object, so
  /// occurrences pointing at it stay valid.
  void Rescan(bool fromSettings, bool unloadFirst);

  /// Opens the set's file when it is not open and, when the set is selected, reads
  /// its key lists, rules and formats. False when the file cannot be read (with a
  /// message) or, with `checkName`, when its "Name" is empty or already in `type`'s
  /// catalogue.
  bool LoadSet(TSetType type, TDateSetInfo& set, bool checkName);

  /// Lists one set file from outside the dates folder (its type from the extension)
  /// as selected and loads it for the displayed year. False when the file is not a
  /// set, cannot be read (reported) or its name is empty or already listed.
  bool AddSetFile(const QString& path);
  /// Makes every selected set's rules for a new displayed year. A loaded set keeps
  /// its entries and year-independent rules and parses only its movable keys again;
  /// a set whose entries were changed in memory is read again with LoadSet.
  void ReloadSelected();
  /// Closes the file and drops key lists, rules and formats; the header stays.
  static void UnloadSet(TDateSetInfo& set);
  void UnloadAll();

  /// The set named `name`, created empty when absent.
  TDateSetInfo& SetByName(TSetType type, const QString& name);
  [[nodiscard]] bool HasSetNamed(TSetType type, const QString& name) const;

  /// Selects (loads) or unselects (unloads) a listed set. Selecting a set whose file
  /// is gone reports "File "…" not found." and leaves it unselected. Returns the
  /// resulting selected flag; the caller recomputes the events.
  bool SelectSet(TSetType type, TDateSetInfo& set, bool on);

  // --- Evaluation ------------------------------------------------------------

  void EventsOfDate(TDateTime date, std::vector<TEventRecord>& out) override;
  [[nodiscard]] std::uint16_t DayFlags(TDateTime date, std::uint8_t mode) override;
  void SetToday(TDateTime today) override { m_settings.today = today; }
  void BeginRun() override;
  void EndRun() override;
  /// In a run: the first day of [from, last] on which EventsOfDate may append
  /// anything (a day some section lists something for, today, a day of a weekend
  /// move; every day when there are plug-ins), looked up in the year's plan; the
  /// day after `last` when there is none. It stops at the end of `from`'s year,
  /// so a range over many years asks again from the next 1 January. Outside a
  /// run, or for a serial with a time of day or out of range, `from` itself.
  [[nodiscard]] TDateTime NextDayToEvaluate(TDateTime from, TDateTime last);

  /// Appends the occurrences of the entry `key` (any letter case) of the section of
  /// `kind` in `set`: one per event text of the value, turned into an anniversary
  /// text with `celebration` or a periodical text with `params`. With `merge`, a
  /// text equal (ignoring case) to a common holiday already appended adds the set's
  /// country to that one instead. `date` is the evaluated date.
  void EmitByKey(const TDateSetInfo& set, int kind, const QString& key, TDateTime date,
                 std::vector<TEventRecord>& out, bool merge, std::uint8_t mode = emList | emCalendar,
                 const TCelebrationDateInfo* celebration = nullptr,
                 const TPeriodicalEventParams* params = nullptr) const;

private:
  struct TEmit;
  /// A section that may list something for a date: a slot of a selected set.
  struct TDaySection {
    const TDateSetInfo* set;
    const TSlotIndex* slot;
    const TDayCandidates* candidates; // null: every record and key form is tested
  };
  /// What a run found out about one year: the sections with anything at all in
  /// it, by kind in catalogue order, and the days on which any of them lists
  /// something. A day outside these is answered without looking at a section.
  struct TYearPlan {
    int year = 0; // 0: none
    int firstWeekday = 0;
    unsigned enabledKinds = 0;
    unsigned kinds = 0; // the kinds with sections
    std::array<std::vector<TDaySection>, kRuleKindCount> sections;
    std::array<std::uint64_t, 6> busyDays{}; // bit i: day index i of the year
    /// The sections to scan on a busy day in the order the kinds' priority gives,
    /// when every kind with sections is scanned alike (no notes); made with the
    /// priority list `priority`.
    struct TStep {
      int kind;
      const TDaySection* section;
      bool merge;
    };
    std::vector<TStep> steps;
    bool stepsValid = false;
    std::array<int, kRuleKindCount> priority{};
    [[nodiscard]] bool Busy(int dayIndex) const noexcept
    {
      return ((busyDays[static_cast<std::size_t>(dayIndex) / 64] >> (dayIndex % 64)) & 1u) != 0;
    }
  };
  /// Lists into `sections` the sections of the enabled kinds that list anything
  /// for day `dayIndex` of the thread's year table (every day of it when
  /// `dayIndex` is negative), or every section when `candidates` is false; the
  /// result is the mask of kinds listed.
  unsigned ListSections(unsigned enabledKinds, bool candidates, int dayIndex,
                        std::array<std::vector<TDaySection>, kRuleKindCount>& sections);
  void MakeYearPlan(int year, int firstWeekday, unsigned enabledKinds);
  /// Makes the movable rules of a loaded set for the displayed year.
  void ReloadMovable(TDateSetInfo& set) const;
  void Emit(const TEmit& e, const TSetEntry* entry, std::vector<TEventRecord>& out) const;
  /// Emit when there is an entry with texts.
  void EmitEntry(const TEmit& e, const TSetEntry* entry, std::vector<TEventRecord>& out) const;
  /// The date's own "dd.mm" key, then the rule scan of one slot. `merges` is null
  /// for the sets whose occurrences are not merged. With `candidates` (the slot's
  /// lists of the date's year) only the keys and records listed for the date are
  /// looked at, else every record of the slot is tested and every key form looked up.
  void RuleScan(const TDateSetInfo& set, const TSlotIndex& slot, int kind, const TDateContext& date,
                std::size_t first, std::vector<TEventRecord>& out, TMergeIndex* merges,
                const TDayCandidates* candidates) const;
  [[nodiscard]] bool AnyOccurrence(const TDateSetInfo& set, int kind, const TDateContext& date,
                                   std::uint8_t mode) const;
  void Report(TDatesMessageCode code, const QString& path) const;

  TEngineSettings m_settings;
  TCatalogueSource m_source;
  TDatesMessageSink m_messages;
  const IPluginDates* m_plugins = nullptr;
  std::array<TUnicodeStringDateSetInfoMap, 3> m_catalogues; // common, personal, extended
  bool m_inRun = false;
  TYearPlan m_plan; // of the running run only
};

} // namespace orv
