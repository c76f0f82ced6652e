#pragma once

#include "view/geometry/board_layout.h"

namespace zonero {

// How small and how large the main window may be, and how its width follows its height.
// Free of any window so that it tests without a display; window_sizing.h applies it to the
// real window.

// The board's squares follow the view's height, so the window is kept exactly as wide as
// the board, its label margin and the clue panel need.
inline constexpr int kMinimumRuleHeight = 200;

// Client width that fits the board below a client area `clientBottom` pixels high:
// ((b - 7h/4) / 8) * 8 + 7m/4 + panelWidth, every division truncating toward zero.
int RuleClientWidth(int clientBottom, LabelMetrics font, int panelWidth);

// Where a resize by the user settles. `settled` is the window before the resize,
// `proposed` what the user made of it, `nonClient` the outer size minus the client size
// (caption, borders, menu bar and status bar). A proposal lower than 200 pixels, or one that
// moved the left edge (a left edge or left corner was dragged), is refused and replaced
// by `settled`; the width then always comes from RuleClientWidth.
PixelRect SettleUserResize(const PixelRect& settled, const PixelRect& proposed, PixelSize nonClient,
                           LabelMetrics font, int panelWidth);

// The smallest square, in pixels, that a mouse still hits and paints comfortably.
inline constexpr int kMinimumSquareSize = 16;

// The smallest client area that shows the whole board at kMinimumSquareSize with its
// label margins and its outer line, and the whole clue panel beside it.
PixelSize MinimumClientSize(LabelMetrics font, PixelSize panel);

// A client area with what the board's squares follow in it: the label font and the clue
// panel beside the view.
struct ClientLayout {
    PixelSize client;
    LabelMetrics font;
    int panelWidth = 0;
};

// The client size of a first start. `unscaled` is the default client area as it stands with
// text at its natural size, `scaled` the same area with the text as large as it is now.
// Where larger text would shrink the board's squares, the area grows so that they stay as
// large as `unscaled` gives them, and is as wide as the width rule makes it; otherwise it
// stays `scaled.client`.
PixelSize FirstClientSize(const ClientLayout& unscaled, const ClientLayout& scaled);

// A stored outer size made fit for use: raised to `minimum`, then lowered to the work
// area (the screen less the desktop's panels). Where the work area is smaller than the
// minimum the minimum wins: a window that shows everything beats one that fits.
PixelSize ClampWindowSize(PixelSize stored, PixelSize minimum, PixelRect workArea);

// An outer rectangle of `size` centred on `screen`, then moved as little as needed to lie
// inside `workArea` (as far as it fits: its top-left corner stays inside).
PixelRect PlaceWindow(PixelSize size, PixelRect screen, PixelRect workArea);

}  // namespace zonero
