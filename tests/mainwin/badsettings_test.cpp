// The program window over a hand-edited settings file whose every number is 0,
// -1, 2147483647 or junk: it is built and shown, the calendar has its cells, and
// the values it runs with are those the settings reader made of the file.

#include "mainwindow_fixture.h"
#include "platform/gui/drawgrid.h"
#include "settings/numerickeys.h"

namespace orv::test {
namespace {

TEST_F(MainWindowTest, EveryNumericKeyOutOfRangeStillOpensTheWindow)
{
  for (const QByteArray& value : BadNumbers()) {
    SCOPED_TRACE(value.constData());
    PutIni(EveryNumericKey(value));
    m_shownMessages.clear();
    ASSERT_NO_THROW(OpenShown());
    TfmMain& window = *m_window;
    EXPECT_TRUE(window.isVisible());
    const TSettings& s = window.Settings();
    EXPECT_GE(s.Calendar().firstWeekDay, 1);
    EXPECT_LE(s.Calendar().firstWeekDay, 7);
    EXPECT_GT(window.dgrCalendarGrid().ColCount(), 0);
    EXPECT_GT(window.dgrCalendarGrid().RowCount(), 0);
    EXPECT_TRUE(m_shownMessages.empty()) << m_shownMessages.front().toStdString();
    ASSERT_NO_THROW(m_window.reset()); // closes and saves
  }
}

} // namespace
} // namespace orv::test
