#pragma once

namespace zonero {

// SIGTERM and SIGHUP (a logout, a shutdown, `kill`) close the main window as Game > Exit
// does, so that the session's settings are stored as on Exit. SIGXFSZ is ignored, so
// that a write past the file size limit (ulimit -f) fails with EFBIG and is cleaned up
// instead of killing the program mid-write.
//
// The signal handler only writes a byte to a pipe; the main loop reads it and closes the
// window, as no toolkit call is safe inside a signal handler. Call once, from OnInit.
void InstallTerminationSignals();

}  // namespace zonero
