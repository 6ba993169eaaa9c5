#include "settings/schemefile.h"
#include "platform/filebytes.h"

#include "platform/codepage.h"
#include "platform/textencoding.h"
#include "settings/intrange.h"
#include "settings/settingsvalues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace orv {
namespace {

// The keys of a section and the values a missing key gives. These defaults are
// the file format's, not the factory look: a section without keys is plain black
// text on white in a font named "Default", which font substitution resolves.
const QString kName = QStringLiteral("Name");
const QString kSize = QStringLiteral("Size");
const QString kStyles = QStringLiteral("Styles");
const QString kHAlign = QStringLiteral("HAlign");
const QString kVAlign = QStringLiteral("VAlign");
const QString kHIndent = QStringLiteral("HIndent");
const QString kVIndent = QStringLiteral("VIndent");
const QString kFColor = QStringLiteral("FColor");
const QString kBColor = QStringLiteral("BColor");
const QString kMarkerType = QStringLiteral("Marker.Type");
const QString kMarkerColor = QStringLiteral("Marker.Color");

// The ranges are intrange.h's rule: outside them a key takes its default.
const QString kDefaultName = QStringLiteral("Default");
constexpr int kDefaultSize = 8;
constexpr TIntRange kSizeRange = kFontSizeRange;
constexpr int kDefaultAlign = 2; // centre, both ways
constexpr TIntRange kHAlignRange{haLeft, haCenter};
constexpr TIntRange kVAlignRange{vaTop, vaCenter};
constexpr int kDefaultIndent = 0;
constexpr TIntRange kIndentRange{-1000, 1000}; // as the theme page offers
constexpr TColorRef kDefaultFColor = kBlack;
constexpr TColorRef kDefaultBColor = kWhite;
constexpr TIntRange kMarkerTypeRange{mkNone, kMarkerKindCount - 1};

/// Elements 7 and 8 are backgrounds: they carry their two colours and no font.
constexpr bool ColorsOnly(int element) noexcept
{
  return element == seCalendar || element == seDatesList;
}

/// Reads one section, noting every key that falls back to its default.
class TSectionIn {
public:
  TSectionIn(const TIniFile& ini, int element, std::vector<TSchemeFallback>& fallbacks)
      : m_ini(ini)
      , m_section(SchemeSection(element))
      , m_element(element)
      , m_fallbacks(fallbacks)
  {
  }

  [[nodiscard]] QString String(const QString& key, const QString& def) const
  {
    if (!Present(key))
      return def;
    return m_ini.ReadString(m_section, key);
  }

  /// A decimal integer within `range`; anything else gives `def`.
  [[nodiscard]] int Integer(const QString& key, int def, TIntRange range) const
  {
    if (!Present(key))
      return def;
    const QString text = m_ini.ReadString(m_section, key);
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok || !range.Contains(value)) {
      Invalid(key, text);
      return def;
    }
    return value;
  }

  [[nodiscard]] TColorRef Color(const QString& key, TColorRef def) const
  {
    // Stored as a signed 32-bit decimal, so system colours (0x80......) are negative.
    const auto color = static_cast<TColorRef>(Integer(key, static_cast<int>(def), TIntRange{}));
    if (IsValidColor(color))
      return color;
    Invalid(key, m_ini.ReadString(m_section, key));
    return def;
  }

  /// Four flags bold, italic, underline, strikeout; fewer than four characters give
  /// no style at all.
  [[nodiscard]] TFontStyles Styles() const
  {
    if (!Present(kStyles))
      return 0;
    const QString text = m_ini.ReadString(m_section, kStyles);
    if (text.size() < kFontStyleCount)
      Invalid(kStyles, text);
    return ParseFontStyles(text);
  }

private:
  bool Present(const QString& key) const
  {
    if (m_ini.ValueExists(m_section, key))
      return true;
    m_fallbacks.push_back(TSchemeFallback{.element = m_element, .key = key});
    return false;
  }
  void Invalid(const QString& key, const QString& value) const
  {
    m_fallbacks.push_back(
        TSchemeFallback{.element = m_element, .key = key, .missing = false, .value = value});
  }

  const TIniFile& m_ini;
  QString m_section;
  int m_element;
  std::vector<TSchemeFallback>& m_fallbacks;
};

/// Same file, compared as the file system sees it: a theme saved as
/// "Scheme/./default.sch" or through a linked folder is still the default one.
bool SameFile(const QString& a, const QString& b)
{
  const QFileInfo fa(a);
  const QFileInfo fb(b);
  if (fa.exists() && fb.exists())
    return fa.canonicalFilePath() == fb.canonicalFilePath();
  return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

/// Scheme files are ANSI. A file that starts with the UTF-8 mark says otherwise
/// unambiguously (text editors add it), so it is honoured rather than read as
/// three junk characters in front of "[Font0]".
TEncoding EncodingOf(QByteArrayView bytes)
{
  return HasUtf8Bom(bytes) ? TEncoding::Utf8 : TEncoding::Ansi;
}

} // namespace

