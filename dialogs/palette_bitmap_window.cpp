#include "dialogs/palette_bitmap_window.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <wx/dcclient.h>
#include <wx/gdicmn.h>
#include <wx/graphics.h>
#include <wx/translation.h>

#include "dialogs/logic/palette_picture.h"
#include "dialogs/logic/palette_rule.h"
#include "dialogs/modal_runner.h"
#include "res/bitmaps.h"
#include "res/string_table.h"
#include "text/wx_utf8.h"

namespace zonero {

namespace {

constexpr std::size_t kRunsPerFill = 256;

std::optional<bool>& PaletteDisplayOverride() {
    static std::optional<bool> value;
    return value;
}

// The 6 x 6 x 6 colour cube plus a ramp of greys: a palette that serves any picture.
std::vector<std::array<std::uint8_t, 3>> HalftoneColours() {
    std::vector<std::array<std::uint8_t, 3>> colours;
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b) {
                colours.push_back({static_cast<std::uint8_t>(r * 51),
                                   static_cast<std::uint8_t>(g * 51),
                                   static_cast<std::uint8_t>(b * 51)});
            }
        }
    }
    for (int i = 1; i <= 20; ++i) {
        const auto grey = static_cast<std::uint8_t>(i * 12);
        colours.push_back({grey, grey, grey});
    }
    return colours;
}

wxPalette PaletteOf(const std::vector<std::array<std::uint8_t, 3>>& colours) {
    std::vector<unsigned char> red;
    std::vector<unsigned char> green;
    std::vector<unsigned char> blue;
    for (const auto& [r, g, b] : colours) {
        red.push_back(r);
        green.push_back(g);
        blue.push_back(b);
    }
    return wxPalette(static_cast<int>(colours.size()), red.data(), green.data(), blue.data());
}

}  // namespace

bool PaletteBitmapWindow::IsPaletteDisplay() {
    if (const auto& forced = PaletteDisplayOverride()) {
        return *forced;
    }
    return wxDisplayDepth() <= 8;
}

void PaletteBitmapWindow::SetPaletteDisplayForTesting(std::optional<bool> paletteDisplay) {
    PaletteDisplayOverride() = paletteDisplay;
}

PaletteBitmapWindow::PaletteBitmapWindow(wxWindow* parent, const wxPoint& pos, const wxSize& size) {
    // The picture covers what it draws; nothing is erased first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, pos, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE);
    Bind(wxEVT_PAINT, &PaletteBitmapWindow::OnPaint, this);
    for (const auto type :
         {wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DCLICK}) {
        Bind(type, &PaletteBitmapWindow::OnPress, this);
    }
}

void PaletteBitmapWindow::LoadBitmapResource(int id) {
    m_resourceId = id;
    m_pictureBytes = {};
    m_palette = wxPalette();

    const std::span<const unsigned char> bytes = res::BitmapBytes(id);
    const std::optional<DibHeader> header = DrawableHeader(bytes);
    if (!header) {
        ShowMessageBox(_("Bitmap Failed to Load"), WxFromUtf8(res::kAppName), wxOK, this);
        return;
    }

    const PaletteChoice choice =
        ChoosePalette(IsPaletteDisplay(), header->bitCount, header->coloursUsed);
    if (choice.kind != PaletteKind::None) {
        m_palette = PaletteOf(
            choice.kind == PaletteKind::Halftone
                ? HalftoneColours()
                : ReadColourTable(bytes, *header, static_cast<std::size_t>(choice.entryCount)));
    }

    m_pictureBytes = bytes;
    SetSize(header->width, std::abs(header->height));
    Raise();
    Refresh();
    Update();
}

void PaletteBitmapWindow::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    Render(dc);
}

void PaletteBitmapWindow::Render(wxDC& dc) const {
    wxGraphicsContext* context = dc.GetGraphicsContext();
    const std::optional<PalettePicture> picture = DecodePalettePicture(m_pictureBytes);
    if (!picture || context == nullptr) {
        return;
    }
    if (m_palette.IsOk()) {
        dc.SetPalette(m_palette);
    }
    // The runs lie on whole pixels; without antialiasing cairo fills them a third faster.
    context->SetAntialiasMode(wxANTIALIAS_NONE);
    context->SetPen(*wxTRANSPARENT_PEN);
    // What the file leaves out is black, as in any decoded BMP.
    context->SetBrush(*wxBLACK_BRUSH);
    context->DrawRectangle(0, 0, picture->width, picture->height);
    for (std::size_t colour = 0; colour < picture->colours.size(); ++colour) {
        const std::span<const PictureRun> runs = picture->RunsOf(colour);
        if (runs.empty()) {
            continue;
        }
        const auto& [red, green, blue] = picture->colours[colour];
        context->SetBrush(wxBrush(wxColour(red, green, blue)));
        // A few hundred runs per fill keep the path small; a colour can have thousands.
        for (std::size_t first = 0; first < runs.size(); first += kRunsPerFill) {
            wxGraphicsPath path = context->CreatePath();
            for (const PictureRun& run :
                 runs.subspan(first, std::min(kRunsPerFill, runs.size() - first))) {
                path.AddRectangle(run.x, run.y, run.length, 1);
            }
            context->FillPath(path);
        }
    }
}

void PaletteBitmapWindow::OnPress(wxMouseEvent& event) {
    // The picture's window has no double clicks of its own: a quick second press is
    // another press, for the parent as for the picture.
    const wxEventType type =
        event.LeftDown() || event.LeftDClick() ? wxEVT_LEFT_DOWN : wxEVT_RIGHT_DOWN;
    if (wxWindow* parent = GetParent()) {
        // The point stays in this window's coordinates, as the parent has always had it.
        wxMouseEvent forwarded(event);
        forwarded.SetEventType(type);
        forwarded.SetEventObject(parent);
        forwarded.SetId(parent->GetId());
        parent->GetEventHandler()->ProcessEvent(forwarded);
    }
    event.Skip();
}

}  // namespace zonero
