#include "mainwin/spreadsheetexport.h"

#include "export/viewsheet.h"
#include "mainwin/computegate.h"
#include "mainwin/maincommands.h"
#include "mainwin/mainwindow.h"
#include "settings/language.h"
#include "settings/messagetext.h"
#include "settings/settings.h"
#include "views/calendargrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>

namespace orv {
namespace {

constexpr int kNoWriterMessage = 15;     // no spreadsheet writer
constexpr int kCannotCreateMessage = 31; // "Could not create file “%0”."
const QString kExtension = QStringLiteral(".xlsx");

QString WithExtension(const QString& path)
{
  if (path.endsWith(kExtension, Qt::CaseInsensitive))
    return path;
  const QFileInfo info(path);
  return info.path() + u'/' + info.completeBaseName() + kExtension;
}

} // namespace

TSpreadsheetExport::TSpreadsheetExport(TfmMain& window, QPushButton& start, QPushButton& stop, QWidget& page)
    : QObject(&page)
    , m_window(window)
    , m_btStartExport(start)
    , m_btStopExport(stop)
    , m_page(page)
{
  setObjectName(QStringLiteral("spreadsheetExport"));
  m_btStartExport.setEnabled(true);
  m_btStopExport.setEnabled(true);
  connect(&m_btStartExport, &QPushButton::clicked, this, [this] { Start(); });
  connect(&m_btStopExport, &QPushButton::clicked, this, [this] { Stop(); });
  // Closing the window while the sheet is being written stops the export first.
  m_window.installEventFilter(this);
}

bool TSpreadsheetExport::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == &m_window && event->type() == QEvent::Close)
    Stop();
  return QObject::eventFilter(watched, event);
}

QString TSpreadsheetExport::AskForFile(const QString& suggested) const
{
  if (chooseFile)
    return chooseFile(suggested);
  return QFileDialog::getSaveFileName(&m_window, m_window.Language().Text(u"Export", u"4_0"), suggested,
                                      QStringLiteral("*") + kExtension);
}

void TSpreadsheetExport::Lock(bool on)
{
  if (on) {
    m_locked.clear();
    std::vector<QWidget*> candidates{m_window.findChild<QWidget*>(QStringLiteral("pnMain")),
                                     m_window.findChild<QWidget*>(QStringLiteral("lbxPoints"))};
    for (QWidget* control : m_page.findChildren<QWidget*>())
      candidates.push_back(control);
    for (QWidget* control : candidates) {
      if (!control || control == &m_btStopExport || !control->isEnabled() ||
          control->isAncestorOf(&m_btStopExport))
        continue;
      control->setEnabled(false);
      m_locked.emplace_back(control);
    }
    m_btStartExport.hide();
    m_btStopExport.show();
    m_btStopExport.setFocus();
    return;
  }
  for (const QPointer<QWidget>& control : m_locked)
    if (control)
      control->setEnabled(true);
  m_locked.clear();
  m_btStopExport.hide();
  m_btStartExport.show();
  if (m_window.isVisible())
    m_btStartExport.setFocus();
}

void TSpreadsheetExport::Start()
{
  TCalendarGrid* view = m_window.CalendarView();
  if (m_running || !view)
    return;
  // The comments are read from the engine's results: a running computation first ends.
  if (m_window.Gate().DeferWhileBusy([this] { Start(); }))
    return;

  const QString folder = m_lastPath.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                             : QFileInfo(m_lastPath).path();
  QString path = AskForFile(QDir(folder).filePath(SheetNameOf(*view) + kExtension));
  if (path.isEmpty())
    return;
  path = WithExtension(path);
  m_lastPath = path;

  // A snapshot of the calendar: while the file is written the window keeps
  // running, and nothing read from the view may change under the writer.
  const TSettings& settings = m_window.Settings();
  const TCalendarSheet sheet = CalendarSheetOf(*view, SheetOptionsOf(settings, view->ViewMode()));

  m_running = true;
  Lock(true);
  TComputeGate& gate = m_window.Gate();
  gate.OnProgress(-static_cast<int>(std::max<std::size_t>(1, sheet.cells.size())), false);
  const TSheetResult result = WriteSheetFile(sheet, path, [this, &gate](int done, int total) {
    if (done > 0 && done < total)
      gate.OnProgress(done, false); // lets the window's events run too
    else
      QCoreApplication::processEvents();
    return m_running;
  });
  gate.OnProgress(0, false);
  m_running = false;
  Lock(false);

  const TLanguage& language = m_window.Language();
  switch (result) {
  case TSheetResult::NoWriter:
    m_window.Commands().Tell(MessageText(language, kNoWriterMessage));
    return;
  case TSheetResult::FileError:
    m_window.Commands().Tell(MessageText(language, kCannotCreateMessage, QDir::toNativeSeparators(path)));
    return;
  case TSheetResult::Written:
  case TSheetResult::Stopped:
    // "Background mode" keeps the spreadsheet application out of sight: the file
    // is written and left for the user to open.
    if (!settings.Export().excelInvisible)
      openFile(QUrl::fromLocalFile(path));
    return;
  }
}

} // namespace orv
