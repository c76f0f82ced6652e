#include "dialogs/app_icon.h"

#include <wx/icon.h>
#include <wx/image.h>

#include <cstddef>

#include "res/bitmaps.h"

namespace zonero {

wxBitmap AppIconBitmap(int size) {
    const auto pixels = res::IconPixels(size);
    const auto count = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
    if (pixels.empty() || pixels.size() != count * 4) {
        return {};
    }
    // Built straight from the pixels: decoding a PNG here would load the PNG decoder into a
    // program that has no other use for it.
    wxImage image(size, size, false);
    image.InitAlpha();
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    for (std::size_t i = 0; i < count; ++i) {
        rgb[3 * i] = pixels[4 * i];
        rgb[3 * i + 1] = pixels[4 * i + 1];
        rgb[3 * i + 2] = pixels[4 * i + 2];
        alpha[i] = pixels[4 * i + 3];
    }
    return wxBitmap(image);
}

wxIconBundle AppIconBundle() {
    wxIconBundle bundle;
    for (const int size : res::kIconSizes) {
        const wxBitmap bitmap = AppIconBitmap(size);
        if (bitmap.IsOk()) {
            wxIcon icon;
            icon.CopyFromBitmap(bitmap);
            bundle.AddIcon(icon);
        }
    }
    return bundle;
}

}  // namespace zonero
