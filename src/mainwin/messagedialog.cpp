#include "mainwin/messagedialog.h"

#include "platform/gui/clipboard.h"
#include "platform/gui/screens.h"
#include "settings/language.h"
#include "settings/settings.h"

#include <QApplication>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace orv {

namespace {

TfmMessage* g_current = nullptr;

constexpr TMsgButton kButtonOrder[] = {TMsgButton::Yes, TMsgButton::No, TMsgButton::Ok};

constexpr TMsgButtons Bit(TMsgButton button) noexcept
{
  return 1U << static_cast<unsigned>(button);
}

constexpr int ResultOf(TMsgButton button) noexcept
{
  switch (button) {
  case TMsgButton::Yes:
    return mrYes;
  case TMsgButton::No:
    return mrNo;
  case TMsgButton::Ok:
    break;
  }
  return mrOk;
}

QString ObjectNameOf(TMsgButton button)
{
  switch (button) {
  case TMsgButton::Yes:
    return QStringLiteral("btYes");
  case TMsgButton::No:
    return QStringLiteral("btNo");
  case TMsgButton::Ok:
    break;
  }
  return QStringLiteral("btOK");
}

} // namespace

TMessageLayout MessageLayout(int naturalLabelWidth, int borderWidth, int referenceWidth,
                             int buttonCount) noexcept
{
  TMessageLayout layout;
  layout.buttonRowWidth = MessageButtonRowWidth(buttonCount);
  layout.labelWidth = naturalLabelWidth;
  const double limit = 0.8 * referenceWidth;
  if (naturalLabelWidth + 2 * borderWidth > limit) {
    layout.wordWrap = true;
    layout.labelWidth = static_cast<int>(limit - 2 * borderWidth);
  }
  layout.labelWidth = std::max(layout.labelWidth, layout.buttonRowWidth + 2 * borderWidth);
  if (layout.buttonRowWidth < layout.labelWidth)
    layout.buttonShift = (layout.labelWidth - layout.buttonRowWidth) / 2;
  return layout;
}

std::optional<int> MessageEscapeResult(TMsgButtons buttons) noexcept
{
  // The rules in their order, the later one winning: No when offered, then OK when
  // it is the only button. There is no Cancel button in this program.
  std::optional<int> result;
  if (buttons & mbNo)
    result = mrNo;
  if (buttons == mbOk)
    result = mrOk;
  return result;
}

QString MessageClipboardText(const QString& caption, const QString& message,
                             const QStringList& buttonCaptions)
{
  const QString rule(27, u'-');
  return rule + u'\n' + caption + u'\n' + rule + u'\n' + message + u'\n' + rule + u'\n' +
         buttonCaptions.join(QStringLiteral("   ")) + u'\n' + rule + u'\n';
}

