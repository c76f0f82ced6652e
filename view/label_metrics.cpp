#include "view/label_metrics.h"

#include <algorithm>

#include <wx/settings.h>

namespace zonero {

LabelMetrics MeasureLabelMetrics(const wxDC& dc) {
    const wxFontMetrics font = dc.GetFontMetrics();
    LabelMetrics metrics;
    metrics.lineHeight = font.height + font.externalLeading;
    for (char c = '!'; c <= '~'; ++c) {
        metrics.widestChar = std::max(metrics.widestChar, dc.GetTextExtent(wxString(c)).x);
    }
    return metrics;
}

wxFont LabelFont() {
    return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
}

}  // namespace zonero
