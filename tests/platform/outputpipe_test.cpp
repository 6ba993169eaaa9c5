// Widening the pipe of standard output: a listing must fit without a reader.

#include "platform/outputpipe.h"

#include <QTemporaryFile>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

/// Both ends of a pipe, closed at the end of the test.
struct TPipe {
  int fds[2] = {-1, -1};
  TPipe() { EXPECT_EQ(pipe(fds), 0); }
  ~TPipe()
  {
    for (int fd : fds)
      if (fd >= 0)
        close(fd);
  }
};

TEST(OutputPipe, AWidenedPipeTakesAWholeListingWithoutAReader)
{
  constexpr int kListing = 256 * 1024; // a 200-year listing of one country is about 290 KiB
  TPipe p;
  ASSERT_TRUE(WidenOutputPipe(p.fds[1], kListing));
  EXPECT_GE(fcntl(p.fds[1], F_GETPIPE_SZ), kListing);
  // Nobody reads: a write that had to wait would fail with EAGAIN here.
  ASSERT_EQ(fcntl(p.fds[1], F_SETFL, O_NONBLOCK), 0);
  const std::vector<char> bytes(kListing, 'x');
  EXPECT_EQ(write(p.fds[1], bytes.data(), bytes.size()), kListing);
}

TEST(OutputPipe, FilesAndClosedDescriptorsAreLeftAlone)
{
  QTemporaryFile file;
  ASSERT_TRUE(file.open());
  EXPECT_FALSE(WidenOutputPipe(file.handle(), 1 << 20));
  TPipe p;
  const int closed = p.fds[1];
  close(closed);
  p.fds[1] = -1;
  EXPECT_FALSE(WidenOutputPipe(closed, 1 << 20));
  EXPECT_FALSE(WidenOutputPipe(p.fds[0], 0));
}

} // namespace
} // namespace orv
