// One application object for the whole executable: widgets, fonts and palettes need
// it, and gtest_main owns main(). Test folders declared GUI compile this file in. It
// is the program's own application class, so that handlers which throw behave in
// tests as they do for users.

#include "platform/gui/guardedapplication.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
public:
  void SetUp() override { m_app = std::make_unique<orv::TGuardedApplication>(m_argc, m_argv); }
  void TearDown() override { m_app.reset(); }

private:
  int m_argc = 1;
  char m_name[16] = "orvanta-tests";
  char* m_argv[2] = {m_name, nullptr};
  std::unique_ptr<orv::TGuardedApplication> m_app;
};

[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
