// The clue list's rows in both modes, its focus frame, caret and lack of selection; the
// colour tallies; the panel's layout and the always-on-top switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "res/dialog_template.h"
#include "res/resource_ids.h"
#include "store/settings_store.h"
#include "tests/gui/view/gui_fixture.h"
#include "view/always_on_top.h"

namespace zonero::test {
namespace {

// Every test gets a new game with this secret. The rest of the fixture's state and drawing helpers
// come from the GUI fixture.
class CluePanelTest : public GuiFixture {
protected:
    // A secret whose areas AB12 and CD56 hold 1234 and 1124; every other square is blue.
    void SetUp() override {
        GuiFixture::SetUp();
        secret.fill(3);
        secret[SquareIndex(0, 0)] = 1;
        secret[SquareIndex(0, 1)] = 2;
        secret[SquareIndex(1, 0)] = 3;
        secret[SquareIndex(1, 1)] = 4;
        // CD56's squares, taken column by column, are 2, 1, 4, 1. The clue text shows them sorted
        // as 1124.
        secret[SquareIndex(2, 4)] = 2;
        secret[SquareIndex(2, 5)] = 1;
        secret[SquareIndex(3, 4)] = 4;
        secret[SquareIndex(3, 5)] = 1;
        game.NewGame(secret);
    }

    // Paints the 2x2 area whose top-left square is (column, row).
    void PaintArea(int column, int row, ColourCode colour) {
        for (const int di : {0, 1}) {
            for (const int dj : {0, 1}) {
                game.PaintSquare(column + di, row + dj, colour);
            }
        }
    }

    // Reads the text of clue k from the game; at() fails the test on an index past the end instead
    // of reading beyond it.
    std::string Row(std::size_t k) { return ClueText(game.Clues().at(k)); }

    void PressKey(int code) {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        List().ProcessWindowEvent(key);
    }

    Board secret{};

