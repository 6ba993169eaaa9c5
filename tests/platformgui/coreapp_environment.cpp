// Sockets need an application object and its event loop; one lives for the whole
// test program.
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TCoreApplicationEnvironment : public ::testing::Environment {
public:
  void SetUp() override
  {
    static int argc = 1;
    static char name[] = "test_platformgui";
    static char* argv[] = {name, nullptr};
    m_app = std::make_unique<QCoreApplication>(argc, argv);
  }
  void TearDown() override { m_app.reset(); }

private:
  std::unique_ptr<QCoreApplication> m_app;
};

[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new TCoreApplicationEnvironment);

} // namespace
