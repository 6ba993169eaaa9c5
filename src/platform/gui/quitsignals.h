#pragma once

// TQuitSignals turns SIGTERM, SIGINT and SIGHUP (a service manager, kill, a closed
// terminal, the end of the desktop session) into a Qt signal on the user-interface
// thread, so that the program can quit the normal way and save its settings. The
// signal handler only writes one byte to a pipe; a QSocketNotifier reads it.

#include <QObject>

class QSocketNotifier;

namespace orv {

class TQuitSignals : public QObject {
  Q_OBJECT
public:
  /// Installs the handlers; one object per process.
  explicit TQuitSignals(QObject* parent = nullptr);
  /// Puts the previous handlers back.
  ~TQuitSignals() override;
  TQuitSignals(const TQuitSignals&) = delete;
  TQuitSignals& operator=(const TQuitSignals&) = delete;

  /// False when the pipe or a handler could not be set up (the signals then keep
  /// their default action).
  [[nodiscard]] bool IsActive() const noexcept { return m_notifier != nullptr; }

signals:
  /// Once, for the first of the signals; later ones are ignored while the program
  /// ends.
  void quitRequested(int signalNumber);

private:
  void OnReadable();

  QSocketNotifier* m_notifier = nullptr;
  bool m_requested = false;
};

} // namespace orv
