#include "app/zonero_app.h"

#include <filesystem>

#include "app/command_line.h"
#include "app/desktop_registration.h"
#include "app/file_commands.h"
#include "app/splash/splash_wnd.h"
#include "app/store/profile_keys.h"
#include "app/store/settings_store.h"
#include "app/translations.h"
#include "dialogs/about_dlg.h"
#include "dialogs/modal_runner.h"
#include "dialogs/rules_dlg.h"
#include "frame/main_frame.h"
#include "res/resource_ids.h"

CZoneroApp::CZoneroApp() = default;

CZoneroApp::~CZoneroApp() = default;

// The toolkit's own option parsing (wxApp::OnInit) is not used: its options are not
// the program's, and it would refuse "-p".
bool CZoneroApp::OnInit() {
    RootStore();
    zonero::SetUpTranslations(RunningExecutable());
    const CommandLine commandLine = ParseCommandLine(ProgramArguments());
    CSplashWnd::SetSplashAllowed(commandLine.splashAllowed);
    const bool maximized = Profile().GetProfileInt(profile::kSettings, profile::kMaximized,
                                                   profile::kDefaultMaximized) != 0;
    RegisterDesktopFileType();

    if (commandLine.action != StartAction::NewGame) {
        // The document has no content: a file that opens changes nothing, one that does
        // not ends the start after saying why.
        if (!OpenAndReport(std::filesystem::path(commandLine.fileName), nullptr)) {
            return false;
        }
        if (commandLine.action == StartAction::PrintAndExit) {
            return false;  // nothing to print
        }
    }

    CreateMainWindow();
    // The first game is set up while the window exists but is not yet shown.
    m_pDocument->OnNewDocument();
    ShowMainWindow(maximized);

    m_pMainFrame->DragAcceptFiles(true);
    m_pMainFrame->Bind(wxEVT_DROP_FILES, &CZoneroApp::OnDropFiles, this);
    RemoveNewDocumentTemplates();
    return true;
}

int CZoneroApp::FilterEvent(wxEvent& event) {
    return CSplashWnd::FilterSplashInput(event) ? Event_Processed : Event_Skip;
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

void CZoneroApp::OnAbout(wxCommandEvent&) {
    CAboutDlg dlg(m_pMainFrame.get());
    RunModal(dlg);
}

void CZoneroApp::OnRules(wxCommandEvent&) {
    CRulesDlg dlg(nullptr);
    RunModal(dlg);
}

void CZoneroApp::OnFileOpen(wxCommandEvent&) {
    OpenDocumentWithDialog(m_pMainFrame.get());
}

void CZoneroApp::OnFileSave(wxCommandEvent&) {
    SaveDocumentWithDialog(m_pMainFrame.get());
}

void CZoneroApp::OnDropFiles(wxDropFilesEvent& event) {
    OpenDroppedFiles(event, m_pMainFrame.get());
}

// clang-format off
wxBEGIN_EVENT_TABLE(CZoneroApp, wxApp)
    EVT_MENU(res::ID_APP_ABOUT, CZoneroApp::OnAbout)
    EVT_MENU(res::ID_RULES, CZoneroApp::OnRules)
    EVT_MENU(res::ID_FILE_OPEN, CZoneroApp::OnFileOpen)
    EVT_MENU(res::ID_FILE_SAVE, CZoneroApp::OnFileSave)
wxEND_EVENT_TABLE()
    // clang-format on
