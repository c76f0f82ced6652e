#include "app/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>
#include <wx/toplevel.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <memory>

namespace zonero {

namespace {

std::array<int, 2> s_pipe = {-1, -1};

extern "C" void OnTerminationSignal(int signal) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    // A full pipe already holds a request to close; one more changes nothing.
    [[maybe_unused]] const ssize_t written = ::write(s_pipe[1], &byte, 1);
    errno = savedErrno;
}

// A modal dialog runs a loop of its own; it is ended first (as by Escape), and the
// close is tried again once its loop has returned.
void CloseMainWindow() {
    bool endedDialog = false;
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog != nullptr && dialog->IsModal()) {
            dialog->EndModal(wxID_CANCEL);
            endedDialog = true;
        }
    }
    if (endedDialog) {
        wxTheApp->CallAfter([] { CloseMainWindow(); });
        return;
    }
    wxWindow* main = wxTheApp->GetTopWindow();
    if (main != nullptr && !main->IsBeingDeleted()) {
        main->Close();
    } else if (main == nullptr) {
        wxTheApp->ExitMainLoop();
    }
    // A closed window is destroyed when the loop next goes idle; with no input coming
    // (a session ending) nothing else would wake it.
    wxWakeUpIdle();
}

class SignalPipeReader final : public wxEventLoopSourceHandler {
public:
    void OnReadWaiting() override {
        std::array<char, 64> bytes{};
        while (::read(s_pipe[0], bytes.data(), bytes.size()) > 0) {
        }
        CloseMainWindow();
    }
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override {}
};

}  // namespace

void InstallTerminationSignals() {
    std::signal(SIGXFSZ, SIG_IGN);
    if (s_pipe[0] >= 0 || ::pipe2(s_pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    // Lives as long as the process: the source watches the pipe in every event loop.
    static SignalPipeReader s_reader;
    static const std::unique_ptr<wxEventLoopSource> s_source(
        wxEventLoopBase::AddSourceForFD(s_pipe[0], &s_reader, wxEVENT_SOURCE_INPUT));
    if (!s_source) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

}  // namespace zonero
