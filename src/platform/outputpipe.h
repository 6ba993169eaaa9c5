#pragma once

// Standard output that is a pipe: room for a whole listing in it.

namespace orv {

/// When `fd` is a pipe, asks the system to let it hold up to `bytes` (rounded up
/// to whole pages; capped by the system's limit for unprivileged processes). A
/// program that writes its output in a few large pieces then never waits for a
/// slow reader between pieces: on a busy machine every such wait costs a turn of
/// the scheduler. Does nothing for files, terminals and where the system has no
/// such request; true when the pipe holds `bytes` or more afterwards.
bool WidenOutputPipe(int fd, int bytes);

} // namespace orv
