// One wxApp for the whole GUI test binary: windows are made and driven by the tests
// with direct events and rendered into memory DCs.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/init.h>

#include "store/settings_store.h"
#include "tests/support/isolated_home.h"

namespace {

// A failed toolkit assertion is a test failure here, not a message box that nobody
// answers on the headless display.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << "toolkit assertion failed in " << func.utf8_string() << ": " << cond.utf8_string() << " "
        << msg.utf8_string();
}

class CGuiTestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
    zonero::test::IsolateUserDirs();
    RootSettingsStore(CSettingsStore::DefaultPath());
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new CGuiTestApp);  // wx owns the instance and deletes it on cleanup
    if (!wxEntryStart(argc, argv)) {
        return 1;
    }
    wxSetAssertHandler(FailOnAssert);
    wxTheApp->CallOnInit();
    const int rc = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
