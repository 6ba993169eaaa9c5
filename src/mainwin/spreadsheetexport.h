#pragma once

// The spreadsheet export of the Export page: "Start exporting" asks where to save
// the .xlsx file, writes the shown calendar there with a progress that
// "Stop exporting" can end, and opens the file in the desktop's spreadsheet
// application. While it runs, the calendar, the page list and the page's other
// controls are locked.

#include "platform/gui/desktopurl.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <vector>

class QPushButton;
class QWidget;

namespace orv {

class TfmMain;

class TSpreadsheetExport : public QObject {
  Q_OBJECT

public:
  /// Enables and connects the two buttons; `page` holds the controls locked during
  /// an export. Lives as a child of `page`.
  TSpreadsheetExport(TfmMain& window, QPushButton& start, QPushButton& stop, QWidget& page);

  /// The whole export; returns when it ended or was stopped.
  void Start();
  /// Asks a running export to stop before its next cell.
  void Stop() { m_running = false; }
  [[nodiscard]] bool Running() const noexcept { return m_running; }
  /// The file last written (or being written).
  [[nodiscard]] const QString& LastPath() const noexcept { return m_lastPath; }

  /// Where to save, starting from a suggested path; empty cancels. Tests put a
  /// fixed answer here; the program asks with a save dialog.
  std::function<QString(const QString& suggested)> chooseFile;
  /// Shows the written file; the desktop's application for it unless a test
  /// records it instead.
  TUrlOpener openFile = OpenOnDesktop;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  [[nodiscard]] QString AskForFile(const QString& suggested) const;
  void Lock(bool on);

  TfmMain& m_window;
  QPushButton& m_btStartExport;
  QPushButton& m_btStopExport;
  QWidget& m_page;
  bool m_running = false;
  QString m_lastPath;
  std::vector<QPointer<QWidget>> m_locked; // what Lock(true) disabled, enabled again by Lock(false)
};

} // namespace orv
