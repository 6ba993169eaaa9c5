// Feeds arbitrary bytes to the INI reader in both encodings and checks that
// parsing, lookups and rewriting never crash and that an untouched file is
// written back unchanged.
#include "platform/codepage.h"
#include "platform/inifile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  orv::SetAnsiCodePageOverride(1251);
  for (const orv::TEncoding encoding : {orv::TEncoding::Utf8, orv::TEncoding::Ansi}) {
    const QString text = orv::DecodeText(bytes, encoding);
    orv::TIniFile ini = orv::TIniFile::FromText(text);
    if (ini.ToText() != text)
      std::abort(); // nothing was changed, so nothing may differ
    for (const QString& section : ini.SectionNames()) {
      for (const QString& key : ini.SectionKeys(section)) {
        (void)ini.ReadString(section, key);
        (void)ini.ReadInteger(section, key, 0);
      }
      (void)ini.SectionEntries(section);
    }
    (void)ini.Dump();
    (void)orv::IsUtf8Bytes(bytes, QStringLiteral("DatesInfo"));
    ini.WriteString(u"Fuzz", u"Key", QStringLiteral("value"));
    ini.WriteString(text.left(8), text.mid(8, 8), text.mid(16, 8));
    if (ini.ReadString(u"fuzz", u"KEY") != u"value")
      std::abort();
    ini.DeleteKey(u"Fuzz", u"Key");
    ini.EraseSection(text.left(8));
    (void)ini.ToBytes(encoding, true);
  }
  return 0;
}
