#pragma once

#include <wx/app.h>
#include <wx/init.h>

namespace zonero::test {

// The toolkit's console part started as the program starts it to answer --help: with an
// application object of its own, which the toolkit deletes when it ends, so that it makes
// no GUI one that would need a display.
struct ConsoleToolkit {
    wxAppConsole* app = new wxAppConsole;
    wxInitializer toolkit;

    bool IsStarted() const { return toolkit.IsOk(); }
};

}  // namespace zonero::test
