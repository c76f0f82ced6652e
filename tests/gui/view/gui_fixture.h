#pragma once

// A small main window for the view's GUI tests: the board view on the left and the clue
// panel on the right, laid out by hand, shown, with direct mouse events and renders into
// memory DCs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/settings.h>

#include "dialogs/dialog_builder.h"
#include "drawing/colour_codes.h"
#include "model/game.h"
#include "model/preferences.h"
#include "panel/clue_list.h"
#include "panel/clue_panel.h"
#include "panel/colour_tally.h"
#include "store/settings_store.h"
#include "tests/support/clue_row_drawing.h"
#include "tests/support/window_render.h"
#include "view/board_view.h"

namespace zonero::test {

inline wxColour PixelAt(const wxImage& image, int x, int y) {
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

inline wxColour Inverted(const wxColour& c) {
    return {static_cast<unsigned char>(255 - c.Red()), static_cast<unsigned char>(255 - c.Green()),
            static_cast<unsigned char>(255 - c.Blue())};
}

inline void SendMouse(wxWindow* window, wxEventType type, int x, int y) {
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(x, y));
    event.SetEventObject(window);
    event.SetId(window->GetId());
    window->ProcessWindowEvent(event);
}

class GuiFixture : public ::testing::Test {
protected:
    static constexpr int kViewWidth = 480;
    static constexpr int kViewHeight = 400;

    void SetUp() override { MakeFrame(); }

    void TearDown() override { DestroyFrame(); }

    void MakeFrame() {
        // Every window starts from the settings' defaults, whatever earlier tests left.
        std::filesystem::remove(Profile().Path());
        frame = new wxFrame(nullptr, wxID_ANY, "Zonero test", wxPoint(20, 20), wxSize(800, 500));
        frame->SetOwnFont(DialogFont());
        panel = new CluePanel(frame, game, prefs);
        view = new BoardView(frame, game, prefs);
        view->SetSize(0, 0, kViewWidth, kViewHeight);
        panel->SetSize(kViewWidth, 0, panel->GetPanelWidth(), kViewHeight);
        frame->Show();
        wxTheApp->Yield();
    }

    void DestroyFrame() {
        if (frame != nullptr) {
            frame->Destroy();
            wxTheApp->ProcessIdle();
            frame = nullptr;
        }
    }

    ClueList& List() { return panel->List(); }

    // Clue row `n` drawn as a paint draws it, into an image of the list's width.
    wxImage DrawListRow(std::size_t n) { return DrawClueRow(List(), n); }

    // The ink of clue row `n`'s label: "red" while its area has an unpainted square.
    std::string RowInk(std::size_t n) { return ClueRowInk(List(), n); }

    int Count(ColourCode code) { return panel->Tally(code).GetCount(); }

    // Centre of square (i, j) in view coordinates.
    wxPoint Centre(int i, int j) const {
        const PixelRect r = GetSquareRect(view->GetLayout(), {i, j});
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    // The squares the board shows highlighted (their colour inverted at their centres), as
    // the hint area they make; none while none is. Colour symbols off.
    HintArea LitArea() {
        const wxImage image = RenderWindow(*view);
        std::vector<BoardSquare> lit;  // column by column, each from the top
        for (int i = 0; i < kBoardSide; ++i) {
            for (int j = 0; j < kBoardSide; ++j) {
                const wxPoint at = Centre(i, j);
                if (PixelAt(image, at.x, at.y) ==
                    Inverted(ColourOfCode(game.Guess()[SquareIndex(i, j)]))) {
                    lit.push_back({i, j});
                }
            }
        }
        if (lit.empty()) {
            return {};
        }
        // Exactly one 2x2 block, found from its top-left square.
        const auto [c, r] = lit.front();
        const std::vector<BoardSquare> block = {{c, r}, {c, r + 1}, {c + 1, r}, {c + 1, r + 1}};
        EXPECT_TRUE(lit == block) << lit.size() << " squares highlighted";
        return lit.front();
    }

    void Click(wxEventType down, wxEventType up, wxPoint at) {
        SendMouse(view, down, at.x, at.y);
        SendMouse(view, up, at.x, at.y);
    }
    void Hint(int i, int j) {  // the area whose centre corner is (i + 1, j + 1)
        const PixelRect r = GetSquareRect(view->GetLayout(), {i + 1, j + 1});
        Click(wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, {r.left + 1, r.top + 1});
    }
    void PaintClick(int i, int j) { Click(wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, Centre(i, j)); }
    void PaintDrag(int fromI, int fromJ, int toI, int toJ) {
        const wxPoint from = Centre(fromI, fromJ);
        const wxPoint to = Centre(toI, toJ);
        SendMouse(view, wxEVT_RIGHT_DOWN, from.x, from.y);
        SendMouse(view, wxEVT_RIGHT_UP, to.x, to.y);
    }

    // Paints the whole guess through the game's moves.
    void PaintGuess(const Board& guess) {
        for (int i = 0; i < kBoardSide; ++i) {
            for (int j = 0; j < kBoardSide; ++j) {
                game.PaintSquare(i, j, guess[SquareIndex(i, j)]);
            }
        }
    }

    Game game;  // both outlive the windows that show them
    Preferences prefs;
    wxFrame* frame = nullptr;
    CluePanel* panel = nullptr;
    BoardView* view = nullptr;
};

}  // namespace zonero::test
