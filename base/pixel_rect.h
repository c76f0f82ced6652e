#pragma once

namespace zonero {

struct PixelSize {
    int width, height;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// A pixel rectangle covering left <= x < right and top <= y < bottom: the board's squares
// and areas, and the main window on the screen.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Windows are given by their corner and size.
    static constexpr PixelRect At(int x, int y, int width, int height) {
        return {x, y, x + width, y + height};
    }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const PixelRect&) const = default;
};

}  // namespace zonero
