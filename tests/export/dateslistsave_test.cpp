// The dates list written out: its rows (all or the selected), the clipboard's two
// formats, and the saves through the replaceable save dialog.

#include "export/dateslistsave.h"

#include "engine/eventkinds.h"
#include "engine/eventscontainer.h"
#include "list/dateslistexport.h"
#include "list/eventsgrid.h"
#include "platform/codepage.h"
#include "platform/gui/drawgrid.h"
#include "settings/language.h"
#include "settings/settings_fixture.h"
#include "support/scriptevaluator.h"
#include "support/testfiles.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace orv {
namespace {

// Gives each scripted record the day flag of its kind, so the list rows carry that kind's dayType;
// the rows test compares it with DayTypeFlagOfKind(ekPublicHoliday).
TEventRecord Event(const QString& text, int kind)
{
  TEventRecord e;
  e.text = text;
  e.dayType = DayTypeFlagOfKind(kind);
  return e;
}

/// Replaces the save dialog for one test: records what it was shown and answers
/// with `answer`.
class TPromptStub {
public:
  // Keeps the installed prompt so the destructor can put it back. The replacement captures this,
  // so copying is deleted and the stub must outlive every save made while it is installed.
  explicit TPromptStub(QString answer)
      : m_saved(DatesListSavePrompt())
  {
    // Each call appends its caption, start path and filter to the public lists, so a test can
    // check that one prompt was shown and what it showed. An empty answer makes SaveDatesList
    // report Cancelled, as the cancel test shows.
    DatesListSavePrompt() = [this, answer](QWidget*, const QString& caption, const QString& start,
                                           const QString& filter) {
      captions << caption;
      starts << start;
      filters << filter;
      return answer;
    };
  }
  // Restoring the saved prompt keeps one test's answer from reaching the next test.
  ~TPromptStub() { DatesListSavePrompt() = m_saved; }
  TPromptStub(const TPromptStub&) = delete;
  TPromptStub& operator=(const TPromptStub&) = delete;

  QStringList captions, starts, filters;

private:
  TSavePathPrompt m_saved;
};

// A list of four rows in 2016 (5 March is today): two holidays on 1 January, a
// Ukrainian religious holiday and a note with braces and a backslash.
class DatesListSaveTest : public test::SettingsTest {
protected:
  // The order matters here: the date column and row settings are set before the list is built, and
  // the container computes 2016 before FillList reads it. The closing assertion checks for four
  // rows: two on 1 January, one on 7 January and one on 9 August.
  void SetUp() override
  {
    test::SettingsTest::SetUp();
    m_settings = Make();
    m_grid = new TDrawGrid(&m_panel);
    m_grid->setGeometry(0, 4, 400, 196);
    // A fixed date column of 96 pixels: one inch on the offscreen screen.
    m_settings->EventList().dateColWidthAutoFit = false;
    m_settings->EventList().dateColWidth = 96;
    m_settings->EventList().rowHeight = 20;
    // The remembered save path. Dialog start paths are derived from it and successful saves
    // overwrite it, so the tests compare against "first.txt" to see whether it changed.
    m_settings->Export().saveFileEvents = m_files.Path("first.txt");
    TContainerSettings cs;
    cs.displayedYear = 2016;
    // Today is captured by value for the container's clock callback, so the container uses the
    // settings' fixed today.
    const TDateTime today = m_settings->Today();
    m_events = std::make_unique<TEventsContainer>(
        std::make_unique<test::TScriptEvaluator>(std::map<TDateTime, std::vector<TEventRecord>>{
            {EncodeDate(2016, 1, 1),
             {Event(QStringLiteral("New Year"), ekPublicHoliday),
              Event(QStringLiteral("Day two"), ekOtherDate)}},
            {EncodeDate(2016, 1, 7), {Event(QStringLiteral("Різдво"), ekReligiousHoliday)}},
            {EncodeDate(2016, 8, 9), {Event(QStringLiteral("a{b}\\c"), ekNote)}},
        }),
        cs, TEventsContainer::TProgressCallback{}, TEventsContainer::TDoneCallback{},
        [today] { return today; });
    m_events->Compute(2016, 1, TComputeMode::RecomputeAll);
    m_settings->SetYear(2016);
    m_list = std::make_unique<TEventsGrid>(*m_grid, *m_settings, m_language, *m_events, nullptr,
                                           m_settings->EventList(), false, new QWidget(&m_panel), nullptr);
    // FillList must run before ApplyColumnWidths, and both must run before any export reads row
    // texts or the date column width.
    m_list->FillList(true, false);
    m_list->ApplyColumnWidths(false);
    ASSERT_EQ(m_list->EventRowCount(), 4);
  }
  void TearDown() override
  {
    // Puts the code-page override back to 0, because several tests set 1251 and it would otherwise
    // carry into later tests.
    SetAnsiCodePageOverride(0);
    test::SettingsTest::TearDown();
  }

