// The editing windows as a screen reader reads them: each opened as the program
// opens it, every control it can reach (buttons, edits, spins, combos, lists and
// grids, on every page) has a name in words, taken from the interface language;
// the set editor's grid is a table whose cells name their events.

#include "editors/celebrationformatsdialog.h"
#include "editors/dateformatdialog.h"
#include "editors/editeventdialog.h"
#include "editors/editsetinfodialog.h"
#include "editors/internaleditor.h"
#include "editors/periodicalformatdialog.h"
#include "editors/selecteventorsetdialog.h"
#include "editors/statusbarformatdialog.h"
#include "engine/eventkinds.h"
#include "settings/language.h"
#include "settings/languagelist.h"
#include "support/spokenname.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

namespace orv {
namespace {

const QByteArray kCommonSet = "\xEF\xBB\xBF[DatesInfo]\r\nEncoding=UTF-8\r\nName=Land\r\nCountry=X\r\n"
                              "[National]\r\n01.01=New Year's Day\r\n25.12=Christmas Day\r\n"
                              "[Religious]\r\n06.01=Epiphany\r\n[Other]\r\n";

/// What opening a window needs: the language and a folder with one common set.
struct TOpenContext {
  const TLanguage& language;
  QString folder;
  [[nodiscard]] QString SetPath() const { return folder + QStringLiteral("/Land.cdt"); }
};

using TOpen = std::function<std::unique_ptr<QDialog>(const TOpenContext&)>;

std::unique_ptr<QDialog> SetEditor(const TOpenContext& c, int showKind = ekPublicHoliday)
{
  auto editor = std::make_unique<TfmInternalEditor>(nullptr, c.language);
  editor->Prepare(TInternalEditorRequest{.path = c.SetPath(),
                                         .type = TSetType::Common,
                                         .name = QStringLiteral("Land"),
                                         .showKind = showKind,
                                         .today = EncodeDate(2024, 3, 15),
                                         .displayedYear = 2024,
                                         .datesFolder = c.folder,
                                         .nameTaken = [](const QString&, const QString&) { return false; }});
  EXPECT_TRUE(editor->LoadSetFile());
  return editor;
}

std::unique_ptr<QDialog> EventEditor(const TOpenContext& c, const QString& key, const QString& text,
                                     bool note)
{
  auto editor = std::make_unique<TfmEditEvent>(nullptr, c.language);
  editor->Execute(TEditEventRequest{.mode = TEditEventMode::Edit,
                                    .key = key,
                                    .text = text,
                                    .date = EncodeDate(2024, 3, 15),
                                    .displayedYear = 2024,
                                    .noteMode = note,
                                    .formats = {.local = true, .formats = {{7, QStringLiteral("%N: %A")}}}});
  return editor;
}

std::unique_ptr<QDialog> SetInfo(const TOpenContext& c, TEditSetInfoMode mode, TSetType type)
{
  auto dialog = std::make_unique<TfmEditSetInfo>(nullptr, c.language);
  dialog->Prepare(TEditSetInfoRequest{
      .mode = mode,
      .type = type,
      .datesFolder = c.folder,
      .currentPath = mode == TEditSetInfoMode::Edit ? c.SetPath() : QString(),
      .infoLines = {QStringLiteral("[DatesInfo]"), QStringLiteral("Name=Land"), QStringLiteral("Country=X")},
      .nameTaken = [](const QString&, const QString&) { return false; }});
  return dialog;
}

std::unique_ptr<QDialog> SelectEventOrSet(const TOpenContext& c, bool addOnly)
{
  auto dialog = std::make_unique<TfmSelectEventOrSet>(nullptr, c.language);
  dialog->Prepare(TSelectEventOrSetRequest{.addOnly = addOnly,
                                           .preselectedSet = QStringLiteral("Home"),
                                           .events = {{"Dentist", "12.03.2024", "Notes", "Home"}},
                                           .sets = {"Home", "Work"}});
  return dialog;
}

std::unique_ptr<QDialog> DateFormat(const TOpenContext& c)
{
  auto dialog = std::make_unique<TfmDateFormat>(nullptr, c.language);
  dialog->Load(TDateFormats{}, TDisplayTextSettings{}, EncodeDate(2024, 3, 15));
  return dialog;
}

std::unique_ptr<QDialog> CelebrationFormats(const TOpenContext& c, bool local)
{
  auto dialog = std::make_unique<TfmEditCelebrationFormats>(nullptr, c.language);
  dialog->Load(TCelebrationFormats{.local = local,
                                   .formats = {{5, QStringLiteral("%N: %A")}, {25, QStringLiteral("%A!")}}},
               local ? c.SetPath() : QString());
  return dialog;
}

std::unique_ptr<QDialog> PeriodicalFormat(const TOpenContext& c)
{
  auto dialog = std::make_unique<TfmPeriodicalDateFormat>(nullptr, c.language);
  dialog->Load(TPeriodicalDateFormats{}, TDisplayTextSettings{}, EncodeDate(2024, 3, 15));
  return dialog;
}

std::unique_ptr<QDialog> StatusBarFormat(const TOpenContext& c)
{
  auto dialog = std::make_unique<TfmStatusBarFormat>(nullptr, c.language);
  dialog->Load(QString(), [](const QString& text) { return text; });
  return dialog;
}

struct TWindowCase {
  const char* name;
  TOpen open;
};

const TWindowCase kWindows[] = {
    {"SetEditor", [](const TOpenContext& c) { return SetEditor(c); }},
    {"EventEditorOneText", [](const TOpenContext& c) { return EventEditor(c, "05.11", "Text", false); }},
    {"EventEditorSeveralTexts",
     [](const TOpenContext& c) {
       return EventEditor(c, "PED.0.3.22.09.2022.30.0.22.09.2022", "A%nB", false);
     }},
    {"EventEditorNote", [](const TOpenContext& c) { return EventEditor(c, "15.03.2024", "Text", true); }},
    {"NewSetInfo",
     [](const TOpenContext& c) { return SetInfo(c, TEditSetInfoMode::Add, TSetType::Personal); }},
    {"SetProperties",
     [](const TOpenContext& c) { return SetInfo(c, TEditSetInfoMode::Edit, TSetType::Common); }},
    {"SelectEventOrSet", [](const TOpenContext& c) { return SelectEventOrSet(c, false); }},
    {"SelectSetToAddTo", [](const TOpenContext& c) { return SelectEventOrSet(c, true); }},
    {"DateFormat", DateFormat},
    {"GlobalCelebrationFormats", [](const TOpenContext& c) { return CelebrationFormats(c, false); }},
    {"LocalCelebrationFormats", [](const TOpenContext& c) { return CelebrationFormats(c, true); }},
    {"PeriodicalFormat", PeriodicalFormat},
    {"StatusBarFormat", StatusBarFormat},
};

TOpen Opener(std::string_view name)
{
  for (const TWindowCase& row : kWindows)
    if (row.name == name)
      return row.open;
  ADD_FAILURE() << "no window " << name;
  return [](const TOpenContext&) { return std::make_unique<QDialog>(); };
}

// The controls a screen reader must be able to name: buttons (also those the mouse
// alone reaches, as the token buttons), fields, lists and grids.
bool IsControl(const QWidget* widget)
{
  if (qobject_cast<const QScrollBar*>(widget) || widget->inherits("QComboBoxListView") ||
      widget->inherits("QHeaderView") || widget->inherits("QTableCornerButton"))
    return false; // the toolkit's own parts of a control that is named
  if (qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()) ||
      qobject_cast<const QComboBox*>(widget->parentWidget()))
    return false; // the editor inside a spin or combo box speaks for its box
  if (qobject_cast<const QTabBar*>(widget->parentWidget()))
    return false; // a tab bar's scroll arrows
  return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
         qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
         qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QAbstractSlider*>(widget);
}

/// The controls of `window` without a name in words, as "class objectName: name".
QStringList Unnamed(QWidget& window, int& controls)
{
  QStringList unnamed;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!IsControl(widget))
      continue;
    ++controls;
    if (const QString name = test::SpokenName(widget); !test::SaysSomething(name))
      unnamed << QStringLiteral("%1 %2: \"%3\"")
                     .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), name);
  }
  return unnamed;
}

