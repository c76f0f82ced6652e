#include <iostream>
#include <string>
#include <vector>

#include <wx/init.h>

#include "app/command_line.h"
#include "app/desktop_registration.h"
#include "app/termination_signals.h"
#include "app/translations.h"
#include "app/usage_text.h"
#include "app/zonero_app.h"
#include "base/standard_descriptors.h"

using namespace zonero;

wxIMPLEMENT_APP_NO_MAIN(zonero::ZoneroApp);

// --help and --version are answered before the toolkit's GUI starts, which needs a
// display; only its console part starts, for the translations. Without an application
// object it would make the program's own, a GUI one; it takes one that exists already
// instead, and deletes it when it ends (also when the start fails).
int main(int argc, char** argv) {
    OpenClosedStandardDescriptors();
    // Long before the toolkit has started: a request to end that comes during the start
    // waits in the signal pipe until the program can act on it.
    InstallTerminationSignals();
    const std::vector<std::string> args(argc > 0 ? argv + 1 : argv, argv + argc);
    if (FindInfoRequest(args).request != InfoRequest::None) {
        new wxAppConsole;  // owned by the toolkit from here
        const wxInitializer toolkit;
        const auto translate =
            toolkit.IsOk() ? TerminalTranslation(RunningExecutable()) : TextTranslation();
        return *AnswerInfoRequest(args, std::cout, std::cerr, translate);
    }
    return wxEntry(argc, argv);
}
