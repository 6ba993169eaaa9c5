#pragma once

// The real main window in a temporary program folder: no settings file unless a
// test writes one, a clock the test sets, messages recorded instead of shown, and a
// day-change check every few milliseconds.

#include "mainwin/mainwindow.h"

#include "../views/widgetinput.h"
#include "dialogtest.h"
#include "settings/settings_fixture.h"

#include <QDate>
#include <QDir>
#include <QToolButton>
#include <QUrl>

#include <chrono>
#include <memory>
#include <mutex>

namespace orv::test {

class MainWindowTest : public SettingsTest {
protected:
  void TearDown() override
  {
    m_window.reset();
    SettingsTest::TearDown();
  }

  [[nodiscard]] TSettingsEnvironment WindowSettingsEnv()
  {
    TSettingsEnvironment env = Env();
    env.today.reset();      // the window's clock decides
    env.messages = nullptr; // the window words them and they arrive in m_shownMessages
    env.workArea = QRect(0, 0, 1600, 900);
    if (m_drive)
      env.driveFacts = m_drive;
    return env;
  }

  TfmMain& Open(QDate today = QDate(2024, 3, 5), bool startedByAutostart = false)
  {
    SetDate(today);
    TMainEnvironment env;
    env.startedByAutostart = startedByAutostart;
    env.exePath = ExePath();
    env.settings = WindowSettingsEnv();
    env.clock = [this] {
      std::lock_guard lock(m_clockLock);
      return m_date;
    };
    env.dayCheckInterval = std::chrono::milliseconds(10);
    env.trayWait = m_trayWait;
    env.showMessage = [this](const QString& text) { m_shownMessages.push_back(text); };
    env.ask = [this](const QString& text) {
      m_questions.push_back(text);
      return m_answer;
    };
    env.setSystemDate = [this](QDate date) {
      m_systemDates.push_back(date);
      return m_systemAccepts;
    };
    // No browser starts from a test: the pages asked for are recorded.
    env.openUrl = [this](const QUrl& url) { m_openedUrls.push_back(url); };
    m_window = std::make_unique<TfmMain>(std::move(env));
    return *m_window;
  }

  TfmMain& OpenShown(QDate today = QDate(2024, 3, 5))
  {
    TfmMain& window = Open(today);
    window.setGeometry(100, 80, 1200, 800);
    EXPECT_TRUE(ShowAndWait(&window));
    return window;
  }

  void SetDate(QDate date)
  {
    std::lock_guard lock(m_clockLock);
    m_date = date;
  }

  /// A common set "Dates/<name>.cdt" of the program folder, selected in a settings
  /// file that ends the first run; `sections` are the set's rule sections.
  void PutSelectedCommonSet(const char* name, const char* sections)
  {
    ASSERT_TRUE(QDir().mkpath(ProgramFolder() + QStringLiteral("/Dates")));
    WriteBytes(ProgramFolder() + QStringLiteral("/Dates/%1.cdt").arg(QLatin1String(name)),
               QByteArray("\xEF\xBB\xBF[DatesInfo]\r\nEncoding=UTF-8\r\nName=") + name +
                   "\r\nLang=English\r\nCountry=Testland\r\n" + sections);
    PutIni(QByteArray("[State]\r\nFirstRun=0\r\n[CommonDatesSelected]\r\n") + name + ".cdt=1\r\n");
  }

  /// A UTF-8 language file "Test" (English id) in `folder` with the given sections;
  /// returns its path.
  static QString PutLanguageFile(const QString& folder, const char* sections)
  {
    EXPECT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Test.lng");
    WriteBytes(path, QByteArray("\xEF\xBB\xBF[LangFileInfo]\r\nLangNameEng=Test\r\nLangName=Test\r\n"
                                "LangID=409\r\nEncoding=UTF-8\r\n") +
                         sections);
    return path;
  }

  /// A left-button drag of a splitter bar by `dy` pixels.
  static void DragSplitter(QWidget* splitter, int dy)
  {
    const QPoint start(10, 1);
    MousePress(splitter, Qt::LeftButton, start);
    MouseMove(splitter, start + QPoint(0, dy), Qt::LeftButton);
    MouseRelease(splitter, Qt::LeftButton, start + QPoint(0, dy));
  }

  [[nodiscard]] QToolButton* Button(const char* name) const { return Control<QToolButton>(*m_window, name); }

  /// The shown year and month.
  [[nodiscard]] std::pair<int, int> Shown() const
  {
    return {m_window->Settings().Year(), m_window->Settings().Month()};
  }

  std::unique_ptr<TfmMain> m_window;
  std::vector<QString> m_shownMessages;
  std::vector<QString> m_questions; // Yes/No questions, answered with m_answer
  bool m_answer = true;
  std::optional<TDriveFacts> m_drive; // the program's drive as the window is to see it
  std::vector<QDate> m_systemDates;   // dates the machine was asked to take
  bool m_systemAccepts = false;
  std::vector<QUrl> m_openedUrls;
  std::mutex m_clockLock;
  QDate m_date;
  std::chrono::milliseconds m_trayWait{3000}; // a hidden start's wait for a tray
};

} // namespace orv::test
