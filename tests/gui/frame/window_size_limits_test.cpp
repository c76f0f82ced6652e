// The main window's smallest and largest size: the formulas, and the real window started
// from hostile stored sizes.
#include "frame/sizing/window_size_limits.h"

#include <climits>

#include <gtest/gtest.h>
#include <wx/display.h>

#include "frame/main_frame.h"
#include "panel/clue_panel.h"
#include "store/profile_keys.h"
#include "store/settings_store.h"
#include "tests/gui/frame/frame_test_support.h"
#include "tests/support/settings_writes.h"
#include "tests/support/window_render.h"
#include "view/board_view.h"
#include "view/geometry/board_layout.h"
#include "view/label_metrics.h"

namespace zonero {

namespace {

using test::ClearStore;
using test::FramePtr;
using test::PumpEvents;
using test::SharedBoardSource;
using test::SharedGame;

// Each case pairs label font metrics and a panel size with the expected client size. The width
// adds the left margin, the board and the panel; the height is the larger of the panel and the
// board with its top margin. In the first case, 24 + 129 + 183 = 336 wide, and the panel's 221
// beats the board's 28 + 129. With zero font and zero panel, only the board remains: eight squares
// of 16 plus the outer line, 129.
TEST(WindowSizeLimits, MinimumClientShowsBoardAtSixteenAndTheWholePanel) {
    struct Case {
        LabelMetrics font;
        PixelSize panel;
        PixelSize expected;
    };
    const Case cases[] = {
        // Margins 28 and 24, and the outer line: the panel is the taller.
        {{16, 14}, {183, 221}, {24 + 129 + 183, 221}},
        // A large label font: the board with its top margin is the taller.
        {{60, 40}, {183, 221}, {70 + 129 + 183, 105 + 129}},
        {{0, 0}, {0, 0}, {129, 129}},
    };
    for (const auto& c : cases) {
        const PixelSize client = MinimumClientSize(c.font, c.panel);
        EXPECT_EQ(client, c.expected) << c.font.lineHeight;
        // The view's own layout at that size shows all eight columns at 16 pixels or more.
        const BoardLayout layout =
            ComputeBoardLayout(client.width - c.panel.width, client.height, c.font);
        EXPECT_GE(layout.squareSize, kMinimumSquareSize);
        // EXPECT_LT applies because board.right and board.bottom are the pixels of the outer line,
        // which must fall inside the area.
        EXPECT_LT(layout.board.right, client.width - c.panel.width);
        EXPECT_LT(layout.board.bottom, client.height);
    }
}

// Each axis is raised to the minimum and lowered to the work area's size on its own. For example,
// {398, 99999999} becomes {400, 1173}, and {INT_MAX, INT_MIN} becomes {1600, 300} with no
// overflow.
TEST(WindowSizeLimits, StoredSizeIsRaisedToTheMinimumAndLoweredToTheWorkArea) {
    const PixelSize minimum{400, 300};
    const PixelRect work = PixelRect::At(0, 27, 1600, 1173);
    struct Case {
        const char* what;
        PixelSize stored;
        PixelSize expected;
    };
    const Case cases[] = {
        {"usable as it is", {582, 451}, {582, 451}},
        {"Height=99999999", {398, 99999999}, {400, 1173}},
        {"Width=Height=0", {0, 0}, {400, 300}},
        {"negative", {-5, -99999}, {400, 300}},
        {"extremes", {INT_MAX, INT_MIN}, {1600, 300}},
        {"exactly the work area", {1600, 1173}, {1600, 1173}},
        {"one pixel below the minimum", {399, 299}, {400, 300}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClampWindowSize(c.stored, minimum, work), c.expected) << c.what;
    }
    // A screen smaller than the minimum: the minimum wins.
    EXPECT_EQ(ClampWindowSize({800, 600}, minimum, PixelRect::At(0, 0, 320, 240)), minimum);
}

// The window is centred on the screen, then moved into the work area. For example, (1600 - 582) /
// 2 = 509 and (1200 - 451) / 2 rounds down to 374. A 1173-high window would centre at y 13 and is
// moved down to 27. A 1500-wide window would sit at x 50 and is moved right to 100.
TEST(WindowSizeLimits, PlacedCentredOnTheScreenAndInsideTheWorkArea) {
    const PixelRect screen = PixelRect::At(0, 0, 1600, 1200);
    struct Case {
        const char* what;
        PixelSize size;
        PixelRect work;
        PixelRect expected;
    };
    const Case cases[] = {
        {"no panels", {582, 451}, screen, PixelRect::At(509, 374, 582, 451)},
        {"a panel at the top leaves a centred window alone",
         {582, 451},
         PixelRect::At(0, 27, 1600, 1173),
         PixelRect::At(509, 374, 582, 451)},
        {"a tall window moves below a top panel",
         {582, 1173},
         PixelRect::At(0, 27, 1600, 1173),
         PixelRect::At(509, 27, 582, 1173)},
        {"a dock at the left",
         {1500, 451},
         PixelRect::At(100, 0, 1500, 1200),
         PixelRect::At(100, 374, 1500, 451)},
        {"larger than the work area starts at its corner",
         {2000, 1300},
         PixelRect::At(0, 27, 1600, 1173),
         PixelRect::At(0, 27, 2000, 1300)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceWindow(c.size, screen, c.work), c.expected) << c.what;
    }
    // A second screen right of the first.
    const PixelRect second = PixelRect::At(1600, 0, 1000, 800);
    // Centring is relative to the second screen's own origin: 1600 + (1000 - 600) / 2 = 1800 and
    // (800 - 400) / 2 = 200.
    EXPECT_EQ(PlaceWindow({600, 400}, second, second), PixelRect::At(1800, 200, 600, 400));
}

// Each test starts from an empty store. It writes Width and Height under the settings section and
// then builds and shows the frame, so the frame reads those stored values.
class StoredSizeTest : public ::testing::Test {
protected:
    void SetUp() override { ClearStore(); }

