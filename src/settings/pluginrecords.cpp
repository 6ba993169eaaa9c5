#include "settings/pluginrecords.h"

#include "settings/intrange.h"

#include <cstdint>

namespace orv {
namespace {

// The first page is never mapped on Linux; smaller "addresses" are integers.
constexpr std::uintptr_t kFirstMappedAddress = 4096;
constexpr TIntRange kHAlignRange{haLeft, haCenter};
constexpr TIntRange kVAlignRange{vaTop, vaCenter};
constexpr TIntRange kIndentRange{-1000, 1000}; // as the scheme files allow
constexpr int kDefaultSize = 8;
constexpr int kDefaultAlign = 2; // centre

std::shared_ptr<const TKzlFont> LookOrNull(const OVDLook* look)
{
  if (!PlausiblePointer(look, alignof(OVDLook)))
    return nullptr;
  return std::make_shared<const TKzlFont>(LookFrom(*look));
}

/// A colour as 0x00BBGGRR; a value with a high byte is a system colour only when it
/// says so, anything else is cut to its colour bytes.
TColorRef ColorFrom(std::int32_t value, TColorRef def)
{
  const auto c = static_cast<TColorRef>(value);
  if (IsSystemColor(c) || (c & 0xFF000000u) == 0)
    return c;
  return def;
}

} // namespace

bool PlausiblePointer(const void* p, std::size_t align) noexcept
{
  const auto address = reinterpret_cast<std::uintptr_t>(p);
  return address >= kFirstMappedAddress && address % align == 0;
}

QString BoundedString(const char16_t* s, int capacity)
{
  if (capacity <= 0 || !PlausiblePointer(s, alignof(char16_t)))
    return {};
  int length = 0;
  while (length < capacity && s[length] != u'\0')
    ++length;
  return QString::fromUtf16(s, length);
}

TKzlFont LookFrom(const OVDLook& look)
{
  TKzlFont f;
  f.name = BoundedString(look.fontName, OVD_NAME_CAPACITY);
  f.size = kFontSizeRange.Or(look.size, kDefaultSize);
  f.style = static_cast<TFontStyles>(look.style & 0x0F);
  f.color = ColorFrom(look.color, kBlack);
  f.backColor = ColorFrom(look.backColor, kWhite);
  f.hAlign = static_cast<std::uint8_t>(kHAlignRange.Or(look.hAlign, kDefaultAlign));
  f.vAlign = static_cast<std::uint8_t>(kVAlignRange.Or(look.vAlign, kDefaultAlign));
  f.hIndent = kIndentRange.Or(look.hIndent, 0);
  f.vIndent = kIndentRange.Or(look.vIndent, 0);
  return f;
}

std::vector<TPluginItem> ItemsFrom(const OVDDateItem* items, std::int32_t count)
{
  std::vector<TPluginItem> out;
  if (count <= 0 || count > OVD_MAX_ITEMS || !PlausiblePointer(items, alignof(OVDDateItem)))
    return out;
  out.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    const OVDDateItem& item = items[i];
    out.push_back({.flags = item.flags,
                   .text = BoundedString(item.text, OVD_MAX_TEXT),
                   .listLook = LookOrNull(item.listLook),
                   .calendarLook = LookOrNull(item.cellLook)});
  }
  return out;
}

OVDSystemTime SystemTimeOf(TDateTime date) noexcept
{
  const TYmd ymd = DecodeDate(date);
  OVDSystemTime t{};
  t.wYear = static_cast<std::uint16_t>(ymd.year);
  t.wMonth = static_cast<std::uint16_t>(ymd.month);
  t.wDay = static_cast<std::uint16_t>(ymd.day);
  t.wDayOfWeek = static_cast<std::uint16_t>(IsoWeekday(date) % 7); // ISO 7 = Sunday -> 0
  return t;
}

} // namespace orv
