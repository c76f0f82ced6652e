#pragma once

#include <functional>

#include <wx/frame.h>
#include <wx/timer.h>

class wxEvent;
class wxTimerEvent;

namespace zonero {

// The borderless picture (104) in the middle of the screen while the program starts.
// It closes 1500 ms after it was made or as soon as the main loop runs, whichever is
// later (its timer only fires from the main loop), or at the first key or mouse-button
// press anywhere in the program, which it swallows. wx owns the window (Destroy());
// the class keeps only a non-owning pointer to the one that is showing.
class SplashWindow : public wxFrame {
public:
    // Whether a splash may be shown in this run (not when started for embedding or
    // automation). Off until set.
    static void SetSplashAllowed(bool allowed);

    // Shows the splash for `owner` (or for no window), in front of every window, unless splashes
    // are not allowed or one is showing already, and returns once its picture is on the screen.
    // A splash shown for no window takes the next `owner` asked for as its own. Nothing is shown
    // when the picture cannot be read or the window cannot be made.
    static void ShowSplash(wxWindow* owner);

    // To be called first with every event of the main loop (wxApp::FilterEvent). While
    // a splash shows, a key press (wxEVT_CHAR_HOOK, wxEVT_KEY_DOWN) or a left, right or
    // middle button press closes it and is consumed, and so is the release of that
    // button press when it comes. Returns whether the event is consumed.
    static bool FilterSplashInput(wxEvent& event);

    // Closes the splash that shows, if any, and has its owner repainted at once.
    static void CloseSplash();

    // Starts a one-shot timer: `elapsed` is to run once, `milliseconds` after the call,
    // from the main loop.
    using TimerStarter = std::function<void(int milliseconds, std::function<void()> elapsed)>;

    // Tests replace the splash's own timer with a clock they drive; an empty starter
    // restores the real one.
    static void SetTimerStarterForTesting(TimerStarter starter);

    static constexpr int kCloseDelayMs = 1500;
    // The longest ShowSplash waits for the display to show the picture.
    static constexpr int kPaintWaitMs = 1000;

    ~SplashWindow() override;

private:
    SplashWindow() = default;
    bool Create(const wxSize& size);
    static void AdoptOwner(wxWindow* owner);
    void OnTimer(wxTimerEvent& event);

    wxTimer m_timer;
    int m_serial = 0;  // tells this splash's timer apart from an earlier splash's
};

}  // namespace zonero
