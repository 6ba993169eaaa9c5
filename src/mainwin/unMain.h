#pragma once

#include <QMainWindow>

#include <memory>

namespace orv {

class TCalendarGrid;
class TDates;
class TDrawGrid;
class TEventsContainer;
class TLanguage;
class TSettings;

/// The program's main window. It owns everything that lives as long as the process:
/// the settings, the language, the events container with the date engine and the
/// calendar view. Members are destroyed in reverse order, so the view goes before
/// the engine and the settings, and the settings save themselves last.
class TfmMain : public QMainWindow {
  Q_OBJECT
public:
  explicit TfmMain(QWidget* parent = nullptr);
  ~TfmMain() override;

  [[nodiscard]] TSettings& Settings() const noexcept { return *m_settings; }
  [[nodiscard]] TCalendarGrid& CalendarGrid() const noexcept { return *m_calendar; }
  [[nodiscard]] TDrawGrid& dgrCalendarGrid() const noexcept { return *m_dgrCalendarGrid; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void CreateSettings();
  void CreateLanguage();
  void CreateEngine();
  void CreateCalendar();

  std::unique_ptr<TSettings> m_settings;
  std::unique_ptr<TLanguage> m_language;
  TDates* m_dates = nullptr; // owned by m_events
  std::unique_ptr<TEventsContainer> m_events;
  TDrawGrid* m_dgrCalendarGrid = nullptr; // a child widget, deleted after the members
  std::unique_ptr<TCalendarGrid> m_calendar;
};

} // namespace orv
