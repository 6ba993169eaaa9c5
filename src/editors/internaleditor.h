#pragma once

// TfmInternalEditor: one date-set file edited as a whole, section by section, as
// rows of rule key and event text: add, copy, edit (the keys are built by the
// event editor), delete, reorder, move to another section, and the set's
// description. The file is read cleaned up (engine/setlines.h) and written back
// atomically on OK; a file another program changed since it was read is not
// overwritten without asking.

#include "engine/calendarmath.h"
#include "engine/setfile.h"
#include "engine/setlines.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QMenu;
class QPushButton;
class QTabBar;
class QTableWidget;
class QToolButton;

namespace orv {

class TEventRows;
class TLanguage;
enum class TEditEventMode;

struct TInternalEditorRequest {
  QString path;
  TSetType type = TSetType::Personal;
  QString name;        // the set's name, for the caption
  int showKind = -1;   // the kind whose tab opens first; -1: the tab used last
  QString showKey;     // the row to select; empty for none
  TDateTime today = 0; // preset of a new event
  int displayedYear = 2000;
  TCelebrationFormats globalFormats; // when the set has none of its own
  bool readOnly = false;             // read-only media or no write permission: OK writes nothing
  QString datesFolder;               // for the set information dialog
  /// True when the catalogue of the type holds a set of this name other than the
  /// one at `path`.
  std::function<bool(const QString& name, const QString& path)> nameTaken;
  int* col0Width = nullptr; // the date column's width, kept between openings
};

class TfmInternalEditor : public QDialog {
  Q_OBJECT
public:
  using TMessageHandler = std::function<void(const QString& text)>;
  using TQuestionHandler = std::function<bool(const QString& text)>; // Yes / No; true on Yes

  TfmInternalEditor(QWidget* owner, const TLanguage& language);
  ~TfmInternalEditor() override;

  void SetMessageHandler(TMessageHandler handler) { m_showMessage = std::move(handler); }
  void SetQuestionHandler(TQuestionHandler handler) { m_ask = std::move(handler); }
  void SetHelpHandler(std::function<void()> help) { m_help = std::move(help); }

  void Prepare(const TInternalEditorRequest& request);
  /// Reads and cleans the file; false (after the message) when it cannot be read.
  bool LoadSetFile();

  /// After OK: the set's file (renamed when its properties asked for another name)
  /// and whether it was written.
  [[nodiscard]] const QString& ResultPath() const noexcept { return m_lines.path; }
  [[nodiscard]] bool Saved() const noexcept { return m_saved; }

  void accept() override; // OK: writes the file
  void done(int result) override;

  /// The tab last shown for each set type in this run of the program.
  static std::array<int, 3>& LastTabs();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct TPlace {
    int top = 0, selTop = 0, selBottom = 0;
  };

  // Tabs and grid (internaleditor.cpp).
  void BuildControls();
  void ShowTabs();
  void TabChanged(int tab);
  void FitColumns();
  void UpdateCaption(bool nameChanged, bool fileChanged);
  [[nodiscard]] TSetSection* CurrentSection();
  [[nodiscard]] bool NotesTab() const;

  // Commands (internaleditor_commands.cpp).
  bool RunEventEditor(TEditEventMode mode, const QString& key, const QString& text, QString& newKey,
                      QString& newText);
  void AddEvent();
  void CopyEvent();
  void EditEvent();
  void DeleteEvents();
  void MoveEvents(int direction);
  void MoveTo(int tab);
  /// The set's own celebration formats, rewritten into its "CelebrationFormats" section.
  void EditLocalFormats();
  /// Inserts an event; a key already there takes the text, with the message
  /// that says so.
  void InsertEvent(const QString& key, const QString& text, int position);
  void ShowMoveToMenu(QPoint at);
  void EditSetProperties();
  void Message(int key, const QString& first = {}, const QString& second = {});

  const TLanguage& m_language;
  TMessageHandler m_showMessage;
  TQuestionHandler m_ask;
  std::function<void()> m_help;
  TInternalEditorRequest m_request;
  TSetLines m_lines;
  bool m_loaded = false;
  bool m_saved = false;
  std::vector<int> m_tabKinds;
  std::array<TPlace, 3> m_places{};
  int m_shownTab = -1;
  QString m_newPath;                // the set information dialog chose another file name
  QString m_shownName, m_shownPath; // of the caption; " *" follows what the properties changed

  QTabBar* m_tcEvents = nullptr;
  QTableWidget* m_sgrEvents = nullptr;
  std::unique_ptr<TEventRows> m_rows; // the grid as rows
  QPushButton *m_btAddEvent = nullptr, *m_btCopyEvent = nullptr, *m_btEditEvent = nullptr,
              *m_btDeleteEvent = nullptr;
  QToolButton *m_bbtMoveUpEvent = nullptr, *m_bbtMoveDownEvent = nullptr, *m_bbtDatesSetParameters = nullptr;
  QMenu* m_pmDatesSetParameters = nullptr;
  QMenu* m_pmMoveTo = nullptr;
  QPushButton *m_btOK = nullptr, *m_btCancel = nullptr, *m_btHelp = nullptr;
};

} // namespace orv
