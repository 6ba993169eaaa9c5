// The wall calendar PDF: the arrangement chosen for the paper, the settings given
// back unchanged, and a PDF written by `orvanta-cli export --format pdf` read back
// with poppler's tools: its text is text (month names once each, the days at their
// places), and rendered to pixels the holidays have their fill.

#include "picture_fixture.h"

#include "export/wallcalendarpdf.h"

#include <QBuffer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <map>

namespace orv::test {
namespace {

// --- The arrangement -----------------------------------------------------------------------

struct PageCase {
  const char* name;
  int colWidth, rowHeight;
  TPaperSize paper;
  QPageLayout::Orientation orientation;
  int monthsPerColumn;
  double scale;
};

class WallCalendarPage : public CalendarPictureTest, public ::testing::WithParamInterface<PageCase> {};

// Worked by hand. A4 less 10 mm margins is 190 × 277 mm, at 96 per inch 718.1 ×
// 1046.9 units (A3: 277 × 400 mm, 1046.9 × 1511.8). With 24 × 20 cells and the
// 50-pixel year band, 4 × 3 months are 768 × 530 pixels: landscape, min(1046.9 / 768,
// 718.1 / 530) = 1.355; 3 × 4 in portrait gives only min(718.1 / 576, 1046.9 / 690)
// = 1.247. With 24 × 40 cells 4 × 3 months are 768 × 1010: portrait, min(718.1 / 768,
// 1046.9 / 1010) = 0.935, against 0.909 for 6 × 2 in landscape (1152 × 690).
TEST_P(WallCalendarPage, IsTheArrangementThatPrintsTheYearLargest)
{
  const PageCase& c = GetParam();
  m_settings->CalendarGrid().colWidth = {c.colWidth, 40};
  m_settings->CalendarGrid().rowHeight = {c.rowHeight, 30};
  m_settings->CalendarGrid().gridWidth = 0;
  m_settings->YearPanel().height = {50, 50};
  const TWallCalendarPage page = ChooseWallCalendarPage(*m_settings, c.paper);
  EXPECT_EQ(page.orientation, c.orientation);
  EXPECT_EQ(page.monthsPerColumn, c.monthsPerColumn);
  EXPECT_NEAR(page.scale, c.scale, 0.002);
}

INSTANTIATE_TEST_SUITE_P(
    Papers, WallCalendarPage,
    ::testing::Values(PageCase{"A4WideCells", 24, 20, TPaperSize::A4, QPageLayout::Landscape, 3, 1.355},
                      PageCase{"A4TallCells", 24, 40, TPaperSize::A4, QPageLayout::Portrait, 3, 0.935},
                      // A3 is A4 enlarged by the square root of two: the same arrangement, larger.
                      PageCase{"A3WideCells", 24, 20, TPaperSize::A3, QPageLayout::Landscape, 3, 1.9688}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalendarPictureTest, WritingThePdfGivesTheSettingsAndTheWindowsViewBack)
{
  m_settings->Calendar().monthsInCol = 1;
  m_settings->CalendarGrid().cellsSizeAutoFit = true;
  MakeHolidayYear();
  const TCalendarParameters calendar = m_settings->Calendar();
  const TCalendarGridParameters grid = m_settings->CalendarGrid();
  const QImage before = RenderCalendarPicture(*m_view);

  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  QString error;
  ASSERT_TRUE(WriteWallCalendarPdf(*m_settings, m_language, *m_events, 2024, TPaperSize::A4, pdf, error))
      << error.toStdString();
  EXPECT_TRUE(pdf.data().startsWith("%PDF-"));
  EXPECT_EQ(m_settings->Calendar(), calendar);
  EXPECT_EQ(m_settings->CalendarGrid(), grid);
  EXPECT_EQ(m_view->CalendarLayout().MonthRows(), 1);
  EXPECT_EQ(RenderCalendarPicture(*m_view), before);
}

// --- The PDF of the command line, read back -------------------------------------------------

struct Word {
  QString text;
  QRectF box; // points, from the page's top-left
};

class WallCalendarFile : public ::testing::Test {
protected:
  void SetUp() override
  {
    for (const char* tool : {"pdftotext", "pdftoppm"})
      if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
        GTEST_SKIP() << tool << " (poppler-utils) is not installed";
  }

  /// Runs a program; its standard output, or a failure with its messages.
  static QByteArray RunProgram(const QString& program, const QStringList& args, int* exitCode = nullptr)
  {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(120000)) << program.toStdString();
    const QByteArray err = p.readAllStandardError();
    if (exitCode)
      *exitCode = p.exitCode();
    else
      EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << err.toStdString();
    return p.readAllStandardOutput();
  }

  /// The PDF of the German holidays of 2025, written by the command line.
  QString ExportYear(const QString& name, const QStringList& extra = {})
  {
    const QString out = m_files.Path(name);
    int code = -1;
    RunProgram(QStringLiteral(ORVANTA_BIN_DIR "/orvanta-cli"),
               QStringList{"export", "--format", "pdf", "--sets",
                           ORVANTA_SOURCE_DIR "/data/Dates/Germany.cdt", "--from", "2025-01-01", "--today",
                           "2000-01-01", "--out", out} +
                   extra,
               &code);
    EXPECT_EQ(code, 0);
    return out;
  }

  /// The words of the page with their boxes (pdftotext -bbox).
  static std::vector<Word> Words(const QString& pdf)
  {
    const QString xhtml = QString::fromUtf8(RunProgram(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"}));
    const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Word> words;
    for (auto it = word.globalMatch(xhtml); it.hasNext();) {
      const auto m = it.next();
      const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
      const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
      words.push_back({m.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
  }

  /// The word `text` below the month title `month` and within its block: the one
  /// nearest to the title's centre line. Null when there is none.
  static const Word* DayOfMonth(const std::vector<Word>& words, const Word& month, const QString& text,
                                double blockWidth)
  {
    const Word* best = nullptr;
    for (const Word& w : words) {
      if (w.text != text || w.box.top() <= month.box.bottom())
        continue;
      if (std::abs(w.box.center().x() - month.box.center().x()) > blockWidth / 2)
        continue;
      if (!best || w.box.top() < best->box.top())
        best = &w;
    }
    return best;
  }

  /// The colour most pixels of a box have: a cell's fill, which the thin strokes
  /// of its digits leave mostly uncovered.
  static QRgb Fill(const QImage& page, const QRectF& points, double pixelsPerPoint)
  {
    std::map<QRgb, int> counts;
    const QRect r(QPoint(qRound(points.left() * pixelsPerPoint), qRound(points.top() * pixelsPerPoint)),
                  QPoint(qRound(points.right() * pixelsPerPoint), qRound(points.bottom() * pixelsPerPoint)));
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        ++counts[page.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
  }

  TTempFolder m_files;
};

const QStringList kMonths{"January", "February", "March",     "April",   "May",      "June",
                          "July",    "August",   "September", "October", "November", "December"};

TEST_F(WallCalendarFile, TheTextOfTheYearIsTextEachMonthNameOnce)
{
  const QString pdf = ExportYear(QStringLiteral("wall.pdf"));
  ASSERT_TRUE(ReadBytes(pdf).startsWith("%PDF-"));
  const QString text = QString::fromUtf8(RunProgram(QStringLiteral("pdftotext"), {"-layout", pdf, "-"}));
  for (const QString& month : kMonths)
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("\\b%1\\b").arg(month))), 1)
        << month.toStdString() << " in:\n"
        << text.toStdString();
  EXPECT_TRUE(text.contains(QLatin1String("2025"))) << "the year title";
  // Every day of the longest months is there as a word.
  const std::vector<Word> words = Words(pdf);
  for (int day = 1; day <= 31; ++day)
    EXPECT_TRUE(std::any_of(words.begin(), words.end(), [day](const Word& w) {
      return w.text == QString::number(day);
    })) << day;
}

TEST_F(WallCalendarFile, ChristmasDaysStandInDecemberWithTheHolidayFill)
{
  const QString pdf = ExportYear(QStringLiteral("wall.pdf"));
  const std::vector<Word> words = Words(pdf);
  const auto title = [&words](const QString& name) {
    const auto it =
        std::find_if(words.begin(), words.end(), [&name](const Word& w) { return w.text == name; });
    return it == words.end() ? nullptr : &*it;
  };
  const Word* january = title(QStringLiteral("January"));
  const Word* february = title(QStringLiteral("February"));
  const Word* november = title(QStringLiteral("November"));
  const Word* december = title(QStringLiteral("December"));
  ASSERT_TRUE(january && february && november && december);
  // January and February stand side by side in every arrangement tried: the
  // distance of their titles is a block's width.
  const double block = february->box.center().x() - january->box.center().x();
  ASSERT_GT(block, 50);
  const Word* christmas = DayOfMonth(words, *december, QStringLiteral("25"), block);
  const Word* boxingDay = DayOfMonth(words, *december, QStringLiteral("26"), block);
  const Word* plainDay = DayOfMonth(words, *november, QStringLiteral("25"), block);
  ASSERT_TRUE(christmas && boxingDay && plainDay);
  // 25 and 26 December 2025 are a Thursday and a Friday: one row, next to each other.
  EXPECT_NEAR(christmas->box.center().y(), boxingDay->box.center().y(), 1.0);
  EXPECT_GT(boxingDay->box.left(), christmas->box.right());

  // The page as pixels: two per point.
  const QString prefix = m_files.Path(QStringLiteral("page"));
  RunProgram(QStringLiteral("pdftoppm"), {"-png", "-r", "144", "-singlefile", pdf, prefix});
  const QImage page(prefix + QStringLiteral(".png"));
  ASSERT_FALSE(page.isNull());
  const QRgb holiday = Fill(page, christmas->box, 2.0);
  EXPECT_EQ(Fill(page, boxingDay->box, 2.0), holiday) << "both are public holidays";
  EXPECT_NE(Fill(page, plainDay->box, 2.0), holiday) << "25 November is a plain Tuesday";
  // A fill of its own, not the page's white that a plain day has.
  EXPECT_NE(holiday, qRgb(255, 255, 255));
}

TEST_F(WallCalendarFile, A3IsTheLargerPaperWithTheSameText)
{
  const QString a4 = ExportYear(QStringLiteral("a4.pdf"));
  const QString a3 = ExportYear(QStringLiteral("a3.pdf"), {"--page", "A3"});
  const auto december = [](const std::vector<Word>& words) {
    const auto it = std::find_if(words.begin(), words.end(),
                                 [](const Word& w) { return w.text == QLatin1String("December"); });
    return it == words.end() ? QRectF() : it->box;
  };
  const QRectF small = december(Words(a4));
  const QRectF large = december(Words(a3));
  ASSERT_FALSE(small.isEmpty());
  ASSERT_FALSE(large.isEmpty());
  // A3's sides are A4's times the square root of two; so is everything on the page.
  EXPECT_NEAR(large.width() / small.width(), std::sqrt(2.0), 0.05);
}

} // namespace
} // namespace orv::test
