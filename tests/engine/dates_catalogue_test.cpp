#include "engine/dates.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace orv {
namespace {

/// A dates folder in a temporary directory, a stored selection and the messages
/// the catalogue reports.
class DatesCatalogue : public ::testing::Test {
protected:
  DatesCatalogue()
  {
    TEngineSettings settings;
    settings.displayedYear = 2016;
    dates = std::make_unique<TDates>(settings,
                                     TCatalogueSource{m_dir.Folder(),
                                                      [this](TSetType type, const QString& file) {
                                                        return stored.contains({type, file});
                                                      }},
                                     [this](const TDatesMessage& m) { messages.push_back(m); });
  }

  QString Write(const QString& fileName, const QString& name, const QString& rules = {})
  {
    return m_dir.Write(fileName, ("[DatesInfo]\r\nName=" + name + "\r\nCountry=C-" + name + "\r\nLang=L-" +
                                  name + "\r\n" + rules)
                                     .toUtf8());
  }
  QStringList Names(TSetType type) const
  {
    QStringList names;
    for (const auto& [name, set] : dates->Catalogue(type))
      names << name;
    return names;
  }
  TDateSetInfo& Set(TSetType type, const QString& name) { return dates->Catalogue(type).at(name); }
  std::vector<TEventRecord> Events(TDateTime date)
  {
    std::vector<TEventRecord> out;
    dates->EventsOfDate(date, out);
    return out;
  }

  test::TTempFolder m_dir;
  std::set<std::pair<TSetType, QString>> stored;
  std::vector<TDatesMessage> messages;
  std::unique_ptr<TDates> dates;
};

TEST_F(DatesCatalogue, OnlyExactExtensionsAreListed)
{
  Write("a.cdt", "A");
  Write("a.cdtx", "A longer extension");
  Write("B.CDT", "B upper case");
  Write("p.pdt", "P");
  Write("e.edt", "E");
  Write("x.PDT", "X");
  dates->Rescan(true, false);
  EXPECT_EQ(Names(TSetType::Common), QStringList{"A"});
  EXPECT_EQ(Names(TSetType::Personal), QStringList{"P"});
  EXPECT_EQ(Names(TSetType::Extended), QStringList{"E"});
  const TDateSetInfo& a = Set(TSetType::Common, "A");
  EXPECT_EQ(a.path, m_dir.Path("a.cdt"));
  EXPECT_EQ(a.type, TSetType::Common);
  EXPECT_EQ(a.country, u"C-A");
  EXPECT_EQ(a.lang, u"L-A");
  EXPECT_TRUE(messages.empty());
}

TEST_F(DatesCatalogue, DuplicateAndEmptyNamesAreNotListed)
{
  Write("a.cdt", "Same", "[National]\r\n01.01=from a\r\n");
  Write("b.cdt", "Same", "[National]\r\n01.01=from b\r\n");
  Write("c.cdt", "");
  Write("d.cdt", "Zeta");
  stored = {{TSetType::Common, "a.cdt"}, {TSetType::Common, "b.cdt"}};
  dates->Rescan(true, false);
  EXPECT_EQ(Names(TSetType::Common), (QStringList{"Same", "Zeta"}));
  EXPECT_EQ(Set(TSetType::Common, "Same").path, m_dir.Path("a.cdt"));
  ASSERT_EQ(Events(EncodeDate(2016, 1, 1)).size(), 1u);
  EXPECT_EQ(Events(EncodeDate(2016, 1, 1))[0].text, u"from a");
  EXPECT_TRUE(messages.empty()) << "skipped without a message";
}

TEST_F(DatesCatalogue, SelectedSetsAreLoadedOthersKeepTheirHeaderOnly)
{
  Write("on.cdt", "On", "[National]\r\n01.01=New Year\r\nWDM.7.-1=Last Sunday\r\n");
  Write("off.cdt", "Off", "[National]\r\n01.01=Off New Year\r\nWDM.7.-1=Off Sunday\r\n");
  stored = {{TSetType::Common, "on.cdt"}};
  dates->Rescan(true, false);
  const TDateSetInfo& on = Set(TSetType::Common, "On");
  EXPECT_TRUE(on.selected);
  EXPECT_TRUE(on.IsLoaded());
  EXPECT_EQ(on.keys[0], (QStringList{"01.01", "WDM.7.-1"}));
  EXPECT_EQ(on.rules.weekdayOfMonth.size(), 1u);
  const TDateSetInfo& off = Set(TSetType::Common, "Off");
  EXPECT_FALSE(off.selected);
  EXPECT_FALSE(off.IsLoaded());
  EXPECT_TRUE(off.keys[0].isEmpty());
  EXPECT_EQ(off.rules.Size(), 0u);
  EXPECT_EQ(off.country, u"C-Off");
}

TEST_F(DatesCatalogue, SelectionSurvivesYearChangesAndReloadsForTheNewYear)
{
  // 5 June is a Sunday in 2016 and a Monday in 2017; the rule moves Sundays to Monday.
  Write("m.cdt", "M", "[National]\r\nMDS.05.06.7.7.1.1.1=Moved\r\n");
  stored = {{TSetType::Common, "m.cdt"}};
  dates->Rescan(true, false);
  EXPECT_EQ(Events(EncodeDate(2016, 6, 6)).size(), 1u);

  dates->SelectSet(TSetType::Common, Set(TSetType::Common, "M"), false);
  dates->Settings().displayedYear = 2017;
  dates->Rescan(false, false);
  EXPECT_FALSE(Set(TSetType::Common, "M").selected) << "the stored selection is not read again";
  EXPECT_FALSE(Set(TSetType::Common, "M").IsLoaded());

  ASSERT_TRUE(dates->SelectSet(TSetType::Common, Set(TSetType::Common, "M"), true));
  const TDateSetInfo& m = Set(TSetType::Common, "M");
  ASSERT_EQ(m.rules.movableSingle.size(), 3u) << "2017, 2018 and 2016";
  EXPECT_EQ(m.rules.movableSingle[0].base, EncodeDate(2017, 6, 5));
  // Selecting an already selected set reloads without doubling its rules.
  ASSERT_TRUE(dates->SelectSet(TSetType::Common, Set(TSetType::Common, "M"), true));
  EXPECT_EQ(m.rules.movableSingle.size(), 3u);

  dates->Rescan(false, true);
  EXPECT_TRUE(Set(TSetType::Common, "M").selected);
  EXPECT_TRUE(Set(TSetType::Common, "M").IsLoaded());
}

TEST_F(DatesCatalogue, RescanKeepsTheObjectOfTheSameFile)
{
  Write("a.cdt", "A", "[National]\r\n01.01=New Year\r\n");
  stored = {{TSetType::Common, "a.cdt"}};
  dates->Rescan(true, false);
  const TDateSetInfo* before = &Set(TSetType::Common, "A");
  const auto events = Events(EncodeDate(2016, 1, 1));
  ASSERT_EQ(events.size(), 1u);

  Write("a.cdt", "A renamed", "[National]\r\n01.01=New Year\r\n");
  dates->Rescan(false, false);
  EXPECT_EQ(Names(TSetType::Common), QStringList{"A renamed"});
  EXPECT_EQ(&Set(TSetType::Common, "A renamed"), before);
  EXPECT_EQ(events[0].sources[0]->name, u"A renamed") << "an occurrence still reaches its set";
}

TEST_F(DatesCatalogue, FilesDeletedOutsideTheProgram)
{
  const QString gone = Write("gone.cdt", "Gone", "[National]\r\n01.01=New Year\r\n");
  const QString later = Write("later.cdt", "Later", "[National]\r\n02.01=Day two\r\n");
  stored = {{TSetType::Common, "gone.cdt"}};
  dates->Rescan(true, false);
  ASSERT_EQ(Names(TSetType::Common), (QStringList{"Gone", "Later"}));

  // A selected set deleted: no longer listed at the next rescan.
  ASSERT_TRUE(QFile::remove(gone));
  dates->Rescan(false, false);
  EXPECT_EQ(Names(TSetType::Common), QStringList{"Later"});
  EXPECT_TRUE(Events(EncodeDate(2016, 1, 1)).empty());
  EXPECT_TRUE(messages.empty());

  // A listed set deleted, then selected.
  ASSERT_TRUE(QFile::remove(later));
  EXPECT_FALSE(dates->SelectSet(TSetType::Common, Set(TSetType::Common, "Later"), true));
  EXPECT_FALSE(Set(TSetType::Common, "Later").selected);
  EXPECT_FALSE(Set(TSetType::Common, "Later").IsLoaded());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].code, TDatesMessageCode::FileNotFound);
  EXPECT_EQ(messages[0].text, "File \"" + later + "\" not found.");
}

