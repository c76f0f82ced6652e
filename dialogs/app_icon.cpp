#include "dialogs/app_icon.h"

#include <wx/icon.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "res/bitmaps.h"

namespace zonero {

wxBitmap AppIconBitmap(int size) {
    const auto bytes = res::IconPng(size);
    if (bytes.empty()) {
        return {};
    }
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
        wxImage::AddHandler(new wxPNGHandler);  // the image handler list owns it
    }
    const wxLogNull quiet;  // an undecodable icon just leaves the window without one
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    const wxImage image(stream, wxBITMAP_TYPE_PNG);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

wxIconBundle AppIconBundle() {
    wxIconBundle bundle;
    for (const int size : res::kIconPngSizes) {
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
