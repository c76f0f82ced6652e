#pragma once

#include <wx/dc.h>
#include <wx/font.h>

namespace zonero {

// The two measures of the label font the board's margins follow.
struct LabelMetrics {
    int lineHeight = 0;  // character height plus external leading
    int widestChar = 0;  // width of the widest printable ASCII character
};

// Measured with the font currently selected into `dc`. The toolkit reports no maximum
// character width, so the widest of the printable ASCII characters stands for it.
LabelMetrics MeasureLabelMetrics(const wxDC& dc);

// The font the board's labels are drawn in, and that its margins follow.
wxFont LabelFont();

}  // namespace zonero
