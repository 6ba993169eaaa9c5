#pragma once

// A private X server (Xvfb) for the whole test program and a tray host (trayer)
// per test: the tray is a conversation between X clients, which the offscreen
// platform cannot hold.

#include <QString>

#include <sys/types.h>

namespace orv::test {

/// A child process, ended (SIGTERM, then SIGKILL) and reaped when this goes.
class TChildProcess {
public:
  TChildProcess() = default;
  ~TChildProcess() { Stop(); }
  TChildProcess(const TChildProcess&) = delete;
  TChildProcess& operator=(const TChildProcess&) = delete;

  /// Starts `argv` (null-terminated); with `outFd` >= 0 the child's descriptor 3
  /// is that one. False when the program cannot start.
  bool Start(const char* const* argv, int outFd = -1);
  void Stop();
  [[nodiscard]] bool Running();

private:
  pid_t m_pid = -1;
};

/// Starts Xvfb on a free display number (it picks one and tells it); false when
/// Xvfb is missing or does not come up within a few seconds.
bool StartXvfb(TChildProcess& server, QString& display);

/// Starts trayer on the current DISPLAY, at the bottom right of the screen.
bool StartTrayer(TChildProcess& host);

/// Sends the window manager's close request (WM_DELETE_WINDOW) to an X window of
/// this program.
void SendDeleteWindow(unsigned long long window);

} // namespace orv::test
