#pragma once

#include <vector>

#include <wx/window.h>

namespace zonero {

// A bar chart of won games by their hint count, drawn in the system's colours so that it
// reads in a dark theme too, and sized in device-independent pixels for any scale.
class WonGamesChart : public wxWindow {
public:
    explicit WonGamesChart(wxWindow* parent);

    void SetCounts(std::vector<int> wonByHints);

private:
    void OnPaint(wxPaintEvent& event);

    std::vector<int> m_wonByHints;
};

}  // namespace zonero
