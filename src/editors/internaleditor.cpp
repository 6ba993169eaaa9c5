#include "editors/internaleditor.h"

#include "editors/eventrows.h"

#include "platform/gui/accessiblenames.h"
#include "settings/language.h"
#include "settings/languagetext.h"
#include "settings/messagetext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {
namespace {

template <typename T> T* Named(T* widget, const char* name)
{
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

std::size_t TypeIndex(TSetType type)
{
  return static_cast<std::size_t>(type);
}

} // namespace

TfmInternalEditor::TfmInternalEditor(QWidget* owner, const TLanguage& language)
    : QDialog(owner)
    , m_language(language)
{
  setObjectName(QStringLiteral("fmInternalEditor"));
  BuildControls();
}

TfmInternalEditor::~TfmInternalEditor() = default;

std::array<int, 3>& TfmInternalEditor::LastTabs()
{
  static std::array<int, 3> tabs{};
  return tabs;
}

void TfmInternalEditor::BuildControls()
{
  const TLanguage& l = m_language;
  auto* layout = new QVBoxLayout(this);
  m_tcEvents = Named(new QTabBar(this), "tcEvents");
  m_tcEvents->setExpanding(false);
  layout->addWidget(m_tcEvents);
  auto* body = new QHBoxLayout;
  layout->addLayout(body, 1);
  m_sgrEvents = Named(new QTableWidget(1, 2, this), "sgrEvents");
  m_sgrEvents->setHorizontalHeaderLabels({l.Text(u"EditDatesSet", u"3_0"), l.Text(u"EditDatesSet", u"3_1")});
  m_sgrEvents->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_sgrEvents->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_sgrEvents->setSelectionMode(QAbstractItemView::ContiguousSelection);
  m_sgrEvents->setWordWrap(false);
  m_sgrEvents->verticalHeader()->hide();
  m_sgrEvents->verticalHeader()->setDefaultSectionSize(m_sgrEvents->fontMetrics().height() + 6);
  m_sgrEvents->horizontalHeader()->setStretchLastSection(false);
  m_sgrEvents->setContextMenuPolicy(Qt::CustomContextMenu);
  m_sgrEvents->installEventFilter(this);
  m_sgrEvents->viewport()->installEventFilter(this);
  m_rows = std::make_unique<TEventRows>(*m_sgrEvents);
  body->addWidget(m_sgrEvents, 1);

  auto* side = new QVBoxLayout;
  body->addLayout(side);
  const auto button = [&](const char* name, const QString& text, const QString& hint) {
    auto* b = Named(new QPushButton(text, this), name);
    b->setToolTip(hint);
    b->setAutoDefault(false);
    b->setFixedWidth(40);
    side->addWidget(b);
    return b;
  };
  m_btAddEvent = button("btAddEvent", QStringLiteral("+"), l.Text(u"Dialog", u"6"));
  m_btCopyEvent = button("btCopyEvent", QStringLiteral(">>"), l.Text(u"Popup", u"3")); // "Copy"
  m_btEditEvent = button("btEditEvent", QStringLiteral("#"), l.Text(u"Dialog", u"7"));
  m_btDeleteEvent = button("btDeleteEvent", QStringLiteral("-"), l.Text(u"Dialog", u"8"));
  const auto arrow = [&](const char* name, Qt::ArrowType type, const QString& hint) {
    auto* b = Named(new QToolButton(this), name);
    b->setArrowType(type);
    b->setToolTip(hint);
    // Held down, the button repeats: first after 300 ms, then every 100 ms.
    b->setAutoRepeat(true);
    b->setAutoRepeatDelay(300);
    b->setAutoRepeatInterval(100);
    b->setFixedWidth(40);
    side->addWidget(b);
    return b;
  };
  m_bbtMoveUpEvent = arrow("bbtMoveUpEvent", Qt::UpArrow, l.Text(u"Dialog", u"10"));
  m_bbtMoveDownEvent = arrow("bbtMoveDownEvent", Qt::DownArrow, l.Text(u"Dialog", u"11"));
  side->addStretch(1);

  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  m_bbtDatesSetParameters = Named(new QToolButton(this), "bbtDatesSetParameters");
  m_bbtDatesSetParameters->setText(l.Text(u"EditDatesSet", u"5"));
  m_bbtDatesSetParameters->setPopupMode(QToolButton::InstantPopup);
  m_pmDatesSetParameters = Named(new QMenu(this), "pmDatesSetParameters");
  QAction* properties = m_pmDatesSetParameters->addAction(l.Text(u"EditDatesSet", u"4"));
  properties->setObjectName(QStringLiteral("miEditSetProperties"));
  QAction* formats = m_pmDatesSetParameters->addAction(l.Text(u"EditDatesSet", u"5_0"));
  formats->setObjectName(QStringLiteral("miEditLocalCelebrationsFormat"));
  connect(formats, &QAction::triggered, this, [this] { EditLocalFormats(); });
  m_bbtDatesSetParameters->setMenu(m_pmDatesSetParameters);
  buttons->addWidget(m_bbtDatesSetParameters);
  buttons->addStretch(1);
  m_btOK = Named(new QPushButton(l.Dialogs().ok, this), "btOK");
  m_btCancel = Named(new QPushButton(l.Dialogs().cancel, this), "btCancel");
  m_btHelp = Named(new QPushButton(l.Text(u"Dialog", u"9"), this), "btHelp");
  for (QPushButton* b : {m_btOK, m_btCancel, m_btHelp}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  m_pmMoveTo = Named(new QMenu(this), "pmMoveTo");
  resize(640, 440);

  connect(m_tcEvents, &QTabBar::currentChanged, this, [this](int tab) { TabChanged(tab); });
  connect(m_btAddEvent, &QPushButton::clicked, this, [this] { AddEvent(); });
  connect(m_btCopyEvent, &QPushButton::clicked, this, [this] { CopyEvent(); });
  connect(m_btEditEvent, &QPushButton::clicked, this, [this] { EditEvent(); });
  connect(m_btDeleteEvent, &QPushButton::clicked, this, [this] { DeleteEvents(); });
  connect(m_bbtMoveUpEvent, &QToolButton::clicked, this, [this] { MoveEvents(-1); });
  connect(m_bbtMoveDownEvent, &QToolButton::clicked, this, [this] { MoveEvents(+1); });
  connect(properties, &QAction::triggered, this, [this] { EditSetProperties(); });
  connect(m_sgrEvents, &QWidget::customContextMenuRequested, this, [this](QPoint at) { ShowMoveToMenu(at); });
  connect(m_btOK, &QPushButton::clicked, this, &TfmInternalEditor::accept);
  connect(m_btCancel, &QPushButton::clicked, this, &TfmInternalEditor::reject);
  connect(m_btHelp, &QPushButton::clicked, this, [this] {
    if (m_help)
      m_help();
  });
  // The buttons showing a sign say what they do through their hints.
  NameControlsByHints(*this);
}

void TfmInternalEditor::Prepare(const TInternalEditorRequest& request)
{
  m_request = request;
  m_lines = TSetLines{};
  m_loaded = false;
  m_saved = false;
  m_newPath.clear();
  m_places = {};
  m_shownTab = -1;
  m_shownName = request.name;
  UpdateCaption(false, false);
}

bool TfmInternalEditor::LoadSetFile()
{
  auto lines = LoadSetLines(m_request.path, m_request.type);
  if (!lines) {
    Message(33, QDir::toNativeSeparators(m_request.path));
    return false;
  }
  m_lines = std::move(*lines);
  // The formats section is kept as a place to write formats to; without formats
  // it stays empty and writes nothing.
  const bool hasFormats =
      std::any_of(m_lines.sections.begin(), m_lines.sections.end(), [](const TSetSection& s) {
        return s.Name().compare(QStringView(kCelebrationFormatsSection), Qt::CaseInsensitive) == 0;
      });
  if (!hasFormats)
    m_lines.sections.push_back(TSetSection{});
  m_loaded = true;
  return true;
}

void TfmInternalEditor::UpdateCaption(bool nameChanged, bool fileChanged)
{
  const QString name = nameChanged ? m_shownName + QStringLiteral(" *") : m_request.name;
  const QString path = QDir::toNativeSeparators(fileChanged ? m_newPath : m_request.path) +
                       (fileChanged ? QStringLiteral(" *") : QString());
  setWindowTitle(FormatText(m_language.InternalEditor().captionTemplate,
                            name + QStringLiteral(" ( ") + path + QStringLiteral(" )")));
}

void TfmInternalEditor::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  if (!m_loaded && !LoadSetFile()) {
    QTimer::singleShot(0, this, &TfmInternalEditor::reject);
    return;
  }
  ShowTabs();
  m_sgrEvents->setFocus();
}

void TfmInternalEditor::ShowTabs()
{
  const QSignalBlocker block(m_tcEvents);
  while (m_tcEvents->count() > 0)
    m_tcEvents->removeTab(0);
  m_tabKinds.clear();
  m_shownTab = -1;
  for (int slot = 0; slot < SlotCount(m_request.type); ++slot) {
    const int kind = KindOfSlot(m_request.type, slot);
    m_tabKinds.push_back(kind);
    m_tcEvents->addTab(m_language.KindNames().value(kind));
  }
  int tab = m_request.type == TSetType::Extended ? 0 : LastTabs()[TypeIndex(m_request.type)];
  if (const auto requested = std::find(m_tabKinds.begin(), m_tabKinds.end(), m_request.showKind);
      requested != m_tabKinds.end())
    tab = static_cast<int>(requested - m_tabKinds.begin());
  tab = std::clamp(tab, 0, static_cast<int>(m_tabKinds.size()) - 1);
  m_tcEvents->setCurrentIndex(tab);
  TabChanged(tab);
}

TSetSection* TfmInternalEditor::CurrentSection()
{
  return m_shownTab < 0 ? nullptr : m_lines.SectionOfKind(m_tabKinds[static_cast<std::size_t>(m_shownTab)]);
}

bool TfmInternalEditor::NotesTab() const
{
  return m_shownTab >= 0 && m_tabKinds[static_cast<std::size_t>(m_shownTab)] == ekNote;
}

void TfmInternalEditor::TabChanged(int tab)
{
  if (tab < 0 || tab >= static_cast<int>(m_tabKinds.size()))
    return;
  if (TSetSection* shown = CurrentSection()) {
    m_rows->WriteTo(*shown);
    TPlace& place = m_places[static_cast<std::size_t>(m_shownTab)];
    place = {m_sgrEvents->verticalScrollBar()->value(), m_rows->Top(), m_rows->Bottom()};
  }
  m_shownTab = tab;
  // The grid holds the events of the tab's kind: a screen reader names it so.
  m_sgrEvents->setAccessibleName(m_tcEvents->tabText(tab));
  m_rows->Fill(*CurrentSection());
  FitColumns();
  const int keyRow = m_request.showKey.isEmpty() ? -1 : m_rows->RowOfKey(m_request.showKey);
  m_request.showKey.clear(); // only the first filling looks for it
  if (keyRow >= 0) {
    m_rows->Select(keyRow, keyRow);
  } else {
    const TPlace& place = m_places[static_cast<std::size_t>(tab)];
    m_rows->Select(place.selTop, place.selBottom);
    m_sgrEvents->verticalScrollBar()->setValue(place.top);
  }
  if (m_request.type == TSetType::Common) {
    m_pmMoveTo->clear();
    for (int other = 0; other < m_tcEvents->count(); ++other) {
      if (other == tab)
        continue;
      QAction* item = m_pmMoveTo->addAction(
          FormatText(m_language.InternalEditor().moveToTemplate, m_tcEvents->tabText(other)));
      item->setData(other);
      connect(item, &QAction::triggered, this, [this, other] { MoveTo(other); });
    }
  }
}

void TfmInternalEditor::FitColumns()
{
  const int client = m_sgrEvents->viewport()->width();
  const int wanted = m_request.col0Width ? *m_request.col0Width : 80;
  const int date = std::max(80, std::min(wanted, client / 2));
  m_sgrEvents->setColumnWidth(0, date);
  m_sgrEvents->setColumnWidth(1, std::max(client - date - 2, 40));
}

void TfmInternalEditor::resizeEvent(QResizeEvent* event)
{
  QDialog::resizeEvent(event);
  FitColumns();
}

void TfmInternalEditor::accept()
{
  if (m_request.readOnly) {
    QDialog::accept();
    return;
  }
  if (TSetSection* shown = CurrentSection())
    m_rows->WriteTo(*shown);
  if (!m_newPath.isEmpty() && QFileInfo(m_newPath) != QFileInfo(m_lines.path)) {
    if (QFile::rename(m_lines.path, m_newPath))
      m_lines.path = m_newPath;
    else
      Message(32, QDir::toNativeSeparators(m_lines.path), QFileInfo(m_newPath).fileName());
    m_newPath.clear();
  }
  TSaveResult saved = SaveSetLines(m_lines);
  if (saved == TSaveResult::ChangedOnDisk) {
    // Another program wrote the file while it was open here: its change is not
    // overwritten unless the user says so; "No" keeps the editor open with the
    // edits, to be cancelled or saved again.
    if (!m_ask || !m_ask(MessageText(m_language, 40, QDir::toNativeSeparators(m_lines.path))))
      return;
    saved = SaveSetLines(m_lines, true);
  }
  if (saved == TSaveResult::Failed) {
    Message(31, QDir::toNativeSeparators(m_lines.path));
    return;
  }
  m_saved = true;
  QDialog::accept();
}

void TfmInternalEditor::done(int result)
{
  if (m_request.col0Width)
    *m_request.col0Width = m_sgrEvents->columnWidth(0);
  if (m_tcEvents->currentIndex() >= 0)
    LastTabs()[TypeIndex(m_request.type)] = m_tcEvents->currentIndex();
  QDialog::done(result);
}

void TfmInternalEditor::Message(int key, const QString& first, const QString& second)
{
  const QString text = MessageText(m_language, key, first, second);
  if (m_showMessage)
    m_showMessage(text);
  else
    QMessageBox::information(this, windowTitle(), text);
}

} // namespace orv
