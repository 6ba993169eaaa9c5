#include "editors/editsetinfodialog.h"

#include "engine/setfile.h"
#include "platform/gui/accessiblenames.h"
#include "settings/language.h"
#include "settings/messagetext.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {
namespace {

// The characters no file name on the desktops the sets travel between may hold.
constexpr QStringView kDisallowed = u"\\/|<>\"?:*";

template <typename T> T* Named(T* widget, const char* name)
{
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

int TypeIndex(TSetType type)
{
  return static_cast<int>(type);
}

} // namespace

QString TfmEditSetInfo::SafeFileName(const QString& text)
{
  QString out = text.trimmed();
  for (QChar& c : out)
    if (kDisallowed.contains(c))
      c = u'_';
  return out;
}

TfmEditSetInfo::TfmEditSetInfo(QWidget* owner, const TLanguage& language)
    : QDialog(owner)
    , m_language(language)
{
  setObjectName(QStringLiteral("fmEditSetInfo"));
  auto* layout = new QVBoxLayout(this);
  auto* names = new QFormLayout;
  layout->addLayout(names);
  m_ledSetFileName = Named(new QLineEdit(this), "ledSetFileName");
  names->addRow(language.Text(u"EditSetInfo", u"1_1"), m_ledSetFileName);
  m_chbFileNameAsSetName =
      Named(new QCheckBox(language.Text(u"EditSetInfo", u"1_1_0"), this), "chbFileNameAsSetName");
  names->addRow(QString(), m_chbFileNameAsSetName);
  m_ledSetName = Named(new QLineEdit(this), "ledSetName");
  names->addRow(language.Text(u"EditSetInfo", u"1_0"), m_ledSetName);

  const auto label = [&](const char16_t* key) { return language.Text(u"Options", QStringView(key)); };
  const char* panelNames[] = {"pnCommonSet", "pnPersonalSet", "pnExtendedSet"};
  for (std::size_t i = 0; i < m_panels.size(); ++i) {
    m_panels[i] = Named(new QWidget(this), panelNames[i]);
    auto* form = new QFormLayout(m_panels[i]);
    form->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panels[i]);
  }
  QWidget* common = m_panels[0];
  m_ledCommonCountry = AddField(common, "ledCommonCountry", label(u"0_1_0"));
  m_ledCommonLanguage = AddField(common, "ledCommonLanguage", label(u"0_1_1"));
  m_ledCommonAuthor = AddField(common, "ledCommonAuthor", label(u"0_0_0"));
  m_ledCommonMail = AddField(common, "ledCommonMail", label(u"0_0_4"));
  m_ledCommonInfo = AddField(common, "ledCommonInfo", label(u"0_0_1"));
  m_ledPersonalOwner = AddField(m_panels[1], "ledPersonalOwner", label(u"0_2_0"));
  m_ledPersonalInfo = AddField(m_panels[1], "ledPersonalInfo", label(u"0_0_1"));
  QWidget* extended = m_panels[2];
  m_ledExtendedLanguage = AddField(extended, "ledExtendedLanguage", label(u"0_1_1"));
  m_ledExtendedAuthor = AddField(extended, "ledExtendedAuthor", label(u"0_0_0"));
  m_ledExtendedMail = AddField(extended, "ledExtendedMail", label(u"0_0_4"));
  m_ledExtendedInfo = AddField(extended, "ledExtendedInfo", label(u"0_0_1"));

  auto* buttons = new QHBoxLayout;
  m_btOK = Named(new QPushButton(language.Dialogs().ok, this), "btOK");
  m_btCancel = Named(new QPushButton(language.Dialogs().cancel, this), "btCancel");
  m_btHelp = Named(new QPushButton(language.Text(u"Dialog", u"9"), this), "btHelp");
  m_btOK->setDefault(true);
  m_btCancel->setAutoDefault(false);
  m_btHelp->setAutoDefault(false);
  buttons->addStretch();
  buttons->addWidget(m_btOK);
  buttons->addWidget(m_btCancel);
  buttons->addWidget(m_btHelp);
  layout->addLayout(buttons);
  layout->addStretch();

