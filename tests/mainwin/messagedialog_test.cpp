#include "mainwin/messagedialog.h"

#include "dialogtest.h"
#include "settings/language.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::Control;

TEST(MessageLayout, WrapsPastEightyPercentAndFitsTheButtons)
{
  struct TCase {
    const char* name;
    int natural, reference, buttons;
    bool wrap;
    int labelWidth, shift;
  };
  // Border 8 throughout: the limit of a 1000-pixel reference is 800 with borders,
  // 784 for the label itself.
  const TCase cases[] = {
      {"short, two buttons: as wide as the row and both borders", 50, 1000, 2, false, 244 + 16, 8},
      {"short, one button", 50, 1000, 1, false, 120 + 16, 8},
      {"fits with its borders", 784, 1000, 1, false, 784, (784 - 120) / 2},
      {"one pixel too wide", 785, 1000, 1, true, 784, (784 - 120) / 2},
      {"long message, three buttons", 5000, 1000, 3, true, 784, (784 - 368) / 2},
      {"narrow owner: the row wins over the wrap width", 5000, 200, 2, true, 260, 8},
      {"0.8 x 999 = 799.2, truncated after the borders", 5000, 999, 1, true, 783, (783 - 120) / 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TMessageLayout layout = MessageLayout(c.natural, 8, c.reference, c.buttons);
    EXPECT_EQ(layout.wordWrap, c.wrap);
    EXPECT_EQ(layout.labelWidth, c.labelWidth);
    EXPECT_EQ(layout.buttonRowWidth, MessageButtonRowWidth(c.buttons));
    EXPECT_EQ(layout.buttonShift, c.shift);
  }
}

TEST(MessageEscape, AnswersNoOrALoneOk)
{
  struct TCase {
    TMsgButtons buttons;
    std::optional<int> result;
  };
  const TCase cases[] = {
      {mbYesNo, mrNo},
      {mbNo, mrNo},
      {mbOk, mrOk},
      {mbYes, std::nullopt},
      {mbYes | mbOk, std::nullopt},
      {mbNo | mbOk, mrNo},
      {mbYes | mbNo | mbOk, mrNo},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(MessageEscapeResult(c.buttons), c.result) << "buttons " << c.buttons;
}

TEST(MessageClipboard, CaptionMessageAndButtonsBetweenRules)
{
  const QString rule(27, u'-');
  EXPECT_EQ(MessageClipboardText("Orvanta", "Delete the set?\nIt cannot be undone.", {"Yes", "No"}),
            rule + "\nOrvanta\n" + rule + "\nDelete the set?\nIt cannot be undone.\n" + rule +
                "\nYes   No\n" + rule + "\n");
}

class MessageDialog : public ::testing::Test {
protected:
  MessageDialog()
      : dialog(&owner.window)
  {
    dialog.Retranslate(language);
  }
  test::TOwnerWindow owner;
  TLanguage language;
  TfmMessage dialog;
};

TEST_F(MessageDialog, LongMessageWrapsAtEightyPercentOfTheOwner)
{
  const QString text = QStringLiteral("A rather long message about a date set. ").repeated(40);
  dialog.Prepare(text, mbOk, TMsgButton::Ok);
  auto* label = Control<QLabel>(dialog, "lbMessage");
  ASSERT_TRUE(label);
  EXPECT_TRUE(label->wordWrap());
  EXPECT_EQ(label->width(), 800 - 2 * kMessageBorderWidth);
  EXPECT_EQ(dialog.width(), label->width());
  EXPECT_GT(label->height(), 2 * label->fontMetrics().height());
  auto* ok = Control<QPushButton>(dialog, "btOK");
  ASSERT_TRUE(ok);
  // The row is centred and the client ends at the buttons' bottom (plus the gap).
  EXPECT_EQ(ok->x(), (label->width() - MessageButtonRowWidth(1)) / 2);
  EXPECT_EQ(ok->y(), label->geometry().bottom() + 1 + kMessageGap);
}

TEST_F(MessageDialog, TheLongestLineKeepsClearOfBothEdges)
{
  // The greeting of a German first run: its last line is the longest and is not
  // wrapped in a window this wide.
  const QString text = QString::fromUtf8(
      "Das Programm hat automatisch diese Sprache gewählt:\nDeutsch\n\nFolgende Terminsammlungen in "
      "dieser Sprache wurden ausgewählt:\nDeutschland\n\nAndere Sammlungen können Sie im "
      "Einstellungsfenster auf der Seite „Terminsammlungen“ wählen.");
  for (const int ownerWidth : {1000, 500}) { // unwrapped, then wrapped
    owner.window.resize(ownerWidth, 600);
    dialog.Prepare(text, mbOk, TMsgButton::Ok);
    auto* label = Control<QLabel>(dialog, "lbMessage");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->wordWrap(), ownerWidth == 500);
    const QImage image = label->grab().toImage();
    const QRgb background = image.pixel(0, 0);
    // No text in the inset on either side, over the label's whole height.
    for (int y = 0; y < image.height(); ++y)
      for (const int x :
           {0, kMessageTextInset / 2, image.width() - 1 - kMessageTextInset / 2, image.width() - 1}) {
        ASSERT_EQ(image.pixel(x, y), background) << "owner " << ownerWidth << " at " << x << "," << y;
      }
  }
}

TEST_F(MessageDialog, ShortQuestionIsAsWideAsItsButtons)
{
  dialog.Prepare("Save?", mbYesNo, TMsgButton::Yes);
  auto* yes = Control<QPushButton>(dialog, "btYes");
  auto* no = Control<QPushButton>(dialog, "btNo");
  ASSERT_TRUE(yes && no);
  EXPECT_FALSE(Control<QLabel>(dialog, "lbMessage")->wordWrap());
  EXPECT_EQ(dialog.width(), 244 + 2 * kMessageBorderWidth);
  EXPECT_EQ(yes->width(), kMessageButtonWidth);
  EXPECT_EQ(no->x() - yes->x(), kMessageButtonPitch);
  EXPECT_EQ(yes->x(), kMessageBorderWidth);
  EXPECT_TRUE(yes->isDefault());
  EXPECT_FALSE(no->isDefault());
  EXPECT_EQ(yes->text(), "Yes");
  EXPECT_EQ(no->text(), "No");
  EXPECT_EQ(dialog.windowTitle(), "Orvanta");
}

TEST_F(MessageDialog, EscapeAnswersByTheButtonSet)
{
  struct TCase {
    const char* name;
    TMsgButtons buttons;
    bool closes;
    int result;
  };
  const TCase cases[] = {
      {"Yes/No answers No", mbYesNo, true, mrNo},
      {"OK answers OK", mbOk, true, mrOk},
      {"a lone Yes stays open", mbYes, false, mrNone},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    dialog.setResult(mrNone);
    dialog.Prepare("Question", c.buttons, TMsgButton::Yes);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(!dialog.isVisible(), c.closes);
    EXPECT_EQ(dialog.result(), c.result);
    dialog.hide();
  }
}

TEST_F(MessageDialog, CtrlCCopiesTheDialogAsText)
{
  dialog.Prepare("Delete the set “Personal”?", mbYesNo, TMsgButton::No);
  dialog.show();
  for (const Qt::Key key : {Qt::Key_C, Qt::Key_Insert}) {
    QGuiApplication::clipboard()->setText("old");
    QTest::keyClick(&dialog, key, Qt::ControlModifier);
    const QString rule(27, u'-');
    EXPECT_EQ(QGuiApplication::clipboard()->text(), rule + "\nOrvanta\n" + rule +
                                                        "\nDelete the set “Personal”?\n" + rule +
                                                        "\nYes   No\n" + rule + "\n");
    EXPECT_TRUE(dialog.isVisible());
  }
}

TEST_F(MessageDialog, ButtonsExistForOneShowingOnly)
{
  test::WhenShown(dialog, [this] {
    auto* no = Control<QPushButton>(dialog, "btNo");
    if (no)
      QTest::mouseClick(no, Qt::LeftButton);
  });
  EXPECT_EQ(dialog.Execute("Question", mbYesNo, TMsgButton::Yes), mrNo);
  test::RunDeferredDeletes();
  EXPECT_EQ(dialog.findChild<QPushButton*>("btYes"), nullptr);
  EXPECT_EQ(dialog.findChild<QPushButton*>("btNo"), nullptr);

  // The next showing makes only the buttons it asks for.
  dialog.Prepare("Done.", mbOk, TMsgButton::Ok);
  test::RunDeferredDeletes();
  EXPECT_EQ(dialog.findChildren<QPushButton*>().size(), 1);
}

TEST_F(MessageDialog, ShowMessageDialogUsesTheProgramsDialog)
{
  ASSERT_EQ(TfmMessage::Current(), &dialog);
  test::WhenShown(dialog, [this] {
    QTest::keyClick(&dialog, Qt::Key_Return); // the default button
  });
  EXPECT_EQ(ShowMessageDialog("Overwrite?", mbYesNo, TMsgButton::Yes), mrYes);
}

TEST_F(MessageDialog, IsCentredOverTheOwner)
{
  dialog.Prepare("Centred", mbOk, TMsgButton::Ok);
  const QRect ownerRect = owner.window.frameGeometry();
  const QRect frame = dialog.frameGeometry();
  EXPECT_EQ(frame.left(), (ownerRect.left() * 2 + ownerRect.width() - frame.width()) / 2);
  EXPECT_EQ(frame.top(), (ownerRect.top() * 2 + ownerRect.height() - frame.height()) / 2);
}

} // namespace
} // namespace orv