TEST_F(DatesCatalogue, UnreadableFileIsReported)
{
  TDateSetInfo set;
  set.path = m_dir.Path("missing.cdt");
  set.selected = true;
  EXPECT_FALSE(dates->LoadSet(TSetType::Common, set, true));
  EXPECT_FALSE(set.IsLoaded());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].code, TDatesMessageCode::CannotAccessFile);
  EXPECT_EQ(messages[0].path, set.path);
  EXPECT_EQ(messages[0].text,
            QStringLiteral("Could not access to the file \u201C") + set.path + QStringLiteral("\u201D."));
}

TEST_F(DatesCatalogue, SetByNameAndUnloadAll)
{
  Write("a.cdt", "A", "[National]\r\n01.01=New Year\r\n");
  stored = {{TSetType::Common, "a.cdt"}};
  dates->Rescan(true, false);
  EXPECT_TRUE(dates->HasSetNamed(TSetType::Common, "A"));
  EXPECT_FALSE(dates->HasSetNamed(TSetType::Common, "a")) << "names compare with letter case";
  EXPECT_EQ(&dates->SetByName(TSetType::Common, "A"), &Set(TSetType::Common, "A"));
  TDateSetInfo& fresh = dates->SetByName(TSetType::Personal, "New");
  EXPECT_EQ(fresh.name, u"New");
  EXPECT_FALSE(fresh.IsLoaded());
  EXPECT_TRUE(dates->HasSetNamed(TSetType::Personal, "New"));

  dates->UnloadAll();
  EXPECT_FALSE(Set(TSetType::Common, "A").IsLoaded());
  EXPECT_TRUE(Set(TSetType::Common, "A").selected) << "unloading keeps the selection";
  EXPECT_TRUE(Events(EncodeDate(2016, 1, 1)).empty());
}

} // namespace
} // namespace orv
