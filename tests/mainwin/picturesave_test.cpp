// The Export page's "Save as bitmap" button saves the calendar the window shows,
// through the picture save dialog (answered by its test seam).

#include "mainwindow_fixture.h"

#include "export/calendarpicture.h"
#include "export/picturecommand.h"
#include "views/calendargrid.h"

#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

TEST_F(MainWindowTest, SaveAsBitmapButtonWritesTheShownCalendarAndRemembersTheName)
{
  PutSelectedCommonSet("Holidays", "[National]\r\n25.12=Christmas\r\n");
  TfmMain& window = Open();
  auto* button = window.findChild<QPushButton*>(QStringLiteral("btSaveCalendarAsBitmap"));
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabled());

  const QString typed = ProgramFolder() + QStringLiteral("/year.jpg");
  const QString saved = ProgramFolder() + QStringLiteral("/year.bmp");
  std::vector<TPictureSaveRequest> requests;
  SetPictureSaveDialog([&](const TPictureSaveRequest& request) {
    requests.push_back(request);
    return TPictureSaveChoice{typed, TPictureFileType::Bmp};
  });
  button->click();
  SetPictureSaveDialog({});

  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(requests[0].parent, &window);
  EXPECT_EQ(requests[0].title, QStringLiteral("Save calendar"));
  const QImage image(saved);
  ASSERT_FALSE(image.isNull());
  ASSERT_NE(window.CalendarView(), nullptr);
  EXPECT_EQ(image.size(), PictureGeometry(*window.CalendarView()).Size());
  EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), RenderCalendarPicture(*window.CalendarView()));
  EXPECT_EQ(window.Settings().Export().saveFileCalendar, saved);
}

} // namespace
} // namespace orv::test
