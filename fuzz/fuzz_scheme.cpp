// Feeds arbitrary bytes to the font scheme reader in both encodings. Every key
// must be read or fall back to its default, and what was read must survive being
// written and read again unchanged.
#include "platform/codepage.h"
#include "platform/inifile.h"
#include "settings/schemefile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  orv::SetAnsiCodePageOverride(1251);
  for (const orv::TEncoding encoding : {orv::TEncoding::Utf8, orv::TEncoding::Ansi}) {
    const orv::TIniFile ini = orv::TIniFile::FromText(orv::DecodeText(bytes, encoding));
    std::vector<orv::TKzlFont> elements;
    std::map<int, orv::TMarker> markers;
    (void)orv::ReadScheme(ini, elements, markers);
    if (elements.size() != static_cast<std::size_t>(orv::kSchemeElementCount))
      std::abort();

    orv::TIniFile written;
    orv::WriteScheme(written, elements, markers);
    const orv::TIniFile reread = orv::TIniFile::FromText(written.ToText());
    std::vector<orv::TKzlFont> elementsAgain;
    std::map<int, orv::TMarker> markersAgain;
    if (!orv::ReadScheme(reread, elementsAgain, markersAgain).empty())
      std::abort(); // a written scheme is complete and well formed
    if (elementsAgain != elements || markersAgain != markers)
      std::abort();
  }
  return 0;
}
