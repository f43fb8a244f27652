#pragma once
// SIGTERM and SIGINT (the desktop's logout, a kill, Ctrl+C in a terminal) as a request to close
// the program the way its own exit does. The handler only writes a byte to a pipe; a notifier
// runs `istek` on the main thread, whatever window or message box is open then. The embedded
// database engine would answer the two signals by shutting itself down under the open windows
// (which then fail with "invalid database handle"); that answer is refused, so the close finds
// its connections alive.
#include <functional>

namespace talvo {

// Installs the handlers once; `istek` runs at most once.
void kapanisSinyaliKur(std::function<void()> istek);

} // namespace talvo
