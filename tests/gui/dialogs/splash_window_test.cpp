#include "app/splash/splash_window.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <functional>
#include <span>
#include <vector>

#include "dialogs/palette_bitmap_window.h"
#include "res/bitmaps.h"
#include "res/resource_ids.h"
#include "tests/gui/dialogs/dialog_test_support.h"

namespace zonero {

namespace {

SplashWindow* FindSplash() {
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* splash = dynamic_cast<SplashWindow*>(window); splash && splash->IsShown()) {
            return splash;
        }
    }
    return nullptr;
}

// Whether a splash is on the screen, as the player sees: a shown top-level window.
bool SplashShows() {
    return FindSplash() != nullptr;
}

// Splashes allowed, their timers driven by the test, and the owner a hidden frame, as at
// start-up.
class SplashTest : public ::testing::Test {
protected:
    void SetUp() override {
        SplashWindow::SetTimerStarterForTesting([this](int ms, std::function<void()> elapsed) {
            m_timers.push_back({ms, std::move(elapsed)});
        });
        SplashWindow::SetSplashAllowed(true);
        m_owner = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(0, 0), wxSize(582, 451));
    }
    void TearDown() override {
        SplashWindow::CloseSplash();
        SplashWindow::SetSplashAllowed(false);
        SplashWindow::SetTimerStarterForTesting({});
        m_owner->Destroy();
        wxTheApp->ProcessIdle();  // deletes the destroyed windows
    }

    struct Timer {
        int ms;
        std::function<void()> elapsed;
    };
    std::vector<Timer> m_timers;
    wxFrame* m_owner = nullptr;
};

bool Filter(wxEventType type) {
    if (type == wxEVT_KEY_DOWN || type == wxEVT_KEY_UP || type == wxEVT_CHAR_HOOK ||
        type == wxEVT_CHAR) {
        wxKeyEvent key(type);
        key.m_keyCode = 'A';
        return SplashWindow::FilterSplashInput(key);
    }
    wxMouseEvent mouse(type);
    return SplashWindow::FilterSplashInput(mouse);
}

TEST_F(SplashTest, NothingShowsWhenNotAllowed) {
    SplashWindow::SetSplashAllowed(false);
    SplashWindow::ShowSplash(m_owner);
    EXPECT_FALSE(SplashShows());
    EXPECT_EQ(FindSplash(), nullptr);
    EXPECT_TRUE(m_timers.empty());
    EXPECT_FALSE(Filter(wxEVT_LEFT_DOWN));
    EXPECT_FALSE(Filter(wxEVT_LEFT_UP));
}

TEST_F(SplashTest, ShowsThePictureCentredInTheWorkAreaAtOnce) {
    SplashWindow::ShowSplash(m_owner);
    ASSERT_TRUE(SplashShows());
    SplashWindow* splash = FindSplash();
    ASSERT_NE(splash, nullptr);
    // Kept in front of every window rather than made transient for its still hidden owner.
    EXPECT_EQ(splash->GetParent(), nullptr);
    EXPECT_TRUE(splash->HasFlag(wxSTAY_ON_TOP));
    EXPECT_EQ(splash->GetClientSize(), wxSize(250, 220));
    EXPECT_TRUE(splash->HasFlag(wxBORDER_NONE));
    EXPECT_EQ(splash->GetTitle(), "");
    // The owner is hidden, as it is at start-up: the splash goes to the work area's middle.
    const wxRect work = wxDisplay(0u).GetClientArea();
    const wxRect rc = splash->GetScreenRect();
    EXPECT_NEAR(rc.x + rc.width / 2, work.x + work.width / 2, 1);
    EXPECT_NEAR(rc.y + rc.height / 2, work.y + work.height / 2, 1);
    // Its one child shows picture 104 over all of it.
    ASSERT_EQ(splash->GetChildren().size(), 1u);
    auto* picture = dynamic_cast<PaletteBitmapWindow*>(splash->GetChildren().front());
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->HasBitmap());
    EXPECT_EQ(picture->GetRect(), wxRect(0, 0, 250, 220));

    // A second request while it shows changes nothing.
    SplashWindow::ShowSplash(m_owner);
    EXPECT_EQ(FindSplash(), splash);
    EXPECT_EQ(m_timers.size(), 1u);
}

TEST_F(SplashTest, ClosesWhenItsOneShotTimerOf1500MsFires) {
    SplashWindow::ShowSplash(m_owner);
    ASSERT_EQ(m_timers.size(), 1u);
    EXPECT_EQ(m_timers[0].ms, 1500);
    EXPECT_TRUE(SplashShows());
    m_timers[0].elapsed();
    EXPECT_FALSE(SplashShows());
    EXPECT_EQ(FindSplash(), nullptr);
    m_timers[0].elapsed();  // a late second firing is harmless
    EXPECT_FALSE(Filter(wxEVT_LEFT_DOWN));
    EXPECT_FALSE(Filter(wxEVT_LEFT_UP));
}

TEST_F(SplashTest, AnEarlierSplashsTimerDoesNotCloseALaterOne) {
    SplashWindow::ShowSplash(m_owner);
    SplashWindow::CloseSplash();
    SplashWindow::ShowSplash(m_owner);
    ASSERT_EQ(m_timers.size(), 2u);
    m_timers[0].elapsed();
    EXPECT_TRUE(SplashShows());
    m_timers[1].elapsed();
    EXPECT_FALSE(SplashShows());
}

