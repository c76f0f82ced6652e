#pragma once

#include <optional>
#include <span>

#include <wx/palette.h>
#include <wx/window.h>

namespace zonero {

// A child window that shows one of the program's pictures (res/bitmaps.h) at its
// top-left corner, unscaled, in the picture's own colours: on a display of 256 colours
// it draws through a palette made from the picture's colour table. It takes the
// picture's size at each load. Presses of the left and right buttons on it are
// handed to the parent as the parent's own presses, so that a click on the picture
// counts as a click on the parent.
class PaletteBitmapWindow : public wxWindow {
public:
    // A child of `parent` at `pos` with `size`, until a successful load resizes it to the
    // picture and raises it above its siblings.
    PaletteBitmapWindow(wxWindow* parent, const wxPoint& pos, const wxSize& size);

    // Makes picture `id` the one shown. A picture that cannot be loaded is reported in
    // a message box ("Bitmap Failed to Load"); the window then shows nothing and keeps
    // its size.
    void LoadBitmapResource(int id);

    int GetResourceId() const { return m_resourceId; }
    bool HasBitmap() const { return !m_pictureBytes.empty(); }
    const wxPalette& GetPicturePalette() const { return m_palette; }

    // Whether the display shows only 256 colours at a time. Tests may pretend either
    // way; std::nullopt asks the display again.
    static bool IsPaletteDisplay();
    static void SetPaletteDisplayForTesting(std::optional<bool> paletteDisplay);

    // Draws the picture at the top-left corner of `dc`, a fill per colour.
    void Render(wxDC& dc) const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnPress(wxMouseEvent& event);

    // The picture's file, decoded at each paint: kept decoded, its runs would stay in
    // memory for as long as the window lives.
    std::span<const unsigned char> m_pictureBytes;
    wxPalette m_palette;
    int m_resourceId = 0;
};

}  // namespace zonero