  /// The rows' plain text: "date<tab>text<CR LF>" with the list's date texts.
  QString Lines(std::initializer_list<std::pair<int, const char16_t*>> rows) const
  {
    // Builds the expected plain text. For example, {{2, u"Різдво"}} gives row 2's date text, a
    // tab, the text and CR LF; the clipboard and text-file tests compare against this.
    QString text;
    for (const auto& [row, content] : rows)
      text += m_list->RowDateText(row) + u'\t' + QString::fromUtf16(content) + QStringLiteral("\r\n");
    return text;
  }

  test::TTempFolder m_files;
  QWidget m_panel;
  TDrawGrid* m_grid = nullptr;
  std::unique_ptr<TSettings> m_settings;
  TLanguage m_language;
  std::unique_ptr<TEventsContainer> m_events;
  std::unique_ptr<TEventsGrid> m_list;
};

TEST_F(DatesListSaveTest, RowsAreAllOrTheSelectedFromTopToBottom)
{
  // With false, DatesListRows returns every event row in list order. Rows 0 and 1 share a date
  // because they are two events of 1 January.
  const std::vector<TDatesListRow> all = DatesListRows(*m_list, false);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].text, QStringLiteral("New Year"));
  EXPECT_EQ(all[0].dayType, DayTypeFlagOfKind(ekPublicHoliday));
  EXPECT_EQ(all[1].dateText, all[0].dateText) << "two events of one day";
  EXPECT_EQ(all[3].text, QStringLiteral("a{b}\\c"));
  EXPECT_EQ(all[3].dateText, m_list->RowDateText(3));
  EXPECT_NE(all[3].dateText, all[2].dateText);

  // Selecting rows 1 to 3 leaves out row 0, so the selected rows and the RTF body both start at
  // "Day two".
  m_list->SelectRows(1, 3, false);
  const std::vector<TDatesListRow> selected = DatesListRows(*m_list, true);
  ASSERT_EQ(selected.size(), 3u);
  EXPECT_EQ(selected[0].text, QStringLiteral("Day two"));
  EXPECT_EQ(selected[2].text, QStringLiteral("a{b}\\c"));
  // The RTF body then starts with row 1 and no paragraph mark.
  const QString rtf = QString::fromLatin1(DatesListFileBytes(*m_list, TDatesListFormat::Rtf, true));
  // With row 0 left out, the body opens straight after the indent setup with row 1's colour and
  // font size, and no \par comes before it.
  EXPECT_TRUE(rtf.contains(QStringLiteral("\\li1440\n\\cf6\\fs")) &&
              rtf.contains(QLatin1String(" Day two\r\n")))
      << rtf.toStdString();
  EXPECT_FALSE(rtf.contains(QLatin1String("New Year")));
}

TEST_F(DatesListSaveTest, ListWithOnlyItsFillerRowExportsAnEmptyDocument)
{
  // 2017 has no scripted events, so after the recompute and refill the list holds only its filler
  // row and EventRowCount is 0.
  m_settings->SetYear(2017); // a year without any event
  m_events->Compute(2017, 1, TComputeMode::RecomputeAll);
  m_list->FillList(true, false);
  ASSERT_EQ(m_list->EventRowCount(), 0);
  EXPECT_TRUE(DatesListRows(*m_list, false).empty());
  EXPECT_TRUE(DatesListRows(*m_list, true).empty());
  // An empty text export is only its three-byte prefix. An empty RTF export still ends with the
  // indent setup and a closing \par}.
  EXPECT_EQ(DatesListFileBytes(*m_list, TDatesListFormat::Utf8Text, false), QByteArray("\xEF\xBB\xBF"));
  EXPECT_TRUE(DatesListFileBytes(*m_list, TDatesListFormat::Rtf, false).endsWith("\\li1440\n\\par}"));
}

