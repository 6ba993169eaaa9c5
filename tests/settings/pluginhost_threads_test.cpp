// The engine's worker asks for plug-in dates while the user-interface thread
// enables and disables the plug-in: the worker must never call into a library that
// is being unloaded.

#include "settings/plugin_fixture.h"

#include <atomic>
#include <thread>

namespace orv::test {
namespace {

using PluginThreads = PluginTreeTest;

TEST_F(PluginThreads, DatesAskedOnAWorkerWhileThePluginIsEnabledAndDisabled)
{
  Install(QStringLiteral("a"), QStringLiteral("tp_first"));
  TPluginHost host;
  host.Discover(Discovery());
  TPluginInfo& plugin = *host.Find(QStringLiteral("First"));
  std::atomic<bool> stop{false};
  std::atomic<int> asked{0}, found{0};
  std::thread worker([&] {
    std::vector<TEventRecord> out;
    while (!stop.load()) {
      out.clear();
      host.DateContent(EncodeDate(2025, 3, 13), 3, out);
      found += static_cast<int>(out.size());
      ++asked;
    }
  });
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(host.EnablePlugin(plugin, {}));
    std::this_thread::yield();
    host.DisablePlugin(plugin, false);
  }
  ASSERT_TRUE(host.EnablePlugin(plugin, {}));
  // Let the worker see the enabled plug-in at least once.
  while (found.load() == 0)
    std::this_thread::yield();
  stop = true;
  worker.join();
  EXPECT_GT(asked.load(), 0);
  EXPECT_GT(found.load(), 0);
}

} // namespace
} // namespace orv::test
