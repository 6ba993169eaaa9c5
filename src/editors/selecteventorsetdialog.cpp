#include "editors/selecteventorsetdialog.h"

#include "platform/gui/accessiblenames.h"
#include "settings/language.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace orv {
namespace {

template <typename T> T* Named(T* widget, const char* name)
{
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

void SetBold(QLabel* label, bool bold)
{
  QFont font = label->font();
  font.setBold(bold);
  label->setFont(font);
}

} // namespace

TfmSelectEventOrSet::TfmSelectEventOrSet(QWidget* owner, const TLanguage& language)
    : QDialog(owner)
    , m_language(language)
{
  setObjectName(QStringLiteral("fmSelectEventOrSet"));
  auto* grid = new QGridLayout(this);
  m_lbEvents = Named(new QLabel(language.Text(u"SelectEventOrSet", u"1"), this), "lbEditEvent");
  m_lvEventsList = Named(new QTreeWidget(this), "lvEventsList");
  m_lvEventsList->setRootIsDecorated(false);
  m_lvEventsList->setColumnCount(4);
  m_lvEventsList->setHeaderLabels(
      {language.Text(u"EditDatesSet", u"3_1"), language.Text(u"EditDatesSet", u"3_0"),
       language.Text(u"SelectEventOrSet", u"1_2"), language.Text(u"SelectEventOrSet", u"1_3")});
  m_lvEventsList->setMinimumWidth(420);
  m_lbSets = Named(new QLabel(this), "lbAddToSet");
  m_lvDatesSetsList = Named(new QListWidget(this), "lvDatesSetsList");
  m_lvDatesSetsList->setSortingEnabled(true);
  m_lvDatesSetsList->setMinimumWidth(200);
  m_lbEvents->setBuddy(m_lvEventsList);
  m_lbSets->setBuddy(m_lvDatesSetsList);
  grid->addWidget(m_lbEvents, 0, 0);
  grid->addWidget(m_lvEventsList, 1, 0);
  grid->addWidget(m_lbSets, 0, 1);
  grid->addWidget(m_lvDatesSetsList, 1, 1);

  m_btGoToInternalEditor =
      Named(new QPushButton(language.Text(u"SelectEventOrSet", u"3"), this), "btGoToInternalEditor");
  m_btGoToInternalEditor->setAutoDefault(false);
  grid->addWidget(m_btGoToInternalEditor, 2, 0, Qt::AlignLeft);
  auto* buttons = Named(new QWidget(this), "pnButtons");
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 0, 0, 0);
  m_btOK = Named(new QPushButton(language.Dialogs().ok, buttons), "btOK");
  m_btCancel = Named(new QPushButton(language.Dialogs().cancel, buttons), "btCancel");
  m_btHelp = Named(new QPushButton(language.Text(u"Dialog", u"9"), buttons), "btHelp");
  m_btOK->setDefault(true);
  m_btCancel->setAutoDefault(false);
  m_btHelp->setAutoDefault(false);
  row->addWidget(m_btOK);
  row->addWidget(m_btCancel);
  row->addWidget(m_btHelp);
  grid->addWidget(buttons, 3, 1, Qt::AlignRight);

