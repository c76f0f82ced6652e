// The floor under Zonero's start-up: a wxWidgets program that does nothing but show an
// empty frame of Zonero's default size and title. bench/measure times it from launch
// to the window mapped, as it times Zonero.

#include <wx/app.h>
#include <wx/frame.h>

namespace {

class CBareApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Zonero", wxDefaultPosition,
                                  wxSize(582, 451));  // the toolkit owns the frame
        frame->Centre();
        frame->Show();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP(CBareApp);