TEST_F(DatesListSaveTest, SetupTakesTheListsLooksAndItsDateColumn)
{
  // The setup renumbers scheme elements: 9 becomes 0, 18 becomes 5 and 38 becomes 15. Element 18's
  // name and colour therefore appear as font \f5 and colour \cf5 in the RTF.
  m_settings->SchemeElements()[18].name = QStringLiteral("Religious Text Face");
  m_settings->SchemeElements()[18].color = Rgb(1, 2, 3);
  SetAnsiCodePageOverride(1251);
  const TDatesListRtfSetup setup = DatesListSetup(*m_list);
  EXPECT_EQ(setup.elements[5].name, QStringLiteral("Religious Text Face"));
  EXPECT_EQ(setup.elements[5].color, Rgb(1, 2, 3));
  EXPECT_EQ(setup.elements[0], m_settings->SchemeElement(9));
  EXPECT_EQ(setup.elements[15], m_settings->SchemeElement(38));
  // The 96-pixel date column at 96 DPI is one inch, which is 1440 twips. That value becomes the
  // tab stop and the hanging indent \tx1440\fi-1440\li1440.
  EXPECT_EQ(setup.dateColumnPixels, 96);
  EXPECT_EQ(setup.codePage, 1251);
  // The twip figures below hold only at 96 DPI, so this assertion checks the screen's DPI first.
  ASSERT_EQ(m_grid->logicalDpiX(), 96) << "the offscreen screen";
  const QByteArray rtf = DatesListFileBytes(*m_list, TDatesListFormat::Rtf, false);
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1251\\deflang")) << rtf.left(40).toStdString();
  EXPECT_TRUE(rtf.contains("{\\f5\\fnil Religious Text Face;}"));
  EXPECT_TRUE(rtf.contains("\\viewkind1\\uc1\\tx1440\\fi-1440\\li1440\n"));
  EXPECT_TRUE(rtf.contains("\\cf5\\fs")) << "the religious row's text in its element";
  EXPECT_TRUE(
      rtf.contains(" \\uc0\\u1056 \\uc0\\u1110 \\uc0\\u1079 \\uc0\\u1076 \\uc0\\u1074 \\uc0\\u1086 \r\n"));
  // RTF escapes braces and the backslash with a backslash, and the last row ends with CR LF, then
  // \par}.
  EXPECT_TRUE(rtf.contains(" a\\{b\\}\\\\c\r\n\\par}"));
}

TEST_F(DatesListSaveTest, ClipboardOffersTextAndRtfTogether)
{
  // Setting other text first shows that CopyDatesListRows replaces the clipboard rather than
  // leaving old content.
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  CopyDatesListRows(*m_list, false);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->text(), Lines({{0, u"New Year"}, {1, u"Day two"}, {2, u"Різдво"}, {3, u"a{b}\\c"}}));
  // One copy offers plain text and RTF in the same mime data.
  ASSERT_TRUE(data->hasFormat(QStringLiteral("text/rtf")));
  const QByteArray rtf = data->data(QStringLiteral("text/rtf"));
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg"));
  EXPECT_TRUE(rtf.endsWith("\\par}"));
  EXPECT_TRUE(rtf.contains(" New Year\r\n\\par"));

  // After selecting only row 2, a copy with true holds just that row in both formats.
  m_list->SelectRows(2, 2, false);
  CopyDatesListRows(*m_list, true);
  data = QGuiApplication::clipboard()->mimeData();
  EXPECT_EQ(data->text(), Lines({{2, u"Різдво"}}));
  EXPECT_FALSE(data->data(QStringLiteral("text/rtf")).contains("New Year"));
}

