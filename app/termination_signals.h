#pragma once

#include <functional>

namespace zonero {

// SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, `kill`, Ctrl+C in a terminal) close
// the program as Game > Exit does, so that the game and the settings are kept as on Exit.
// SIGQUIT keeps its default: Ctrl+\ is asked for a core dump. SIGXFSZ is ignored, so that
// a write past the file size limit (ulimit -f) fails with EFBIG and is cleaned up instead
// of killing the program mid-write.
//
// The signal handler only writes a byte to a pipe, as no toolkit call is safe inside it;
// a request is read from the pipe once an event loop runs, or when asked for.

// First thing in main(): from here on no request is lost, however early it comes.
void InstallTerminationSignals();

// From the start of OnInit: every event loop, nested ones included, calls `onRequest`
// when a request comes.
void WatchTerminationRequests(std::function<void()> onRequest);

// Whether a request has come, read or not yet read from the pipe.
bool TerminationRequested();

}  // namespace zonero
