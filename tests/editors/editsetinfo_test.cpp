// The set information dialog driven by its controls' names: the file name follows
// the set name, OK refuses what cannot be saved with the form's messages, a new
// set is written as a file of its own, and the properties of a set come back as
// its new "DatesInfo" lines.

#include "editors/editsetinfodialog.h"
#include "settings/language.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace orv {
namespace {

template <typename T> T* Control(const QObject& parent, const char* name)
{
  T* control = parent.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(control, nullptr) << "no control " << name;
  return control;
}

class EditSetInfoTest : public ::testing::Test {
protected:
  EditSetInfoTest()
  {
    dialog.SetMessageHandler([this](const QString& text) { messages << text; });
  }

  void Prepare(TEditSetInfoMode mode, TSetType type, const QStringList& infoLines = {},
               const QString& current = {}, bool readOnly = false)
  {
    dialog.Prepare(TEditSetInfoRequest{.mode = mode,
                                       .type = type,
                                       .datesFolder = dir.path(),
                                       .currentPath = current,
                                       .infoLines = infoLines,
                                       .readOnly = readOnly,
                                       .nameTaken = [this](const QString& name, const QString& path) {
                                         return name == takenName && path != takenPath;
                                       }});
    dialog.show();
  }
  QLineEdit* Edit(const char* name) { return Control<QLineEdit>(dialog, name); }
  bool PressOk()
  {
    dialog.setResult(QDialog::Rejected);
    QTest::mouseClick(Control<QPushButton>(dialog, "btOK"), Qt::LeftButton);
    return dialog.result() == QDialog::Accepted;
  }
  static QByteArray Read(const QString& path)
  {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static void Touch(const QString& path)
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  QTemporaryDir dir;
  TLanguage language;
  TfmEditSetInfo dialog{nullptr, language};
  QStringList messages;
  QString takenName = QStringLiteral("Taken"), takenPath = QStringLiteral("/elsewhere/Taken.pdt");
};

TEST_F(EditSetInfoTest, ANewPersonalSetTakesItsFileNameFromTheSetName)
{
  Prepare(TEditSetInfoMode::Add, TSetType::Personal);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add new set"));
  EXPECT_TRUE(Control<QCheckBox>(dialog, "chbFileNameAsSetName")->isChecked()) << "ticked for personal sets";
  EXPECT_FALSE(Edit("ledSetFileName")->isEnabled());
  EXPECT_TRUE(Control<QWidget>(dialog, "pnPersonalSet")->isVisibleTo(&dialog));
  EXPECT_FALSE(Control<QWidget>(dialog, "pnCommonSet")->isVisibleTo(&dialog));

  QTest::keyClicks(Edit("ledSetName"), QStringLiteral(" Family: 2024 "));
  EXPECT_EQ(Edit("ledSetFileName")->text(), QStringLiteral("Family_ 2024")) << "trimmed, the colon replaced";
  EXPECT_EQ(Edit("ledSetName")->text(), QStringLiteral(" Family: 2024 ")) << "the set name keeps the colon";
  Edit("ledPersonalOwner")->setText(QStringLiteral(" Ann "));
  ASSERT_TRUE(PressOk()) << messages.join(u'|').toStdString();
  const QString path = dir.filePath(QStringLiteral("Family_ 2024.pdt"));
  EXPECT_EQ(dialog.ResultPath(), path);
  EXPECT_EQ(dialog.ResultName(), QStringLiteral("Family: 2024"));
  EXPECT_EQ(Read(path), QByteArray("\xEF\xBB\xBF[DatesInfo]\r\nEncoding=UTF-8\r\nName=Family: 2024\r\n"
                                   "Owner= Ann \r\nAddInfo="));
}

TEST_F(EditSetInfoTest, TypedDisallowedCharactersBecomeUnderscores)
{
  Prepare(TEditSetInfoMode::Add, TSetType::Common);
  EXPECT_FALSE(Control<QCheckBox>(dialog, "chbFileNameAsSetName")->isChecked());
  QTest::keyClicks(Edit("ledSetFileName"), QStringLiteral("a/b*c"));
  EXPECT_EQ(Edit("ledSetFileName")->text(), QStringLiteral("a_b_c"));
  EXPECT_EQ(Edit("ledSetFileName")->cursorPosition(), 5);

  // Ticking with an empty set name copies the file name the other way.
  QTest::mouseClick(Control<QCheckBox>(dialog, "chbFileNameAsSetName"), Qt::LeftButton, {},
                    QPoint(5, Control<QCheckBox>(dialog, "chbFileNameAsSetName")->height() / 2));
  EXPECT_EQ(Edit("ledSetName")->text(), QStringLiteral("a_b_c"));
  EXPECT_FALSE(Edit("ledSetFileName")->isEnabled());
}

TEST_F(EditSetInfoTest, OkRefusesWhatCannotBeSaved)
{
  Touch(dir.filePath(QStringLiteral("Exists.cdt")));
  const struct {
    const char* name;
    const char* fileName;
    const char* setName;
    QString message;
  } rows[] = {
      {"no file name", "", "Set", QStringLiteral("Input file name.")},
      {"file exists", "Exists", "Set",
       QStringLiteral("File “%1” already exists. Type a different name.")
           .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("Exists.cdt"))))},
      {"no set name", "New", "  ", QStringLiteral("Input set name.")},
      {"name taken", "New", "Taken",
       QStringLiteral("Set named “Taken” already exists. Type a different name.")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    messages.clear();
    Prepare(TEditSetInfoMode::Add, TSetType::Common);
    Edit("ledSetFileName")->setText(QString::fromUtf8(row.fileName));
    Edit("ledSetName")->setText(QString::fromUtf8(row.setName));
    EXPECT_FALSE(PressOk());
    EXPECT_EQ(messages, QStringList{row.message});
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("New.cdt"))));
  }
}

