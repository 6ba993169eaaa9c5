// Names for a screen reader from what a window already shows: a control without
// words of its own takes its hint, the label before it or its group's title; a
// label's buddy is left to the toolkit except a list, which does not read it;
// names set on purpose stay, and the names given follow the next translation.

#include "platform/gui/accessiblenames.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

struct TNameCase {
  const char* name;
  /// Builds the control (and what labels it) in `root`, laid out by `layout`.
  std::function<QWidget*(QWidget& root, QVBoxLayout& layout)> build;
  QString expected; // the accessible name the helper leaves
};

QWidget* Button(QWidget& root, QVBoxLayout& layout, const QString& text, const QString& hint)
{
  auto* button = new QPushButton(text, &root);
  button->setToolTip(hint);
  layout.addWidget(button);
  return button;
}

const TNameCase kCases[] = {
    {"ButtonWithWordsKeepsThem", [](QWidget& r, QVBoxLayout& l) { return Button(r, l, "OK", "Accept"); }, {}},
    {"IconButtonTakesItsHint",
     [](QWidget& r, QVBoxLayout& l) {
       auto* button = new QToolButton(&r);
       button->setArrowType(Qt::LeftArrow);
       button->setToolTip(QStringLiteral("Previous year"));
       l.addWidget(button);
       return button;
     },
     QStringLiteral("Previous year")},
    {"SignButtonTakesItsHint", [](QWidget& r, QVBoxLayout& l) { return Button(r, l, "+", "Add"); },
     QStringLiteral("Add")},
    {"ArrowSignButtonTakesItsHint",
     [](QWidget& r, QVBoxLayout& l) { return Button(r, l, "\u25B2", "Move up"); }, QStringLiteral("Move up")},
    {"SignButtonWithoutHintKeepsItsSign",
     [](QWidget& r, QVBoxLayout& l) { return Button(r, l, "?", ""); },
     {}},
    {"NumberButtonKeepsItsNumber", [](QWidget& r, QVBoxLayout& l) { return Button(r, l, "7", "Seven"); }, {}},
    {"FieldTakesTheLabelLeftOfItInAGrid",
     [](QWidget& r, QVBoxLayout& l) {
       auto* grid = new QGridLayout;
       l.addLayout(grid);
       grid->addWidget(new QLabel(QStringLiteral("&Width"), &r), 0, 0);
       auto* spin = new QSpinBox(&r);
       grid->addWidget(spin, 0, 1);
       return spin;
     },
     QStringLiteral("Width")},
    {"FieldTakesTheLabelBeforeItInARow",
     [](QWidget& r, QVBoxLayout& l) {
       auto* row = new QHBoxLayout;
       l.addLayout(row);
       row->addWidget(new QLabel(QStringLiteral("Seconds"), &r));
       auto* edit = new QLineEdit(&r);
       row->addWidget(edit);
       return edit;
     },
     QStringLiteral("Seconds")},
    {"FieldAfterAnotherFieldTakesNoLabel",
     [](QWidget& r, QVBoxLayout& l) {
       auto* row = new QHBoxLayout;
       l.addLayout(row);
       row->addWidget(new QLabel(QStringLiteral("Date"), &r));
       row->addWidget(new QLineEdit(&r));
       auto* second = new QLineEdit(&r);
       row->addWidget(second);
       return second;
     },
     {}},
    {"ListInAGroupTakesItsTitle",
     [](QWidget& r, QVBoxLayout& l) {
       auto* group = new QGroupBox(QStringLiteral("Plugins"), &r);
       l.addWidget(group);
       auto* inner = new QVBoxLayout(group);
       auto* list = new QListWidget(group);
       inner->addWidget(list);
       return list;
     },
     QStringLiteral("Plugins")},
    {"HintComesBeforeTheLabel",
     [](QWidget& r, QVBoxLayout& l) {
       auto* row = new QHBoxLayout;
       l.addLayout(row);
       row->addWidget(new QLabel(QStringLiteral("Size"), &r));
       auto* spin = new QSpinBox(&r);
       spin->setToolTip(QStringLiteral("Font size in points"));
       row->addWidget(spin);
       return spin;
     },
     QStringLiteral("Font size in points")},
    {"FieldWithABuddyIsLeftToTheToolkit",
     [](QWidget& r, QVBoxLayout& l) {
       auto* form = new QFormLayout;
       l.addLayout(form);
       auto* edit = new QLineEdit(&r);
       form->addRow(QStringLiteral("Name"), edit);
       return edit;
     },
     {}},
    {"ListWithABuddyTakesTheLabelsText",
     [](QWidget& r, QVBoxLayout& l) {
       auto* label = new QLabel(QStringLiteral("Add new event to &set:"), &r);
       auto* list = new QListWidget(&r);
       label->setBuddy(list);
       l.addWidget(label);
       l.addWidget(list);
       return list;
     },
     QStringLiteral("Add new event to set:")},
    {"NameSetOnPurposeStays",
     [](QWidget& r, QVBoxLayout& l) {
       auto* button = Button(r, l, "", "Hint");
       button->setAccessibleName(QStringLiteral("Calendar"));
       return button;
     },
     QStringLiteral("Calendar")},
};

class AccessibleNames : public ::testing::TestWithParam<TNameCase> {};

TEST_P(AccessibleNames, ControlGetsTheNameOfWhatShowsIt)
{
  QWidget root;
  auto* layout = new QVBoxLayout(&root);
  QWidget* control = GetParam().build(root, *layout);
  NameControlsByHints(root);
  EXPECT_EQ(control->accessibleName(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AccessibleNames, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TNameCase>& param) { return param.param.name; });

// A translation changes the hints and labels: the names given follow them, and a
// name whose source is gone goes with it, while a name set on purpose stays.
TEST(AccessibleNamesTranslation, NamesGivenFollowTheTextsTheyCameFrom)
{
  QWidget root;
  auto* layout = new QVBoxLayout(&root);
  auto* add = new QPushButton(QStringLiteral("+"), &root);
  add->setToolTip(QStringLiteral("Add"));
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(QStringLiteral("Width"), &root);
  auto* spin = new QSpinBox(&root);
  row->addWidget(label);
  row->addWidget(spin);
  auto* fixed = new QToolButton(&root);
  fixed->setAccessibleName(QStringLiteral("Next year"));
  layout->addWidget(add);
  layout->addLayout(row);
  layout->addWidget(fixed);
  NameControlsByHints(root);
  ASSERT_EQ(add->accessibleName(), QStringLiteral("Add"));
  ASSERT_EQ(spin->accessibleName(), QStringLiteral("Width"));

  add->setToolTip(QStringLiteral("Hinzufügen"));
  label->setText(QStringLiteral("Breite"));
  fixed->setToolTip(QStringLiteral("Nächstes Jahr"));
  NameControlsByHints(root);
  EXPECT_EQ(add->accessibleName(), QStringLiteral("Hinzufügen"));
  EXPECT_EQ(spin->accessibleName(), QStringLiteral("Breite"));
  EXPECT_EQ(fixed->accessibleName(), QStringLiteral("Next year"));

  add->setToolTip(QString());
  NameControlsByHints(root);
  EXPECT_EQ(add->accessibleName(), QString());
}

} // namespace
} // namespace orv
