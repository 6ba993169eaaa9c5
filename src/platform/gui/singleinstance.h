#pragma once

// TSingleInstance: one running instance per user. The first process listens on a
// per-user local socket; a newcomer connects, probes it, asks whether it wants to
// run alone and, if so, asks it to show itself and ends. Every exchange waits at
// most the time-out (200 ms): a hung or absent first instance means a normal start.
//
// Messages are single lines of ASCII on the socket:
//   "probe"  -> the probe identifier (kInstanceProbeId)
//   "query"  -> "1" when the instance wants to be the only one, "0" otherwise
//   "show"   -> "1" (the instance brings its window to the front)
// Anything else closes the connection.

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace orv {

/// The base of the per-user instance name.
inline constexpr char kInstanceNameBase[] = "OV-5E1A7C3B-2D94-4F60-8A1E-7B3C9D04E216";
/// What a running instance answers to "probe": another program listening on the
/// same name answers something else and is not taken for us.
inline constexpr char kInstanceProbeId[] = "OV-MSG1-5E1A7C3B-2D94-4F60-8A1E-7B3C9D04E216";

/// The instance name of a user: the base, a dash, the domain, a dash and the user
/// name. An empty user name gives the base alone; an empty domain stays in the name
/// literally as "%USERDOMAIN%", the text an undefined variable expands to.
[[nodiscard]] QString InstanceName(const QString& userName, const QString& domain);
/// The instance name of the user running this process (USERDOMAIN from the
/// environment, the logon name from the password database).
[[nodiscard]] QString CurrentUserInstanceName();
/// Where the socket of `name` lives: inside $XDG_RUNTIME_DIR (private to the user)
/// when that is set and the path fits a socket address, else the temporary folder.
[[nodiscard]] QString InstanceSocketPath(const QString& name);

class TSingleInstance : public QObject {
  Q_OBJECT
public:
  /// What a newcomer learnt from the running instance.
  enum class TAnswer {
    None,           // nothing answered the probe in time: absent, crashed or hung
    SeveralAllowed, // a running instance answered and lets more instances run
    OnlyOne,        // a running instance wants to run alone and was asked to show itself
  };

  /// `serverName` is a name (placed by InstanceSocketPath) or an absolute socket path.
  explicit TSingleInstance(QString serverName,
                           std::chrono::milliseconds timeout = std::chrono::milliseconds(200),
                           QObject* parent = nullptr);
  ~TSingleInstance() override;

  TSingleInstance(const TSingleInstance&) = delete;
  TSingleInstance& operator=(const TSingleInstance&) = delete;

  /// The answers of the first instance. `onlyOneEnabled` answers the query
  /// ("OnlyOneEnabled" of the settings); while it is empty the query answers 0 so a
  /// newcomer during our own start-up is not turned away. `showRequested` runs on a
  /// show request.
  void SetOnlyOneEnabled(std::function<bool()> onlyOneEnabled)
  {
    m_onlyOneEnabled = std::move(onlyOneEnabled);
  }
  void SetShowRequested(std::function<void()> showRequested) { m_showRequested = std::move(showRequested); }

  /// The newcomer's side: probe, query and, when the instance wants to run alone, the
  /// show request. Runs a local event loop while it waits, so it also works against
  /// an instance in the same thread.
  TAnswer AskRunningInstance();

  /// Becomes the answering instance. False, without touching the name, when an
  /// instance of ours answers the probe on it; otherwise whatever holds the name (the
  /// socket file of a crashed instance, a hung process) is removed first. False
  /// too when the name cannot be taken.
  bool Listen();
  [[nodiscard]] bool IsListening() const;

  /// The whole start-up test: ask; exit (true) when the running instance wants to run
  /// alone; otherwise listen when no instance answered, and start normally (false).
  /// The caller ends with exit code 0 on true.
  [[nodiscard]] bool ShouldExit();

  [[nodiscard]] const QString& ServerName() const noexcept { return m_serverName; }

private:
  void OnNewConnection();
  void OnReadyRead(QLocalSocket* socket);
  [[nodiscard]] QByteArray AnswerTo(const QByteArray& request);
  [[nodiscard]] bool ConnectTo(QLocalSocket& socket) const;
  [[nodiscard]] std::optional<QByteArray> Exchange(QLocalSocket& socket, const QByteArray& request) const;

  QString m_serverName;
  std::chrono::milliseconds m_timeout;
  std::unique_ptr<QLocalServer> m_server;
  std::function<bool()> m_onlyOneEnabled;
  std::function<void()> m_showRequested;
};

} // namespace orv
