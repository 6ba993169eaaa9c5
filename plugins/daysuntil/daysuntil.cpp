// The "Days until" plug-in: counts down to dates the user chooses. On each of the
// days before a chosen date it shows "N days until <name>", on the date itself the
// name, with a cell look of its own. The dates come from its configuration window
// (an asynchronous one: OVDConfigure answers 2 and calls done when it closes) or
// from "Use date in plugin...", and live in its own settings file beside the
// library (see common/pluginfiles.h).

#include "daysuntil/countdown.h"
#include "daysuntil/daysuntildialog.h"

#include <orvanta_plugin.h>

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QPointer>

#include <atomic>
#include <memory>
#include <mutex>
#include <new>

namespace {

using orv::daysuntil::TCountdown;
using orv::daysuntil::TDaysUntilSettings;
using orv::daysuntil::TTarget;

constexpr int kMaxItems = 16;
constexpr int kTextCapacity = 96; // a name of at most 60 characters and the longest countdown words

/// Everything the date requests read. Date requests may come from the engine's
/// worker thread while the configuration window, on the user-interface thread,
/// replaces the settings: both go through the mutex, and a request works on its own
/// snapshot.
struct TState {
  std::shared_ptr<const TDaysUntilSettings> settings = std::make_shared<TDaysUntilSettings>();
  bool dirty = false;
  char16_t fontName[OVD_NAME_CAPACITY] = u"DejaVu Sans";
  std::int32_t fontSize = 9;
};
std::mutex g_mutex;
TState g_state;
std::atomic<std::int32_t> g_language{0};
// User-interface thread only.
QString g_editor;
QPointer<QDialog> g_dialog;  // the open configuration window
QPointer<QDialog> g_closing; // a closed one that waits for its deferred deletion

enum class TTextLanguage { English, German };

TTextLanguage TextLanguage()
{
  return (g_language.load() & 0x3FF) == 0x07 ? TTextLanguage::German : TTextLanguage::English;
}

QString CountdownText(const TCountdown& c)
{
  if (c.days == 0)
    return c.name;
  if (TextLanguage() == TTextLanguage::German)
    return c.days == 1 ? QStringLiteral("noch 1 Tag bis %1").arg(c.name)
                       : QStringLiteral("noch %1 Tage bis %2").arg(c.days).arg(c.name);
  return c.days == 1 ? QStringLiteral("1 day until %1").arg(c.name)
                     : QStringLiteral("%1 days until %2").arg(c.days).arg(c.name);
}

const char16_t* Description()
{
  return TextLanguage() == TTextLanguage::German ? u"Zählt die Tage bis zu gewählten Daten herunter"
                                                 : u"Counts down the days to dates you choose";
}

std::shared_ptr<const TDaysUntilSettings> Snapshot()
{
  const std::lock_guard lock(g_mutex);
  return g_state.settings;
}

void Replace(TDaysUntilSettings settings)
{
  const std::lock_guard lock(g_mutex);
  g_state.settings = std::make_shared<const TDaysUntilSettings>(std::move(settings));
  g_state.dirty = true;
}

QString SettingsFile()
{
  return orv::plugins::PluginSettingsFile(reinterpret_cast<const void*>(&OVDGetPluginName));
}

void Load()
{
  const auto ini = orv::plugins::ReadIni(
      orv::plugins::PluginSettingsToRead(reinterpret_cast<const void*>(&OVDGetPluginName)));
  const std::lock_guard lock(g_mutex);
  g_state.settings = std::make_shared<const TDaysUntilSettings>(orv::daysuntil::SettingsFrom(ini));
  g_state.dirty = false;
}

void Save()
{
  std::shared_ptr<const TDaysUntilSettings> settings;
  {
    const std::lock_guard lock(g_mutex);
    if (!g_state.dirty)
      return;
    settings = g_state.settings;
  }
  if (orv::plugins::WriteIni(SettingsFile(), orv::daysuntil::IniFrom(*settings))) {
    const std::lock_guard lock(g_mutex);
    if (g_state.settings == settings)
      g_state.dirty = false;
  }
}

QDate DateOf(const OVDSystemTime* date)
{
  return date ? QDate(date->wYear, date->wMonth, date->wDay) : QDate();
}

/// The look of the chosen date itself: white on red, bold; of a countdown day: black
/// on light orange. Colours are 0x00BBGGRR.
OVDLook LookOf(bool theDateItself, const char16_t* fontName, std::int32_t fontSize)
{
  OVDLook look{};
  look.fontName = fontName;
  look.size = fontSize;
  look.hAlign = 2;
  look.vAlign = 2;
  look.style = theDateItself ? OVD_STYLE_BOLD : 0;
  look.color = theDateItself ? 0x00FFFFFF : 0x00000000;
  look.backColor = theDateItself ? 0x003030C0 : 0x00C0E0FF;
  return look;
}

/// One answer of OVDGetDateContent in one block; the items come first, so the
/// array's address is the block's.
struct TAnswer {
  OVDDateItem items[kMaxItems];
  OVDLook cellLooks[2]; // [0] the date itself, [1] a countdown day
  OVDLook listLook;
  char16_t fontName[OVD_NAME_CAPACITY];
  char16_t texts[kMaxItems][kTextCapacity];
};

bool HasCellLook(const TDaysUntilSettings& settings, const TCountdown& c)
{
  return c.days == 0 || settings.markCountdownCells;
}

} // namespace

