// The dialogs need a QApplication; one lives for the whole test program (the
// tests run with QT_QPA_PLATFORM=offscreen).
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TApplicationEnvironment : public ::testing::Environment {
public:
  void SetUp() override
  {
    static int argc = 1;
    static char name[] = "test_mainwin";
    static char* argv[] = {name, nullptr};
    m_app = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { m_app.reset(); }

private:
  std::unique_ptr<QApplication> m_app;
};

[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TApplicationEnvironment);

} // namespace
