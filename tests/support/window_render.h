#pragma once

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace zonero::test {

// What `window` paints (its Render into a context of its client size), as an image.
template <typename Window>
wxImage RenderWindow(Window& window) {
    const wxSize size = window.GetClientSize();
    wxBitmap bitmap(std::max(size.x, 1), std::max(size.y, 1), 24);
    {
        wxMemoryDC dc(bitmap);
        window.Render(dc);
    }
    return bitmap.ConvertToImage();
}

inline bool SameImage(const wxImage& a, const wxImage& b) {
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + 3 * a.GetWidth() * a.GetHeight(), b.GetData());
}

}  // namespace zonero::test