TfmMessage::TfmMessage(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_lbMessage(new QLabel(this))
{
  setObjectName(QStringLiteral("fmMessage"));
  setWindowTitle(QString::fromLatin1(kProductDisplayName));
  m_lbMessage->setObjectName(QStringLiteral("lbMessage"));
  m_lbMessage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_lbMessage->setTextFormat(Qt::PlainText);
  // The label's size hint and its wrapping both count this room.
  m_lbMessage->setContentsMargins(kMessageTextInset, 0, kMessageTextInset, 0);
  g_current = this;
}

TfmMessage::~TfmMessage()
{
  if (g_current == this)
    g_current = nullptr;
}

TfmMessage* TfmMessage::Current() noexcept
{
  return g_current;
}

void TfmMessage::Retranslate(const TLanguage& language)
{
  m_yes = language.Dialogs().yes;
  m_no = language.Dialogs().no;
  m_ok = language.Dialogs().ok;
  for (QPushButton* button : m_buttonControls) {
    const auto which = static_cast<TMsgButton>(button->property("orvButton").toInt());
    button->setText(Caption(which));
  }
}

QString TfmMessage::Caption(TMsgButton button) const
{
  switch (button) {
  case TMsgButton::Yes:
    return m_yes;
  case TMsgButton::No:
    return m_no;
  case TMsgButton::Ok:
    break;
  }
  return m_ok;
}

int TfmMessage::ReferenceWidth(const QWidget* owner) const
{
  // A shown owner gives its normal rectangle (also while maximised); before the main
  // window was ever shown it has no useful size, and the work area stands in.
  if (owner && owner->isVisible()) {
    const QRect normal = owner->normalGeometry();
    return normal.isValid() ? normal.width() : owner->width();
  }
  const std::optional<QRect> area = WorkArea(owner);
  return area ? area->width() : 1024;
}

void TfmMessage::Prepare(const QString& text, TMsgButtons buttons, TMsgButton defaultButton, QWidget* owner)
{
  DestroyButtons();
  if (!owner)
    owner = parentWidget();
  m_buttons = buttons;
  setWindowTitle(QString::fromLatin1(kProductDisplayName));

  m_lbMessage->setWordWrap(false);
  m_lbMessage->setText(text);
  m_lbMessage->adjustSize();
  m_lbMessage->move(0, kMessageGap);

  for (const TMsgButton which : kButtonOrder) {
    if (!(buttons & Bit(which)))
      continue;
    auto* button = new QPushButton(Caption(which), this);
    button->setObjectName(ObjectNameOf(which));
    button->setProperty("orvButton", static_cast<int>(which));
    button->setAutoDefault(false);
    const int result = ResultOf(which);
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    m_buttonControls.push_back(button);
    if (which == defaultButton) {
      button->setDefault(true);
      button->setFocus();
    }
  }

  const int count = static_cast<int>(m_buttonControls.size());
  const TMessageLayout layout =
      MessageLayout(m_lbMessage->sizeHint().width(), kMessageBorderWidth, ReferenceWidth(owner), count);
  m_lbMessage->setWordWrap(layout.wordWrap);
  const int labelHeight =
      layout.wordWrap ? m_lbMessage->heightForWidth(layout.labelWidth) : m_lbMessage->sizeHint().height();
  m_lbMessage->setGeometry(0, kMessageGap, layout.labelWidth, labelHeight);

  const int buttonTop = m_lbMessage->geometry().bottom() + 1 + kMessageGap;
  for (int k = 0; k < count; ++k) {
    QPushButton* button = m_buttonControls[static_cast<std::size_t>(k)];
    button->setGeometry(layout.buttonShift + k * kMessageButtonPitch, buttonTop, kMessageButtonWidth,
                        button->sizeHint().height());
    button->show();
  }
  const int clientHeight = count > 0 ? m_buttonControls.front()->geometry().bottom() + 1 + kMessageGap
                                     : m_lbMessage->geometry().bottom() + 1 + kMessageGap;
  setFixedSize(layout.labelWidth, clientHeight);

  FollowOwnerOnTop(*this, parentWidget());
  PlaceOverOwner(*this, owner);
}

int TfmMessage::Execute(const QString& text, TMsgButtons buttons, TMsgButton defaultButton, QWidget* owner)
{
  Prepare(text, buttons, defaultButton, owner);
  QApplication::processEvents();
  return exec();
}

QStringList TfmMessage::ButtonCaptions() const
{
  QStringList captions;
  for (const QPushButton* button : m_buttonControls)
    captions.append(button->text());
  return captions;
}

void TfmMessage::done(int result)
{
  QDialog::done(result);
  DestroyButtons();
}

void TfmMessage::reject()
{
  // Closing the window by its frame: the question was not answered.
  done(mrCancel);
}

void TfmMessage::DestroyButtons()
{
  for (QPushButton* button : m_buttonControls) {
    button->hide();
    button->deleteLater(); // the button may be the sender of the click that closes us
  }
  m_buttonControls.clear();
}

void TfmMessage::keyPressEvent(QKeyEvent* event)
{
  const bool ctrl = event->modifiers() == Qt::ControlModifier;
  if (ctrl && (event->key() == Qt::Key_C || event->key() == Qt::Key_Insert)) {
    CopyToClipboard();
    return;
  }
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (const auto result = MessageEscapeResult(m_buttons))
      done(*result);
    return; // with only Yes the question must be answered
  }
  QDialog::keyPressEvent(event);
}

void TfmMessage::CopyToClipboard() const
{
  CopyTextToClipboard(MessageClipboardText(windowTitle(), m_lbMessage->text(), ButtonCaptions()));
}

int ShowMessageDialog(const QString& text, TMsgButtons buttons, TMsgButton defaultButton, QWidget* owner)
{
  if (TfmMessage* dialog = TfmMessage::Current())
    return dialog->Execute(text, buttons, defaultButton, owner);
  TfmMessage dialog(owner);
  return dialog.Execute(text, buttons, defaultButton, owner);
}

} // namespace orv
