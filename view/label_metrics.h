#pragma once

#include <wx/font.h>

#include "view/geometry/board_layout.h"

namespace zonero {

// The toolkit reports no maximum character width, so the widest of the printable ASCII
// characters stands for it.
LabelMetrics MeasureLabelMetrics(const wxFont& font);

}  // namespace zonero