TEST_F(SplashTest, APressClosesItAndIsSwallowedWithItsRelease) {
    const struct {
        wxEventType press;
        wxEventType release;
    } buttons[] = {
        {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP},
        {wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP},
        {wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP},
    };
    for (const auto& button : buttons) {
        SplashWindow::ShowSplash(m_owner);
        ASSERT_TRUE(SplashShows());
        EXPECT_TRUE(Filter(button.press));
        EXPECT_FALSE(SplashShows());
        EXPECT_TRUE(Filter(button.release));
        // Only that one release: the next press and release are the user's again.
        EXPECT_FALSE(Filter(button.release));
        EXPECT_FALSE(Filter(button.press));
        EXPECT_FALSE(Filter(button.release));
    }
}

TEST_F(SplashTest, AKeyPressClosesItAndIsSwallowed) {
    for (const wxEventType key :
         std::initializer_list<wxEventType>{wxEVT_CHAR_HOOK, wxEVT_KEY_DOWN}) {
        SplashWindow::ShowSplash(m_owner);
        ASSERT_TRUE(SplashShows());
        EXPECT_TRUE(Filter(key));
        EXPECT_FALSE(SplashShows());
        EXPECT_FALSE(Filter(wxEVT_KEY_UP));
        EXPECT_FALSE(Filter(key));
    }
}

TEST_F(SplashTest, OtherInputPassesAndLeavesItShowing) {
    SplashWindow::ShowSplash(m_owner);
    for (const wxEventType type : std::initializer_list<wxEventType>{
             wxEVT_MOTION, wxEVT_LEFT_UP, wxEVT_RIGHT_UP, wxEVT_MIDDLE_UP, wxEVT_LEFT_DCLICK,
             wxEVT_RIGHT_DCLICK, wxEVT_MIDDLE_DCLICK, wxEVT_KEY_UP, wxEVT_CHAR, wxEVT_MOUSEWHEEL,
             wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW}) {
        EXPECT_FALSE(Filter(type)) << type;
    }
    wxCommandEvent button(wxEVT_BUTTON, wxID_OK);
    EXPECT_FALSE(SplashWindow::FilterSplashInput(button));
    EXPECT_TRUE(SplashShows());
}

TEST_F(SplashTest, ClosingRepaintsTheOwnerAtOnce) {
    int paints = 0;
    m_owner->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
        wxPaintDC dc(m_owner);
        ++paints;
    });
    m_owner->Show();
    // Only a window on screen can be repainted: wait for its first paint.
    const wxStopWatch clock;
    while (paints == 0 && clock.Time() < 10000) {
        wxYield();
        wxMilliSleep(5);
    }
    ASSERT_GT(paints, 0);
    // Given at once, or taken over from a splash shown before its owner was made.
    for (const bool ownerLater : {false, true}) {
        SplashWindow::ShowSplash(ownerLater ? nullptr : m_owner);
        SplashWindow::ShowSplash(m_owner);
        ASSERT_TRUE(SplashShows());
        paints = 0;
        SplashWindow::CloseSplash();
        // Painted inside CloseSplash, before any event is handled.
        EXPECT_GE(paints, 1) << (ownerLater ? "owner taken over" : "owner given");
    }
}

// The screen's pixels under `rect`, as the display shows them now.
wxImage ScreenPixels(const wxRect& rect) {
    wxScreenDC screen;
    wxBitmap bitmap(rect.GetSize(), 24);
    wxMemoryDC memory(bitmap);
    memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

// Start-up goes on without the main loop after showing the splash: the picture must be on
// the screen by then, at its full size, not just asked for.
TEST_F(SplashTest, ThePictureIsOnTheScreenWhenShowSplashReturns) {
    const std::span<const unsigned char> bytes = res::BitmapBytes(res::IDB_SPLASH);
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    const wxImage picture(stream, wxBITMAP_TYPE_BMP);
    ASSERT_TRUE(picture.IsOk());

    SplashWindow::ShowSplash(nullptr);
    SplashWindow* splash = FindSplash();
    ASSERT_NE(splash, nullptr);
    const wxRect rect = splash->GetScreenRect();
    ASSERT_EQ(rect.GetSize(), picture.GetSize());
    const wxImage shown = ScreenPixels(rect);
    int differing = 0;
    for (int y = 0; y < picture.GetHeight(); ++y) {
        for (int x = 0; x < picture.GetWidth(); ++x) {
            differing += shown.GetRed(x, y) != picture.GetRed(x, y) ||
                                 shown.GetGreen(x, y) != picture.GetGreen(x, y) ||
                                 shown.GetBlue(x, y) != picture.GetBlue(x, y)
                             ? 1
                             : 0;
        }
    }
    EXPECT_EQ(differing, 0) << "of " << picture.GetWidth() * picture.GetHeight() << " pixels";
}

TEST_F(SplashTest, TheRealTimerWaitsForTheMainLoop) {
    // Start-up that takes longer than 1500 ms: nothing closes the splash before the
    // loop runs, then it closes at once.
    SplashWindow::SetTimerStarterForTesting({});
    SplashWindow::ShowSplash(m_owner);
    ASSERT_TRUE(SplashShows());
    wxMilliSleep(SplashWindow::kCloseDelayMs + 200);
    EXPECT_TRUE(SplashShows());
    const wxStopWatch clock;
    while (SplashShows() && clock.Time() < 30000) {
        wxYield();
        wxMilliSleep(5);
    }
    EXPECT_FALSE(SplashShows());
}

}  // namespace

}  // namespace zonero