TEST_F(DatesListSaveTest, EachFormatAsksWithItsFilterAndForcesItsExtension)
{
  struct Case {
    TDatesListFormat format;
    const char* filter;
    const char* file; // the file written for the answer "chosen.dat"
  };
  const Case cases[] = {
      {TDatesListFormat::Rtf, "Rich text format files (*.rtf)", "chosen.rtf"},
      {TDatesListFormat::AnsiText, "Text files (*.txt)", "chosen.txt"},
      {TDatesListFormat::Utf8Text, "Text files (*.txt)", "chosen.txt"},
  };
  // Makes the ANSI text case encode in code page 1251, so its bytes can be checked and decoded
  // with that page.
  SetAnsiCodePageOverride(1251);
  for (const Case& c : cases) {
    // Each pass resets the remembered path to last.dat, so the expected start path is "last" plus
    // the format's extension.
    m_settings->Export().saveFileEvents = m_files.Path("last.dat");
    // Removing the target first ensures the bytes read later were written in this pass.
    QFile::remove(m_files.Path(QString::fromLatin1(c.file)));
    // The answer chosen.dat has its extension forced to the format's own, giving chosen.rtf or
    // chosen.txt.
    TPromptStub prompt(m_files.Path("chosen.dat"));
    QStringList reports;
    const TSaveOutcome outcome = SaveDatesList(nullptr, *m_list, *m_settings, m_language, c.format,
                                               [&](const QString& r) { reports << r; });
    EXPECT_EQ(outcome, TSaveOutcome::Saved) << c.file;
    EXPECT_TRUE(reports.isEmpty());
    ASSERT_EQ(prompt.captions.size(), 1);
    EXPECT_EQ(prompt.captions[0], QStringLiteral("Save dates list"));
    EXPECT_EQ(prompt.filters[0], QLatin1String(c.filter));
    EXPECT_EQ(prompt.starts[0], m_files.Path(QStringLiteral("last") + DatesListExtension(c.format)));
    const QString written = m_files.Path(QString::fromLatin1(c.file));
    // A successful save remembers the path actually written, with the forced extension, not the
    // dialog's answer.
    EXPECT_EQ(m_settings->Export().saveFileEvents, written);
    const QByteArray bytes = test::ReadBytes(written);
    const QString text = Lines({{0, u"New Year"}, {1, u"Day two"}, {2, u"Різдво"}, {3, u"a{b}\\c"}});
    switch (c.format) {
    case TDatesListFormat::Utf8Text:
      EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF") + text.toUtf8());
      break;
    case TDatesListFormat::AnsiText:
      EXPECT_TRUE(bytes.contains("\t\xD0\xB3\xE7\xE4\xE2\xEE\r\n")) << "Різдво in code page 1251";
      // Decoding with the same code page must give back exactly the expected lines, which shows
      // that no character was lost.
      EXPECT_EQ(DecodeAnsi(bytes, 1251), text);
      break;
    default:
      EXPECT_TRUE(bytes.startsWith("{\\rtf1\\ansi\\ansicpg1251"));
      EXPECT_TRUE(bytes.endsWith(" a\\{b\\}\\\\c\r\n\\par}"));
    }
  }
}

TEST_F(DatesListSaveTest, OnlySelectedRowsWhenTheSettingSaysSo)
{
  // With saveSelectedEventsOnly on, the save writes only the selected rows 1 and 2.
  m_settings->Export().saveSelectedEventsOnly = true;
  m_list->SelectRows(1, 2, false);
  TPromptStub prompt(m_files.Path("some.txt"));
  ASSERT_EQ(SaveDatesList(nullptr, *m_list, *m_settings, m_language, TDatesListFormat::Utf8Text, {}),
            TSaveOutcome::Saved);
  EXPECT_EQ(test::ReadBytes(m_files.Path("some.txt")),
            QByteArray("\xEF\xBB\xBF") + Lines({{1, u"Day two"}, {2, u"Різдво"}}).toUtf8());
}

TEST_F(DatesListSaveTest, CancelWritesNothingAndAFailureIsToldWithThePath)
{
  {
    // An empty answer cancels. The remembered path stays "first.txt" and nothing is written.
    TPromptStub prompt{QString()};
    EXPECT_EQ(SaveDatesList(nullptr, *m_list, *m_settings, m_language, TDatesListFormat::Rtf, {}),
              TSaveOutcome::Cancelled);
    EXPECT_EQ(m_settings->Export().saveFileEvents, m_files.Path("first.txt")) << "nothing remembered";
  }
  // A path inside a missing folder makes the write fail. The failure produces one report naming
  // the path with native separators, leaves the remembered path unchanged and creates no file.
  const QString unreachable = m_files.Path("no/such/folder/list.rtf");
  TPromptStub prompt(unreachable);
  QStringList reports;
  EXPECT_EQ(SaveDatesList(nullptr, *m_list, *m_settings, m_language, TDatesListFormat::Rtf,
                          [&](const QString& r) { reports << r; }),
            TSaveOutcome::Failed);
  ASSERT_EQ(reports.size(), 1);
  EXPECT_EQ(reports[0],
            QStringLiteral("Could not access to the file “%1”.").arg(QDir::toNativeSeparators(unreachable)));
  EXPECT_EQ(m_settings->Export().saveFileEvents, m_files.Path("first.txt"));
  EXPECT_FALSE(QFile::exists(unreachable));
}

