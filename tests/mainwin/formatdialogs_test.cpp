// The format dialogs opened from the View page of the real window: Cancel leaves
// the settings as they were, OK stores the templates, the views show the new texts
// at once, and the templates are still there after the program starts again.

#include "editors/celebrationformatsdialog.h"
#include "editors/dateformatdialog.h"
#include "editors/periodicalformatdialog.h"
#include "editors/statusbarformatdialog.h"
#include "list/eventsgrid.h"
#include "mainwindow_fixture.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace orv {
namespace {

class FormatDialogsTest : public test::MainWindowTest {
protected:
  /// Clicks the View page's button `button` and runs `action` on the dialog of
  /// type D once it is the active window. A dialog `action` leaves open is
  /// cancelled, so a failed check cannot leave the test waiting in its loop.
  template <typename D> bool WorkDialog(const char* button, std::function<void(D&)> action)
  {
    bool seen = false;
    int waits = 0;
    auto* timer = new QTimer(m_window.get());
    QObject::connect(timer, &QTimer::timeout, m_window.get(), [&seen, &waits, timer, action] {
      auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible())
        return;
      if (QApplication::activeWindow() != dialog && ++waits < 300)
        return;
      timer->stop();
      timer->deleteLater();
      seen = true;
      action(*dialog);
      if (dialog->isVisible())
        dialog->reject();
    });
    timer->start(10);
    const QPointer<QTimer> guard(timer);
    auto* open = test::Control<QPushButton>(*m_window, button);
    if (!open) {
      delete guard;
      return false;
    }
    EXPECT_TRUE(open->isEnabled());
    open->click();
    delete guard; // still there when no dialog was shown
    return seen;
  }

  static QLineEdit* Edit(const QWidget& dialog, const char* name)
  {
    return test::Control<QLineEdit>(dialog, name);
  }
  static void Press(const QWidget& dialog, const char* name)
  {
    QTest::mouseClick(test::Control<QPushButton>(dialog, name), Qt::LeftButton);
  }

  /// The dates-list row showing `text`, or -1.
  [[nodiscard]] int ListRow(const QString& text) const
  {
    const TEventsGrid* list = m_window->DatesList();
    for (int row = 0; list && row < list->EventRowCount(); ++row)
      if (list->RowText(row) == text)
        return row;
    return -1;
  }
  [[nodiscard]] bool ListShows(const QString& text) const { return ListRow(text) >= 0; }
};

TEST_F(FormatDialogsTest, CancelLeavesEveryTemplateAsItWas)
{
  OpenShown();
  const TDateFormats dates = m_window->Settings().DateFormats();
  const TPeriodicalDateFormats periodical = m_window->Settings().PeriodicalDateFormats();
  const QString status = m_window->Settings().StatusBarFormats().selection;
  const TCelebrationFormats celebrations = m_window->Settings().CelebrationFormats();

  EXPECT_TRUE(WorkDialog<TfmDateFormat>("btDateFormat", [](TfmDateFormat& d) {
    Edit(d, "ledEventsListFormat")->setText(QStringLiteral("%Y"));
    QTest::mouseClick(test::Control<QAbstractButton>(d, "chbUseRegionMonth"), Qt::LeftButton);
    QTest::keyClick(Edit(d, "ledEventsListFormat"), Qt::Key_Escape);
  }));
  EXPECT_TRUE(WorkDialog<TfmPeriodicalDateFormat>("btPeriodicalDateFormat", [](TfmPeriodicalDateFormat& d) {
    Edit(d, "ledPeriodicalFirstFormat")->setText(QStringLiteral("%N"));
    Press(d, "btCancel");
  }));
  EXPECT_TRUE(WorkDialog<TfmStatusBarFormat>("btStatusBarFormat", [](TfmStatusBarFormat& d) {
    Edit(d, "ledStatusBarSelectionFormat")->setText(QStringLiteral("%C"));
    Press(d, "btCancel");
  }));
  EXPECT_TRUE(WorkDialog<TfmEditCelebrationFormats>("btCelebrationFormat", [](TfmEditCelebrationFormats& d) {
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("%N!"));
    Press(d, "btCancel");
  }));
  EXPECT_EQ(m_window->Settings().DateFormats(), dates);
  EXPECT_EQ(m_window->Settings().PeriodicalDateFormats(), periodical);
  EXPECT_EQ(m_window->Settings().StatusBarFormats().selection, status);
  EXPECT_EQ(m_window->Settings().CelebrationFormats(), celebrations);
  EXPECT_TRUE(m_shownMessages.empty());
}

