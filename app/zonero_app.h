#pragma once

#include <memory>

#include <wx/app.h>
#include <wx/weakref.h>

#include "frame/main_frame.h"
#include "model/zonero_doc.h"

// The application: roots the settings store, makes the one document, the main window
// with its view, starts the first game and shows the window.
class CZoneroApp : public wxApp {
public:
    CZoneroApp();
    ~CZoneroApp() override;

    bool OnInit() override;

    CZoneroDoc& GetDocument() { return *m_pDocument; }
    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }

private:
    void RootStore();
    void CreateMainWindow();
    void ShowMainWindow(bool maximized);

    // Outlives the main window, whose view works on it until the window is gone.
    std::unique_ptr<CZoneroDoc> m_pDocument;
    wxWeakRef<CMainFrame> m_pMainFrame;  // the toolkit destroys it when it closes
};

wxDECLARE_APP(CZoneroApp);