TEST_F(EditSetInfoTest, PropertiesOfASetKeepingItsFileNameComeBackAsItsLines)
{
  const QString current = dir.filePath(QStringLiteral("Land.cdt"));
  Touch(current);
  takenPath = current; // the catalogue's set of this name is this very set
  Prepare(TEditSetInfoMode::Edit, TSetType::Common,
          {"[DatesInfo] ; header", "Encoding=UTF-8", "Name=Taken", "Country=DE", "lang=de", "Extra=dropped"},
          current);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Set properties"));
  EXPECT_EQ(Edit("ledSetFileName")->text(), QStringLiteral("Land"));
  EXPECT_EQ(Edit("ledCommonCountry")->text(), QStringLiteral("DE"));
  EXPECT_EQ(Edit("ledCommonLanguage")->text(), QStringLiteral("de"));
  EXPECT_FALSE(Control<QCheckBox>(dialog, "chbFileNameAsSetName")->isChecked());
  Edit("ledCommonAuthor")->setText(QStringLiteral("Me"));
  ASSERT_TRUE(PressOk()) << messages.join(u'|').toStdString();
  EXPECT_TRUE(messages.isEmpty()) << "no \"already exists\" for the set's own file";
  EXPECT_EQ(dialog.ResultPath(), current);
  EXPECT_EQ(dialog.ResultLines(), (QStringList{"[DatesInfo] ; header", "Name=Taken", "Country=DE", "Lang=de",
                                               "Author=Me", "Mail=", "AddInfo="}));
}

TEST_F(EditSetInfoTest, OnReadOnlyMediaOkClosesWithoutAFile)
{
  Prepare(TEditSetInfoMode::Add, TSetType::Extended, {}, {}, true);
  Edit("ledSetName")->setText(QStringLiteral("Extra"));
  Edit("ledSetFileName")->setText(QStringLiteral("Extra"));
  EXPECT_TRUE(PressOk());
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Extra.edt"))));
  EXPECT_TRUE(dialog.ResultPath().isEmpty());
}

} // namespace
} // namespace orv
