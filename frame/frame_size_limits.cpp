#include "frame/frame_size_limits.h"

#include <cmath>

#include <gtk/gtk.h>
#include <wx/display.h>
#include <wx/frame.h>

#include "drawing/pixel_drawing.h"
#include "frame/sizing/window_size_limits.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"
#include "view/board_view.h"
#include "view/label_metrics.h"

namespace zonero {

namespace {

wxSize MinimumFrameSize(const wxFrame& frame, const BoardView& view, const wxWindow& panel) {
    const res::DialogTemplate& tmpl = res::kCluePanelTemplate;
    const wxSize panelSize = panel.ConvertDialogToPixels(wxSize(tmpl.cx, tmpl.cy));
    const PixelSize client = MinimumClientSize(view.GetLabelMetrics(), {panelSize.x, panelSize.y});
    return wxSize(client.width, client.height) + frame.GetSize() - frame.GetClientSize();
}

wxDisplay DisplayOf(const wxFrame& frame) {
    const int index = wxDisplay::GetFromWindow(&frame);
    return index == wxNOT_FOUND ? wxDisplay() : wxDisplay(static_cast<unsigned>(index));
}

wxSize Clamp(const wxFrame& frame, wxSize size, const wxDisplay& display) {
    const wxSize minimum = frame.GetMinSize();
    const PixelSize fit = ClampWindowSize({size.x, size.y}, {minimum.x, minimum.y},
                                          ToPixelRect(display.GetClientArea()));
    return {fit.width, fit.height};
}

// How many times its natural size the desktop draws text: a text scaling factor, as
// GDK_DPI_SCALE sets it, raises the screen's resolution above 96 dots per inch.
double TextScale() {
    const double resolution = gdk_screen_get_resolution(gdk_screen_get_default());
    return resolution > 0 ? resolution / 96.0 : 1.0;
}

}  // namespace

wxSize FirstStartSize(const wxFrame& frame, const BoardView& view, int panelWidth,
                      wxSize defaultSize) {
    const double scale = TextScale();
    const LabelMetrics font = view.GetLabelMetrics();
    const LabelMetrics natural =
        MeasureLabelMetrics(view.GetFont().Scaled(static_cast<float>(1 / scale)));
    const wxSize bars = frame.GetSize() - frame.GetClientSize();
    const ClientLayout scaled{{defaultSize.x - bars.x, defaultSize.y - bars.y}, font, panelWidth};
    // The menu bar and the status bar each hold a line of text, and grow with it.
    const int barsGrowth = 2 * (font.lineHeight - natural.lineHeight);
    const ClientLayout unscaled{{scaled.client.width, scaled.client.height + barsGrowth},
                                natural,
                                static_cast<int>(std::lround(panelWidth / scale))};
    const PixelSize client = FirstClientSize(unscaled, scaled);
    return wxSize(client.width, client.height) + bars;
}

void KeepMinimumFrameSize(wxFrame& frame, const BoardView& view, const wxWindow& panel) {
    frame.SetMinSize(MinimumFrameSize(frame, view, panel));
    // The menu and status bars have their real height only once the window is mapped, and
    // a wrapped menu bar changes it later.
    frame.Bind(wxEVT_SIZE, [&frame, &view, &panel](wxSizeEvent& event) {
        event.Skip();
        if (frame.IsBeingDeleted()) {
            return;  // the view and the panel may be gone already
        }
        const wxSize minimum = MinimumFrameSize(frame, view, panel);
        if (minimum != frame.GetMinSize()) {
            frame.SetMinSize(minimum);
        }
    });
}

wxRect StartRect(const wxFrame& frame, wxSize stored) {
    const wxDisplay display;  // the main screen, where a new window opens
    const wxSize size = Clamp(frame, stored, display);
    return ToWxRect(PlaceWindow({size.x, size.y}, ToPixelRect(display.GetGeometry()),
                                ToPixelRect(display.GetClientArea())));
}

wxSize SizeToStore(const wxFrame& frame, wxSize normal) {
    return Clamp(frame, normal, DisplayOf(frame));
}

}  // namespace zonero