  connect(m_btOK, &QPushButton::clicked, this, &TfmEditSetInfo::accept);
  connect(m_btCancel, &QPushButton::clicked, this, &TfmEditSetInfo::reject);
  connect(m_btHelp, &QPushButton::clicked, this, [this] {
    if (m_help)
      m_help();
  });
  connect(m_ledSetFileName, &QLineEdit::textEdited, this, [this] { FileNameEdited(); });
  connect(m_ledSetName, &QLineEdit::textChanged, this, [this] { SetNameEdited(); });
  connect(m_chbFileNameAsSetName, &QCheckBox::clicked, this,
          [this](bool on) { FileNameAsSetNameClicked(on); });
  NameControlsByHints(*this);
}

QLineEdit* TfmEditSetInfo::AddField(QWidget* panel, const char* name, const QString& label)
{
  auto* edit = Named(new QLineEdit(panel), name);
  static_cast<QFormLayout*>(panel->layout())->addRow(label, edit);
  return edit;
}

void TfmEditSetInfo::Prepare(const TEditSetInfoRequest& request)
{
  m_request = request;
  m_resultPath.clear();
  m_resultName.clear();
  m_resultLines.clear();
  const bool add = request.mode == TEditSetInfoMode::Add;
  setWindowTitle(add ? m_language.EditSetInfo().addCaption : m_language.EditSetInfo().editCaption);
  for (std::size_t i = 0; i < m_panels.size(); ++i)
    m_panels[i]->setVisible(static_cast<int>(i) == TypeIndex(request.type));

  m_adjusting = true;
  m_ledSetName->setText(Value(QStringLiteral("Name")));
  m_ledCommonCountry->setText(Value(QStringLiteral("Country")));
  for (QLineEdit* edit : {m_ledCommonLanguage, m_ledExtendedLanguage})
    edit->setText(Value(QStringLiteral("Lang")));
  for (QLineEdit* edit : {m_ledCommonAuthor, m_ledExtendedAuthor})
    edit->setText(Value(QStringLiteral("Author")));
  for (QLineEdit* edit : {m_ledCommonMail, m_ledExtendedMail})
    edit->setText(Value(QStringLiteral("Mail")));
  for (QLineEdit* edit : {m_ledCommonInfo, m_ledPersonalInfo, m_ledExtendedInfo})
    edit->setText(Value(QStringLiteral("AddInfo")));
  m_ledPersonalOwner->setText(Value(QStringLiteral("Owner")));
  if (add) {
    m_ledSetFileName->clear();
    m_chbFileNameAsSetName->setChecked(request.type == TSetType::Personal);
  } else {
    m_ledSetFileName->setText(QFileInfo(request.currentPath).completeBaseName());
    m_chbFileNameAsSetName->setChecked(m_ledSetFileName->text() == SafeFileName(m_ledSetName->text()));
  }
  m_ledSetFileName->setEnabled(!m_chbFileNameAsSetName->isChecked());
  m_adjusting = false;
  adjustSize();
}

