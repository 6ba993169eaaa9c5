#pragma once

// TfmSelectEventOrSet: the choice, from the calendar, between an existing personal
// event or note of the day to edit and the personal set a new one goes to. The
// caller fills both lists and acts on the choice.

#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

class QAbstractItemView;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace orv {

class TLanguage;

/// One row of the events list.
struct TSelectEventRow {
  QString text, key, kindName, setName;
};

struct TSelectEventOrSetRequest {
  bool addOnly = false; // only the set list is offered
  bool note = false;    // a note, rather than an event, is to be added
  QString preselectedSet;
  std::vector<TSelectEventRow> events;
  QStringList sets; // shown sorted
};

class TfmSelectEventOrSet : public QDialog {
  Q_OBJECT
public:
  TfmSelectEventOrSet(QWidget* owner, const TLanguage& language);

  void SetHelpHandler(std::function<void()> help) { m_help = std::move(help); }
  void Prepare(const TSelectEventOrSetRequest& request);

  /// After OK: true when an event was chosen, false for a set.
  [[nodiscard]] bool EventChosen() const noexcept { return m_eventsChosen; }
  /// After OK: the chosen row of the events list (in the order given), or the
  /// chosen set's name.
  [[nodiscard]] int ChosenEvent() const;
  [[nodiscard]] QString ChosenSet() const;
  /// After OK: the user asked for the set editor instead of the event editor.
  [[nodiscard]] bool GoToEditor() const noexcept { return m_goToEditor; }

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  /// A list got the focus: it becomes the chosen one.
  void ListEntered(bool events);
  void UpdateButtons();

  const TLanguage& m_language;
  std::function<void()> m_help;
  bool m_addOnly = false;
  bool m_eventsChosen = false;
  bool m_goToEditor = false;

  QLabel* m_lbEvents;
  QTreeWidget* m_lvEventsList;
  QLabel* m_lbSets;
  QListWidget* m_lvDatesSetsList;
  QPushButton *m_btGoToInternalEditor, *m_btOK, *m_btCancel, *m_btHelp;
};

} // namespace orv
