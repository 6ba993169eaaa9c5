// Press-and-hold: a button handed over on its press clicks again after a pause,
// as long as the left mouse button stays down.

#include "mainwin/pressrepeat.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(PressRepeat, RepeatsAfterThePauseWhileTheButtonIsHeld)
{
  QPushButton button;
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
  bool held = true;
  TPressRepeat repeat([&] { return held; });
  auto* delay = repeat.findChild<QTimer*>(QStringLiteral("tmRepeatDelay"));
  ASSERT_NE(delay, nullptr);

  repeat.Press(&button);
  EXPECT_TRUE(delay->isActive()) << "a pause first";
  EXPECT_EQ(clicks, 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return clicks >= 3; }, 3000));
  EXPECT_TRUE(repeat.Repeating());

  // The mouse button found released: the repeat ends by itself.
  held = false;
  ASSERT_TRUE(QTest::qWaitFor([&] { return !repeat.Repeating(); }, 3000));
  const int atStop = clicks;
  QTest::qWait(250);
  EXPECT_EQ(clicks, atStop);
}

TEST(PressRepeat, ReleaseEndsItAndForgetsTheButton)
{
  QPushButton button;
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
  TPressRepeat repeat([] { return true; });
  repeat.Press(&button);
  repeat.Release();
  QTest::qWait(500);
  EXPECT_EQ(clicks, 0) << "released within the pause: no repeat at all";
  EXPECT_FALSE(repeat.Repeating());
}

} // namespace
} // namespace orv
