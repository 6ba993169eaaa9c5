// Reading and writing ".sch" files: LoadScheme, SaveScheme and the in-memory pair
// under them.

#include "platform/codepage.h"
#include "platform/inifile.h"
#include "platform/textencoding.h"
#include "settings/fontscheme.h"
#include "settings/schemefile.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

using test::ReadBytes;
using test::TTempFolder;
using test::WriteBytes;

QString Fixture(const char* name)
{
  return QStringLiteral(ORVANTA_TEST_DATA "/scheme/") + QLatin1String(name);
}

bool IsBackground(int element)
{
  return element == seCalendar || element == seDatesList;
}

/// What a section without keys gives: the file format's defaults.
TKzlFont KeyDefaults()
{
  return TKzlFont{.name = QStringLiteral("Default"),
                  .size = 8,
                  .style = 0,
                  .color = kBlack,
                  .backColor = kWhite,
                  .hAlign = haCenter,
                  .vAlign = vaCenter};
}

/// A table in which every field of every element differs from the others and from
/// the key defaults, including a system colour (negative in the file).
std::vector<TKzlFont> DistinctElements()
{
  std::vector<TKzlFont> e(kSchemeElementCount);
  for (int i = 0; i < kSchemeElementCount; ++i)
    e[static_cast<std::size_t>(i)] = TKzlFont{.name = QStringLiteral("Face %1").arg(i),
                                              .size = 5 + i,
                                              .style = static_cast<TFontStyles>(i % 16),
                                              .color = i == 3 ? 0x80000005u : Rgb(i, 2 * i, 255 - i),
                                              .backColor = Rgb(255 - i, i, 3 * i),
                                              .hAlign = static_cast<std::uint8_t>(i % 3),
                                              .vAlign = static_cast<std::uint8_t>((i + 1) % 3),
                                              .hIndent = i,
                                              .vIndent = -i};
  return e;
}

std::map<int, TMarker> DistinctMarkers()
{
  std::map<int, TMarker> m;
  int n = 0;
  for (const int element : kMarkerElements) {
    m[element] = TMarker{static_cast<TMarkerKind>(n % kMarkerKindCount), Rgb(10 * n, 0, 200 - n)};
    ++n;
  }
  return m;
}

/// A table nothing in a file can produce, to see what a load overwrote.
std::vector<TKzlFont> Poisoned()
{
  return std::vector<TKzlFont>(kSchemeElementCount, TKzlFont{.name = QStringLiteral("Poison"),
                                                             .size = 99,
                                                             .style = 15,
                                                             .color = Rgb(1, 2, 3),
                                                             .backColor = Rgb(4, 5, 6),
                                                             .hAlign = haRight,
                                                             .vAlign = vaBottom,
                                                             .hIndent = 77,
                                                             .vIndent = 77});
}

class SchemeFileTest : public ::testing::Test {
protected:
  void SetUp() override { SetAnsiCodePageOverride(1252); }
  void TearDown() override { SetAnsiCodePageOverride(0); }

  [[nodiscard]] QString DefaultPath() const { return m_dir.Path(QStringLiteral("Scheme/default.sch")); }
  [[nodiscard]] TIniFile ReadBack(const QString& path) const
  {
    return TIniFile::FromBytes(ReadBytes(path), TEncoding::Ansi);
  }

  TTempFolder m_dir;
};

// --- Round trip -----------------------------------------------------------------------

TEST_F(SchemeFileTest, EveryElementAndMarkerSurvivesSaveAndLoad)
{
  const std::vector<TKzlFont> saved = DistinctElements();
  const std::map<int, TMarker> savedMarkers = DistinctMarkers();
  const QString path = m_dir.Path(QStringLiteral("theme.sch"));
  ASSERT_EQ(SaveScheme(path, DefaultPath(), saved, savedMarkers), TSchemeSaveStatus::Saved);

  std::vector<TKzlFont> loaded = Poisoned();
  std::map<int, TMarker> loadedMarkers;
  const TSchemeLoadResult result = LoadScheme(path, loaded, loadedMarkers);
  ASSERT_EQ(result.status, TSchemeLoadStatus::Loaded);
  EXPECT_TRUE(result.fallbacks.empty());
  for (int i = 0; i < kSchemeElementCount; ++i) {
    SCOPED_TRACE(i);
    const TKzlFont& want = saved[static_cast<std::size_t>(i)];
    const TKzlFont& got = loaded[static_cast<std::size_t>(i)];
    if (!IsBackground(i)) {
      EXPECT_EQ(got, want);
      continue;
    }
    // Backgrounds travel as their two colours; their font stays what it was.
    TKzlFont expected = Poisoned()[0];
    expected.color = want.color;
    expected.backColor = want.backColor;
    EXPECT_EQ(got, expected);
  }
  EXPECT_EQ(loadedMarkers, savedMarkers);
}

