#include "mainwin/unMain.h"

#include "engine/dates.h"
#include "engine/eventscontainer.h"
#include "mainwin/unfmMessage.h"
#include "orvanta_version.h"
#include "platform/gui/drawgrid.h"
#include "platform/localeid.h"
#include "settings/enginesettingsfrom.h"
#include "settings/language.h"
#include "settings/languagelist.h"
#include "settings/settings.h"
#include "views/calendargridyearly.h"
#include "views/kzlfontqt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace orv {
namespace {

void ShowText(const QString& text)
{
  ShowMessageDialog(text, mbOk, TMsgButton::Ok);
}

// The per-kind switches and the dates lists' periods as the events container reads them.
TContainerSettings ContainerSettingsFrom(const TSettings& settings)
{
  TContainerSettings c;
  c.viewMode = vmYearly; // the calendar shows the year until the view modes arrive
  c.displayedYear = settings.Year();
  c.displayedMonth = settings.Month();
  const TEventListParameters& list = settings.EventList();
  c.datesList = TListRangeSettings{.visible = list.visible.yearly,
                                   .visibleMonthly = list.visible.monthly,
                                   .limitDatesCount = list.limitDatesCount,
                                   .limitBefore = list.limitBefore,
                                   .limitAfter = list.limitAfter};
  const TEventListParameters& popup = settings.PopupWindow().list;
  c.popupList = TListRangeSettings{.visible = popup.visible.yearly,
                                   .visibleMonthly = popup.visible.monthly,
                                   .limitDatesCount = popup.limitDatesCount,
                                   .limitBefore = popup.limitBefore,
                                   .limitAfter = popup.limitAfter};
  for (int k = 0; k < kRuleKindCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    c.format[i] = settings.Limitations().format.test(i);
    c.marker[i] = settings.Limitations().marker.test(i);
    c.elementHasMarker[i] = settings.MarkerOf(seFirstKindElement + 4 * k + 2).type != mkNone;
  }
  c.showMovesInCalendarHint = settings.MoveWeekend().showHintInCalendar;
  return c;
}

} // namespace

TfmMain::TfmMain(QWidget* parent)
    : QMainWindow(parent)
{
  setObjectName(QStringLiteral("fmMain"));
  setWindowTitle(QStringLiteral(ORVANTA_DISPLAY_NAME " " ORVANTA_VERSION));
  CreateSettings();
  CreateLanguage();
  CreateEngine();
  CreateCalendar();

  const TBounds& bounds = m_settings->State().MainWindow().bounds;
  if (bounds.Width() > 0 && bounds.Height() > 0)
    setGeometry(bounds.left, bounds.top, bounds.Width(), bounds.Height());
  else
    resize(1000, 700);
}

TfmMain::~TfmMain()
{
  m_dgrCalendarGrid->removeEventFilter(this);
}

void TfmMain::CreateSettings()
{
  TSettingsEnvironment env;
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    env.workArea = screen->availableGeometry();
  env.messages = [](const TSettingsMessage& m) {
    QString text = m.defaultText;
    for (qsizetype i = 0; i < m.args.size(); ++i)
      text.replace(QStringLiteral("%") + QString::number(i), m.args[i]);
    ShowText(text);
  };
  m_settings = std::make_unique<TSettings>(QCoreApplication::applicationFilePath(), env);
}

void TfmMain::CreateLanguage()
{
  m_language = std::make_unique<TLanguage>();
  m_language->SetErrorHandler([](const QString& message) { ShowText(message); });
  m_language->LoadLanguage(ChooseStartupLanguage(m_settings->Languages(), m_settings->State().firstRun,
                                                 SystemLanguageId(), m_settings->Files().languageFileName));
}

void TfmMain::CreateEngine()
{
  // The current year is shown at start-up.
  m_settings->SetYear(YearOf(m_settings->Today()));
  m_settings->SetMonth(MonthOf(m_settings->Today()));

  TEngineSettings engine = EngineSettingsFrom(*m_settings, *m_language);
  engine.today = m_settings->Today();
  engine.displayedYear = m_settings->Year();
  const TSettings* settings = m_settings.get();
  TCatalogueSource source{.datesFolder = settings->Files().datesFolder,
                          .isSelected = [settings](TSetType type, const QString& fileName) {
                            return settings->SelectedSets(type).contains(fileName, Qt::CaseInsensitive);
                          }};
  auto dates = std::make_unique<TDates>(engine, source, [](const TDatesMessage& m) { ShowText(m.text); });
  m_dates = dates.get();
  m_events = std::make_unique<TEventsContainer>(std::move(dates), ContainerSettingsFrom(*m_settings));
  m_dates->Rescan(true, false);
  m_events->Compute(m_settings->Year(), m_settings->Month(), TComputeMode::RecomputeAll);
}

void TfmMain::CreateCalendar()
{
  m_dgrCalendarGrid = new TDrawGrid(this);
  m_dgrCalendarGrid->setObjectName(QStringLiteral("dgrCalendarGrid"));
  m_dgrCalendarGrid->setFrameShape(QFrame::NoFrame);
  // Shown only where no cell is, for example beyond a short scroll range.
  m_dgrCalendarGrid->SetBackgroundColor(ToQColor(m_settings->SchemeElement(seCalendar).backColor));
  setCentralWidget(m_dgrCalendarGrid);
  m_calendar = std::make_unique<TCalendarGridYearly>(*m_dgrCalendarGrid, *m_settings, *m_language, *m_events);
  m_dgrCalendarGrid->installEventFilter(this);
  m_dgrCalendarGrid->setFocus();
}

bool TfmMain::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == m_dgrCalendarGrid && event->type() == QEvent::Resize && m_calendar)
    m_calendar->FitToClient();
  return QMainWindow::eventFilter(watched, event);
}

} // namespace orv
