#include "engine/dates.h"

#include "engine/internedtexts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace orv {

namespace {

constexpr std::array<TSetType, 3> kTypes{TSetType::Common, TSetType::Personal, TSetType::Extended};

void ReadHeader(TDateSetInfo& set)
{
  const QString info = QString::fromUtf16(kInfoSection);
  set.name = set.ini->ReadString(info, u"Name");
  set.lang = set.ini->ReadString(info, u"Lang");
  // Pooled like the list made of it, so that an occurrence finds the list current
  // by comparing addresses.
  set.country = InternedText(set.ini->ReadString(info, u"Country"));
  set.countryList = InternedList(set.country);
}

/// The size and modification time of the file at `path` now; size -1 when it
/// cannot be read.
TDateSetInfo::TFileStamp StampOf(const QString& path)
{
  namespace fs = std::filesystem;
  TDateSetInfo::TFileStamp stamp;
  std::error_code error;
  const fs::path file(path.toStdU16String());
  const std::uintmax_t size = fs::file_size(file, error);
  if (error)
    return stamp;
  const fs::file_time_type modified = fs::last_write_time(file, error);
  if (error)
    return stamp;
  stamp.size = static_cast<std::int64_t>(size);
  stamp.modified = std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count();
  stamp.readAt = std::chrono::duration_cast<std::chrono::nanoseconds>(
                     fs::file_time_type::clock::now().time_since_epoch())
                     .count();
  return stamp;
}

/// Whether a file read with stamp `read` still is as it was read. The file
/// system's clock is coarse: a file written shortly before (or while) it was read
/// can be written again without a new time, so only a file that was settled well
/// before it was read counts as unchanged.
bool Unchanged(const TDateSetInfo::TFileStamp& read, const TDateSetInfo::TFileStamp& now)
{
  constexpr std::int64_t kSettled = std::int64_t{2'000'000'000}; // 2 s in nanoseconds
  return read.size >= 0 && now.size == read.size && now.modified == read.modified &&
         read.modified < read.readAt - kSettled;
}

} // namespace

TDates::TDates(TEngineSettings settings, TCatalogueSource source, TDatesMessageSink messages)
    : m_settings(std::move(settings))
    , m_source(std::move(source))
    , m_messages(std::move(messages))
{
}

void TDates::Report(TDatesMessageCode code, const QString& path) const
{
  if (!m_messages)
    return;
  TDatesMessage message{code, path, {}};
  switch (code) {
  case TDatesMessageCode::CannotAccessFile:
    message.text = QStringLiteral("Could not access to the file \u201C%1\u201D.").arg(path);
    break;
  case TDatesMessageCode::FileNotFound:
    message.text = QStringLiteral("File \"%1\" not found.").arg(path);
    break;
  }
  m_messages(message);
}

void TDates::Rescan(bool fromSettings, bool unloadFirst)
{
  if (unloadFirst)
    UnloadAll();
  const QDir folder(m_source.datesFolder);
  for (TSetType type : kTypes) {
    TUnicodeStringDateSetInfoMap& catalogue = Catalogue(type);
    TUnicodeStringDateSetInfoMap previous = std::move(catalogue);
    catalogue.clear();

    const QString extension = QString::fromLatin1(SetExtension(type));
    // The name filter also returns longer extensions and, on some file systems,
    // other letter cases; only the exact extension counts.
    const QStringList files = m_source.datesFolder.isEmpty()
                                  ? QStringList{}
                                  : folder.entryList({QStringLiteral("*") + extension},
                                                     QDir::Files | QDir::Readable | QDir::Hidden, QDir::Name);
    for (const QString& fileName : files) {
      if (SetTypeOfFileName(fileName.toStdString()) != type)
        continue;
      TDateSetInfo set;
      set.path = folder.filePath(fileName);
      set.type = type;
      const auto old = std::find_if(previous.begin(), previous.end(),
                                    [&](const auto& entry) { return entry.second.path == set.path; });
      if (fromSettings)
        set.selected = m_source.isSelected && m_source.isSelected(type, fileName);
      else
        set.selected = old != previous.end() && old->second.selected;

      // The same file, unchanged since it was read: kept as it is (made for the
      // displayed year, or unloaded when no longer selected) instead of read and
      // parsed again. A set to be loaded that was not loaded is read.
      if (old != previous.end() && old->second.type == type &&
          (!set.selected || (old->second.IsLoaded() && old->second.rulesYear != 0)) &&
          Unchanged(old->second.fileStamp, StampOf(set.path))) {
        TDateSetInfo& kept = old->second;
        if (kept.name.isEmpty() || HasSetNamed(type, kept.name))
          continue; // as LoadSet decides for a file read again
        kept.selected = set.selected;
        if (kept.selected)
          ReloadMovable(kept);
        else
          UnloadSet(kept);
        auto node = previous.extract(old);
        node.key() = kept.name;
        catalogue.insert(std::move(node));
        continue;
      }

      if (!LoadSet(type, set, true))
        continue;
      ReadHeader(set);
      if (!set.selected)
        UnloadSet(set);

      if (old != previous.end()) {
        // Same file as before: reuse its object so that pointers to it stay valid.
        auto node = previous.extract(old);
        if (TDateSetInfo* reused = node.empty() ? nullptr : &node.mapped()) {
          node.key() = set.name;
          *reused = std::move(set);
          catalogue.insert(std::move(node));
        }
      } else {
        const QString name = set.name;
        catalogue.emplace(name, std::move(set));
      }
    }
  }
}

bool TDates::AddSetFile(const QString& path)
{
  const auto type = SetTypeOfFileName(QFileInfo(path).fileName().toStdString());
  if (!type)
    return false;
  TDateSetInfo set;
  set.path = path;
  set.type = *type;
  set.selected = true;
  if (!LoadSet(*type, set, true))
    return false;
  ReadHeader(set);
  const QString name = set.name;
  Catalogue(*type).emplace(name, std::move(set));
  return true;
}

void TDates::ReloadSelected()
{
  for (TSetType type : kTypes)
    for (auto& [name, set] : Catalogue(type)) {
      if (!set.selected)
        continue;
      // Only movable rules depend on the displayed year.
      if (set.IsLoaded() && set.rulesYear != 0 && set.type == type)
        ReloadMovable(set);
      else
        LoadSet(type, set, false);
    }
}

void TDates::ReloadMovable(TDateSetInfo& set) const
{
  const int year = m_settings.displayedYear;
  if (set.rulesYear == year)
    return;
  set.rulesYear = year;
  if (set.movableKeys.empty())
    return;
  set.rules.movableSingle.clear();
  set.rules.movableDouble.clear();
  set.rules.movableRelative.clear();
  // The keys in the order of a full load, so the records keep their order.
  for (const TMovableKey& key : set.movableKeys)
    MakeMovableRecords(key, year, set.rules);
  for (int slot = 0; slot < SlotCount(set.type); ++slot)
    set.index[static_cast<std::size_t>(slot)].BuildMovableRules(set.rules, KindOfSlot(set.type, slot));
}

bool TDates::LoadSet(TSetType type, TDateSetInfo& set, bool checkName)
{
  if (!set.ini) {
    set.fileStamp = StampOf(set.path); // before reading: a change while reading is seen later
    auto opened = OpenSetFile(set.path);
    if (!opened) {
      Report(TDatesMessageCode::CannotAccessFile, set.path);
      return false;
    }
    const QString name = opened->ini.ReadString(QString::fromUtf16(kInfoSection), u"Name");
    if (checkName && (name.isEmpty() || HasSetNamed(type, name)))
      return false;
    set.utf8 = opened->utf8;
    set.ini = std::move(opened->ini);
    if (!set.selected)
      return true;
  }
  // Start from empty lists: loading an already loaded set again (a new displayed
  // year) must not add the rules twice.
  set.type = type;
  set.rules.Clear();
  set.movableKeys.clear();
  for (int slot = 0; slot < 3; ++slot) {
    set.keys[static_cast<std::size_t>(slot)].clear();
    set.index[static_cast<std::size_t>(slot)].Clear();
  }
  for (int slot = 0; slot < SlotCount(type); ++slot) {
    const int kind = KindOfSlot(type, slot);
    const QString section = QString::fromLatin1(KindInfo(kind).section);
    const auto s = static_cast<std::size_t>(slot);
    set.keys[s] = SectionKeyList(*set.ini, section);
    set.index[s].BuildEntries(*set.ini, section, set.keys[s]);
    ParseSectionRules(*set.ini, kind, m_settings.displayedYear, set.rules, {}, &set.movableKeys);
  }
  set.rulesYear = m_settings.displayedYear;
  // The rule vectors are complete only now; the slots refer into them.
  for (int slot = 0; slot < SlotCount(type); ++slot)
    set.index[static_cast<std::size_t>(slot)].BuildRules(set.rules, KindOfSlot(type, slot));
  set.formats = ReadCelebrationFormats(*set.ini, true);
  return true;
}

void TDates::UnloadSet(TDateSetInfo& set)
{
  set.rules.Clear();
  set.rulesYear = 0;
  set.movableKeys.clear();
  for (std::size_t slot = 0; slot < 3; ++slot) {
    set.keys[slot].clear();
    set.index[slot].Clear();
  }
  set.formats = TCelebrationFormats{.local = true};
  set.ini.reset();
}

void TDates::UnloadAll()
{
  for (auto& catalogue : m_catalogues)
    for (auto& [name, set] : catalogue)
      UnloadSet(set);
}

TDateSetInfo& TDates::SetByName(TSetType type, const QString& name)
{
  TDateSetInfo& set = Catalogue(type)[name];
  if (set.name.isEmpty()) {
    set.name = name;
    set.type = type;
  }
  return set;
}

bool TDates::HasSetNamed(TSetType type, const QString& name) const
{
  return Catalogue(type).contains(name);
}

bool TDates::SelectSet(TSetType type, TDateSetInfo& set, bool on)
{
  if (on && !QFileInfo::exists(set.path)) {
    Report(TDatesMessageCode::FileNotFound, set.path);
    on = false;
  }
  if (!on) {
    set.selected = false;
    UnloadSet(set);
    return false;
  }
  set.selected = true;
  if (!LoadSet(type, set, false)) {
    set.selected = false;
    UnloadSet(set);
    return false;
  }
  return true;
}

} // namespace orv