QString TfmEditSetInfo::Value(const QString& key) const
{
  if (m_request.mode == TEditSetInfoMode::Add)
    return {};
  for (qsizetype i = 1; i < m_request.infoLines.size(); ++i) {
    const QString& line = m_request.infoLines[i];
    const qsizetype eq = line.indexOf(u'=');
    if (eq > 0 && line.first(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
      return line.mid(eq + 1);
  }
  return {};
}

void TfmEditSetInfo::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  if (m_request.mode == TEditSetInfoMode::Edit || !m_ledSetFileName->isEnabled()) {
    m_ledSetName->setFocus();
    m_ledSetName->selectAll();
  } else {
    m_ledSetFileName->setFocus();
  }
}

void TfmEditSetInfo::FileNameEdited()
{
  if (m_adjusting)
    return;
  const QString text = m_ledSetFileName->text();
  if (!std::any_of(text.begin(), text.end(), [](QChar c) { return kDisallowed.contains(c); }))
    return;
  const int caret = m_ledSetFileName->cursorPosition();
  m_ledSetFileName->setText(SafeFileName(text));
  m_ledSetFileName->setCursorPosition(std::min(caret, static_cast<int>(m_ledSetFileName->text().size())));
}

void TfmEditSetInfo::SetNameEdited()
{
  if (m_adjusting || !m_chbFileNameAsSetName->isChecked())
    return;
  m_ledSetFileName->setText(SafeFileName(m_ledSetName->text()));
}

void TfmEditSetInfo::FileNameAsSetNameClicked(bool on)
{
  m_ledSetFileName->setEnabled(!on);
  if (!on) {
    m_ledSetFileName->setFocus();
    return;
  }
  const QString name = m_ledSetName->text().trimmed();
  if (!name.isEmpty())
    m_ledSetFileName->setText(SafeFileName(name));
  else if (!m_ledSetFileName->text().trimmed().isEmpty())
    m_ledSetName->setText(m_ledSetFileName->text().trimmed());
  m_ledSetName->setFocus();
}

TNewSetHeader TfmEditSetInfo::Header() const
{
  return TNewSetHeader{
      .name = m_ledSetName->text().trimmed(),
      .country = m_ledCommonCountry->text(),
      .lang =
          m_request.type == TSetType::Common ? m_ledCommonLanguage->text() : m_ledExtendedLanguage->text(),
      .author = m_request.type == TSetType::Common ? m_ledCommonAuthor->text() : m_ledExtendedAuthor->text(),
      .mail = m_request.type == TSetType::Common ? m_ledCommonMail->text() : m_ledExtendedMail->text(),
      .addInfo = m_request.type == TSetType::Common     ? m_ledCommonInfo->text()
                 : m_request.type == TSetType::Personal ? m_ledPersonalInfo->text()
                                                        : m_ledExtendedInfo->text(),
      .owner = m_ledPersonalOwner->text()};
}

QStringList TfmEditSetInfo::InfoLines() const
{
  QStringList lines = NewSetInfoLines(m_request.type, Header());
  if (m_request.mode == TEditSetInfoMode::Edit) {
    // The set keeps its header line as written; its encoding is kept by the
    // editor's save (a UTF-8 set is written with the byte-order mark).
    if (!m_request.infoLines.isEmpty())
      lines[0] = m_request.infoLines.front();
    lines.removeAt(1);
  }
  return lines;
}

void TfmEditSetInfo::accept()
{
  const bool add = m_request.mode == TEditSetInfoMode::Add;
  const QString fileName = m_ledSetFileName->text().trimmed();
  if (fileName.isEmpty() && m_ledSetFileName->isEnabled()) {
    Message(30);
    m_ledSetFileName->setFocus();
    return;
  }
  const QString path =
      QDir(m_request.datesFolder).filePath(fileName + QLatin1String(SetExtension(m_request.type).data()));
  if (QFileInfo::exists(path) && (add || QFileInfo(path) != QFileInfo(m_request.currentPath))) {
    Message(12, QDir::toNativeSeparators(path));
    (m_ledSetFileName->isEnabled() ? m_ledSetFileName : m_ledSetName)->setFocus();
    return;
  }
  const QString name = m_ledSetName->text().trimmed();
  if (name.isEmpty()) {
    Message(10);
    m_ledSetName->setFocus();
    return;
  }
  if (m_request.nameTaken && m_request.nameTaken(name, add ? QString() : m_request.currentPath)) {
    Message(9, name);
    m_ledSetName->setFocus();
    return;
  }
  m_resultName = name;
  if (m_request.readOnly) {
    QDialog::accept();
    return;
  }
  if (add && (!QDir().mkpath(m_request.datesFolder) || !WriteNewSetFile(path, m_request.type, Header()))) {
    Message(31, QDir::toNativeSeparators(path));
    return;
  }
  m_resultLines = InfoLines();
  m_resultPath = path;
  QDialog::accept();
}

void TfmEditSetInfo::Message(int key, const QString& value)
{
  const QString text = MessageText(m_language, key, value);
  if (m_showMessage)
    m_showMessage(text);
  else
    QMessageBox::information(this, windowTitle(), text);
}

void TfmEditSetInfo::keyPressEvent(QKeyEvent* event)
{
  if (event->key() == Qt::Key_F1 && m_help) {
    m_help();
    return;
  }
  QDialog::keyPressEvent(event);
}

} // namespace orv
