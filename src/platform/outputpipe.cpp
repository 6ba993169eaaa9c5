#include "platform/outputpipe.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace orv {

bool WidenOutputPipe(int fd, int bytes)
{
  struct stat info {};
  if (bytes <= 0 || fstat(fd, &info) != 0 || !S_ISFIFO(info.st_mode))
    return false;
#if defined(F_GETPIPE_SZ) && defined(F_SETPIPE_SZ)
  if (fcntl(fd, F_GETPIPE_SZ) >= bytes)
    return true;
  // Over the limit the request fails and the pipe keeps its size; the limit itself
  // (/proc/sys/fs/pipe-max-size, 1 MiB by default) is tried next.
  if (fcntl(fd, F_SETPIPE_SZ, bytes) >= bytes)
    return true;
  return fcntl(fd, F_SETPIPE_SZ, 1 << 20) >= bytes;
#else
  return false;
#endif
}

} // namespace orv