    FramePtr StartWith(int width, int height) {
        test::WriteSetting(Profile(), kSettingsSection, "Width", width);
        test::WriteSetting(Profile(), kSettingsSection, "Height", height);
        FramePtr frame(new MainFrame(SharedGame(), SharedBoardSource()));
        frame->Show();
        // Events are pumped so that the frame finishes sizing and layout before the test reads its
        // geometry.
        PumpEvents(400);
        return frame;
    }

    static int Stored(std::string_view key) {
        // The default -1 tells a missing key apart from any size the frame could write.
        return Profile().GetProfileInt(kSettingsSection, key, -1);
    }

    // The work area of the default display, read once when the fixture is constructed.
    const wxRect work = wxDisplay().GetClientArea();
};

// Sizes that cannot be used never reach the window and are not written back.
TEST_F(StoredSizeTest, HostileStoredSizesAreMadeFitBeforeUseAndBeforeStoring) {
    const struct {
        int width, height;
    } cases[] = {{398, 99999999}, {0, 0}, {101, 25}, {99999999, 451}, {-640, -480}};
    for (const auto& c : cases) {
        FramePtr frame = StartWith(c.width, c.height);
        const wxSize minimum = frame->GetMinSize();
        const wxRect rect = frame->GetRect();
        const wxString what = wxString::Format("%d x %d", c.width, c.height);
        EXPECT_GE(rect.width, minimum.x) << what;
        EXPECT_GE(rect.height, minimum.y) << what;
        // The whole window rectangle must lie inside the work area, not only its size.
        EXPECT_TRUE(work.Contains(rect))
            << what << ": " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
        // The whole board and the whole panel show.
        const BoardLayout layout = frame->GetView().GetLayout();
        EXPECT_GE(layout.squareSize, kMinimumSquareSize) << what;
        EXPECT_LE(layout.board.right, frame->GetView().GetClientSize().x) << what;
        // The panel gets at least its own width, so no part of it is cut off.
        EXPECT_GE(frame->GetPanel().GetSize().x, frame->GetPanel().GetPanelWidth()) << what;
        // Closing and destroying the frame writes its size back. The stored values must equal the
        // rectangle actually used, not the hostile input.
        frame->Close();
        frame.reset();
        EXPECT_EQ(Stored("Width"), rect.width) << what;
        EXPECT_EQ(Stored("Height"), rect.height) << what;
    }
}

// The board's dark outer line lies on the pixel column right of its last square and the
// row below its last row: the smallest window shows both.
TEST_F(StoredSizeTest, MinimumSizeShowsTheBoardsOuterLines) {
    // A stored 0 x 0 is raised to the minimum, so the frame starts at exactly its minimum size;
    // the first ASSERT checks this.
    FramePtr frame = StartWith(0, 0);
    ASSERT_EQ(frame->GetSize(), frame->GetMinSize());
    const BoardLayout layout = frame->GetView().GetLayout();
    ASSERT_EQ(layout.squareSize, kMinimumSquareSize);
    const wxImage image = test::RenderWindow(frame->GetView());
    ASSERT_LT(layout.board.right, image.GetWidth());
    ASSERT_LT(layout.board.bottom, image.GetHeight());
    // Each row is sampled at its vertical middle on the column board.right. For example, with
    // squares of 16, row 0 is sampled at board.top + 8, and every sample must be pure black.
    for (int j = 0; j < 8; ++j) {
        const int y = layout.board.top + j * layout.squareSize + layout.squareSize / 2;
        EXPECT_EQ(image.GetRed(layout.board.right, y), 0) << "row " << j;
        EXPECT_EQ(image.GetGreen(layout.board.right, y), 0) << "row " << j;
        EXPECT_EQ(image.GetBlue(layout.board.right, y), 0) << "row " << j;
    }
    // The middle of the first column is sampled on row board.bottom; a channel sum of 0 means
    // black.
    const int x = layout.board.left + layout.squareSize / 2;
    EXPECT_EQ(image.GetRed(x, layout.board.bottom) + image.GetGreen(x, layout.board.bottom) +
                  image.GetBlue(x, layout.board.bottom),
              0);
}

TEST_F(StoredSizeTest, UserCannotShrinkTheWindowBelowTheMinimum) {
    FramePtr frame = StartWith(582, 451);
    const wxSize minimum = frame->GetMinSize();
    // Asks for 101 x 25, as a user shrinking the window would; the frame's minimum size must keep
    // it at or above the minimum.
    frame->SetSize(frame->GetPosition().x, frame->GetPosition().y, 101, 25);
    PumpEvents(600);
    EXPECT_GE(frame->GetSize().x, minimum.x);
    EXPECT_GE(frame->GetSize().y, minimum.y);
    // The panel keeps its width and stays right of the board.
    EXPECT_LE(frame->GetView().GetLayout().board.right, frame->GetPanel().GetPosition().x);
}

}  // namespace

}  // namespace zonero
