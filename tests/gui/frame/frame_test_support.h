#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include "frame/main_frame.h"
#include "model/zonero_doc.h"
#include "store/settings_store.h"
#include "view/zonero_view.h"

namespace zonero::test {

// Runs the toolkit's event loop (paints, timers, idle updates) for about `ms`.
inline void PumpEvents(long ms) {
    std::unique_ptr<wxEventLoopBase> own;
    std::unique_ptr<wxEventLoopActivator> activate;
    if (wxEventLoopBase::GetActive() == nullptr) {
        own = std::make_unique<wxGUIEventLoop>();
        activate = std::make_unique<wxEventLoopActivator>(own.get());
    }
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    const wxStopWatch watch;
    do {
        while (loop->Pending()) {
            loop->Dispatch();
        }
        wxTheApp->ProcessIdle();
        wxMilliSleep(5);
    } while (watch.Time() < ms);
}

// Removes this test binary's settings file, so that every read gives its default.
inline void ClearStore() {
    std::error_code ec;
    std::filesystem::remove(Profile().Path(), ec);
}

// One document for the whole binary, as in the program: every new game costs a
// generation, so the tests share it.
inline CZoneroDoc& SharedDocument() {
    static CZoneroDoc doc;
    [[maybe_unused]] static const bool started = doc.OnNewDocument();
    return doc;
}

// Destroys a frame at once rather than at the next idle time.
struct FrameDeleter {
    void operator()(CMainFrame* frame) const { delete frame; }
};
using FramePtr = std::unique_ptr<CMainFrame, FrameDeleter>;

// Lays the view out as its paint does, so that points map to squares.
inline void RenderView(CZoneroView& view) {
    const wxSize size = view.GetClientSize();
    wxBitmap bitmap(std::max(size.x, 1), std::max(size.y, 1));
    wxMemoryDC dc(bitmap);
    view.Render(dc);
}

}  // namespace zonero::test
