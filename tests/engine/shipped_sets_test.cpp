// The date sets that ship with the program (data/Dates): every line of every set
// must load, the headers must be complete, and known holidays of 2025 and 2026
// must come out of the engine on their dates.

#include "engine/dates.h"
#include "engine/setlint.h"
#include "support/holidaycheck.h"
#include "support/shippedsets.h"
#include "support/testfiles.h"

#include <QDate>
#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

using test::ShippedSetFiles;
const QString& kDatesFolder = test::kShippedDatesFolder;

QString HeaderValue(const TSetLintReport& report, const QString& key)
{
  for (const auto& [k, v] : report.header)
    if (k.compare(key, Qt::CaseInsensitive) == 0)
      return v;
  return {};
}

TEST(ShippedSets, TheFolderHoldsSets)
{
  // 16 countries in their languages, translations and the additional sets.
  EXPECT_GE(ShippedSetFiles().size(), 31);
}

TEST(ShippedSets, EveryLineLoads)
{
  for (const QString& file : ShippedSetFiles()) {
    SCOPED_TRACE(file.toStdString());
    const TSetLintReport report = LintSetFile(kDatesFolder + u'/' + file);
    ASSERT_TRUE(report.readable) << report.error.toStdString();
    for (const TSetProblem& p : report.problems)
      ADD_FAILURE() << "line " << p.line << " [" << p.section.toStdString() << "] " << p.key.toStdString()
                    << ": " << p.detail.toStdString();
    EXPECT_EQ(report.IgnoredCount(), 0);
    EXPECT_EQ(report.WarningCount(), 0);
    int rules = 0;
    for (const auto& [section, forms] : report.rulesPerSection)
      for (const auto& [form, count] : forms)
        rules += count;
    EXPECT_GE(rules, 8) << "a set with hardly any rules";
  }
}

TEST(ShippedSets, HeadersAreCompleteAndNamesUnique)
{
  QSet<QString> names;
  for (const QString& file : ShippedSetFiles()) {
    SCOPED_TRACE(file.toStdString());
    const QString path = kDatesFolder + u'/' + file;
    EXPECT_TRUE(test::ReadBytes(path).startsWith("\xEF\xBB\xBF")) << "UTF-8 with byte-order mark";
    const TSetLintReport report = LintSetFile(path);
    ASSERT_TRUE(report.readable);
    EXPECT_TRUE(report.utf8);
    EXPECT_EQ(HeaderValue(report, QStringLiteral("Encoding")), u"UTF-8");
    QStringList keys{QStringLiteral("Name"), QStringLiteral("Lang"), QStringLiteral("Author"),
                     QStringLiteral("AddInfo")};
    if (report.type == TSetType::Common)
      keys << QStringLiteral("Country");
    for (const QString& key : keys)
      EXPECT_FALSE(HeaderValue(report, key).trimmed().isEmpty()) << key.toStdString();
    const QString name = HeaderValue(report, QStringLiteral("Name"));
    EXPECT_FALSE(names.contains(name)) << "the name " << name.toStdString() << " is used twice";
    names.insert(name);
    for (const QChar c : file)
      EXPECT_LT(c.unicode(), 128) << "file names are ASCII";
  }
}

using test::kAbsent;
using test::kNational;
using test::kOther;
using test::kReligious;
constexpr int kExtended = ekExtended;

struct KnownDate {
  const char* file;
  const char* date; // ISO
  int kind;
  const char* text; // the whole text of one occurrence (kAbsent: a part of none)
};

