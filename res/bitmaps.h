#pragma once

#include <span>

// Pictures built into the program (the build embeds their files' bytes).
namespace zonero::res {

// The BMP file of picture `id` (IDB_SPLASH or one of the IDB_CREDIT_ numbers): 8 bits per
// pixel, run-length coded (BI_RLE8), with a full 256-entry colour table. Empty for a
// number that names no picture.
std::span<const unsigned char> BitmapBytes(int id);

// The pixels of the application icon at `size` x `size`: straight (not premultiplied)
// RGBA, 4 bytes a pixel, rows top to bottom, the same pixels as the installed hicolor PNG
// of that size. Empty for a size that is not one of kIconSizes.
inline constexpr int kIconSizes[] = {32, 48};
std::span<const unsigned char> IconPixels(int size);

}  // namespace zonero::res
