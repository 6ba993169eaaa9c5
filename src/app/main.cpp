#include "mainwin/unMain.h"
#include "platform/autostart.h"
#include "platform/gui/singleinstance.h"
#include "platform/processmemory.h"
#include "settings/settings.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
  QApplication app(argc, argv);

  // One instance per user when the running one asks for it: the newcomer has it
  // show itself and ends quietly. A hung or absent instance means a normal start.
  orv::TSingleInstance instance(orv::CurrentUserInstanceName());
  if (instance.ShouldExit())
    return 0;

  // Only the first argument counts, compared exactly, as the start-up entry writes it.
  orv::TMainEnvironment environment;
  const QStringList args = QCoreApplication::arguments();
  environment.startedByAutostart = args.size() > 1 && args[1] == QLatin1String(orv::kAutostartSwitch);

  orv::TfmMain window(std::move(environment));
  instance.SetOnlyOneEnabled([&window] { return window.Settings().Program().onlyOneEnabled; });
  instance.SetShowRequested([&window] { window.ShowFromOutside(); });
  // Until the notification-area icon exists there is no way back to a hidden window,
  // so a start hidden to the tray still shows it.
  // Start-up measurement (scripts/measure-startup.sh): the wall-clock time of the
  // first painted frame and the resident memory half a second later, then quit.
  if (qEnvironmentVariableIsSet("ORVANTA_STARTUP_REPORT")) {
    QObject::connect(&window, &orv::TfmMain::firstPainted, &window, [&window] {
      std::printf("first-paint-epoch-ms %lld\n", QDateTime::currentMSecsSinceEpoch());
      QTimer::singleShot(500, &window, [] {
        std::printf("rss-kib %lld\n", orv::ResidentMemoryKiB());
        std::fflush(stdout);
        QApplication::quit();
      });
    });
  }
  window.show();
  return QApplication::exec();
}