// clang-format off
const KnownDate kKnownDates[] = {
  // United Kingdom (England and Wales bank holidays, substitute days)
  {"United Kingdom.cdt", "2025-01-01", kNational, "New Year's Day"},
  {"United Kingdom.cdt", "2025-04-18", kNational, "Good Friday"},
  {"United Kingdom.cdt", "2026-04-06", kNational, "Easter Monday"},
  {"United Kingdom.cdt", "2025-05-05", kNational, "Early May bank holiday"},
  {"United Kingdom.cdt", "2026-05-25", kNational, "Spring bank holiday"},
  {"United Kingdom.cdt", "2026-08-31", kNational, "Summer bank holiday"},
  {"United Kingdom.cdt", "2026-12-26", kNational, "Boxing Day"},
  {"United Kingdom.cdt", "2026-12-28", kNational, "Boxing Day (substitute day)"},
  {"United Kingdom.cdt", "2025-12-29", kAbsent, "substitute"},
  {"United Kingdom.cdt", "2026-03-15", kOther, "Mothering Sunday"},
  {"United Kingdom.cdt", "2025-03-30", kOther, "British Summer Time begins (clocks go forward)"},
  // Ireland (St Brigid's Day: first Monday of February, or 1 February when a Friday)
  {"Ireland.cdt", "2026-01-01", kNational, "New Year's Day"},
  {"Ireland.cdt", "2025-02-03", kNational, "St Brigid's Day"},
  {"Ireland.cdt", "2025-02-01", kAbsent, "St Brigid's Day"},
  {"Ireland.cdt", "2026-02-02", kNational, "St Brigid's Day"},
  {"Ireland.cdt", "2025-04-21", kNational, "Easter Monday"},
  {"Ireland.cdt", "2025-10-27", kNational, "October Bank Holiday"},
  {"Ireland.cdt", "2026-06-01", kNational, "June Bank Holiday"},
  // United States (federal holidays, Friday/Monday observance)
  {"United States.cdt", "2025-01-01", kNational, "New Year's Day"},
  {"United States.cdt", "2025-01-20", kNational, "Martin Luther King Jr. Day"},
  {"United States.cdt", "2025-04-20", kReligious, "Easter Sunday"},
  {"United States.cdt", "2026-05-25", kNational, "Memorial Day"},
  {"United States.cdt", "2026-07-03", kNational, "Independence Day (observed)"},
  {"United States.cdt", "2026-07-04", kNational, "Independence Day"},
  {"United States.cdt", "2026-07-06", kAbsent, "observed"},
  {"United States.cdt", "2026-11-26", kNational, "Thanksgiving Day"},
  {"United States.cdt", "2027-12-31", kNational, "New Year's Day (observed)"},
  {"United States.cdt", "2025-03-09", kOther, "Daylight saving time begins"},
  {"United States.cdt", "2026-11-03", kOther, "Election Day"},
  // Canada
  {"Canada.cdt", "2026-01-01", kNational, "New Year's Day"},
  {"Canada.cdt", "2025-04-18", kNational, "Good Friday"},
  {"Canada.cdt", "2025-05-19", kNational, "Victoria Day"},
  {"Canada.cdt", "2026-05-18", kNational, "Victoria Day"},
  {"Canada.cdt", "2026-10-12", kNational, "Thanksgiving"},
  {"Canada.cdt", "2026-12-28", kNational, "Boxing Day (observed)"},
  {"Canada (French).cdt", "2025-07-01", kNational, "Fête du Canada"},
  {"Canada (French).cdt", "2026-12-28", kNational, "Lendemain de Noël (jour férié reporté)"},
  // Ukraine (Orthodox Easter; no transferred days under martial law)
  {"Ukraine.cdt", "2025-01-01", kNational, "Новий рік"},
  {"Ukraine.cdt", "2025-04-20", kNational, "Великдень (Пасха)"},
  {"Ukraine.cdt", "2026-04-12", kNational, "Великдень (Пасха)"},
  {"Ukraine.cdt", "2026-04-05", kAbsent, "Великдень"},
  {"Ukraine.cdt", "2026-05-31", kNational, "Трійця"},
  {"Ukraine.cdt", "2025-07-15", kNational, "День Української Державності"},
  {"Ukraine.cdt", "2025-05-11", kOther, "День матері"},
  {"Ukraine.cdt", "2026-01-07", kReligious, "Різдво Христове (за юліанським календарем)"},
  {"Ukraine (English).cdt", "2026-04-12", kNational, "Easter (Orthodox)"},
  {"Ukraine (English).cdt", "2025-11-22", kOther, "Holodomor Remembrance Day"},
  // Poland (Christmas Eve a day off from 2025)
  {"Poland.cdt", "2026-01-01", kNational, "Nowy Rok"},
  {"Poland.cdt", "2025-04-21", kNational, "Poniedziałek Wielkanocny"},
  {"Poland.cdt", "2026-06-04", kNational, "Boże Ciało"},
  {"Poland.cdt", "2025-12-24", kNational, "Wigilia Bożego Narodzenia"},
  {"Poland.cdt", "2024-12-24", kAbsent, "Wigilia"},
  {"Poland.cdt", "2026-05-17", kReligious, "Wniebowstąpienie Pańskie"},
  {"Poland (English).cdt", "2026-12-24", kNational, "Christmas Eve"},
  {"Poland (English).cdt", "2025-06-08", kNational, "Pentecost Sunday"},
  // Germany
  {"Germany.cdt", "2025-01-01", kNational, "Neujahr"},
  {"Germany.cdt", "2025-04-18", kNational, "Karfreitag"},
  {"Germany.cdt", "2025-05-29", kNational, "Christi Himmelfahrt"},
  {"Germany.cdt", "2026-05-25", kNational, "Pfingstmontag"},
  {"Germany.cdt", "2025-11-19", kReligious, "Buß- und Bettag (Feiertag in SN)"},
  {"Germany.cdt", "2026-11-18", kReligious, "Buß- und Bettag (Feiertag in SN)"},
  {"Germany.cdt", "2025-11-30", kReligious, "1. Advent"},
  {"Germany.cdt", "2025-03-30", kOther, "Beginn der Sommerzeit"},
  {"Germany (English).cdt", "2026-10-03", kNational, "Day of German Unity"},
  {"Germany (English).cdt", "2026-12-20", kReligious, "Fourth Sunday of Advent"},
  // Czech Republic
  {"Czech Republic.cdt", "2025-01-01", kNational, "Nový rok"},
  {"Czech Republic.cdt", "2025-01-01", kNational, "Den obnovy samostatného českého státu"},
  {"Czech Republic.cdt", "2025-04-18", kNational, "Velký pátek"},
  {"Czech Republic.cdt", "2026-04-06", kNational, "Velikonoční pondělí"},
  {"Czech Republic.cdt", "2026-05-10", kOther, "Den matek"},
  {"Czech Republic.cdt", "2025-11-17", kNational, "Den boje za svobodu a demokracii a Mezinárodní den studentstva"},
  {"Czech Republic (English).cdt", "2026-07-06", kNational, "Jan Hus Day"},
  {"Czech Republic (English).cdt", "2025-04-21", kNational, "Easter Monday"},
  // France
  {"France.cdt", "2026-01-01", kNational, "Jour de l'An"},
  {"France.cdt", "2025-06-09", kNational, "Lundi de Pentecôte"},
  {"France.cdt", "2026-05-14", kNational, "Ascension"},
  {"France.cdt", "2026-07-14", kNational, "Fête nationale"},
  {"France.cdt", "2025-05-25", kOther, "Fête des mères"},
  {"France.cdt", "2025-10-26", kOther, "Passage à l'heure d'hiver"},
  {"France (English).cdt", "2025-04-21", kNational, "Easter Monday"},
  {"France (English).cdt", "2026-04-03", kReligious, "Good Friday (holiday in Alsace-Moselle)"},
  // Spain
  {"Spain.cdt", "2025-01-01", kNational, "Año Nuevo"},
  {"Spain.cdt", "2025-01-06", kNational, "Epifanía del Señor"},
  {"Spain.cdt", "2026-04-03", kNational, "Viernes Santo"},
  {"Spain.cdt", "2025-10-12", kNational, "Fiesta Nacional de España"},
  {"Spain.cdt", "2025-05-04", kOther, "Día de la Madre"},
  {"Spain.cdt", "2025-04-23", kOther, "Día de Aragón"},
  {"Spain (English).cdt", "2026-12-08", kNational, "Immaculate Conception"},
  {"Spain (English).cdt", "2025-04-17", kReligious, "Maundy Thursday (holiday in most autonomous communities)"},
  // Italy (St Francis of Assisi a national holiday from 2026)
  {"Italy.cdt", "2025-01-01", kNational, "Capodanno"},
  {"Italy.cdt", "2025-04-21", kNational, "Lunedì dell'Angelo (Pasquetta)"},
  {"Italy.cdt", "2026-04-06", kNational, "Lunedì dell'Angelo (Pasquetta)"},
  {"Italy.cdt", "2026-10-04", kNational, "San Francesco d'Assisi, patrono d'Italia"},
  {"Italy.cdt", "2025-10-04", kAbsent, "San Francesco"},
  {"Italy.cdt", "2025-05-11", kOther, "Festa della mamma"},
  {"Italy (English).cdt", "2026-06-02", kNational, "Republic Day"},
  {"Italy (English).cdt", "2026-06-07", kReligious, "Corpus Christi (celebrated on Sunday)"},
  // Netherlands (King's Day on Saturday 26 April when the 27th is a Sunday)
  {"Netherlands.cdt", "2026-01-01", kNational, "Nieuwjaarsdag"},
  {"Netherlands.cdt", "2025-04-26", kNational, "Koningsdag"},
  {"Netherlands.cdt", "2025-04-27", kAbsent, "Koningsdag"},
  {"Netherlands.cdt", "2026-04-27", kNational, "Koningsdag"},
  {"Netherlands.cdt", "2026-05-14", kNational, "Hemelvaartsdag"},
  {"Netherlands.cdt", "2025-06-09", kNational, "Tweede Pinksterdag"},
  {"Netherlands.cdt", "2025-09-16", kOther, "Prinsjesdag"},
  {"Netherlands (English).cdt", "2026-04-06", kNational, "Easter Monday"},
  {"Netherlands (English).cdt", "2025-05-05", kNational, "Liberation Day"},
  // Sweden (Midsummer and All Saints' Day by weekday rules)
  {"Sweden.cdt", "2025-01-01", kNational, "Nyårsdagen"},
  {"Sweden.cdt", "2026-04-06", kNational, "Annandag påsk"},
  {"Sweden.cdt", "2025-06-20", kNational, "Midsommarafton"},
  {"Sweden.cdt", "2026-06-19", kNational, "Midsommarafton"},
  {"Sweden.cdt", "2026-06-20", kNational, "Midsommardagen"},
  {"Sweden.cdt", "2025-11-01", kNational, "Alla helgons dag"},
  {"Sweden.cdt", "2026-10-31", kNational, "Alla helgons dag"},
  {"Sweden.cdt", "2025-05-25", kOther, "Mors dag"},
  {"Sweden (English).cdt", "2025-06-21", kNational, "Midsummer Day"},
  {"Sweden (English).cdt", "2026-11-08", kOther, "Father's Day"},
  // Greece (Orthodox Easter)
  {"Greece.cdt", "2025-01-01", kNational, "Πρωτοχρονιά"},
  {"Greece.cdt", "2025-03-03", kNational, "Καθαρά Δευτέρα"},
  {"Greece.cdt", "2026-02-23", kNational, "Καθαρά Δευτέρα"},
  {"Greece.cdt", "2026-04-13", kNational, "Δευτέρα του Πάσχα"},
  {"Greece.cdt", "2026-06-01", kNational, "Αγίου Πνεύματος"},
  {"Greece.cdt", "2025-10-28", kNational, "Επέτειος του «Όχι»"},
  {"Greece.cdt", "2025-02-20", kOther, "Τσικνοπέμπτη"},
  {"Greece (English).cdt", "2025-04-18", kNational, "Good Friday (Orthodox)"},
  {"Greece (English).cdt", "2026-04-10", kNational, "Good Friday (Orthodox)"},
  // Brazil
  {"Brazil.cdt", "2026-01-01", kNational, "Confraternização Universal"},
  {"Brazil.cdt", "2026-04-03", kNational, "Paixão de Cristo"},
  {"Brazil.cdt", "2025-03-04", kOther, "Carnaval (ponto facultativo)"},
  {"Brazil.cdt", "2025-11-20", kNational, "Dia Nacional de Zumbi e da Consciência Negra"},
  {"Brazil.cdt", "2026-05-10", kOther, "Dia das Mães"},
  {"Brazil.cdt", "2025-08-10", kOther, "Dia dos Pais"},
  {"Brazil (English).cdt", "2025-04-21", kNational, "Tiradentes Day"},
  {"Brazil (English).cdt", "2026-06-04", kReligious, "Corpus Christi (optional day off)"},
  // Japan (Monday rules and the substitute holiday after a Sunday holiday)
  {"Japan.cdt", "2026-01-01", kNational, "元日"},
  {"Japan.cdt", "2025-01-13", kNational, "成人の日"},
  {"Japan.cdt", "2025-07-21", kNational, "海の日"},
  {"Japan.cdt", "2026-09-21", kNational, "敬老の日"},
  {"Japan.cdt", "2025-02-24", kNational, "振替休日"},
  {"Japan.cdt", "2025-05-06", kNational, "振替休日"},
  {"Japan.cdt", "2026-05-06", kNational, "振替休日"},
  {"Japan.cdt", "2025-11-24", kNational, "振替休日"},
  {"Japan.cdt", "2026-11-24", kAbsent, "振替休日"},
  {"Japan (English).cdt", "2025-10-13", kNational, "Sports Day"},
  {"Japan (English).cdt", "2026-08-11", kNational, "Mountain Day"},
  // Austria
  {"Austria.cdt", "2026-01-06", kNational, "Heilige Drei Könige"},
  {"Austria.cdt", "2026-10-26", kNational, "Nationalfeiertag"},
  {"Austria.cdt", "2025-12-08", kNational, "Mariä Empfängnis"},
  {"Austria.cdt", "2025-06-19", kNational, "Fronleichnam"},
  {"Austria (English).cdt", "2026-12-26", kNational, "St Stephen's Day"},
  {"Austria (English).cdt", "2025-10-26", kNational, "National Day"},
  // Switzerland (cantonal holidays common to most cantons in National)
  {"Switzerland.cdt", "2026-08-01", kNational, "Bundesfeiertag"},
  {"Switzerland.cdt", "2025-05-29", kNational, "Auffahrt"},
  {"Switzerland.cdt", "2026-12-26", kNational, "Stephanstag"},
  {"Switzerland.cdt", "2025-09-21", kReligious, "Eidgenössischer Dank-, Buss- und Bettag"},
  {"Switzerland (English).cdt", "2026-08-01", kNational, "Swiss National Day"},
  {"Switzerland (English).cdt", "2025-04-18", kNational, "Good Friday"},
  // Belgium
  {"Belgium.cdt", "2026-07-21", kNational, "Nationale feestdag"},
  {"Belgium.cdt", "2025-11-11", kNational, "Wapenstilstand"},
  {"Belgium.cdt", "2025-06-09", kNational, "Pinkstermaandag"},
  {"Belgium.cdt", "2026-07-11", kOther, "Feest van de Vlaamse Gemeenschap"},
  {"Belgium (English).cdt", "2026-07-21", kNational, "National Day"},
  {"Belgium (English).cdt", "2025-04-21", kNational, "Easter Monday"},
  // Portugal
  {"Portugal.cdt", "2026-04-25", kNational, "Dia da Liberdade"},
  {"Portugal.cdt", "2025-06-19", kNational, "Corpo de Deus"},
  {"Portugal.cdt", "2026-12-01", kNational, "Restauração da Independência"},
  {"Portugal.cdt", "2014-12-01", kAbsent, "Restauração"},
  {"Portugal (English).cdt", "2026-10-05", kNational, "Republic Day"},
  {"Portugal (English).cdt", "2025-04-18", kNational, "Good Friday"},
  // Denmark (General Prayer Day no holiday from 2024)
  {"Denmark.cdt", "2026-04-02", kNational, "Skærtorsdag"},
  {"Denmark.cdt", "2025-06-09", kNational, "2. pinsedag"},
  {"Denmark.cdt", "2025-05-16", kReligious, "Store bededag (helligdag til og med 2023)"},
  {"Denmark.cdt", "2026-06-05", kOther, "Grundlovsdag"},
  {"Denmark (English).cdt", "2026-12-26", kNational, "Boxing Day"},
  {"Denmark (English).cdt", "2025-05-29", kNational, "Ascension Day"},
  // Norway
  {"Norway.cdt", "2026-05-17", kNational, "Grunnlovsdagen"},
  {"Norway.cdt", "2025-04-17", kNational, "Skjærtorsdag"},
  {"Norway.cdt", "2026-05-01", kNational, "Arbeidernes dag"},
  {"Norway.cdt", "2026-02-06", kOther, "Samefolkets dag"},
  {"Norway (English).cdt", "2026-05-17", kNational, "Constitution Day"},
  {"Norway (English).cdt", "2025-06-09", kNational, "Whit Monday"},
  // Finland (Midsummer and All Saints' Day on Saturdays)
  {"Finland.cdt", "2025-06-20", kNational, "Juhannusaatto"},
  {"Finland.cdt", "2025-06-21", kNational, "Juhannuspäivä"},
  {"Finland.cdt", "2025-11-01", kNational, "Pyhäinpäivä"},
  {"Finland.cdt", "2026-12-06", kNational, "Itsenäisyyspäivä"},
  {"Finland (English).cdt", "2026-10-31", kNational, "All Saints' Day"},
  {"Finland (English).cdt", "2026-06-19", kNational, "Midsummer Eve"},
  // Russia (Orthodox Easter; weekend holidays moved to Monday)
  {"Russia.cdt", "2026-01-07", kNational, "Рождество Христово"},
  {"Russia.cdt", "2026-05-11", kNational, "День Победы (перенос выходного дня)"},
  {"Russia.cdt", "2025-11-04", kNational, "День народного единства"},
  {"Russia.cdt", "2025-04-20", kReligious, "Пасха"},
  {"Russia (English).cdt", "2026-06-12", kNational, "Russia Day"},
  {"Russia (English).cdt", "2026-03-09", kNational, "International Women's Day (day off moved from the weekend)"},
  // Romania (Orthodox Easter)
  {"Romania.cdt", "2026-01-24", kNational, "Ziua Unirii Principatelor Române"},
  {"Romania.cdt", "2025-04-18", kNational, "Vinerea Mare"},
  {"Romania.cdt", "2025-06-09", kNational, "A doua zi de Rusalii"},
  {"Romania.cdt", "2026-12-01", kNational, "Ziua Națională a României"},
  {"Romania (English).cdt", "2026-11-30", kNational, "St Andrew the Apostle, patron saint of Romania"},
  {"Romania (English).cdt", "2026-04-13", kNational, "Easter Monday (Orthodox)"},
  // Hungary
  {"Hungary.cdt", "2026-03-15", kNational, "Nemzeti ünnep (az 1848–49-es forradalom és szabadságharc emléknapja)"},
  {"Hungary.cdt", "2025-04-18", kNational, "Nagypéntek"},
  {"Hungary.cdt", "2026-08-20", kNational, "Az államalapítás ünnepe (Szent István ünnepe)"},
  {"Hungary.cdt", "2025-06-09", kNational, "Pünkösdhétfő"},
  {"Hungary (English).cdt", "2026-10-23", kNational, "National Day (1956 Revolution)"},
  {"Hungary (English).cdt", "2025-11-01", kNational, "All Saints' Day"},
  // Slovakia (days off changed by the consolidation acts)
  {"Slovakia.cdt", "2026-08-29", kNational, "Výročie Slovenského národného povstania"},
  {"Slovakia.cdt", "2025-09-15", kNational, "Sedembolestná Panna Mária"},
  {"Slovakia.cdt", "2025-04-21", kNational, "Veľkonočný pondelok"},
  {"Slovakia.cdt", "2026-09-01", kOther, "Deň Ústavy Slovenskej republiky (štátny sviatok, nie deň pracovného pokoja)"},
  {"Slovakia (English).cdt", "2026-07-05", kNational, "Saints Cyril and Methodius Day"},
  {"Slovakia (English).cdt", "2026-12-24", kNational, "Christmas Eve"},
  // Australia (national holidays with substitute days)
  {"Australia.cdt", "2026-01-26", kNational, "Australia Day"},
  {"Australia.cdt", "2025-04-25", kNational, "Anzac Day"},
  {"Australia.cdt", "2026-12-28", kNational, "Boxing Day (substitute day)"},
  {"Australia.cdt", "2025-01-27", kNational, "Australia Day (substitute day)"},
  // New Zealand (Mondayised holidays, Matariki)
  {"New Zealand.cdt", "2026-02-06", kNational, "Waitangi Day"},
  {"New Zealand.cdt", "2026-04-27", kNational, "Anzac Day (observed)"},
  {"New Zealand.cdt", "2026-07-10", kNational, "Matariki"},
  {"New Zealand.cdt", "2025-10-27", kNational, "Labour Day"},
  // Mexico (Monday holidays from 2006)
  {"Mexico.cdt", "2026-02-02", kNational, "Día de la Constitución (en conmemoración del 5 de febrero)"},
  {"Mexico.cdt", "2025-03-17", kNational, "Natalicio de Benito Juárez (en conmemoración del 21 de marzo)"},
  {"Mexico.cdt", "2025-09-16", kNational, "Día de la Independencia"},
  {"Mexico.cdt", "2025-12-12", kReligious, "Día de la Virgen de Guadalupe"},
  {"Mexico (English).cdt", "2026-11-16", kNational, "Revolution Day (in remembrance of 20 November)"},
  {"Mexico (English).cdt", "2026-12-25", kNational, "Christmas Day"},
  // Additional sets
  {"UN observances.edt", "2025-10-24", kExtended, "United Nations Day"},
  {"UN observances.edt", "2026-10-05", kExtended, "World Habitat Day"},
  {"UN observances.edt", "2025-03-21", kExtended, "World Poetry Day"},
  {"Seasons.edt", "2025-03-20", kExtended,
   "March equinox (approximate date): astronomical spring begins in the northern hemisphere, autumn in the southern"},
  {"Seasons.edt", "2026-12-01", kExtended, "Meteorological winter begins (northern hemisphere), summer (southern hemisphere)"},
};
// clang-format on

TEST(ShippedSets, KnownDatesOf2025And2026)
{
  for (const KnownDate& c : kKnownDates) {
    SCOPED_TRACE(c.file);
    test::TShippedSet set(QString::fromUtf8(c.file));
    test::ExpectRow(set, {.date = c.date, .kind = c.kind, .text = c.text});
  }
}

TEST(ShippedSets, EverySetHasCheckedDates)
{
  std::map<QString, int> checked;
  for (const KnownDate& c : kKnownDates)
    ++checked[QString::fromUtf8(c.file)];
  for (const QString& file : ShippedSetFiles()) {
    SCOPED_TRACE(file.toStdString());
    // A set in the country's own language: at least four dates; a translation or an
    // additional set: at least two.
    const bool translation = file.contains(u'(');
    EXPECT_GE(checked[file], translation || file.endsWith(u".edt") ? 2 : 4);
  }
}

} // namespace
} // namespace orv