  connect(m_btOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_btCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_btHelp, &QPushButton::clicked, this, [this] {
    if (m_help)
      m_help();
  });
  connect(m_btGoToInternalEditor, &QPushButton::clicked, this, [this] {
    m_goToEditor = true;
    accept();
  });
  connect(m_lvEventsList, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
  connect(m_lvDatesSetsList, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
  connect(m_lvEventsList, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
  connect(m_lvDatesSetsList, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
  for (QAbstractItemView* list : {static_cast<QAbstractItemView*>(m_lvEventsList),
                                  static_cast<QAbstractItemView*>(m_lvDatesSetsList)}) {
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
  }
}

void TfmSelectEventOrSet::Prepare(const TSelectEventOrSetRequest& request)
{
  m_addOnly = request.addOnly;
  m_goToEditor = false;
  m_lvEventsList->clear();
  for (const TSelectEventRow& event : request.events)
    m_lvEventsList->addTopLevelItem(
        new QTreeWidgetItem(QStringList{event.text, event.key, event.kindName, event.setName}));
  m_lvDatesSetsList->clear();
  m_lvDatesSetsList->addItems(request.sets);
  QList<QListWidgetItem*> preselected =
      m_lvDatesSetsList->findItems(request.preselectedSet, Qt::MatchExactly);
  if (preselected.isEmpty() && m_lvDatesSetsList->count() > 0)
    preselected << m_lvDatesSetsList->item(0);
  if (!preselected.isEmpty())
    m_lvDatesSetsList->setCurrentItem(preselected.front());

  const TSelectEventOrDatesSetForm& texts = m_language.SelectEventOrSet();
  m_lbSets->setText(request.note ? texts.addNoteLabel : texts.addEventLabel);
  m_lbEvents->setVisible(!m_addOnly);
  m_lvEventsList->setVisible(!m_addOnly);
  m_btGoToInternalEditor->setVisible(!m_addOnly);
  if (m_addOnly) {
    setWindowTitle(texts.addCaption);
  } else {
    setWindowTitle(texts.editCaption);
    const int width = m_lvEventsList->viewport()->width() / 4;
    for (int column = 0; column < 4; ++column)
      m_lvEventsList->setColumnWidth(column, std::max(width, 60));
    if (m_lvEventsList->topLevelItemCount() > 0)
      m_lvEventsList->setCurrentItem(m_lvEventsList->topLevelItem(0));
  }
  ListEntered(!m_addOnly);
  NameControlsByHints(*this); // the set list's label says now what it adds
  adjustSize();               // the window fits the lists it shows
}

int TfmSelectEventOrSet::ChosenEvent() const
{
  QTreeWidgetItem* item = m_lvEventsList->currentItem();
  return item && item->isSelected() ? m_lvEventsList->indexOfTopLevelItem(item) : -1;
}

QString TfmSelectEventOrSet::ChosenSet() const
{
  const QListWidgetItem* item = m_lvDatesSetsList->currentItem();
  return item && item->isSelected() ? item->text() : QString();
}

void TfmSelectEventOrSet::ListEntered(bool events)
{
  m_eventsChosen = events;
  SetBold(m_lbEvents, events);
  SetBold(m_lbSets, !events);
  m_btGoToInternalEditor->setVisible(events && !m_addOnly);
  // The buttons go under the chosen list.
  auto* grid = static_cast<QGridLayout*>(layout());
  QWidget* buttons = m_btOK->parentWidget();
  grid->removeWidget(buttons);
  grid->addWidget(buttons, 3, events ? 0 : 1, Qt::AlignRight);
  UpdateButtons();
}

void TfmSelectEventOrSet::UpdateButtons()
{
  const bool chosen = m_eventsChosen ? ChosenEvent() >= 0 : !ChosenSet().isEmpty();
  m_btOK->setEnabled(chosen);
  m_btGoToInternalEditor->setEnabled(chosen);
}

void TfmSelectEventOrSet::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  if (m_addOnly)
    m_lvDatesSetsList->setFocus();
  else
    m_lvEventsList->setFocus();
}

bool TfmSelectEventOrSet::eventFilter(QObject* watched, QEvent* event)
{
  const bool events = watched == m_lvEventsList || watched == m_lvEventsList->viewport();
  if (event->type() == QEvent::FocusIn && (watched == m_lvEventsList || watched == m_lvDatesSetsList)) {
    ListEntered(events);
  } else if (event->type() == QEvent::MouseButtonPress &&
             (watched == m_lvEventsList->viewport() || watched == m_lvDatesSetsList->viewport())) {
    ListEntered(events);
    // A click beside the rows while nothing is chosen takes the last row.
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (!m_btOK->isEnabled()) {
      if (events && !m_lvEventsList->itemAt(at) && m_lvEventsList->topLevelItemCount() > 0) {
        m_lvEventsList->setCurrentItem(m_lvEventsList->topLevelItem(m_lvEventsList->topLevelItemCount() - 1));
        return true;
      }
      if (!events && !m_lvDatesSetsList->itemAt(at) && m_lvDatesSetsList->count() > 0) {
        m_lvDatesSetsList->setCurrentRow(m_lvDatesSetsList->count() - 1);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfmSelectEventOrSet::keyPressEvent(QKeyEvent* event)
{
  if (event->key() == Qt::Key_F1 && m_help) {
    m_help();
    return;
  }
  QDialog::keyPressEvent(event);
}

} // namespace orv
