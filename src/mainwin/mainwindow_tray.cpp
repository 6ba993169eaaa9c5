// The main window's part in the notification area: the tray controller gets the
// window's flags and the steps of a first showing, which a hidden start puts off
// until the first restore.

#include "mainwin/mainlayout.h"
#include "mainwin/mainwindow.h"

#include "list/eventsgrid.h"
#include "mainwin/computegate.h"
#include "mainwin/moveweekenddialog.h"
#include "mainwin/progresswindow.h"
#include "mainwin/traycontroller.h"
#include "mainwin/windowplace.h"
#include "platform/gui/drawgrid.h"

namespace orv {

void TfmMain::CreateTray()
{
  m_tray = std::make_unique<TTrayController>(TTrayParts{
      .window = this,
      .settings = m_settings.get(),
      .language = m_language.get(),
      .events = m_events.get(),
      .hiddenToTray = &m_hiddenToTray,
      .placementPending = &m_placementPending,
      .storeWindowState =
          [this] { StoreWindowPlace(*this, *m_dgrCalendarGrid, m_settings->State().MainWindow()); },
      .restoreWindowPlace =
          [this] { RestoreWindowPlace(*this, m_settings->State().MainWindow(), m_settings->WorkArea()); },
      .applyStartPosition =
          [this] {
            ApplyStartPosition();
            m_layout->AfterLayoutChange();
          },
      .computing = [this] { return m_gate->Computing(); },
      .progress = m_dialogs->progress,
      .openMoveWindow = [this]() -> QWidget* {
        return m_dialogs->moveWeekend->IsOpen() ? m_dialogs->moveWeekend : nullptr;
      },
      .recompute = [this] { RecomputeViews({.mode = TRefreshMode::RecomputeAll}); },
      .selectInDatesList =
          [this](TDateTime date, const QString& text) {
            if (!m_datesList || !m_settings->EventList().Visible())
              return;
            for (int row = 0; row < m_datesList->EventRowCount(); ++row)
              if (m_datesList->RowDate(row) == date && m_datesList->RowText(row) == text) {
                m_datesList->SelectRows(row, row, true);
                m_dgrEventsList->setFocus();
                return;
              }
          },
      .trayWait = m_env.trayWait,
      .opacityWorks = {}});
}

void TfmMain::ShowAtStart()
{
  m_tray->ShowAtStart();
}

} // namespace orv
