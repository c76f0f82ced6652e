// One wxApp for the whole GUI test binary: windows are made and driven by the tests
// with direct events and rendered into memory DCs.
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/init.h>

#include <cstdlib>

#include "store/settings_store.h"
#include "tests/support/isolated_home.h"

using namespace zonero;

namespace {

// A failed toolkit assertion is a test failure here, not a message box that nobody
// answers on the headless display.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << "toolkit assertion failed in " << func.utf8_string() << ": " << cond.utf8_string() << " "
        << msg.utf8_string();
}

// A GTK or GLib warning or critical is a fault: G_DEBUG makes GLib abort at the first one,
// where a debugger shows its cause. GLib reads the variable as it loads, before main, so a
// binary started without it starts itself again with it.
void MakeToolkitComplaintsFatal(char** argv) {
    if (std::getenv("G_DEBUG") != nullptr) {
        return;
    }
    setenv("G_DEBUG", "fatal-warnings", 1);
    execv("/proc/self/exe", argv);
    // No second start: the test's output check still sees any complaint.
}

class GuiTestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
    MakeToolkitComplaintsFatal(argv);
    zonero::test::IsolateUserDirs();
    RootSettingsStore(SettingsStore::DefaultPath());
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new GuiTestApp);  // wx owns the instance and deletes it on cleanup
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
