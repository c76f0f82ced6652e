#pragma once

#include "view/geometry/board_layout.h"

namespace zonero {

// The main window keeps its width matched to its height: the board's squares follow
// the view's height, so the window is made exactly as wide as the board, its label
// margin and the clue panel need. Free of any window so that it tests without a display.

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

}  // namespace zonero