extern "C" {

OVD_EXPORT void OVDGetPluginName(char16_t* buffer, int32_t capacity)
{
  orv::plugins::CopyField(buffer, capacity, u"Days until");
}

OVD_EXPORT void OVDPluginInit(OVDBool /*enabled*/)
{
  Load();
}

OVD_EXPORT void OVDPluginFree(OVDBool /*enabled*/)
{
  // The windows' code lives in this library: they go before the library does.
  delete g_dialog.data();
  delete g_closing.data();
  const std::lock_guard lock(g_mutex);
  g_state.settings = std::make_shared<TDaysUntilSettings>();
  g_state.dirty = false;
}

OVD_EXPORT void OVDGetPluginInfo(char16_t* buffer, int32_t fieldCapacity)
{
  const char16_t* const fields[OVD_INFO_FIELDS] = {u"Days until", u"Orvanta", u"1.0", u"", Description()};
  for (int i = 0; i < OVD_INFO_FIELDS; ++i)
    orv::plugins::CopyField(buffer + i * fieldCapacity, fieldCapacity, fields[i]);
}

OVD_EXPORT OVDBool OVDSetParameter(int32_t id, const void* value, OVDBool /*enabled*/)
{
  switch (id) {
  case OVD_PARAM_LANGUAGE: {
    const TTextLanguage before = TextLanguage();
    g_language.store(value ? *static_cast<const std::int32_t*>(value) : 0);
    return TextLanguage() != before; // the description is in the language in use
  }
  case OVD_PARAM_EDITOR:
    g_editor = value ? QString::fromUtf16(static_cast<const char16_t*>(value)).left(4096) : QString();
    return 0;
  case OVD_PARAM_FONT:
    if (value) {
      const auto* font = static_cast<const OVDProgramFont*>(value);
      const std::lock_guard lock(g_mutex);
      if (font->name && font->name[0]) {
        std::fill(std::begin(g_state.fontName), std::end(g_state.fontName), u'\0');
        orv::plugins::CopyField(g_state.fontName, OVD_NAME_CAPACITY, font->name);
      }
      if (font->size >= 1 && font->size <= 64)
        g_state.fontSize = font->size;
    }
    return 0;
  default:
    return 0;
  }
}

OVD_EXPORT uint8_t OVDConfigure(OVDBool /*enabled*/, OVDDoneFunction done)
{
  // Without a window system (the command line) there is nothing to show.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !done || g_dialog)
    return OVD_CONFIG_UNCHANGED;
  orv::daysuntil::TDialogSetup setup{.settings = *Snapshot(),
                                     .today = QDate::currentDate(),
                                     .editor = g_editor,
                                     .settingsFile = SettingsFile(),
                                     .save = [] { Save(); }};
  auto changed = std::make_shared<bool>(false);
  QDialog* dialog = orv::daysuntil::NewDaysUntilDialog(setup, [changed](const TDaysUntilSettings& s) {
    Replace(s);
    *changed = true;
  });
  g_dialog = dialog;
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog, done, changed] {
    // The window may be opened again at once; this one goes when the event loop
    // next runs, or with the library.
    g_dialog = nullptr;
    delete g_closing.data();
    g_closing = dialog;
    dialog->deleteLater();
    done(*changed ? OVD_CONFIG_CHANGED : OVD_CONFIG_UNCHANGED);
  });
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  return OVD_CONFIG_ASYNC;
}

