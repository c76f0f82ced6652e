#include "app/splash/splash_window.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include <wx/evtloop.h>
#include <wx/weakref.h>

#include "dialogs/logic/palette_picture.h"
#include "dialogs/palette_bitmap_window.h"
#include "res/bitmaps.h"
#include "res/resource_ids.h"

namespace zonero {

namespace {

bool s_bSplashAllowed = false;
SplashWindow* s_pSplash = nullptr;  // observes the window that wx owns
int s_nLastSerial = 0;
// The showing splash's owner, repainted when it closes; it may go first.
wxWeakRef<wxWindow> s_pOwner;

SplashWindow::TimerStarter& InstalledTimerStarter() {
    static SplashWindow::TimerStarter starter;
    return starter;
}

// A press that closed the splash leaves its release to be swallowed too, or a button
// pressed to close the splash would still fire on release.
struct ButtonEvents {
    wxEventType press;
    wxEventType release;
};
const std::array<ButtonEvents, 3> kButtons = {{
    {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP},
    {wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP},
    {wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP},
}};
std::array<bool, kButtons.size()> s_bSwallowRelease{};

// The loop of WaitUntilPainted while it runs.
wxEventLoopBase* s_pPaintWait = nullptr;

void EndPaintWait() {
    if (s_pPaintWait != nullptr && s_pPaintWait->IsRunning()) {
        s_pPaintWait->ScheduleExit();
    }
}

// A window is drawn only once the display has mapped it, which takes a round trip
// through the event loop. Start-up runs before the main loop and goes on for a while,
// so the loop runs here until the picture is on the screen; a display that never maps
// the splash costs at most kPaintWaitMs. The splash may close meanwhile (a press), so
// nothing of it is touched once the loop has run.
void WaitUntilPainted(wxWindow& picture) {
    wxGUIEventLoop loop;
    s_pPaintWait = &loop;
    picture.Bind(wxEVT_PAINT, [](wxPaintEvent& event) {
        event.Skip();  // the picture paints itself; the loop ends once it has
        EndPaintWait();
    });
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [](wxTimerEvent&) { EndPaintWait(); });
    guard.StartOnce(SplashWindow::kPaintWaitMs);
    loop.Run();
    s_pPaintWait = nullptr;
}

}  // namespace

void SplashWindow::SetSplashAllowed(bool allowed) {
    s_bSplashAllowed = allowed;
}

void SplashWindow::SetTimerStarterForTesting(SplashWindow::TimerStarter starter) {
    InstalledTimerStarter() = std::move(starter);
}

void SplashWindow::ShowSplash(wxWindow* owner) {
    if (!s_bSplashAllowed) {
        return;
    }
    if (s_pSplash != nullptr) {
        // Shown before its owner was made: the owner, once there, is what it closes onto.
        if (s_pOwner.get() == nullptr && owner != nullptr) {
            AdoptOwner(owner);
        }
        return;
    }
    const std::optional<DibHeader> header = DrawableHeader(res::BitmapBytes(res::IDB_SPLASH));
    if (!header) {
        return;
    }
    std::unique_ptr<SplashWindow> splash(new SplashWindow);
    if (!splash->Create(wxSize(header->width, std::abs(header->height)))) {
        return;
    }
    s_pSplash = splash.release();  // from here on wx owns it and deletes it after Destroy()
    if (owner != nullptr) {
        AdoptOwner(owner);
    }
    s_pSplash->Show();
    if (!s_pSplash->GetChildren().empty()) {
        WaitUntilPainted(*s_pSplash->GetChildren().front());
    }
}

void SplashWindow::AdoptOwner(wxWindow* owner) {
    s_pOwner = owner;
    // Showing a window raises it; without a window manager that keeps owned windows in
    // front, the splash raises itself again over its owner.
    owner->Bind(wxEVT_SHOW, [](wxShowEvent& event) {
        if (event.IsShown() && s_pSplash != nullptr) {
            s_pSplash->Raise();
        }
        event.Skip();
    });
    // The display maps the owner only after its show event, and without a window manager
    // a window mapped later covers the splash; its first paints come after the map.
    owner->Bind(wxEVT_PAINT, [](wxPaintEvent& event) {
        if (s_pSplash != nullptr) {
            s_pSplash->Raise();
        }
        event.Skip();
    });
}

bool SplashWindow::Create(const wxSize& size) {
    // Window managers hide a transient window while its owner is still unmapped, which
    // the main window is while the first board is prepared; kept above all windows
    // instead, the splash shows at once and stays in front of its owner.
    // GTK maps a window that may not be resized at its content's natural size, 1 x 1 here,
    // whatever size it was asked for; one that may be, at the size asked for. The fixed
    // size hints below keep it from being resized all the same.
    const long style = wxBORDER_NONE | wxRESIZE_BORDER | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP;
    if (!wxFrame::Create(nullptr, wxID_ANY, wxString(), wxPoint(0, 0), size, style)) {
        return false;
    }
    SetSizeHints(size, size);
    SetClientSize(size);
    // Its owner is not shown yet: the start shows the splash before the main window.
    CentreOnScreen();  // in the display's work area

    m_serial = ++s_nLastSerial;
    if (const SplashWindow::TimerStarter& starter = InstalledTimerStarter()) {
        starter(kCloseDelayMs, [serial = m_serial] {
            if (s_pSplash != nullptr && s_pSplash->m_serial == serial) {
                CloseSplash();
            }
        });
    } else {
        m_timer.SetOwner(this);
        Bind(wxEVT_TIMER, &SplashWindow::OnTimer, this);
        m_timer.StartOnce(kCloseDelayMs);
    }

    // A child: the splash owns it.
    auto* picture = new PaletteBitmapWindow(this, wxPoint(0, 0), wxSize(1, 1));
    picture->LoadBitmapResource(res::IDB_SPLASH);
    return true;
}

SplashWindow::~SplashWindow() {
    if (s_pSplash == this) {
        s_pSplash = nullptr;
        s_pOwner = nullptr;
    }
}

void SplashWindow::OnTimer(wxTimerEvent&) {
    CloseSplash();
}

void SplashWindow::CloseSplash() {
    if (s_pSplash == nullptr) {
        return;
    }
    SplashWindow* const splash = std::exchange(s_pSplash, nullptr);
    wxWindow* const owner = s_pOwner.get();
    s_pOwner = nullptr;
    EndPaintWait();
    splash->m_timer.Stop();
    splash->Hide();
    splash->Destroy();
    if (owner != nullptr) {
        owner->Refresh();
        owner->Update();
    }
}

bool SplashWindow::FilterSplashInput(wxEvent& event) {
    const wxEventType type = event.GetEventType();
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        if (type == kButtons[i].release && s_bSwallowRelease[i]) {
            s_bSwallowRelease[i] = false;
            return true;
        }
        if (type == kButtons[i].press) {
            // A fresh press: any release still awaited was lost on the way.
            s_bSwallowRelease[i] = false;
            if (s_pSplash != nullptr) {
                s_bSwallowRelease[i] = true;
                CloseSplash();
                return true;
            }
        }
    }
    if (s_pSplash != nullptr && (type == wxEVT_CHAR_HOOK || type == wxEVT_KEY_DOWN)) {
        CloseSplash();
        return true;
    }
    return false;
}

}  // namespace zonero