TEST_F(FormatDialogsTest, OkShowsTheNewTextsAtOnceAndKeepsThemAcrossARestart)
{
  PutSelectedCommonSet("Test", "[National]\r\nPDC.10.03.1990.1=Ann\r\n");
  OpenShown(QDate(2024, 3, 5));
  ASSERT_TRUE(ListShows(QStringLiteral("Ann. Anniversary 34 years."))) << "format 1 is not defined yet";

  EXPECT_TRUE(WorkDialog<TfmEditCelebrationFormats>("btCelebrationFormat", [](TfmEditCelebrationFormats& d) {
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("%N turns %A"));
    Press(d, "btOK");
  }));
  EXPECT_TRUE(ListShows(QStringLiteral("Ann turns 34")));

  EXPECT_TRUE(WorkDialog<TfmDateFormat>("btDateFormat", [](TfmDateFormat& d) {
    Edit(d, "ledEventsListFormat")->setText(QStringLiteral("%d/%m/%Y"));
    Press(d, "btOK");
  }));
  EXPECT_EQ(m_window->Settings().DateFormats().eventsList, QStringLiteral("%d/%m/%Y"));
  ASSERT_NE(m_window->DatesList(), nullptr);
  EXPECT_EQ(m_window->DatesList()->RowDateText(ListRow(QStringLiteral("Ann turns 34"))),
            QStringLiteral("10/3/2024"));

  EXPECT_TRUE(WorkDialog<TfmPeriodicalDateFormat>("btPeriodicalDateFormat", [](TfmPeriodicalDateFormat& d) {
    Edit(d, "ledPeriodicalFirstFormat")->setText(QStringLiteral(" %N begins "));
    Press(d, "btOK");
  }));
  EXPECT_TRUE(WorkDialog<TfmStatusBarFormat>("btStatusBarFormat", [](TfmStatusBarFormat& d) {
    Edit(d, "ledStatusBarSelectionFormat")->setText(QStringLiteral("%C days"));
    Press(d, "btOK");
  }));
  EXPECT_TRUE(m_shownMessages.empty());

  m_window.reset();             // the program ends and saves ...
  OpenShown(QDate(2024, 3, 5)); // ... and starts again
  EXPECT_EQ(m_window->Settings().DateFormats().eventsList, QStringLiteral("%d/%m/%Y"));
  EXPECT_EQ(m_window->Settings().PeriodicalDateFormats().first, QStringLiteral("%N begins"));
  EXPECT_EQ(m_window->Settings().StatusBarFormats().selection, QStringLiteral("%C days"));
  const std::vector<TCelebrationFormat_> expected{{1, QStringLiteral("%N turns %A")}};
  EXPECT_EQ(m_window->Settings().CelebrationFormats().formats, expected);
  EXPECT_TRUE(ListShows(QStringLiteral("Ann turns 34")));
}

TEST_F(FormatDialogsTest, F1InADialogOpensItsHelpPage)
{
  OpenShown();
  const struct {
    const char* button;
    const char* page;
  } cases[] = {{"btDateFormat", "FormatsDisplayDate.htm"},
               {"btCelebrationFormat", "FormatsDisplayCelebration.htm"},
               {"btPeriodicalDateFormat", "FormatsDisplayPeriodicalDate.htm"},
               {"btStatusBarFormat", "FormatsStatusBar.htm"}};
  for (const auto& c : cases) {
    EXPECT_TRUE(WorkDialog<QDialog>(c.button, [](QDialog&) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }));
    ASSERT_FALSE(m_openedUrls.empty()) << c.button;
    EXPECT_EQ(m_openedUrls.back().fileName().toStdString(), c.page);
    // The page is shipped (beside the program it is copied from here).
    EXPECT_TRUE(
        QFile::exists(QStringLiteral(ORVANTA_SOURCE_DIR "/data/Help/English/") + QString::fromLatin1(c.page)))
        << c.page;
  }
}

TEST_F(FormatDialogsTest, TheWeekdayTemplateRefusalIsShownAndTheDialogStaysOpen)
{
  OpenShown();
  EXPECT_TRUE(WorkDialog<TfmDateFormat>("btDateFormat", [this](TfmDateFormat& d) {
    Edit(d, "ledWithDayOfWeekFormat")->setText(QStringLiteral("%D.%M.%Y"));
    Press(d, "btOK");
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(m_shownMessages.size(), 1U);
    EXPECT_TRUE(m_shownMessages[0].startsWith(QStringLiteral("Day of the week comprising format must")));
    Press(d, "btCancel");
  }));
  EXPECT_NE(m_window->Settings().DateFormats().withDayOfWeek, QStringLiteral("%D.%M.%Y"));
}

} // namespace
} // namespace orv
