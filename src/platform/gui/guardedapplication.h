#pragma once

// TGuardedApplication: a QApplication that does not let an exception thrown by an
// event handler end the process. Qt cannot unwind through its event loop, so every
// event is delivered inside a try block; what was thrown goes to the failure
// handler (the main window shows it and saves the settings) and the event counts
// as not handled.

#include <QApplication>

#include <exception>
#include <functional>

namespace orv {

/// The message of an exception: what() of a standard exception, "unknown error"
/// for anything else or an empty message.
[[nodiscard]] QString DescribeException(const std::exception_ptr& error);

class TGuardedApplication : public QApplication {
public:
  using TFailureHandler = std::function<void(const QString& what)>;

  TGuardedApplication(int& argc, char** argv);

  /// Without a handler a failure is written to standard error.
  void SetFailureHandler(TFailureHandler handler) { m_onFailure = std::move(handler); }
  bool notify(QObject* receiver, QEvent* event) override;

private:
  void Report(const QString& what);

  TFailureHandler m_onFailure;
  bool m_reporting = false;
};

} // namespace orv
