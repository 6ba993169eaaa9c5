// The set editor's commands: adding, copying and editing events through the
// event editor, deleting and moving rows, moving them to another section, the
// set's properties and its keys.

#include "editors/editeventdialog.h"
#include "editors/editsetinfodialog.h"
#include "editors/eventrows.h"
#include "editors/internaleditor.h"

#include "editors/celebrationformatsdialog.h"
#include "settings/language.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QTableWidget>

namespace orv {
namespace {

/// The key of a new event on `date`: a note's full date, else the day of every year.
QString TodayKey(TDateTime date, bool note)
{
  const TYmd d = DecodeDate(date);
  QString key =
      QStringLiteral("%1.%2").arg(d.day, 2, 10, QLatin1Char('0')).arg(d.month, 2, 10, QLatin1Char('0'));
  if (note)
    key += QStringLiteral(".%1").arg(d.year, 4, 10, QLatin1Char('0'));
  return key;
}

} // namespace

bool TfmInternalEditor::RunEventEditor(TEditEventMode mode, const QString& key, const QString& text,
                                       QString& newKey, QString& newText)
{
  TCelebrationFormats formats = m_request.globalFormats;
  for (const TSetSection& s : m_lines.sections)
    if (s.Name().compare(QStringView(kCelebrationFormatsSection), Qt::CaseInsensitive) == 0) {
      TCelebrationFormats local = ReadCelebrationFormats(TIniFile::FromText(s.lines.join(u'\n')), true);
      if (!local.formats.empty())
        formats = std::move(local);
    }
  TfmEditEvent editor(this, m_language);
  editor.SetMessageHandler(m_showMessage);
  editor.Execute(TEditEventRequest{
      .mode = mode,
      .key = key,
      .text = text,
      .date = m_request.today,
      .displayedYear = m_request.displayedYear,
      .noteMode = NotesTab(),
      .formats = formats,
  });
  if (editor.exec() != QDialog::Accepted)
    return false;
  newKey = editor.ResultKey();
  newText = editor.ResultText();
  return true;
}

void TfmInternalEditor::InsertEvent(const QString& key, const QString& text, int position)
{
  if (m_rows->Insert(key, text, position))
    Message(5, key);
}

void TfmInternalEditor::AddEvent()
{
  QString key, text;
  if (!RunEventEditor(TEditEventMode::Add, TodayKey(m_request.today, NotesTab()), QString(), key, text))
    return;
  InsertEvent(key, text, m_rows->Bottom() + 1);
}

void TfmInternalEditor::CopyEvent()
{
  const int row = m_rows->Top();
  const QString key = m_rows->Key(row).trimmed();
  if (m_rows->Empty() || key.isEmpty())
    return;
  QString newKey, text;
  if (!RunEventEditor(TEditEventMode::Copy, key, m_rows->Text(row), newKey, text))
    return;
  InsertEvent(newKey, text, m_rows->Bottom() + 1);
}

void TfmInternalEditor::EditEvent()
{
  if (m_rows->Empty()) {
    AddEvent();
    return;
  }
  const int row = m_rows->Top();
  QString key, text;
  if (!RunEventEditor(TEditEventMode::Edit, m_rows->Key(row).trimmed(), m_rows->Text(row), key, text))
    return;
  const int other = m_rows->RowOfKey(key, row);
  if (other < 0) {
    m_rows->Set(row, key, text);
    m_rows->Select(row, row);
    return;
  }
  // The new key is another row's: that row keeps its place and takes the text.
  m_rows->Set(other, m_rows->Key(other), m_rows->Text(other) + QStringLiteral("%n") + text);
  m_rows->Take(row, row);
  const int kept = other > row ? other - 1 : other;
  m_rows->Select(kept, kept);
  Message(5, key);
}

void TfmInternalEditor::DeleteEvents()
{
  if (m_rows->Empty())
    return;
  const int top = m_rows->Top();
  m_rows->Take(top, m_rows->Bottom());
  m_rows->Select(top, top); // the row at the old top, or the last one
}

void TfmInternalEditor::MoveEvents(int direction)
{
  const int top = m_rows->Top();
  const int bottom = m_rows->Bottom();
  if (m_rows->Empty() || (direction < 0 && top == 0) || (direction > 0 && bottom >= m_rows->Count() - 1))
    return;
  m_rows->Put(m_rows->Take(top, bottom), top + direction);
}

void TfmInternalEditor::MoveTo(int tab)
{
  if (m_rows->Empty() || tab == m_shownTab)
    return;
  const auto rows = m_rows->Take(m_rows->Top(), m_rows->Bottom());
  m_tcEvents->setCurrentIndex(tab); // writes this tab back and shows the other
  // Rows go as they are: a key the target has too is merged at the next loading.
  m_rows->Put(rows, m_rows->Empty() ? 0 : m_rows->Bottom() + 1);
}

void TfmInternalEditor::ShowMoveToMenu(QPoint at)
{
  if (m_request.type != TSetType::Common)
    return;
  const int row = m_sgrEvents->rowAt(at.y());
  if (row < 0 || m_rows->Key(row).trimmed().isEmpty())
    return;
  if (row < m_rows->Top() || row > m_rows->Bottom())
    m_rows->Select(row, row);
  m_pmMoveTo->popup(m_sgrEvents->viewport()->mapToGlobal(at));
}

void TfmInternalEditor::EditLocalFormats()
{
  auto section = std::find_if(m_lines.sections.begin(), m_lines.sections.end(), [](const TSetSection& s) {
    return s.Name().compare(QStringView(kCelebrationFormatsSection), Qt::CaseInsensitive) == 0;
  });
  if (section == m_lines.sections.end())
    section = m_lines.sections.insert(m_lines.sections.end(), TSetSection{});
  TfmEditCelebrationFormats dialog(this, m_language);
  dialog.Load(ReadCelebrationFormats(TIniFile::FromText(section->lines.join(u'\n')), true), m_lines.path);
  if (dialog.exec() != QDialog::Accepted)
    return;
  // Written anew: the header, the count, then the number and the text of each; a set
  // without formats of its own keeps no section.
  const TCelebrationFormats formats = dialog.Formats();
  section->lines.clear();
  if (formats.formats.empty())
    return;
  section->lines << u'[' + QString::fromUtf16(kCelebrationFormatsSection) + u']'
                 << QStringLiteral("Count=%1").arg(formats.formats.size());
  for (std::size_t i = 0; i < formats.formats.size(); ++i) {
    section->lines << QStringLiteral("%1.UN=%2").arg(i + 1).arg(formats.formats[i].number)
                   << QStringLiteral("%1=%2").arg(i + 1).arg(formats.formats[i].format);
  }
}

void TfmInternalEditor::EditSetProperties()
{
  auto info = std::find_if(m_lines.sections.begin(), m_lines.sections.end(), [](const TSetSection& s) {
    return s.Name().compare(QStringView(kInfoSection), Qt::CaseInsensitive) == 0;
  });
  if (info == m_lines.sections.end())
    info = m_lines.sections.insert(m_lines.sections.begin(),
                                   TSetSection{.lines = {u'[' + QString::fromUtf16(kInfoSection) + u']'}});
  TfmEditSetInfo dialog(this, m_language);
  dialog.SetMessageHandler(m_showMessage);
  dialog.SetHelpHandler(m_help);
  dialog.Prepare(TEditSetInfoRequest{
      .mode = TEditSetInfoMode::Edit,
      .type = m_request.type,
      .datesFolder = m_request.datesFolder,
      .currentPath = m_lines.path,
      .infoLines = info->lines,
      .readOnly = m_request.readOnly,
      .nameTaken = m_request.nameTaken,
  });
  if (dialog.exec() != QDialog::Accepted || dialog.ResultLines().isEmpty())
    return;
  info->lines = dialog.ResultLines();
  m_shownName = dialog.ResultName();
  if (QFileInfo(dialog.ResultPath()) != QFileInfo(m_lines.path))
    m_newPath = dialog.ResultPath();
  UpdateCaption(m_shownName != m_request.name, !m_newPath.isEmpty());
}

void TfmInternalEditor::keyPressEvent(QKeyEvent* event)
{
  if (event->key() == Qt::Key_F1) {
    if (m_help)
      m_help();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TfmInternalEditor::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == m_sgrEvents && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    const int tabs = m_tcEvents->count();
    if (ctrl && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && tabs > 0) {
      const int step = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier) ? -1 : 1;
      m_tcEvents->setCurrentIndex((m_tcEvents->currentIndex() + step + tabs) % tabs);
      return true;
    }
    if (ctrl && key->key() == Qt::Key_A) {
      if (!m_rows->Empty())
        m_rows->Select(0, m_rows->Count() - 1);
      return true;
    }
    if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
      switch (key->key()) {
      case Qt::Key_Insert:
        AddEvent();
        return true;
      case Qt::Key_Space:
        EditEvent();
        return true;
      case Qt::Key_Delete:
        DeleteEvents();
        return true;
      default:
        break;
      }
    }
  }
  if (watched == m_sgrEvents->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    const int row = m_sgrEvents->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y());
    // A double click beside the rows, or on the empty grid's row, adds.
    if (row < 0 || m_rows->Empty()) {
      AddEvent();
    } else {
      m_rows->Select(row, row);
      EditEvent();
    }
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

} // namespace orv