QString SchemeSection(int element)
{
  return QStringLiteral("Font") + QString::number(element);
}

std::vector<TSchemeFallback> ReadScheme(const TIniFile& ini, std::vector<TKzlFont>& elements,
                                        std::map<int, TMarker>& markers)
{
  if (elements.size() < static_cast<std::size_t>(kSchemeElementCount))
    elements.resize(kSchemeElementCount);
  std::vector<TSchemeFallback> fallbacks;
  for (int i = 0; i < kSchemeElementCount; ++i) {
    const TSectionIn in(ini, i, fallbacks);
    TKzlFont& e = elements[static_cast<std::size_t>(i)];
    if (!ColorsOnly(i)) {
      e.name = in.String(kName, kDefaultName);
      e.size = in.Integer(kSize, kDefaultSize, kSizeRange);
      e.style = in.Styles();
      e.hAlign = static_cast<std::uint8_t>(in.Integer(kHAlign, kDefaultAlign, kHAlignRange));
      e.vAlign = static_cast<std::uint8_t>(in.Integer(kVAlign, kDefaultAlign, kVAlignRange));
      e.hIndent = in.Integer(kHIndent, kDefaultIndent, kIndentRange);
      e.vIndent = in.Integer(kVIndent, kDefaultIndent, kIndentRange);
    }
    e.color = in.Color(kFColor, kDefaultFColor);
    e.backColor = in.Color(kBColor, kDefaultBColor);
    if (HasMarker(i)) {
      TMarker& m = markers[i];
      m.type = static_cast<TMarkerKind>(in.Integer(kMarkerType, mkNone, kMarkerTypeRange));
      m.color = in.Color(kMarkerColor, kBlack);
    }
  }
  return fallbacks;
}

void WriteScheme(TIniFile& ini, const std::vector<TKzlFont>& elements, const std::map<int, TMarker>& markers)
{
  const int count = std::min(static_cast<int>(elements.size()), kSchemeElementCount);
  for (int i = 0; i < count; ++i) {
    const QString section = SchemeSection(i);
    const TKzlFont& e = elements[static_cast<std::size_t>(i)];
    if (!ColorsOnly(i)) {
      ini.WriteString(section, kName, e.name);
      ini.WriteInteger(section, kSize, e.size);
      ini.WriteString(section, kStyles, FontStylesString(e.style));
      ini.WriteInteger(section, kHAlign, e.hAlign);
      ini.WriteInteger(section, kVAlign, e.vAlign);
      ini.WriteInteger(section, kHIndent, e.hIndent);
      ini.WriteInteger(section, kVIndent, e.vIndent);
    }
    ini.WriteInteger(section, kFColor, static_cast<int>(e.color));
    ini.WriteInteger(section, kBColor, static_cast<int>(e.backColor));
    if (HasMarker(i)) {
      const auto it = markers.find(i);
      const TMarker m = it == markers.end() ? TMarker{} : it->second;
      ini.WriteInteger(section, kMarkerType, m.type);
      ini.WriteInteger(section, kMarkerColor, static_cast<int>(m.color));
    }
  }
}

TSchemeLoadResult LoadScheme(const QString& path, std::vector<TKzlFont>& elements,
                             std::map<int, TMarker>& markers)
{
  if (!QFileInfo::exists(path))
    return {.status = TSchemeLoadStatus::Missing};
  const std::optional<QByteArray> bytes = ReadFileBytes(path);
  if (!bytes)
    return {.status = TSchemeLoadStatus::Unreadable};
  const TIniFile ini = TIniFile::FromBytes(*bytes, EncodingOf(*bytes));
  return {.status = TSchemeLoadStatus::Loaded, .fallbacks = ReadScheme(ini, elements, markers)};
}

TSchemeSaveStatus SaveScheme(const QString& path, const QString& defaultSchemeFile,
                             const std::vector<TKzlFont>& elements, const std::map<int, TMarker>& markers)
{
  if (SameFile(path, defaultSchemeFile))
    return TSchemeSaveStatus::DefaultScheme;
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder))
    return TSchemeSaveStatus::Failed;

  TIniFile ini;
  if (QFileInfo::exists(path)) {
    const std::optional<QByteArray> bytes = ReadFileBytes(path);
    if (!bytes)
      return TSchemeSaveStatus::Failed;
    ini = TIniFile::FromBytes(*bytes, EncodingOf(*bytes));
  }
  WriteScheme(ini, elements, markers);

  // ANSI whenever the code page holds the whole text. A font name it cannot
  // spell would come back as "?" and name no font, so such a file is written as
  // UTF-8 with the mark, which the reader recognises.
  const QString text = ini.ToText();
  const bool ansiHoldsText = DecodeAnsi(EncodeAnsi(text)) == text;
  const bool ok =
      ansiHoldsText ? ini.SaveFile(path, TEncoding::Ansi, false) : ini.SaveFile(path, TEncoding::Utf8, true);
  return ok ? TSchemeSaveStatus::Saved : TSchemeSaveStatus::Failed;
}

} // namespace orv
