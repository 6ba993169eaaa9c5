#include "platform/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <atomic>
#include <cstdlib>

namespace orv {
namespace {

std::atomic<int> g_override{0};

// ICU names under which Qt finds the Windows code pages. The "windows-*" names
// cover the single-byte pages; the East Asian ones go by their common names.
QByteArray CodecName(int codePage)
{
  switch (codePage) {
  case 932:
    return "Shift_JIS";
  case 936:
    return "GBK";
  case 949:
    return "windows-949";
  case 950:
    return "Big5";
  default:
    return "windows-" + QByteArray::number(codePage);
  }
}

} // namespace

int AnsiCodePageForLocale(const QLocale& locale)
{
  const QLocale::Script script = locale.script();
  switch (locale.language()) {
  case QLocale::Russian:
  case QLocale::Ukrainian:
  case QLocale::Belarusian:
  case QLocale::Bulgarian:
  case QLocale::Macedonian:
  case QLocale::Kazakh:
  case QLocale::Kyrgyz:
  case QLocale::Tatar:
  case QLocale::Bashkir:
  case QLocale::Mongolian:
  case QLocale::Sakha:
  case QLocale::Tajik:
    return 1251;
  case QLocale::Serbian:
  case QLocale::Bosnian:
    // Serbian and Bosnian are written in either script; the script decides.
    return script == QLocale::LatinScript ? 1250 : 1251;
  case QLocale::Uzbek:
  case QLocale::Azerbaijani:
    return script == QLocale::CyrillicScript ? 1251 : 1254;
  case QLocale::Czech:
  case QLocale::Slovak:
  case QLocale::Polish:
  case QLocale::Hungarian:
  case QLocale::Slovenian:
  case QLocale::Croatian:
  case QLocale::Romanian:
  case QLocale::Albanian:
  case QLocale::LowerSorbian:
  case QLocale::UpperSorbian:
    return 1250;
  case QLocale::Greek:
    return 1253;
  case QLocale::Turkish:
  case QLocale::Turkmen:
    return 1254;
  case QLocale::Hebrew:
  case QLocale::Yiddish:
    return 1255;
  case QLocale::Arabic:
  case QLocale::Persian:
  case QLocale::Urdu:
  case QLocale::Pashto:
  case QLocale::Uyghur:
  case QLocale::Sindhi:
    return 1256;
  case QLocale::Lithuanian:
  case QLocale::Latvian:
  case QLocale::Estonian:
    return 1257;
  case QLocale::Vietnamese:
    return 1258;
  case QLocale::Thai:
    return 874;
  case QLocale::Japanese:
    return 932;
  case QLocale::Korean:
    return 949;
  case QLocale::Chinese:
    if (script == QLocale::TraditionalChineseScript)
      return 950;
    if (script == QLocale::AnyScript) {
      const auto territory = locale.territory();
      if (territory == QLocale::Taiwan || territory == QLocale::HongKong || territory == QLocale::Macao)
        return 950;
    }
    return 936;
  default:
    return 1252;
  }
}

int SystemAnsiCodePage()
{
  if (const int forced = g_override.load(); forced != 0)
    return forced;
  if (const char* env = std::getenv("ORVANTA_ANSI_CODEPAGE"); env && *env) {
    bool ok = false;
    const int cp = QByteArray(env).toInt(&ok);
    if (ok && IsCodePageSupported(cp))
      return cp;
  }
  static const int system = AnsiCodePageForLocale(QLocale::system());
  return system;
}

void SetAnsiCodePageOverride(int codePage)
{
  g_override.store(codePage);
}

bool IsCodePageSupported(int codePage)
{
  if (codePage <= 0)
    return false;
  const QByteArray name = CodecName(codePage);
  return QStringDecoder(name.constData()).isValid() && QStringEncoder(name.constData()).isValid();
}

QString DecodeAnsi(QByteArrayView bytes, int codePage)
{
  if (codePage == 0)
    codePage = SystemAnsiCodePage();
  QStringDecoder decoder(CodecName(codePage).constData());
  if (!decoder.isValid())
    return QString::fromLatin1(bytes);
  return decoder.decode(bytes);
}

QByteArray EncodeAnsi(QStringView text, int codePage)
{
  if (codePage == 0)
    codePage = SystemAnsiCodePage();
  QStringEncoder encoder(CodecName(codePage).constData(), QStringConverter::Flag::Default);
  if (!encoder.isValid())
    return text.toLatin1();
  QByteArray bytes = encoder.encode(text);
  // ICU substitutes SUB (0x1A) for characters the code page lacks; Windows writes
  // "?", and so do we. No multi-byte code page uses 0x1A as a trail byte.
  if (bytes.contains('\x1A') && !text.contains(QChar(0x1A)))
    bytes.replace('\x1A', '?');
  return bytes;
}

} // namespace orv
