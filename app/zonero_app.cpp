#include "app/zonero_app.h"

#include "app/store/profile_keys.h"
#include "app/store/settings_store.h"
#include "frame/main_frame.h"

CZoneroApp::CZoneroApp() = default;

CZoneroApp::~CZoneroApp() = default;

// The toolkit's own option parsing (wxApp::OnInit) is not used: its options are not
// the program's.
bool CZoneroApp::OnInit() {
    RootStore();
    const bool maximized = Profile().GetProfileInt(profile::kSettings, profile::kMaximized,
                                                   profile::kDefaultMaximized) != 0;
    CreateMainWindow();
    // The first game is set up while the window exists but is not yet shown.
    m_pDocument->OnNewDocument();
    ShowMainWindow(maximized);
    return true;
}

void CZoneroApp::RootStore() {
    SetVendorName("Feldane Software");
    SetAppName("Zonero");
    SetAppDisplayName("Zonero");
    RootSettingsStore(CSettingsStore::DefaultPath());
}

void CZoneroApp::CreateMainWindow() {
    m_pDocument = std::make_unique<CZoneroDoc>();
    m_pMainFrame = new CMainFrame(*m_pDocument);
    SetTopWindow(m_pMainFrame);
}

void CZoneroApp::ShowMainWindow(bool maximized) {
    if (maximized) {
        m_pMainFrame->Maximize();
    }
    m_pMainFrame->Show();
}