OVD_EXPORT void OVDSaveSettings(void)
{
  Save();
}

OVD_EXPORT void OVDGetDateContent(uint8_t /*mode*/, const OVDSystemTime* date, OVDDateItem** items,
                                  int32_t* count)
{
  if (!items || !count)
    return;
  const auto settings = Snapshot();
  const std::vector<TCountdown> countdowns = orv::daysuntil::CountdownsOn(*settings, DateOf(date));
  if (countdowns.empty())
    return;
  auto* answer = new (std::nothrow) TAnswer{};
  if (!answer)
    return;
  {
    const std::lock_guard lock(g_mutex);
    std::copy(std::begin(g_state.fontName), std::end(g_state.fontName), answer->fontName);
    answer->cellLooks[0] = LookOf(true, answer->fontName, g_state.fontSize);
    answer->cellLooks[1] = LookOf(false, answer->fontName, g_state.fontSize);
  }
  answer->listLook = answer->cellLooks[0];
  answer->listLook.color = 0x003030C0;
  answer->listLook.backColor = 0x00FFFFFF;
  answer->listLook.hAlign = 0;
  const int n = std::min<int>(static_cast<int>(countdowns.size()), kMaxItems);
  for (int i = 0; i < n; ++i) {
    const TCountdown& c = countdowns[static_cast<std::size_t>(i)];
    orv::plugins::CopyField(answer->texts[i], kTextCapacity, CountdownText(c));
    OVDDateItem& item = answer->items[i];
    item.flags = OVD_MODE_CALENDAR;
    item.text = answer->texts[i];
    // The date itself is listed too; its countdown only fills the calendar and its
    // hint, or the dates list would repeat it day after day.
    if (c.days == 0) {
      item.flags |= OVD_MODE_LIST;
      item.listLook = &answer->listLook;
    }
    if (HasCellLook(*settings, c)) {
      item.flags |= OVD_ITEM_CELL_LOOK;
      item.cellLook = &answer->cellLooks[c.days == 0 ? 0 : 1];
    }
  }
  *items = answer->items;
  *count = n;
}

OVD_EXPORT OVDBool OVDCellFontPresent(const OVDSystemTime* date)
{
  const auto settings = Snapshot();
  const std::vector<TCountdown> countdowns = orv::daysuntil::CountdownsOn(*settings, DateOf(date));
  return !countdowns.empty() && HasCellLook(*settings, countdowns.front());
}

OVD_EXPORT void OVDFreeDateContent(OVDDateItem** items, int32_t /*count*/)
{
  if (items && *items)
    delete reinterpret_cast<TAnswer*>(*items);
}

OVD_EXPORT OVDBool OVDUseDate(const OVDSystemTime* date)
{
  const QDate day = DateOf(date);
  if (!day.isValid())
    return 0;
  TDaysUntilSettings settings = *Snapshot();
  auto chosen = std::find_if(settings.targets.begin(), settings.targets.end(),
                             [&](const TTarget& t) { return t.date == day; });
  // The date gets a name, or a new one; an empty name takes a chosen date off the list.
  QString name = chosen != settings.targets.end() ? chosen->name : day.toString(Qt::ISODate);
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    bool ok = false;
    name = QInputDialog::getText(nullptr, QStringLiteral("Days until"),
                                 QStringLiteral("Count down to %1 as:").arg(day.toString(Qt::ISODate)),
                                 QLineEdit::Normal, name, &ok);
    if (!ok)
      return 0;
  }
  name = name.simplified().left(orv::daysuntil::kMaxNameLength);
  if (chosen != settings.targets.end()) {
    if (name.isEmpty())
      settings.targets.erase(chosen);
    else
      chosen->name = name;
  } else {
    if (name.isEmpty() || static_cast<int>(settings.targets.size()) >= orv::daysuntil::kMaxTargets)
      return 0;
    settings.targets.push_back({day, name, false});
  }
  Replace(std::move(settings));
  return 1;
}

} // extern "C"
