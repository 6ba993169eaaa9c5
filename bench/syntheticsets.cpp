#include "syntheticsets.h"

#include "engine/calendarmath.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace orv::bench {
namespace {

QString Two(int n)
{
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

/// The i-th key of a rule form; `form` cycles through every form the section reads.
QString Key(int form, int i, bool notes)
{
  const int day = 1 + i % 28, month = 1 + (i / 28) % 12, weekday = 1 + i % 7;
  if (notes) { // notes read dated keys and recurring rules only
    if (form % 2 == 0)
      return QStringLiteral("%1.%2.%3").arg(Two(day), Two(month)).arg(2000 + i / 336);
    return QStringLiteral("CD.%1.%2.%3.2000.31.12.2099").arg(2 + i % 30).arg(Two(day), Two(month));
  }
  switch (form % 14) {
  case 0:
    return Two(day) + u'.' + Two(month);
  case 1:
    return QStringLiteral("ROE.%1").arg(i % 600 - 300);
  case 2:
    return QStringLiteral("RCE.%1").arg(i % 600 - 300);
  case 3:
    return QStringLiteral("JCD.%1.%2").arg(Two(day), Two(month));
  case 4:
    return QStringLiteral("PD.%1.%2").arg(weekday).arg(Two(day));
  case 5:
    return QStringLiteral("PD.%1").arg(1 + i % 366);
  case 6:
    return QStringLiteral("WDM.%1.%2.%3.%4").arg(weekday).arg(1 + (i / 7) % 5).arg(month).arg(i % 2);
  case 7:
    return QStringLiteral("MDS.%1.%2.6.7.1.1.%3").arg(Two(day), Two(month)).arg(i % 2);
  case 8:
    return QStringLiteral("MDD.%1.%2.6.6.1.1.7.7.1.1.0").arg(Two(day), Two(month));
  case 9:
    return QStringLiteral("MDR.WDM.%1.%2.7.1.%2.1.2.0").arg(Two(day), Two(month));
  case 10:
    return QStringLiteral("PED.1.%1.%2.%3.2000.%4").arg(1 + i % 9).arg(day).arg(month).arg(i % 32);
  case 11:
    return QStringLiteral("CD.%1.%2.%3.2000.31.12.2099").arg(2 + i % 60).arg(Two(day), Two(month));
  case 12:
    return QStringLiteral("CD.1.%1.%2.2000.31.12.2099.1.1.%3").arg(Two(day), Two(month)).arg(1 + i % 127);
  default:
    return QStringLiteral("PDC.%1.%2.%3.0").arg(Two(day), Two(month)).arg(1950 + i % 70);
  }
}

} // namespace

QByteArray SyntheticSet(TSetType type, int rules, int seed)
{
  QStringList lines{QStringLiteral("[DatesInfo]"), QStringLiteral("Encoding=UTF-8"),
                    QStringLiteral("Name=Synthetic %1 %2").arg(static_cast<int>(type)).arg(seed),
                    QStringLiteral("Country=Country %1").arg(seed)};
  const int slotCount = SlotCount(type);
  for (int slot = 0; slot < slotCount; ++slot) {
    const int kind = KindOfSlot(type, slot);
    lines << QStringLiteral("[%1]").arg(QString::fromLatin1(KindInfo(kind).section));
    const bool notes = kind == ekNote;
    // Each rule of the section takes the next form, and the form's own counter
    // keeps its keys apart.
    int perForm[14] = {};
    for (int r = slot; r < rules; r += slotCount) {
      const int form = (r / slotCount + seed) % 14;
      const int i = perForm[form]++ + seed * 3;
      lines << Key(form, i, notes) + QStringLiteral("=Event %1 of set %2").arg(r).arg(seed);
    }
  }
  return "\xEF\xBB\xBF" + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

void WriteSyntheticSets(const QString& folder, TSetType type, int count, int rules)
{
  QDir().mkpath(folder);
  for (int i = 0; i < count; ++i) {
    QFile f(
        QDir(folder).filePath(QStringLiteral("set%1%2").arg(i).arg(QString::fromLatin1(SetExtension(type)))));
    if (f.open(QIODevice::WriteOnly))
      f.write(SyntheticSet(type, rules, i));
  }
}

void WriteEveryDaySet(const QString& path, int year)
{
  QByteArray text = "\xEF\xBB\xBF[DatesInfo]\nEncoding=UTF-8\nName=Every day\n[Personal]\n";
  QByteArray notes = "[Notes]\n";
  for (TDateTime d = EncodeDate(year, 1, 1); d <= EncodeDate(year, 12, 31); d += 1) {
    const TYmd ymd = DecodeDate(d);
    const QByteArray dm = QByteArray::number(ymd.day).rightJustified(2, '0') + '.' +
                          QByteArray::number(ymd.month).rightJustified(2, '0');
    text += dm + "=Event " + dm + '\n';
    notes += dm + '.' + QByteArray::number(year) + "=Note " + dm + '\n';
  }
  QFile file(path);
  if (file.open(QIODevice::WriteOnly))
    file.write(text + notes);
}

} // namespace orv::bench
