/*
 * Installs handlers for SIGTERM, SIGHUP and SIGINT that write the signal number as one byte into a
 * non-blocking pipe; the handlers, the event-loop source and TerminationRequested share that pipe
 * and the sticky s_requested flag. InstallTerminationSignals must run first: without its pipe,
 * WatchTerminationRequests does nothing.
 */
#include "app/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <memory>
#include <utility>

namespace zonero {

namespace {

std::array<int, 2> s_pipe = {-1, -1};
bool s_requested = false;
std::function<void()> s_onRequest;

// The saved errno is restored because write may change it under code that the signal interrupted
// and that may still read errno.
extern "C" void OnTerminationSignal(int signal) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    // A full pipe already holds a request; one more changes nothing.
    [[maybe_unused]] const ssize_t written = ::write(s_pipe[1], &byte, 1);
    errno = savedErrno;
}

// True when the pipe held a request.
bool DrainPipe() {
    bool read = false;
    std::array<char, 64> bytes{};
    // The read end is non-blocking, so the loop stops once the pipe is empty instead of waiting
    // for a byte.
    while (s_pipe[0] >= 0 && ::read(s_pipe[0], bytes.data(), bytes.size()) > 0) {
        read = true;
    }
    s_requested = s_requested || read;
    return read;
}

class SignalPipeReader final : public wxEventLoopSourceHandler {
public:
    void OnReadWaiting() override {
        if (DrainPipe() && s_onRequest) {
            s_onRequest();
        }
    }
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override {}
};

}  // namespace

void InstallTerminationSignals() {
    std::signal(SIGXFSZ, SIG_IGN);
    // A second call returns at once. If pipe2 fails, no handler is installed and the three signals
    // keep their default action.
    if (s_pipe[0] >= 0 || ::pipe2(s_pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        ::sigaction(signal, &action, nullptr);
    }
}

void WatchTerminationRequests(std::function<void()> onRequest) {
    if (s_pipe[0] < 0 || s_onRequest) {
        return;
    }
    s_onRequest = std::move(onRequest);
    // Lives as long as the process: the source watches the pipe in every event loop.
    static SignalPipeReader s_reader;
    // Being static, AddSourceForFD runs on the first successful call only.
    static const std::unique_ptr<wxEventLoopSource> s_source(
        wxEventLoopBase::AddSourceForFD(s_pipe[0], &s_reader, wxEVENT_SOURCE_INPUT));
}

bool TerminationRequested() {
    DrainPipe();
    return s_requested;
}

}  // namespace zonero
