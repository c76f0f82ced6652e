#pragma once

#include <wx/window.h>

#include "model/board.h"

// A swatch of one colour followed by the number of guess squares painted in it.
class CColourTally : public wxWindow {
public:
    // colourId is 1020..1023 (ColourCode 1..4 = colourId - 1019); the window id is colourId.
    CColourTally(wxWindow* parent, int colourId, const wxPoint& pos, const wxSize& size);

    void Increment();
    void Decrement();
    void Reset();
    int GetCount() const { return m_nCount; }
    ColourCode GetColourCode() const { return m_nColourId - 1019; }

    // The whole paint, also for tests that render into a memory DC.
    void Render(wxDC& dc);

    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);

    int m_nCount = 0;
    int m_nColourId;

    wxDECLARE_EVENT_TABLE();
};
