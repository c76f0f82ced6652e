#pragma once

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace zonero::test {

// Dispatches pending events until `done` holds or about `ms` have passed.
template <typename Done>
bool PumpUntil(Done done, long ms = 2000) {
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    wxGUIEventLoop own;
    if (loop == nullptr) {
        loop = &own;
    }
    wxEventLoopActivator activate(loop);
    const wxStopWatch watch;
    while (!done() && watch.Time() < ms) {
        while (loop->Pending()) {
            loop->Dispatch();
        }
        wxTheApp->ProcessIdle();
        wxMilliSleep(5);
    }
    return done();
}

// Presses keys through the X server, so that GTK's own handling (focus, default buttons,
// activation by Space) takes part as it does for a user. Without a window manager X
// gives the keyboard to the window under the pointer, so the pointer is put on `window`
// first.
class RealKeys {
public:
    explicit RealKeys(wxWindow& window) {
        wxTopLevelWindow* top = wxDynamicCast(wxGetTopLevelParent(&window), wxTopLevelWindow);
        if (top != nullptr) {
            top->Raise();
        }
        const wxRect rect = window.GetScreenRect();
        m_sim.MouseMove(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
        PumpUntil([] { return false; }, 150);
    }

    void Press(int keyCode, int modifiers = wxMOD_NONE, long settleMs = 100) {
        m_sim.Char(keyCode, modifiers);
        PumpUntil([] { return false; }, settleMs);
    }

private:
    wxUIActionSimulator m_sim;
};

}  // namespace zonero::test
