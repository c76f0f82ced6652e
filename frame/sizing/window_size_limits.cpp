#include "frame/sizing/window_size_limits.h"

#include <algorithm>

namespace zonero {

namespace {

int SquareSize(const ClientLayout& area) {
    return ComputeBoardLayout(area.client.width - area.panelWidth, area.client.height, area.font)
        .squareSize;
}

int TopMargin(LabelMetrics font) {
    return (7 * font.lineHeight) / 4;
}

int ClampExtent(int stored, int minimum, int available) {
    return std::max(std::min(stored, available), minimum);
}

// Where a span of `extent` starting at `start` moves to lie inside [areaStart,
// areaStart + areaExtent); a span longer than the area starts at the area's start.
int MoveInside(int start, int extent, int areaStart, int areaExtent) {
    const int lastStart = areaStart + areaExtent - extent;
    return std::max(std::min(start, lastStart), areaStart);
}

}  // namespace

int RuleClientWidth(int clientBottom, LabelMetrics font, int panelWidth) {
    return NarrowestViewWidth(clientBottom, font) + panelWidth;
}

PixelRect SettleUserResize(const PixelRect& settled, const PixelRect& proposed, PixelSize nonClient,
                           LabelMetrics font, int panelWidth) {
    const bool refused = proposed.Height() < kMinimumRuleHeight || proposed.left != settled.left;
    PixelRect result = refused ? settled : proposed;
    const int clientBottom = result.Height() - nonClient.height;
    result.right = result.left + RuleClientWidth(clientBottom, font, panelWidth) + nonClient.width;
    return result;
}

PixelSize MinimumClientSize(LabelMetrics font, PixelSize panel) {
    // The board's dark outer line lies one pixel right of and below its squares.
    const int board = 8 * kMinimumSquareSize + 1;
    const int leftMargin = (7 * font.widestChar) / 4;
    return {leftMargin + board + panel.width, std::max(TopMargin(font) + board, panel.height)};
}

PixelSize FirstClientSize(const ClientLayout& unscaled, const ClientLayout& scaled) {
    const int square = SquareSize(unscaled);
    if (SquareSize(scaled) >= square) {
        return scaled.client;
    }
    // As many spare rows below the board as the default leaves.
    const int spare = (unscaled.client.height - TopMargin(unscaled.font)) % 8;
    const int height = TopMargin(scaled.font) + 8 * square + spare;
    return {RuleClientWidth(height, scaled.font, scaled.panelWidth), height};
}

PixelSize ClampWindowSize(PixelSize stored, PixelSize minimum, PixelRect workArea) {
    return {ClampExtent(stored.width, minimum.width, workArea.Width()),
            ClampExtent(stored.height, minimum.height, workArea.Height())};
}

PixelRect PlaceWindow(PixelSize size, PixelRect screen, PixelRect workArea) {
    const int x = screen.left + (screen.Width() - size.width) / 2;
    const int y = screen.top + (screen.Height() - size.height) / 2;
    return PixelRect::At(MoveInside(x, size.width, workArea.left, workArea.Width()),
                         MoveInside(y, size.height, workArea.top, workArea.Height()), size.width,
                         size.height);
}

}  // namespace zonero
