// The choice between a day's events and the sets to add to, driven by its
// controls' names: what each mode offers, which list is chosen, and what OK, a
// double click and the go-to-editor button report.

#include "editors/selecteventorsetdialog.h"
#include "settings/language.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace orv {
namespace {

template <typename T> T* Control(const QObject& parent, const char* name)
{
  T* control = parent.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(control, nullptr) << "no control " << name;
  return control;
}

class SelectEventOrSetTest : public ::testing::Test {
protected:
  void Prepare(bool addOnly, bool note = false)
  {
    dialog.Prepare(TSelectEventOrSetRequest{
        .addOnly = addOnly,
        .note = note,
        .preselectedSet = QStringLiteral("Work"),
        .events = {{"Dentist", "12.03.2024", "Notes", "Home"}, {"Ann", "12.03", "Personal events", "Work"}},
        .sets = {"Work", "Home", "Club"}});
    dialog.show();
    QCoreApplication::processEvents();
  }
  QTreeWidget* Events() { return Control<QTreeWidget>(dialog, "lvEventsList"); }
  QListWidget* Sets() { return Control<QListWidget>(dialog, "lvDatesSetsList"); }
  QPushButton* Button(const char* name) { return Control<QPushButton>(dialog, name); }

  TLanguage language;
  TfmSelectEventOrSet dialog{nullptr, language};
};

TEST_F(SelectEventOrSetTest, AddOnlyOffersTheSetsSortedWithTheLastUsedOneChosen)
{
  Prepare(true, true);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add event"));
  EXPECT_FALSE(Events()->isVisible());
  EXPECT_FALSE(Button("btGoToInternalEditor")->isVisible());
  EXPECT_EQ(Control<QLabel>(dialog, "lbAddToSet")->text(), QStringLiteral("Add new note to set:"));
  EXPECT_TRUE(Control<QLabel>(dialog, "lbAddToSet")->font().bold());
  ASSERT_EQ(Sets()->count(), 3);
  EXPECT_EQ(Sets()->item(0)->text(), QStringLiteral("Club"));
  EXPECT_EQ(dialog.ChosenSet(), QStringLiteral("Work"));
  EXPECT_TRUE(Button("btOK")->isEnabled());
  QTest::mouseClick(Button("btOK"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.EventChosen());
  EXPECT_FALSE(dialog.GoToEditor());
}

TEST_F(SelectEventOrSetTest, EditingChoosesAnEventOrTheSetListThatGetsTheFocus)
{
  Prepare(false);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Edit/add event"));
  EXPECT_EQ(Control<QLabel>(dialog, "lbAddToSet")->text(), QStringLiteral("Add new event to set:"));
  EXPECT_EQ(dialog.ChosenEvent(), 0) << "the first event is selected";
  EXPECT_TRUE(dialog.EventChosen());
  EXPECT_TRUE(Button("btGoToInternalEditor")->isVisible());

  // Nothing selected in the chosen list: OK is off until a row is chosen again.
  Events()->clearSelection();
  EXPECT_FALSE(Button("btOK")->isEnabled());
  EXPECT_FALSE(Button("btGoToInternalEditor")->isEnabled());
  Events()->setCurrentItem(Events()->topLevelItem(1));
  EXPECT_TRUE(Button("btOK")->isEnabled());

  QTest::mouseClick(Sets()->viewport(), Qt::LeftButton, {}, Sets()->visualItemRect(Sets()->item(1)).center());
  EXPECT_FALSE(dialog.EventChosen());
  EXPECT_FALSE(Button("btGoToInternalEditor")->isVisible()) << "the editor is offered for events only";
  EXPECT_EQ(dialog.ChosenSet(), QStringLiteral("Home"));
}

TEST_F(SelectEventOrSetTest, TheGoToEditorButtonClosesWithOkAndSaysSo)
{
  Prepare(false);
  Events()->setCurrentItem(Events()->topLevelItem(1));
  QTest::mouseClick(Button("btGoToInternalEditor"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(dialog.EventChosen());
  EXPECT_EQ(dialog.ChosenEvent(), 1);
  EXPECT_TRUE(dialog.GoToEditor());
}

TEST_F(SelectEventOrSetTest, ADoubleClickOnARowClosesWithOk)
{
  Prepare(false);
  const QRect second = Events()->visualItemRect(Events()->topLevelItem(1));
  // A double click is a press, a release and then the double-click event.
  QTest::mouseClick(Events()->viewport(), Qt::LeftButton, {}, second.center());
  QTest::mouseDClick(Events()->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.ChosenEvent(), 1);
  EXPECT_FALSE(dialog.GoToEditor());
}

} // namespace
} // namespace orv