TEST_F(SchemeFileTest, BackgroundsCarryColoursOnlyAndMarkersOnlyTheSevenCalendarElements)
{
  const QString path = m_dir.Path(QStringLiteral("theme.sch"));
  ASSERT_EQ(SaveScheme(path, DefaultPath(), DistinctElements(), DistinctMarkers()), TSchemeSaveStatus::Saved);
  const TIniFile ini = ReadBack(path);
  const QStringList full{"Name",    "Size",    "Styles", "HAlign", "VAlign",
                         "HIndent", "VIndent", "FColor", "BColor"};
  for (int i = 0; i < kSchemeElementCount; ++i) {
    SCOPED_TRACE(i);
    QStringList expected = IsBackground(i) ? QStringList{"FColor", "BColor"} : full;
    if (std::ranges::find(kMarkerElements, i) != kMarkerElements.end())
      expected << "Marker.Type"
               << "Marker.Color";
    EXPECT_EQ(ini.SectionKeys(SchemeSection(i)), expected);
  }
}

TEST_F(SchemeFileTest, KeysInTheWrongSectionsAreNotRead)
{
  // Font keys on a background and markers on elements without one (a plug-in
  // element, a dates-list element) change nothing.
  std::vector<TKzlFont> elements = BuiltInSchemeElements();
  std::map<int, TMarker> markers;
  ASSERT_EQ(LoadScheme(Fixture("stray_keys.sch"), elements, markers).status, TSchemeLoadStatus::Loaded);
  TKzlFont calendar = BuiltInSchemeElements()[seCalendar];
  calendar.color = Rgb(255, 0, 0);
  calendar.backColor = Rgb(0, 255, 0);
  EXPECT_EQ(elements[seCalendar], calendar);
  std::vector<int> keys;
  for (const auto& [element, marker] : markers)
    keys.push_back(element);
  EXPECT_EQ(keys, std::vector<int>(kMarkerElements.begin(), kMarkerElements.end()));
  EXPECT_EQ(markers.at(11), (TMarker{mkLeftCorner, Rgb(0, 0, 255)}));
}

// --- What a file lacks ----------------------------------------------------------------

TEST_F(SchemeFileTest, OnlyANameForElement9ResetsEverythingElse)
{
  std::vector<TKzlFont> elements = BuiltInSchemeElements();
  std::map<int, TMarker> markers = BuiltInMarkers();
  ASSERT_EQ(LoadScheme(Fixture("name_only.sch"), elements, markers).status, TSchemeLoadStatus::Loaded);
  const std::vector<TKzlFont> builtIn = BuiltInSchemeElements();
  for (int i = 0; i < kSchemeElementCount; ++i) {
    SCOPED_TRACE(i);
    TKzlFont expected = KeyDefaults();
    if (i == 9)
      expected.name = QStringLiteral("Liberation Serif");
    if (IsBackground(i)) { // their font is kept, their colours become black on white
      expected = builtIn[static_cast<std::size_t>(i)];
      expected.color = kBlack;
      expected.backColor = kWhite;
    }
    EXPECT_EQ(elements[static_cast<std::size_t>(i)], expected);
  }
  for (const int element : kMarkerElements)
    EXPECT_EQ(markers.at(element), TMarker{}) << element;
}