class EditorAccessibility : public ::testing::TestWithParam<TWindowCase> {
protected:
  EditorAccessibility()
  {
    QFile file(dir.filePath(QStringLiteral("Land.cdt")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(kCommonSet) == kCommonSet.size());
  }
  [[nodiscard]] TOpenContext Context(const TLanguage& l) const { return {l, dir.path()}; }

  QTemporaryDir dir;
  TLanguage english;
};

TEST_P(EditorAccessibility, EveryControlHasANameInWords)
{
  std::unique_ptr<QDialog> window = GetParam().open(Context(english));
  ASSERT_NE(window, nullptr);
  window->show();
  QApplication::processEvents();
  int controls = 0;
  const QStringList unnamed = Unnamed(*window, controls);
  EXPECT_GE(controls, 3); // at least the OK and Cancel buttons and a field
  EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
}

// Made in another language, every window names its controls in that language.
TEST_F(EditorAccessibility, NamesComeFromTheInterfaceLanguage)
{
  TLanguage german;
  ASSERT_TRUE(
      german.LoadLanguage(ReadLanguageInfo(QStringLiteral(ORVANTA_SOURCE_DIR "/data/Language/German.lng"))));
  ASSERT_FALSE(german.IsDefaultLanguage());
  for (const TWindowCase& row : kWindows) {
    SCOPED_TRACE(row.name);
    std::unique_ptr<QDialog> window = row.open(Context(german));
    window->show();
    int controls = 0;
    const QStringList unnamed = Unnamed(*window, controls);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
  }
  // Names the windows give themselves, beside those their labels and hints give.
  const auto nameIn = [&](TOpen open, const char* control) {
    std::unique_ptr<QDialog> window = open(Context(german));
    window->show();
    auto* widget = window->findChild<QWidget*>(QString::fromLatin1(control));
    return widget ? test::SpokenName(widget) : QStringLiteral("<no %1>").arg(QString::fromLatin1(control));
  };
  const TOpen severalTexts = Opener("EventEditorSeveralTexts");
  EXPECT_EQ(nameIn(Opener("SetEditor"), "sgrEvents"), german.KindNames().value(ekPublicHoliday));
  EXPECT_EQ(nameIn(Opener("SetEditor"), "btCopyEvent"), german.Text(u"Popup", u"3"));
  EXPECT_EQ(nameIn(Opener("SetEditor"), "bbtMoveUpEvent"), german.Text(u"Dialog", u"10"));
  EXPECT_EQ(nameIn(severalTexts, "bbtItemDelete"), german.Text(u"Dialog", u"8"));
  EXPECT_EQ(nameIn(severalTexts, "sgrMultiEventText"), german.Text(u"EditEvent", u"11_0_0"));
  EXPECT_EQ(nameIn(severalTexts, "medPeriodicalEndYear"), german.Text(u"EditEvent", u"7_3"));
  EXPECT_EQ(nameIn(severalTexts, "cbRepetitionType"), german.Text(u"EditEvent", u"9_6"));
  EXPECT_EQ(nameIn(DateFormat, "btDefaultCommonFormat"), german.Text(u"Dialog", u"5"));
  EXPECT_EQ(nameIn(DateFormat, "btHelp"), german.Text(u"Dialog", u"9"));
  EXPECT_EQ(nameIn(Opener("GlobalCelebrationFormats"), "btMoveDown"), german.Text(u"Dialog", u"11"));
  EXPECT_EQ(nameIn(Opener("GlobalCelebrationFormats"), "edFormat1"),
            german.Text(u"EditCelebrationFormats", u"3_0") + QStringLiteral(" 25"));
  EXPECT_EQ(nameIn(Opener("SelectEventOrSet"), "lvDatesSetsList"), german.Text(u"SelectEventOrSet", u"2"));
  // The texts checked are German ones, not the built-in English.
  EXPECT_NE(german.Text(u"Dialog", u"10"), english.Text(u"Dialog", u"10"));
  EXPECT_NE(german.Text(u"EditEvent", u"11_0_0"), english.Text(u"EditEvent", u"11_0_0"));
}

// The set editor's grid is a table whose rows name their rule and their event, and
// the grid is named after the kind of events its tab holds.
TEST_F(EditorAccessibility, TheSetEditorsGridIsATableOfTheTabsEvents)
{
  const auto open = [this](int kind) {
    std::unique_ptr<QDialog> editor = SetEditor(Context(english), kind);
    editor->show();
    return editor;
  };
  const auto cell = [](QAccessibleTableInterface* table, int row, int column) {
    QAccessibleInterface* cell = table->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<none>");
  };
  std::unique_ptr<QDialog> editor = open(ekPublicHoliday);
  auto* grid = editor->findChild<QTableWidget*>(QStringLiteral("sgrEvents"));
  auto* tabs = editor->findChild<QTabBar*>(QStringLiteral("tcEvents"));
  ASSERT_NE(grid, nullptr);
  ASSERT_NE(tabs, nullptr);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::Table);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Public holidays"));
  QAccessibleTableInterface* table = iface->tableInterface();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), 2);
  ASSERT_EQ(table->columnCount(), 2);
  EXPECT_EQ(cell(table, 0, 0), QStringLiteral("01.01"));
  EXPECT_EQ(cell(table, 0, 1), QStringLiteral("New Year's Day"));
  EXPECT_EQ(cell(table, 1, 0), QStringLiteral("25.12"));
  EXPECT_EQ(cell(table, 1, 1), QStringLiteral("Christmas Day"));
  EXPECT_EQ(table->columnDescription(1), QStringLiteral("Text"));
  // Another tab: the grid is named after the events it holds now.
  tabs->setCurrentIndex(1);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Religious holidays"));

  // Opened on that tab, its rows are that section's.
  std::unique_ptr<QDialog> religious = open(ekReligiousHoliday);
  QAccessibleInterface* other =
      QAccessible::queryAccessibleInterface(religious->findChild<QTableWidget*>(QStringLiteral("sgrEvents")));
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->text(QAccessible::Name), QStringLiteral("Religious holidays"));
  ASSERT_EQ(other->tableInterface()->rowCount(), 1);
  EXPECT_EQ(cell(other->tableInterface(), 0, 1), QStringLiteral("Epiphany"));
}

INSTANTIATE_TEST_SUITE_P(Windows, EditorAccessibility, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<TWindowCase>& param) { return param.param.name; });

} // namespace
} // namespace orv
