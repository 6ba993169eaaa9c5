#include "tray/xdisplay.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace orv::test {

bool TChildProcess::Start(const char* const* argv, int outFd)
{
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outFd >= 0)
    posix_spawn_file_actions_adddup2(&actions, outFd, 3);
  // The children's chatter stays out of the test output.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const int rc = posix_spawnp(&m_pid, argv[0], &actions, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0)
    m_pid = -1;
  return rc == 0;
}

bool TChildProcess::Running()
{
  if (m_pid <= 0)
    return false;
  int status = 0;
  if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
    m_pid = -1;
    return false;
  }
  return true;
}

void TChildProcess::Stop()
{
  if (m_pid <= 0)
    return;
  kill(m_pid, SIGTERM);
  for (int i = 0; i < 50; ++i) {
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
      m_pid = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(m_pid, SIGKILL);
  waitpid(m_pid, nullptr, 0);
  m_pid = -1;
}

bool StartXvfb(TChildProcess& server, QString& display)
{
  int fds[2];
  if (pipe(fds) != 0)
    return false;
  const char* const argv[] = {"Xvfb",        "-displayfd", "3",   "-screen", "0",
                              "1280x800x24", "-nolisten",  "tcp", nullptr};
  const bool started = server.Start(argv, fds[1]);
  close(fds[1]);
  if (!started) {
    close(fds[0]);
    return false;
  }
  // Xvfb writes its display number once it accepts clients.
  QByteArray number;
  pollfd pfd{fds[0], POLLIN, 0};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline && !number.endsWith('\n')) {
    if (poll(&pfd, 1, 100) <= 0)
      continue;
    char c = 0;
    if (read(fds[0], &c, 1) != 1)
      break;
    number.append(c);
  }
  close(fds[0]);
  number = number.trimmed();
  if (number.isEmpty()) {
    server.Stop();
    return false;
  }
  display = QStringLiteral(":") + QString::fromLatin1(number);
  return true;
}

bool StartTrayer(TChildProcess& host)
{
  const char* const argv[] = {
      "trayer",  "--edge",   "bottom",   "--align", "right",         "--widthtype", "pixel",
      "--width", "96",       "--height", "28",      "--SetDockType", "false",       "--SetPartialStrut",
      "false",   "--expand", "false",    nullptr};
  return host.Start(argv);
}

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
  std::free(reply);
  return atom;
}

} // namespace

void SendDeleteWindow(unsigned long long window)
{
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection)
    return;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window);
  message.type = Atom(connection, "WM_PROTOCOLS");
  message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
  message.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

} // namespace orv::test