TEST_F(SchemeFileTest, DamagedValuesFallBackKeyByKey)
{
  std::vector<TKzlFont> elements = Poisoned();
  std::map<int, TMarker> markers;
  const TSchemeLoadResult result = LoadScheme(Fixture("damaged.sch"), elements, markers);
  ASSERT_EQ(result.status, TSchemeLoadStatus::Loaded);

  struct Case {
    const char* what;
    int element;
    TKzlFont expected;
  };
  TKzlFont font0 = KeyDefaults();
  font0.name = QStringLiteral("DejaVu Sans"); // the one good key besides the indent
  font0.hIndent = 5;                          // blanks around a number are fine
  TKzlFont font1 = KeyDefaults();
  font1.size = 11;
  font1.style = fsItalic | fsUnderline | fsStrikeOut; // any character but '0' sets a flag
  font1.color = 0x80000005u;                          // a system colour, negative in the file
  TKzlFont font11 = KeyDefaults();
  font11.name = QStringLiteral("DejaVu Sans");
  const Case cases[] = {
      {"junk numbers, short style, alignments out of range", 0, font0},
      {"partial section", 1, font1},
      {"marker junk", 11, font11},
      {"missing section", 2, KeyDefaults()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(elements[static_cast<std::size_t>(c.element)], c.expected) << c.what;

  EXPECT_EQ(markers.at(11), TMarker{}); // type 9 is no marker type; colour junk
  EXPECT_EQ(markers.at(15), (TMarker{mkRightCorner, kBlack}));

  // The unusable values are reported with what they held; missing keys as missing.
  std::vector<TSchemeFallback> invalid;
  std::ranges::copy_if(result.fallbacks, std::back_inserter(invalid),
                       [](const auto& f) { return !f.missing; });
  const std::vector<TSchemeFallback> expectedInvalid{
      {0, "Size", false, "twelve"}, {0, "Styles", false, "10"},      {0, "HAlign", false, "7"},
      {0, "VAlign", false, "-1"},   {0, "VIndent", false, "3px"},    {0, "FColor", false, "red"},
      {0, "BColor", false, ""},     {11, "Marker.Type", false, "9"}, {11, "Marker.Color", false, "junk"},
  };
  EXPECT_EQ(invalid, expectedInvalid);
  EXPECT_TRUE(std::ranges::find(result.fallbacks, TSchemeFallback{15, "Marker.Color"}) !=
              result.fallbacks.end());
}

TEST_F(SchemeFileTest, MissingOrUnreadableFileChangesNothing)
{
  const QString folderNamedLikeAFile = m_dir.Path(QStringLiteral("folder.sch"));
  ASSERT_TRUE(QDir().mkpath(folderNamedLikeAFile));
  const struct {
    QString path;
    TSchemeLoadStatus status;
  } cases[] = {
      {m_dir.Path(QStringLiteral("absent.sch")), TSchemeLoadStatus::Missing},
      {folderNamedLikeAFile, TSchemeLoadStatus::Unreadable},
  };
  for (const auto& c : cases) {
    std::vector<TKzlFont> elements = DistinctElements();
    std::map<int, TMarker> markers = DistinctMarkers();
    EXPECT_EQ(LoadScheme(c.path, elements, markers).status, c.status) << c.path.toStdString();
    EXPECT_EQ(elements, DistinctElements());
    EXPECT_EQ(markers, DistinctMarkers());
  }
}

// --- Encoding -------------------------------------------------------------------------

TEST_F(SchemeFileTest, NonAsciiFontNameIsWrittenInTheAnsiCodePageAndReadBack)
{
  SetAnsiCodePageOverride(1251);
  std::vector<TKzlFont> saved = BuiltInSchemeElements();
  saved[seMonthNames].name = QStringLiteral("Шрифт Ёлка");
  const QString path = m_dir.Path(QStringLiteral("cyrillic.sch"));
  ASSERT_EQ(SaveScheme(path, DefaultPath(), saved, BuiltInMarkers()), TSchemeSaveStatus::Saved);

  const QByteArray bytes = ReadBytes(path);
  EXPECT_FALSE(HasUtf8Bom(bytes));
  EXPECT_TRUE(bytes.contains(QByteArray("Name=\xD8\xF0\xE8\xF4\xF2 \xA8\xEB\xEA\xE0"))); // windows-1251

  std::vector<TKzlFont> loaded = Poisoned();
  std::map<int, TMarker> markers;
  ASSERT_EQ(LoadScheme(path, loaded, markers).status, TSchemeLoadStatus::Loaded);
  EXPECT_EQ(loaded[seMonthNames].name, saved[seMonthNames].name);
}

TEST_F(SchemeFileTest, NameTheCodePageCannotHoldIsWrittenAsUtf8WithTheMark)
{
  // A "?" in place of the name would name no font at all.
  std::vector<TKzlFont> saved = BuiltInSchemeElements();
  saved[seYearPanel].name = QStringLiteral("文泉驿微米黑");
  const QString path = m_dir.Path(QStringLiteral("cjk.sch"));
  ASSERT_EQ(SaveScheme(path, DefaultPath(), saved, BuiltInMarkers()), TSchemeSaveStatus::Saved);
  EXPECT_TRUE(HasUtf8Bom(ReadBytes(path)));

  std::vector<TKzlFont> loaded = Poisoned();
  std::map<int, TMarker> markers;
  ASSERT_EQ(LoadScheme(path, loaded, markers).status, TSchemeLoadStatus::Loaded);
  EXPECT_EQ(loaded[seYearPanel].name, saved[seYearPanel].name);
  EXPECT_EQ(loaded[seWorkingDays], saved[seWorkingDays]); // the mark did not eat "[Font0]"
}

// --- Where SaveScheme writes ----------------------------------------------------------

TEST_F(SchemeFileTest, TheDefaultSchemeIsNeverWritten)
{
  const QByteArray original("[Font0]\r\nName=Original\r\n");
  ASSERT_TRUE(QDir().mkpath(m_dir.Path(QStringLiteral("Scheme"))));
  WriteBytes(DefaultPath(), original);
  ASSERT_TRUE(QFile::link(m_dir.Path(QStringLiteral("Scheme")), m_dir.Path(QStringLiteral("linked"))));
  const QString spellings[] = {
      DefaultPath(),
      m_dir.Path(QStringLiteral("Scheme/./default.sch")),
      m_dir.Path(QStringLiteral("other/../Scheme/default.sch")),
      m_dir.Path(QStringLiteral("linked/default.sch")),
  };
  for (const QString& path : spellings) {
    EXPECT_EQ(SaveScheme(path, DefaultPath(), DistinctElements(), DistinctMarkers()),
              TSchemeSaveStatus::DefaultScheme)
        << path.toStdString();
    EXPECT_EQ(ReadBytes(DefaultPath()), original);
  }
  EXPECT_FALSE(QFileInfo::exists(m_dir.Path(QStringLiteral("other")))); // no folder made for it
}

TEST_F(SchemeFileTest, AMissingDefaultSchemeIsNotCreatedEither)
{
  EXPECT_EQ(SaveScheme(DefaultPath(), DefaultPath(), DistinctElements(), DistinctMarkers()),
            TSchemeSaveStatus::DefaultScheme);
  EXPECT_FALSE(QFileInfo::exists(DefaultPath()));
}

TEST_F(SchemeFileTest, SavingKeepsWhatElseTheFileHolds)
{
  const QString path =
      m_dir.Write(QStringLiteral("theme.sch"),
                  "; my colours\r\n[About]\r\nAuthor=Ann\r\n[Font5]\r\nName=Old\r\nComment=mine\r\n");
  ASSERT_EQ(SaveScheme(path, DefaultPath(), DistinctElements(), DistinctMarkers()), TSchemeSaveStatus::Saved);
  const QByteArray bytes = ReadBytes(path);
  EXPECT_TRUE(bytes.startsWith(
      "; my colours\r\n[About]\r\nAuthor=Ann\r\n[Font5]\r\nName=Face 5\r\nComment=mine\r\n"));
}

TEST_F(SchemeFileTest, SavingCreatesTheFolderOrWritesNothing)
{
  const QString nested = m_dir.Path(QStringLiteral("a/b/theme.sch"));
  EXPECT_EQ(SaveScheme(nested, DefaultPath(), DistinctElements(), DistinctMarkers()),
            TSchemeSaveStatus::Saved);
  EXPECT_TRUE(QFileInfo::exists(nested));

  // A folder that cannot be made: a file stands where it would go.
  m_dir.Write(QStringLiteral("plain"), "x");
  const QString blocked = m_dir.Path(QStringLiteral("plain/sub/theme.sch"));
  EXPECT_EQ(SaveScheme(blocked, DefaultPath(), DistinctElements(), DistinctMarkers()),
            TSchemeSaveStatus::Failed);
  EXPECT_EQ(ReadBytes(m_dir.Path(QStringLiteral("plain"))), QByteArray("x"));
}

} // namespace
} // namespace orv
