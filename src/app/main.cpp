#include "mainwin/mainwindow.h"
#include "mainwin/messagedialog.h"
#include "platform/autostart.h"
#include "platform/gui/guardedapplication.h"
#include "platform/gui/quitsignals.h"
#include "platform/gui/singleinstance.h"
#include "platform/processmemory.h"
#include "settings/language.h"
#include "settings/messagetext.h"
#include "settings/settings.h"

#include <QDateTime>
#include <QSessionManager>
#include <QTimer>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
  orv::TGuardedApplication app(argc, argv);

  // One instance per user when the running one asks for it: the newcomer has it
  // show itself and ends quietly. A hung or absent instance means a normal start.
  orv::TSingleInstance instance(orv::CurrentUserInstanceName());
  if (instance.ShouldExit())
    return 0;

  // Only the first argument counts, compared exactly, as the start-up entry writes it.
  orv::TMainEnvironment environment;
  const QStringList args = QCoreApplication::arguments();
  environment.startedByAutostart = args.size() > 1 && args[1] == QLatin1String(orv::kAutostartSwitch);

  std::unique_ptr<orv::TfmMain> window;
  try {
    window = std::make_unique<orv::TfmMain>(std::move(environment));
  } catch (...) {
    // Whatever was built is gone again; the settings, if they were read, saved
    // themselves on the way. The language may not exist yet: the built-in one speaks.
    const orv::TLanguage builtIn;
    orv::ShowMessageDialog(
        orv::MessageText(builtIn, orv::kFailureMessage, orv::DescribeException(std::current_exception())),
        orv::mbOk, orv::TMsgButton::Ok);
    return 1;
  }
  orv::TfmMain& main = *window;
  app.SetFailureHandler([&main](const QString& what) { main.ReportFailure(what); });
  instance.SetOnlyOneEnabled([&main] { return main.Settings().Program().onlyOneEnabled; });
  instance.SetShowRequested([&main] { main.ShowFromOutside(); });

  // A calendar started at log-in runs until log-out: the session manager's request
  // and the quit signals end it the normal way, so the settings are saved.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &main, [&main](QSessionManager&) {
    main.PrepareForQuit();
    main.Settings().Save(true);
  });
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &main, [&main] { main.PrepareForQuit(); });
  orv::TQuitSignals quitSignals;
  QObject::connect(&quitSignals, &orv::TQuitSignals::quitRequested, &app, [] { QCoreApplication::quit(); });

  // Start-up measurement (scripts/measure-startup.sh): the wall-clock time of the
  // first painted frame and the resident memory half a second later, then quit.
  if (qEnvironmentVariableIsSet("ORVANTA_STARTUP_REPORT")) {
    QObject::connect(&main, &orv::TfmMain::firstPainted, &main, [&main] {
      std::printf("first-paint-epoch-ms %lld\n", QDateTime::currentMSecsSinceEpoch());
      QTimer::singleShot(500, &main, [] {
        std::printf("rss-kib %lld\n", orv::ResidentMemoryKiB());
        std::fflush(stdout);
        QApplication::quit();
      });
    });
  }
  main.ShowAtStart();
  const int code = QApplication::exec();
  window.reset(); // the settings save themselves here, before the application goes
  return code;
}
