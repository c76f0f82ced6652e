/*
 * Tests for PaletteBitmapWindow, run inside a shown frame. Loading a bitmap resource must size the
 * window to the picture at its place and draw the same pixels that wxImage decodes from those
 * bytes. A failed load must report itself through a message box and empty the window, presses must
 * reach the parent, and a palette must be built only on a palette display. The fixture's panel
 * records every press it receives, so forwarding can be checked against it. TearDown clears the
 * display override and destroys the frame, then runs idle processing so the deferred deletion
 * finishes before the next test.
 */
#include "dialogs/palette_bitmap_window.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/mstream.h>
#include <wx/panel.h>

#include <vector>

#include "dialogs/modal_runner.h"
#include "res/bitmaps.h"
#include "res/resource_ids.h"
#include "tests/gui/dialogs/dialog_test_support.h"
#include "tests/support/window_render.h"

namespace zonero {

namespace {

using test::SendMouse;

// One press as the panel received it: its type, its position, and the object the event reports as
// its source.
struct Press {
    wxEventType type;
    wxPoint point;
    wxObject* source;
};

// A shown frame with a panel that records the mouse presses it is handed.
class PaletteBitmapWndTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "picture test", wxPoint(0, 0), wxSize(400, 300));
        m_panel = new wxPanel(m_frame, wxID_ANY);
        // Double clicks are bound as well, so a double click that reached the panel unchanged
        // would be recorded under its own type.
        for (const auto type : {wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN, wxEVT_MIDDLE_DOWN,
                                wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DCLICK}) {
            m_panel->Bind(type, [this](wxMouseEvent& e) {
                m_presses.push_back({e.GetEventType(), e.GetPosition(), e.GetEventObject()});
            });
        }
        m_frame->Show();
    }
    void TearDown() override {
        // Clears the override that the palette test sets, so later tests see the real display
        // again.
        PaletteBitmapWindow::SetPaletteDisplayForTesting(std::nullopt);
        m_frame->Destroy();
        // Destroy only schedules the frame for deletion; processing idle events deletes it, with
        // the panel and the pictures in it.
        wxTheApp->ProcessIdle();
    }

    // Each picture is a child of the panel, so the frame's destruction also deletes any picture a
    // test leaves behind.
    PaletteBitmapWindow* MakePicture(int x, int y, int cx, int cy) {
        return new PaletteBitmapWindow(m_panel, wxPoint(x, y), wxSize(cx, cy));
    }

    wxFrame* m_frame = nullptr;
    wxPanel* m_panel = nullptr;
    std::vector<Press> m_presses;
};

TEST_F(PaletteBitmapWndTest, TakesThePicturesSizeAtItsPlace) {
    // Starting both smaller and larger than the picture shows that the window takes the bitmap's
    // size either way while its top-left corner stays put.
    for (const wxSize start : {wxSize(1, 1), wxSize(100, 100)}) {
        PaletteBitmapWindow* picture = MakePicture(20, 30, start.x, start.y);
        EXPECT_FALSE(picture->HasBitmap());
        picture->LoadBitmapResource(res::IDB_CREDIT_SECOND);
        EXPECT_TRUE(picture->HasBitmap());
        EXPECT_EQ(picture->GetRect(), wxRect(20, 30, 137, 185));
        // A second load replaces the size, changing it from the credit's 137 by 185 to the
        // splash's 250 by 220.
        picture->LoadBitmapResource(res::IDB_SPLASH);
        EXPECT_EQ(picture->GetRect(), wxRect(20, 30, 250, 220));
    }
}

TEST_F(PaletteBitmapWndTest, DrawsEveryPicturePixelForPixelAsTheToolkitDecodesIt) {
    for (const int id :
         {res::IDB_SPLASH, res::IDB_CREDIT_FIRST, res::IDB_CREDIT_SECOND, res::IDB_CREDIT_THIRD}) {
        SCOPED_TRACE(id);
        PaletteBitmapWindow* picture = MakePicture(0, 0, 1, 1);
        picture->LoadBitmapResource(id);
        // The reference image comes from the same resource bytes through wxImage's BMP handler, so
        // the window must draw the bitmap without scaling it or changing its colours.
        const auto bytes = res::BitmapBytes(id);
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        const wxImage decoded(stream, wxBITMAP_TYPE_BMP);
        ASSERT_TRUE(decoded.IsOk());
        EXPECT_TRUE(test::SameImage(test::RenderWindow(*picture), decoded));
        // Each picture is removed before the next one is made at the same place.
        picture->Destroy();
    }
}

