// "Save calendar as picture": the dialog's request (title, filters, the last name),
// the type chosen deciding format and extension, the remembered name, a cancel and
// a failed write. The dialog is answered through its test seam.

#include "picture_fixture.h"

#include "export/picturecommand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

TEST(PictureExtension, TheChosenTypeReplacesOrAddsTheExtension)
{
  struct Case {
    const char* typed;
    TPictureFileType type;
    const char* saved;
  };
  // Each case pairs a typed path and a chosen type with the path saved: the extension is replaced
  // regardless of case (".BMP" becomes ".png") or added when there is none, a dot in a folder name
  // is not taken for an extension, only the last suffix changes ("year.2024.bmp" becomes
  // "year.2024.png"), and both PDF paper types give ".pdf".
  const Case cases[] = {
      {"/tmp/cal.jpg", TPictureFileType::Bmp, "/tmp/cal.bmp"},
      {"/tmp/cal", TPictureFileType::Bmp, "/tmp/cal.bmp"},
      {"/tmp/cal.BMP", TPictureFileType::Png, "/tmp/cal.png"},
      {"/tmp/cal.png", TPictureFileType::PdfA4, "/tmp/cal.pdf"},
      {"/tmp/cal.pdf", TPictureFileType::PdfA3, "/tmp/cal.pdf"},
      {"/tmp/my.pictures/cal", TPictureFileType::Png, "/tmp/my.pictures/cal.png"},
      {"/tmp/year.2024.bmp", TPictureFileType::Png, "/tmp/year.2024.png"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WithPictureExtension(QString::fromUtf8(c.typed), c.type), QString::fromUtf8(c.saved))
        << c.typed;
}

TEST(PictureFilters, BitmapsComeFirstInTheirOwnWordingThenOneFilterPerType)
{
  const TLanguage english;
  const QStringList filters = PictureFilters(english);
  // Four filters: bitmap, PNG and two PDF entries that differ only in their wording for A4 and A3.
  ASSERT_EQ(filters.size(), 4);
  EXPECT_EQ(filters[0], QStringLiteral("Bitmaps (*.bmp)"));
  EXPECT_TRUE(filters[1].endsWith(QLatin1String("(*.png)"))) << filters[1].toStdString();
  EXPECT_TRUE(filters[2].endsWith(QLatin1String("(*.pdf)"))) << filters[2].toStdString();
  EXPECT_TRUE(filters[3].endsWith(QLatin1String("(*.pdf)"))) << filters[3].toStdString();
  EXPECT_NE(filters[2], filters[3]) << "A4 and A3 are told apart";
}

class PictureCommandTest : public CalendarPictureTest {
protected:
  void SetUp() override
  {
    CalendarPictureTest::SetUp();
    MakeHolidayYear();
    // The seam records every request and answers with m_answer, so an empty optional plays the
    // part of the user cancelling.
    SetPictureSaveDialog([this](const TPictureSaveRequest& request) {
      m_requests.push_back(request);
      return m_answer;
    });
  }
  void TearDown() override
  {
    // The seam's lambda captures this fixture, so it is cleared before the fixture goes away;
    // otherwise a later test's save would call into a destroyed object.
    SetPictureSaveDialog({});
    CalendarPictureTest::TearDown();
  }

  // The ratio is the device pixel ratio handed to the save; the default of 1.0 keeps pictures at
  // their geometry size.
  TPictureSaveResult SaveNow(qreal ratio = 1.0)
  {
    return SaveCalendarAsPicture(nullptr, *m_view, *m_settings, m_language, ratio);
  }

  std::optional<TPictureSaveChoice> m_answer;
  std::vector<TPictureSaveRequest> m_requests;
};

TEST_F(PictureCommandTest, TheDialogStartsAtTheLastPictureWithItsType)
{
  // The remembered name's extension picks the preselected filter: "last.png" gives Png here,
  // "older.bmp" gives Bmp below, each compared with the type's enum value as an int.
  m_settings->Export().saveFileCalendar = m_files.Path("last.png");
  SaveNow();
  ASSERT_EQ(m_requests.size(), 1U);
  EXPECT_EQ(m_requests[0].title, QStringLiteral("Save calendar"));
  EXPECT_EQ(m_requests[0].initialPath, m_files.Path("last.png"));
  EXPECT_EQ(m_requests[0].filters, PictureFilters(m_language));
  EXPECT_EQ(m_requests[0].selectedFilter, static_cast<int>(TPictureFileType::Png));

  m_settings->Export().saveFileCalendar = m_files.Path("older.bmp");
  SaveNow();
  EXPECT_EQ(m_requests.back().selectedFilter, static_cast<int>(TPictureFileType::Bmp));
}

TEST_F(PictureCommandTest, CancelWritesNothingAndKeepsTheLastName)
{
  m_settings->Export().saveFileCalendar = m_files.Path("last.bmp");
  // An empty answer is a cancel.
  m_answer.reset();
  const TPictureSaveResult r = SaveNow();
  EXPECT_EQ(r.outcome, TPictureSaveOutcome::Cancelled);
  EXPECT_EQ(m_settings->Export().saveFileCalendar, m_files.Path("last.bmp"));
  // After a cancel, no picture of any of the three extensions exists in the folder.
  EXPECT_TRUE(QDir(m_files.Folder()).entryList({"*.bmp", "*.png", "*.pdf"}).isEmpty());
}

TEST_F(PictureCommandTest, TheTypeDecidesTheFormatAndTheExtensionAndTheNameIsRemembered)
{
  struct Case {
    const char* typed;
    TPictureFileType type;
    const char* written;
    QByteArray magic;
  };
  // The magic prefixes are the standard file signatures: "BM" for a bitmap, "\x89PNG" for PNG and
  // "%PDF-" for PDF, so each check shows the format really follows the chosen type and not the
  // typed extension.
  const Case cases[] = {
      {"a.jpg", TPictureFileType::Bmp, "a.bmp", "BM"},
      {"b", TPictureFileType::Png, "b.png", "\x89PNG"},
      {"c.bmp", TPictureFileType::PdfA4, "c.pdf", "%PDF-"},
  };
  for (const Case& c : cases) {
    m_answer = TPictureSaveChoice{m_files.Path(QString::fromLatin1(c.typed)), c.type};
    const TPictureSaveResult r = SaveNow();
    const QString written = m_files.Path(QString::fromLatin1(c.written));
    EXPECT_EQ(r.outcome, TPictureSaveOutcome::Saved) << c.typed << ": " << r.error.toStdString();
    EXPECT_EQ(r.fileName, written);
    EXPECT_TRUE(ReadBytes(written).startsWith(c.magic)) << c.written;
    EXPECT_EQ(m_settings->Export().saveFileCalendar, written);
  }
  // The typed "a.jpg" is never written; only its renamed "a.bmp" is.
  EXPECT_FALSE(QFile::exists(m_files.Path("a.jpg")));
}

TEST_F(PictureCommandTest, APngTakesTheScreensDevicePixelRatioTheBitmapNot)
{
  m_answer = TPictureSaveChoice{m_files.Path("hi.png"), TPictureFileType::Png};
  SaveNow(2.0);
  m_answer = TPictureSaveChoice{m_files.Path("hi.bmp"), TPictureFileType::Bmp};
  SaveNow(2.0);
  // With a ratio of 2.0 the PNG is twice the geometry's size in each direction, for example 400 ×
  // 300 becoming 800 × 600, while the bitmap keeps the geometry's size.
  const QSize size = PictureGeometry(*m_view).Size();
  EXPECT_EQ(QImage(m_files.Path("hi.png")).size(), size * 2);
  EXPECT_EQ(QImage(m_files.Path("hi.bmp")).size(), size);
}

TEST_F(PictureCommandTest, AFailedWriteIsReportedAndNotRemembered)
{
  m_settings->Export().saveFileCalendar = m_files.Path("last.bmp");
  // A folder that does not exist makes both a bitmap and a PDF fail; the reported name already
  // carries the added extension, and the remembered name stays "last.bmp".
  for (const TPictureFileType type : {TPictureFileType::Bmp, TPictureFileType::PdfA3}) {
    m_answer = TPictureSaveChoice{m_files.Path("missing/folder/cal"), type};
    const TPictureSaveResult r = SaveNow();
    EXPECT_EQ(r.outcome, TPictureSaveOutcome::Failed);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_TRUE(r.fileName.startsWith(m_files.Path("missing/folder/cal.")));
    EXPECT_EQ(m_settings->Export().saveFileCalendar, m_files.Path("last.bmp"));
  }
}

TEST_F(PictureCommandTest, ThePaperOfThePdfIsTheChosenOne)
{
  const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
  // Without pdfinfo the page size cannot be read, so the test is skipped.
  if (pdfinfo.isEmpty())
    GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
  // Page sizes in points: A4 595 × 842, A3 842 × 1191, either way round.
  struct Case {
    TPictureFileType type;
    const char* name;
    int shortSide, longSide;
  };
  for (const Case& c : {Case{TPictureFileType::PdfA4, "a4.pdf", 595, 842},
                        Case{TPictureFileType::PdfA3, "a3.pdf", 842, 1191}}) {
    m_answer = TPictureSaveChoice{m_files.Path(QString::fromLatin1(c.name)), c.type};
    ASSERT_EQ(SaveNow().outcome, TPictureSaveOutcome::Saved);
    QProcess info;
    info.start(pdfinfo, {m_files.Path(QString::fromLatin1(c.name))});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    // pdfinfo prints sizes with possible decimals, hence the rounding; comparing the smaller and
    // larger side accepts portrait and landscape alike.
    const QRegularExpression size(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"));
    const auto m = size.match(text);
    ASSERT_TRUE(m.hasMatch()) << text.toStdString();
    const int w = qRound(m.captured(1).toDouble());
    const int h = qRound(m.captured(2).toDouble());
    EXPECT_EQ(std::min(w, h), c.shortSide) << c.name;
    EXPECT_EQ(std::max(w, h), c.longSide) << c.name;
    // The whole calendar must fit on exactly one page.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral(R"(Pages:\s+1\n)")))) << text.toStdString();
  }
}

} // namespace
} // namespace orv::test
