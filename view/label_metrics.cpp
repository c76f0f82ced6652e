#include "view/label_metrics.h"

#include <algorithm>

#include <wx/dcmemory.h>

namespace zonero {

LabelMetrics MeasureLabelMetrics(const wxFont& labelFont) {
    // A memory context measures as a client one does, also before any window is shown.
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    dc.SetFont(labelFont);
    const wxFontMetrics font = dc.GetFontMetrics();
    LabelMetrics metrics;
    metrics.lineHeight = font.height + font.externalLeading;
    for (char c = '!'; c <= '~'; ++c) {
        metrics.widestChar = std::max(metrics.widestChar, dc.GetTextExtent(wxString(c)).x);
    }
    return metrics;
}

}  // namespace zonero