TEST_F(PaletteBitmapWndTest, AFailedLoadSaysSoAndLeavesTheWindowEmptyAndUnchangedInSize) {
    struct Shown {
        wxString message;
        wxString caption;
        long style;
        wxWindow* parent;
    };
    std::vector<Shown> shown;
    // The hook answers every modal dialog instead of showing it and records what it said; the cast
    // to a reference throws if the dialog is anything but a message box.
    const ScopedModalHook answer([&](wxDialog& dlg) {
        auto& box = dynamic_cast<wxMessageDialog&>(dlg);
        shown.push_back(
            {box.GetMessage(), box.GetTitle(), box.GetMessageDialogStyle(), box.GetParent()});
        return wxID_OK;
    });
    PaletteBitmapWindow* picture = MakePicture(0, 0, 1, 1);
    // A good load comes first, so the check below can show that a failure also drops the earlier
    // bitmap.
    picture->LoadBitmapResource(res::IDB_CREDIT_FIRST);
    ASSERT_TRUE(shown.empty());
    // No bitmap resource has this id.
    picture->LoadBitmapResource(4242);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "Bitmap Failed to Load");
    EXPECT_EQ(shown[0].caption, "Zonero");
    EXPECT_EQ(shown[0].style & (wxOK | wxCANCEL | wxYES_NO), wxOK);
    EXPECT_EQ(shown[0].parent, wxGetTopLevelParent(picture));  // the box stands over its window
    // The window still records the failed id as its resource.
    EXPECT_EQ(picture->GetResourceId(), 4242);
    EXPECT_FALSE(picture->HasBitmap());  // the previous picture is gone too
    // The size stays at the 137 by 185 of the earlier load.
    EXPECT_EQ(picture->GetSize(), wxSize(137, 185));
}

TEST_F(PaletteBitmapWndTest, HandsLeftAndRightPressesToItsParentInItsOwnCoordinates) {
    // The picture sits at (40, 50), yet the points the panel records are the points given to the
    // picture, with no translation.
    PaletteBitmapWindow* picture = MakePicture(40, 50, 1, 1);
    picture->LoadBitmapResource(res::IDB_CREDIT_FIRST);
    SendMouse(*picture, wxEVT_LEFT_DOWN, wxPoint(5, 7));
    SendMouse(*picture, wxEVT_RIGHT_DOWN, wxPoint(100, 150));
    // Middle presses are not forwarded, so none appears among the recorded presses.
    SendMouse(*picture, wxEVT_MIDDLE_DOWN, wxPoint(1, 1));
    // No double clicks of its own: the second press of one is a press for the parent.
    SendMouse(*picture, wxEVT_RIGHT_DCLICK, wxPoint(9, 9));
    SendMouse(*picture, wxEVT_LEFT_DCLICK, wxPoint(8, 8));
    // Four presses arrive: the left and right presses plus the two double clicks, each recorded as
    // a plain press.
    ASSERT_EQ(m_presses.size(), 4u);
    const Press expected[] = {
        {wxEVT_LEFT_DOWN, wxPoint(5, 7), m_panel},
        {wxEVT_RIGHT_DOWN, wxPoint(100, 150), m_panel},
        {wxEVT_RIGHT_DOWN, wxPoint(9, 9), m_panel},
        {wxEVT_LEFT_DOWN, wxPoint(8, 8), m_panel},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(m_presses[i].type, expected[i].type) << i;
        EXPECT_EQ(m_presses[i].point, expected[i].point) << i;
        EXPECT_EQ(m_presses[i].source, expected[i].source) << i;
    }
}

TEST_F(PaletteBitmapWndTest, MakesAPaletteOfTheColourTableOnlyOnAPaletteDisplay) {
    PaletteBitmapWindow* picture = MakePicture(0, 0, 1, 1);
    // This platform's displays show any colour.
    EXPECT_FALSE(PaletteBitmapWindow::IsPaletteDisplay());
    picture->LoadBitmapResource(res::IDB_CREDIT_THIRD);
    EXPECT_FALSE(picture->GetPicturePalette().IsOk());

    // With a palette display forced, the next load builds a palette from the BMP's 256-entry
    // colour table.
    PaletteBitmapWindow::SetPaletteDisplayForTesting(true);
    picture->LoadBitmapResource(res::IDB_CREDIT_THIRD);
    const wxPalette& palette = picture->GetPicturePalette();
    ASSERT_TRUE(palette.IsOk());
    EXPECT_EQ(palette.GetColoursCount(), 256);
    unsigned char r = 0;
    unsigned char g = 0;
    unsigned char b = 0;
    // Entry 200 of a grey ramp holds 200 in every channel.
    ASSERT_TRUE(palette.GetRGB(200, &r, &g, &b));
    EXPECT_EQ(r, 200);  // the credits' tables are ramps of grey
    EXPECT_EQ(g, 200);
    EXPECT_EQ(b, 200);

    // A failed load lets go of the palette with the picture.
    const ScopedModalHook answer([](wxDialog&) { return wxID_OK; });
    // Resource 1 has no picture, so this load fails; the hook swallows the error box.
    picture->LoadBitmapResource(1);
    EXPECT_FALSE(picture->GetPicturePalette().IsOk());
}

}  // namespace

}  // namespace zonero
