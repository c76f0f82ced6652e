// The floor under Zonero's start-up and memory: a wxWidgets program that does nothing but
// show a frame of Zonero's default size and title with a menu bar and a two-field status
// bar, as Zonero's has. bench/measure times and weighs it side by side with Zonero.

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>

namespace {

class BareApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Zonero", wxDefaultPosition,
                                  wxSize(582, 451));  // the toolkit owns the frame
        auto* game = new wxMenu;                      // the menus belong to the menu bar
        game->Append(wxID_NEW, "&New Game\tCtrl+N");
        game->AppendSeparator();
        game->Append(wxID_EXIT, "E&xit");
        auto* help = new wxMenu;
        help->Append(wxID_ABOUT, "&About Zonero...");
        auto* bar = new wxMenuBar;  // the frame takes it over
        bar->Append(game, "&Game");
        bar->Append(help, "&Help");
        frame->SetMenuBar(bar);
        frame->CreateStatusBar(2);
        frame->SetStatusText("Ready", 0);
        frame->SetStatusText("Hints 0", 1);
        frame->Centre();
        frame->Show();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP(BareApp);
