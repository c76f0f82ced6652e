#include "app/console_toolkit.h"

#include <wx/app.h>
#include <wx/init.h>

namespace zonero {

// Without an application object the toolkit would make the program's own, a GUI one,
// whose start needs a display. It takes an object that exists already instead, and
// deletes it when it ends (also when the start fails).
ConsoleToolkit::ConsoleToolkit() {
    new wxAppConsole;  // owned by the toolkit from here
    m_started = wxInitialize();
}

ConsoleToolkit::~ConsoleToolkit() {
    if (m_started) {
        wxUninitialize();
    }
}

}  // namespace zonero