    // Counts matching pixels in the columns from fromX up to but not including toX. A negative toX
    // means the image's right edge.
    static int CountPixels(const wxImage& image, bool (*test)(const wxColour&), int fromX = 0,
                           int toX = -1) {
        int count = 0;
        for (int x = fromX; x < (toX < 0 ? image.GetWidth() : toX); ++x) {
            for (int y = 0; y < image.GetHeight(); ++y) {
                count += test(PixelAt(image, x, y)) ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(CluePanelTest, RowHeightIsALineOfTheDefaultGuiFont) {
    wxClientDC dc(&List());
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    const wxFontMetrics metrics = dc.GetFontMetrics();
    // The row height is ascent plus descent only, with no extra leading.
    EXPECT_EQ(List().OnMeasureItem(0), metrics.ascent + metrics.descent);
    // The rows' text is in the panel's font.
    EXPECT_EQ(List().GetFont(), DialogFont());
}

TEST_F(CluePanelTest, TextModeDrawsTheKeyInRedWhileAreaIsOpen) {
    prefs.textMode = true;
    prefs.highlightMode = true;
    // Nothing is painted yet, so the CD56 area is open. The row text has no flag character.
    game.AskHint(2, 4);
    ASSERT_EQ(Row(0), "CD56 : 1124");
    const wxImage open = DrawListRow(0);
    PaintArea(2, 4, 1);
    ASSERT_FALSE(game.HasUnpaintedSquare(game.Clues()[0]));
    const wxImage done = DrawListRow(0);
    // With highlighting on, an open area's text is drawn reddish with no dark ink. Once all four
    // squares are painted, it is dark and not red.
    EXPECT_GT(CountPixels(open, IsReddish), 20);
    EXPECT_EQ(CountPixels(open, IsDark), 0);
    EXPECT_EQ(CountPixels(done, IsReddish), 0);
    EXPECT_GT(CountPixels(done, IsDark), 20);
    // Text only: no colour squares, nothing in the two-pixel margin.
    EXPECT_EQ(CountPixels(open, [](const wxColour& c) { return c == wxColour(0, 255, 0); }), 0);
    for (int x = 0; x < open.GetWidth(); ++x) {
        for (const int y : {0, 1, open.GetHeight() - 1, open.GetHeight() - 2}) {
            ASSERT_EQ(PixelAt(open, x, y), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
        }
    }
    // Without highlighting, the row of an area with an unpainted square draws the same ink
    // as when it had none.
    prefs.highlightMode = false;
    // The plain row is drawn while the area is complete. D6 is then unpainted, and the redraw must
    // match the plain row byte for byte, at 3 bytes per RGB pixel.
    const wxImage plain = DrawListRow(0);
    game.PaintSquare(3, 5, 0);
    ASSERT_TRUE(game.HasUnpaintedSquare(game.Clues()[0]));
    EXPECT_EQ(CountPixels(plain, IsReddish), 0);
    EXPECT_EQ(0, memcmp(plain.GetData(), DrawListRow(0).GetData(),
                        static_cast<std::size_t>(plain.GetWidth() * plain.GetHeight() * 3)));
}

TEST_F(CluePanelTest, GraphicalModeDrawsLabelAndFourOutlinedSquares) {
    prefs.textMode = false;
    prefs.highlightMode = true;
    game.AskHint(2, 4);
    ASSERT_EQ(Row(0), "CD56 : 1124");
    const wxImage row = DrawListRow(0);
    // The squares are side x side, with side equal to the row height minus two 2-pixel margins.
    // Square k starts at 2 + label + k * side.
    const int label = ClueLabelWidth(List());
    const int side = row.GetHeight() - 4;
    // Clue 1124 gives red, red, green and white, one colour per square in the clue's order.
    const wxColour expected[] = {{255, 0, 0}, {255, 0, 0}, {0, 255, 0}, {255, 255, 255}};
    for (int k = 0; k < 4; ++k) {
        const int left = 2 + label + k * side;
        SCOPED_TRACE(k);
        EXPECT_EQ(PixelAt(row, left + side / 2, 2 + side / 2), expected[k]);
        EXPECT_EQ(PixelAt(row, left + 1, 3), expected[k]);
        EXPECT_EQ(PixelAt(row, left + side - 2, 2 + side - 2), expected[k]);
        // The black outline lies on each square's outermost pixels, so neighbouring squares touch
        // with no gap.
        for (int d = 0; d < side; ++d) {  // the outline on the square's own edge pixels
            EXPECT_EQ(PixelAt(row, left + d, 2), wxColour(0, 0, 0));
            EXPECT_EQ(PixelAt(row, left + d, 2 + side - 1), wxColour(0, 0, 0));
            EXPECT_EQ(PixelAt(row, left, 2 + d), wxColour(0, 0, 0));
            EXPECT_EQ(PixelAt(row, left + side - 1, 2 + d), wxColour(0, 0, 0));
        }
    }
    // The pixel just past the fourth square is background, so exactly four squares are drawn.
    EXPECT_EQ(PixelAt(row, 2 + label + 4 * side, row.GetHeight() / 2),
              wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    // The label is red; with highlighting off it is not, and the squares stay the same.
    EXPECT_GT(CountPixels(row, IsReddish, 0, 2 + label), 10);
    prefs.highlightMode = false;
    const wxImage plain = DrawListRow(0);
    EXPECT_EQ(CountPixels(plain, IsReddish, 0, 2 + label), 0);
    EXPECT_GT(CountPixels(plain, IsDark, 0, 2 + label), 10);
    const wxImage squares = row.GetSubImage(wxRect(2 + label, 0, 4 * side, row.GetHeight()));
    const wxImage plainSquares = plain.GetSubImage(wxRect(2 + label, 0, 4 * side, row.GetHeight()));
    EXPECT_EQ(0, memcmp(squares.GetData(), plainSquares.GetData(),
                        static_cast<std::size_t>(4 * side * row.GetHeight() * 3)));
}

TEST_F(CluePanelTest, RowsAreTheGamesCluesNewestLastAsTheCaret) {
    game.AskHint(0, 0);
    game.AskHint(1, 0);
    // BC12 holds B1 = 3, B2 = 4, C1 = 3, C2 = 3, which is 3334 sorted. The caret goes to the
    // newest row, index 2.
    game.AskHint(2, 4);
    EXPECT_EQ(List().GetItemCount(), 3u);
    EXPECT_EQ(Row(0), "AB12 : 1234");
    EXPECT_EQ(Row(1), "BC12 : 3334");
    EXPECT_EQ(List().GetCaretRow(), 2);
    PressKey(WXK_HOME);
    ASSERT_EQ(List().GetCaretRow(), 0);
    // Re-asking BC12 removes its row and appends it, so CD56 moves up to index 1 and the caret
    // follows the moved row to 2.
    game.AskHint(1, 0);  // asked again: one row, moved to the end
    ASSERT_EQ(List().GetItemCount(), 3u);
    EXPECT_EQ(Row(1), "CD56 : 1124");
    EXPECT_EQ(Row(2), "BC12 : 3334");
    EXPECT_EQ(List().GetCaretRow(), 2);
    // A new game empties the list and leaves no caret row at all (-1).
    game.NewGame(secret);
    EXPECT_EQ(List().GetItemCount(), 0u);
    EXPECT_EQ(List().GetItemCount(), 0u);
    EXPECT_EQ(List().GetCaretRow(), -1);
}

TEST_F(CluePanelTest, ClicksAndKeysMoveTheCaretButSelectNothing) {
    for (int k = 0; k < 5; ++k) {
        game.AskHint(k, 0);
    }
    const int h = List().OnMeasureItem(0);
    // Rows are h pixels tall from the top, so y = 2h + 3 falls in row 2. The click moves the caret
    // there and selects nothing.
    SendMouse(&List(), wxEVT_LEFT_DOWN, 10, 2 * h + 3);
    EXPECT_EQ(List().GetCaretRow(), 2);
    EXPECT_EQ(List().GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(List().GetSelectedCount(), 0u);

    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = WXK_DOWN;
    List().ProcessWindowEvent(down);
    EXPECT_EQ(List().GetCaretRow(), 3);
    wxKeyEvent end(wxEVT_KEY_DOWN);
    end.m_keyCode = WXK_END;
    List().ProcessWindowEvent(end);
    // END puts the caret on row 4, the last one; DOWN then leaves it there.
    List().ProcessWindowEvent(down);
    EXPECT_EQ(List().GetCaretRow(), 4);
    EXPECT_EQ(List().GetSelection(), wxNOT_FOUND);
}

TEST_F(CluePanelTest, CaretRowIsScrolledFullyIntoView) {
    const int h = List().OnMeasureItem(0);
    const int fullRows = List().GetClientSize().y / h;
    ASSERT_GT(fullRows, 2);
    for (int k = 0; k < 40; ++k) {
        // k / 7 reaches 5 and k % 7 reaches 6, so every area fits the board. All 40 areas differ,
        // so each hint adds a row.
        game.AskHint(k % 7, k / 7);  // the new clue's row becomes the caret
        ASSERT_EQ(List().GetCaretRow(), k);
        const int first = static_cast<int>(List().GetVisibleRowsBegin());
        ASSERT_LE(first, k);
        // The caret row's bottom, (k - first + 1) * h, must fit the client height: the row is
        // fully shown, not cut off.
        ASSERT_LE((k - first + 1) * h, List().GetClientSize().y) << k;
    }
    PressKey(WXK_HOME);
    EXPECT_EQ(List().GetVisibleRowsBegin(), 0u);
}

TEST_F(CluePanelTest, FocusFrameIsDottedAroundTheCaretRow) {
    List().SetFocus();
    wxTheApp->Yield();
    // Without real keyboard focus the list draws no frame, so the test is skipped rather than
    // failed.
    if (wxWindow::FindFocus() != &List()) {
        GTEST_SKIP() << "the X server gave the test window no keyboard focus";
    }
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const int h = List().OnMeasureItem(0);
    // An empty list shows the frame where the first row would be.
    wxImage image = test::RenderWindow(List());
    const int width = image.GetWidth();
    // The top edge alternates text-coloured and other pixels, and about half the bottom edge at y
    // = h - 1 is dotted. Nothing is drawn at y = h.
    EXPECT_EQ(PixelAt(image, 0, 0), text);
    EXPECT_NE(PixelAt(image, 1, 0), text);
    EXPECT_EQ(PixelAt(image, 2, 0), text);
    int dots = 0;
    for (int x = 0; x < width; ++x) {
        dots += PixelAt(image, x, h - 1) == text ? 1 : 0;
        EXPECT_NE(PixelAt(image, x, h), text) << x;
    }
    EXPECT_NEAR(dots, width / 2, 1);

    game.AskHint(0, 0);
    game.AskHint(1, 0);
    ASSERT_EQ(List().GetCaretRow(), 1);  // the newest clue
    image = test::RenderWindow(List());
    // With the caret on row 1, the frame starts at y = h, and row 0's top edge loses it.
    EXPECT_EQ(PixelAt(image, 0, h), text);
    EXPECT_NE(PixelAt(image, 1, h), text);
    EXPECT_NE(PixelAt(image, 0, 0), text);

    view->SetFocus();
    wxTheApp->Yield();
    image = test::RenderWindow(List());
    // Moving the focus to the board removes the frame.
    EXPECT_NE(PixelAt(image, 0, h), text);
}

TEST_F(CluePanelTest, TalliesShowSwatchAndCount) {
    ColourTally& green = panel->Tally(2);
    EXPECT_EQ(green.GetId(), res::IDC_TALLY_GREEN);
    const wxSize size = green.GetClientSize();
    const wxImage zero = test::RenderWindow(green);
    const int h = size.y;
    // The swatch is an h x h square at the left, filled with the colour and outlined in black. The
    // button-face background starts at x = h.
    EXPECT_EQ(PixelAt(zero, h / 2, h / 2), wxColour(0, 255, 0));
    EXPECT_EQ(PixelAt(zero, 0, 0), wxColour(0, 0, 0));
    EXPECT_EQ(PixelAt(zero, h - 1, h - 1), wxColour(0, 0, 0));
    EXPECT_EQ(PixelAt(zero, h, h / 2), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    EXPECT_EQ(PixelAt(zero, size.x - 1, h - 1), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));

    // The text is " %d" in the default GUI font, one pixel above the control, clipped.
    const auto expectedText = [&](const wxString& text) {
        wxBitmap bitmap(size.x, size.y, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
            dc.Clear();
            dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
            dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
            // The expected text is drawn at x = h, one pixel above the top, and compared only
            // inside the control's bounds, so anything drawn outside them is cut off.
            dc.DrawText(text, h, -1);
        }
        return bitmap.ConvertToImage().GetSubImage(wxRect(h, 0, size.x - h, h));
    };
    const auto textPart = [&](const wxImage& image) {
        return image.GetSubImage(wxRect(h, 0, size.x - h, h));
    };
    const auto same = [](const wxImage& a, const wxImage& b) {
        return a.GetSize() == b.GetSize() &&
               memcmp(a.GetData(), b.GetData(),
                      static_cast<std::size_t>(a.GetWidth() * a.GetHeight() * 3)) == 0;
    };
    EXPECT_TRUE(same(textPart(zero), expectedText(" 0")));
    for (int k = 0; k < 17; ++k) {
        // k / 8 and k % 8 cover A1 to B8 and then C1, so 17 squares turn green. Repainting A1
        // white leaves 16.
        game.PaintSquare(k / 8, k % 8, 2);
    }
    game.PaintSquare(0, 0, 4);
    EXPECT_EQ(green.GetCount(), 16);
    EXPECT_TRUE(same(textPart(test::RenderWindow(green)), expectedText(" 16")));
    EXPECT_FALSE(same(textPart(test::RenderWindow(green)), expectedText(" 0")));
    // A new game resets the count, and the drawn text with it.
    game.NewGame(secret);
    EXPECT_EQ(green.GetCount(), 0);
    EXPECT_TRUE(same(textPart(test::RenderWindow(green)), expectedText(" 0")));
    EXPECT_FALSE(green.AcceptsFocus());
}

TEST_F(CluePanelTest, PanelPlacesTheTemplatesControlsInItsOrder) {
    const res::DialogTemplate& tmpl = res::kCluePanelTemplate;
    // 122 dialog units across at a base width of 6 pixels gives 122 * 6 / 4 = 183.
    EXPECT_EQ(panel->GetPanelWidth(), frame->ConvertDialogToPixels(wxSize(122, 0)).x);
    // Liberation Sans 8 has base units of 6 x 13 pixels.
    EXPECT_EQ(panel->GetPanelWidth(), 183);
    const wxWindowList& children = panel->GetChildren();
    ASSERT_EQ(children.size(), tmpl.controls.size());
    std::size_t k = 0;
    for (const wxWindow* child : children) {
        // The children must appear in the template's order, each with the template's id and
        // rectangle.
        const res::ControlTemplate& control = tmpl.controls[k++];
        SCOPED_TRACE(control.id);
        EXPECT_EQ(child->GetId(), control.id);
        const wxRect expected = DialogUnitsToRect(panel, control);
        EXPECT_EQ(child->GetPosition(), expected.GetPosition());
        EXPECT_EQ(child->GetSize().x, expected.width);
        // The clue list's height is exempt because the list is stretched to the panel's height, as
        // ListReachesDownThePanel checks.
        if (control.id != res::IDC_CLUE_LIST) {
            EXPECT_EQ(child->GetSize().y, expected.height);
        }
    }
    EXPECT_EQ(wxWindow::FindWindowById(res::IDC_SUBMIT_GUESS, panel)->GetLabel(), "Submit Guess");
    EXPECT_EQ(children[1]->GetLabel(), "New Game");
    for (const res::ControlTemplate& control : tmpl.controls) {
        wxWindow* found = panel->FindWindow(control.id);
        ASSERT_NE(found, nullptr) << control.id;
        EXPECT_EQ(found->GetPosition(), DialogUnitsToRect(panel, control).GetPosition());
    }
    EXPECT_EQ(panel->FindWindow(res::ID_FILE_NEW), children[1]);
    // An id that is not in the template finds nothing.
    EXPECT_EQ(panel->FindWindow(4242), nullptr);
}

TEST_F(CluePanelTest, ButtonsReachTheFrameWithTheirCommandIds) {
    std::vector<int> seen;
    frame->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) { seen.push_back(event.GetId()); });
    for (wxWindow* button : {panel->GetChildren()[0], panel->GetChildren()[1]}) {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        // The click starts at the button and must travel up to the frame's handler with its id
        // unchanged: first the submit button, then New Game.
        button->ProcessWindowEvent(click);
    }
    EXPECT_EQ(seen, (std::vector<int>{res::IDC_SUBMIT_GUESS, res::ID_FILE_NEW}));
}

TEST_F(CluePanelTest, ListReachesDownThePanel) {
    const wxPoint pos = List().GetPosition();
    // The list reaches the panel's bottom and leaves a gap there equal to its left offset, pos.x.
    // It keeps doing so as the panel is resized, without moving.
    EXPECT_EQ(List().GetSize().y, kViewHeight - pos.y - pos.x);
    panel->SetSize(panel->GetPosition().x, 0, panel->GetPanelWidth(), 600);
    EXPECT_EQ(List().GetSize().y, 600 - pos.y - pos.x);
    EXPECT_EQ(List().GetPosition(), pos);
    panel->SetSize(panel->GetPosition().x, 0, panel->GetPanelWidth(), 300);
    EXPECT_EQ(List().GetSize().y, 300 - pos.y - pos.x);
}

TEST(AlwaysOnTopTest, ViewAppliesTheSettingWhenShown) {
    Game game;
    Preferences prefs;
    prefs.alwaysOnTop = true;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "top");
    new BoardView(frame, game, prefs);
    // The stay-on-top style is applied only once the frame is shown, not when the view is built.
    EXPECT_FALSE(frame->HasFlag(wxSTAY_ON_TOP));
    frame->Show();
    wxTheApp->Yield();
    EXPECT_TRUE(frame->HasFlag(wxSTAY_ON_TOP));
    frame->Destroy();
    // A destroyed top-level window is deleted at idle time, so idle processing finishes the frame
    // within this test.
    wxTheApp->ProcessIdle();
}

}  // namespace
}  // namespace zonero::test
