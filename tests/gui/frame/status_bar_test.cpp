// The status bar's text on screen, as the X server holds it: whole whatever the bar's font,
// and nothing left of a text before.
#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/imagpng.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>
#include <wx/wfstream.h>

#include "frame/main_frame.h"
#include "tests/gui/dialogs/dialog_test_support.h"
#include "tests/gui/frame/frame_test_support.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/window_render.h"

namespace zonero {

namespace {

using test::FramePtr;
using test::PumpEvents;

// What the screen shows of `window`, read from the X server with ImageMagick: a context of
// the toolkit's own would answer with what it last drew, not with what stayed on screen.
wxImage CaptureOnScreen(const wxWindow& window) {
    const test::TemporaryFolder folder("zonero-capture");
    const std::string file = (folder / "window.png").string();
    const wxPoint at = window.GetScreenPosition();
    const wxSize size = window.GetSize();
    const std::string command = "import -window root -crop " + std::to_string(size.x) + "x" +
                                std::to_string(size.y) + "+" + std::to_string(at.x) + "+" +
                                std::to_string(at.y) + " +repage '" + file + "'";
    wxImage image;
    if (std::system(command.c_str()) == 0) {
        wxFileInputStream stream(file);
        wxPNGHandler png;
        if (stream.IsOk()) {
            png.LoadFile(&image, stream, false);
        }
    }
    return image;
}

int Luminance(const wxImage& image, int x, int y) {
    return (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y)) / 3;
}

// The first and last rows of `area` where a pixel is nearer the text's colour, the
// darkest in the area, than `background`: where at least half a pixel is covered by ink.
struct InkRows {
    int top = -1;
    int bottom = -1;
    int Height() const { return top < 0 ? 0 : bottom - top + 1; }
};

InkRows FindInk(const wxImage& image, const wxRect& area, int background) {
    int ink = background;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y) {
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
            ink = std::min(ink, Luminance(image, x, y));
        }
    }
    InkRows rows;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y) {
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
            if (2 * Luminance(image, x, y) < ink + background) {
                rows.top = rows.top < 0 ? y : rows.top;
                rows.bottom = y;
                break;
            }
        }
    }
    return rows;
}

// `text` in `font`, black on white, drawn whole on a bitmap of its own.
InkRows InkOfWholeText(const wxString& text, const wxFont& font) {
    wxBitmap bitmap(1, 1, 24);
    wxSize extent;
    {
        wxMemoryDC dc(bitmap);
        dc.SetFont(font);
        extent = dc.GetTextExtent(text);
    }
    bitmap = wxBitmap(extent.x + 8, extent.y + 8, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(font);
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText(text, 4, 4);
    }
    const wxImage image = bitmap.ConvertToImage();
    return FindInk(image, wxRect(wxPoint(0, 0), image.GetSize()), 255);
}

class StatusBarTest : public test::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        frame->Show();
        // Away from the window: a control under the pointer would put its prompt in the pane.
        wxUIActionSimulator().MouseMove(0, 0);
        PumpEvents(300);
    }

    // Sets the message pane's text and lets the bar paint it.
    void ShowMessage(const wxString& text) {
        frame->SetStatusText(text, 0);
        PumpEvents(200);
    }

    // Paints the whole bar afresh.
    void RepaintBar() {
        frame->GetStatusBar()->Refresh();
        frame->GetStatusBar()->Update();
        PumpEvents(200);
    }
};

// Fonts from smaller to far larger than the desktop's: the bar grows with its font, so the
// message's lowest row of ink (the descender of "g") is drawn inside the field, not cut at
// its bottom; and a shorter message leaves nothing of the longer one: the bar shows what a
// fresh paint of it shows.
TEST_F(StatusBarTest, MessageIsWholeInsideItsFieldAndLeavesNothingBehind) {
    const wxString message = "Start a new game";
    wxStatusBar* bar = frame->GetStatusBar();
    const wxFont desktop = bar->GetFont();
    for (const float scale : {0.7f, 1.0f, 1.6f, 2.2f}) {
        SCOPED_TRACE(testing::Message() << "font scaled by " << scale);
        bar->SetFont(desktop.Scaled(scale));
        ShowMessage(message);
        RepaintBar();
        wxRect field;
        ASSERT_TRUE(bar->GetFieldRect(0, field));
        const wxImage screen = CaptureOnScreen(*bar);
        ASSERT_TRUE(screen.IsOk());
        // The field's right end holds no text: the bar's own colour.
        const int background = Luminance(screen, field.GetRight() - 2, field.y + field.height / 2);
        const InkRows whole = InkOfWholeText(message, bar->GetFont());
        const InkRows shown =
            FindInk(screen, wxRect(0, 0, field.GetRight(), screen.GetHeight()), background);
        // A window and a memory context may shade an edge row of the glyphs differently.
        EXPECT_NEAR(shown.Height(), whole.Height(), 1) << "bar " << bar->GetSize().y << " high";
        EXPECT_GE(shown.top, field.GetTop());
        EXPECT_LE(shown.bottom, field.GetBottom());

        ShowMessage("Ready");
        const wxImage changed = CaptureOnScreen(*bar);
        RepaintBar();
        EXPECT_TRUE(test::SameImage(changed, CaptureOnScreen(*bar)));
    }
}

}  // namespace

}  // namespace zonero