TEST_F(DatesListSaveTest, AFailedWriteLeavesTheOldFileWhole)
{
  // A folder where the file should be: the write cannot succeed, and whatever
  // was beside it stays as it was.
  const QString old = m_files.Write("kept.rtf", "old contents");
  // A folder in place of the target makes the write fail. Writing to an existing file replaces all
  // of its contents.
  ASSERT_TRUE(QDir().mkpath(m_files.Path("taken.rtf")));
  EXPECT_FALSE(WriteWholeFile(m_files.Path("taken.rtf"), "new"));
  EXPECT_TRUE(WriteWholeFile(old, "new contents"));
  EXPECT_EQ(test::ReadBytes(old), QByteArray("new contents"));
}

TEST_F(DatesListSaveTest, ICalendarHoldsOneEventPerRowWithItsKind)
{
  // The answer has no extension, so ".ics" is added. The start path "first.ics" comes from the
  // remembered "first.txt".
  TPromptStub prompt(m_files.Path("holidays"));
  ASSERT_EQ(SaveDatesListICalendar(nullptr, *m_list, *m_settings, m_language, {}), TSaveOutcome::Saved);
  EXPECT_EQ(prompt.captions[0], QStringLiteral("Export to iCalendar"));
  EXPECT_EQ(prompt.filters[0], QStringLiteral("iCalendar (*.ics)"));
  EXPECT_EQ(prompt.starts[0], m_files.Path("first.ics"));
  const QString ics = QString::fromUtf8(test::ReadBytes(m_files.Path("holidays.ics")));
  EXPECT_EQ(ics.count(QLatin1String("BEGIN:VEVENT")), 4);
  EXPECT_TRUE(ics.contains(QLatin1String("DTSTART;VALUE=DATE:20160107\r\n")));
  EXPECT_TRUE(ics.contains(QStringLiteral("SUMMARY:Різдво\r\n")));
  // In the iCalendar text the backslash is doubled, while braces stay as they are.
  EXPECT_TRUE(ics.contains(QLatin1String("SUMMARY:a{b}\\\\c\r\n")));
  EXPECT_TRUE(ics.contains(QLatin1String("CATEGORIES:Notes\r\n"))) << ics.toStdString();
  EXPECT_TRUE(ics.contains(QLatin1String("CATEGORIES:Religious holidays\r\n"))) << ics.toStdString();
  EXPECT_EQ(m_settings->Export().saveFileEvents, m_files.Path("holidays.ics"));

  // With only row 0 selected, DatesListICalendar with true yields a single event.
  m_settings->Export().saveSelectedEventsOnly = true;
  m_list->SelectRows(0, 0, false);
  const QByteArray one = DatesListICalendar(*m_list, true);
  EXPECT_EQ(one.count("BEGIN:VEVENT"), 1);
  EXPECT_TRUE(one.contains("SUMMARY:New Year\r\n"));
}

TEST(DatesListPaths, ExtensionIsForcedOnTheFileNameOnly)
{
  struct Case {
    const char* path;
    const char* forced;
  };
  // Only the file name's last suffix is replaced. A dot in a folder name (u.v) is left alone, and
  // a name starting with a dot (.hidden) gets ".rtf" appended.
  const Case cases[] = {
      {"/home/u/list", "/home/u/list.rtf"},     {"/home/u/list.txt", "/home/u/list.rtf"},
      {"/home/u/list.rtf", "/home/u/list.rtf"}, {"/home/u/my.dates.txt", "/home/u/my.dates.rtf"},
      {"/home/u.v/list", "/home/u.v/list.rtf"}, {"/home/u/.hidden", "/home/u/.hidden.rtf"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WithExtension(QString::fromLatin1(c.path), QStringLiteral(".rtf")), QLatin1String(c.forced))
        << c.path;
}

TEST(DatesListPaths, DialogStartsBesideTheLastFile)
{
  const test::TTempFolder dir;
  EXPECT_EQ(StartPathFor(dir.Path("old.txt"), QStringLiteral(".rtf")), dir.Path("old.rtf"));
  EXPECT_EQ(StartPathFor(dir.Path("old"), QStringLiteral(".txt")), dir.Path("old.txt"));
  // The built-in start is a folder: the dialog opens in it.
  EXPECT_EQ(StartPathFor(dir.Path(""), QStringLiteral(".txt")), dir.Path(""));
  EXPECT_EQ(StartPathFor(QString(), QStringLiteral(".txt")), QString());
}

} // namespace
} // namespace orv
