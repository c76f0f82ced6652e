// Repainting the whole board at 3840 x 2160: the real BoardView, in a frame of that
// size, rendered into a memory DC of that size, on a screen at least that large (run it
// under xvfb-run -s "-screen 0 3840x2160x24"). Also times the paint on the screen itself
// (Refresh + Update, through the toolkit's double buffer to the X server), and the paint of
// the splash picture, which is drawn from its runs of colour at every paint.
// Usage: zonero_measure_render [repaints] [width height]   (default 50 3840 2160)

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/palette_bitmap_window.h"
#include "model/board_generator.h"
#include "model/game.h"
#include "res/resource_ids.h"
#include "store/settings_store.h"
#include "tests/support/temporary_folder.h"
#include "view/board_view.h"

using namespace zonero;

namespace {

class MeasureApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

struct Timing {
    double median = 0;
    double min = 0;
    double max = 0;
};

Timing TimeRepeatedly(int count, const std::function<void()>& work) {
    using Clock = std::chrono::steady_clock;
    work();  // the first paint builds fonts and caches; not what a repaint costs
    std::vector<double> ms;
    for (int k = 0; k < count; ++k) {
        const auto start = Clock::now();
        work();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), ms.back()};
}

void Report(const char* what, const Timing& t) {
    std::printf("    %-44s median %8.3f ms   min %8.3f   max %8.3f\n", what, t.median, t.min,
                t.max);
}

// A guess well into a game: every square painted, a quarter of them wrong, so that the
// revealed board draws a disc on each wrong square.
void PaintAGuess(zonero::Game& game) {
    for (int k = 0; k < 64; ++k) {
        const ColourCode secret = game.Secret()[static_cast<std::size_t>(k)];
        game.PaintSquare(k / 8, k % 8, k % 4 == 0 ? secret % 4 + 1 : secret);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    const int width = argc > 3 ? std::atoi(argv[2]) : 3840;
    const int height = argc > 3 ? std::atoi(argv[3]) : 2160;

    // The view reads and writes its settings: keep them out of the user's store.
    const test::TemporaryFolder folder("zonero-render");
    RootSettingsStore(folder / "Zonero.conf");

    wxApp::SetInstance(new MeasureApp);  // wx owns the instance and deletes it on cleanup
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, argv)) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    wxTheApp->CallOnInit();

    int rc = 0;
    {
        zonero::Game game;
        game.NewGame(GenerateBoardFromSeed(1).board);
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Zonero", wxPoint(0, 0),
                                  wxSize(width, height));  // the toolkit owns windows
        const zonero::Preferences prefs;
        auto* view = new BoardView(frame, game, prefs);
        frame->Show();
        view->SetSize(frame->GetClientSize());
        wxTheApp->Yield();
        const wxSize client = view->GetClientSize();
        wxBitmap bitmap(width, height, 24);
        wxMemoryDC dc(bitmap);

        std::printf("board repaint: view client %dx%d, memory DC %dx%d, %d repaints each\n",
                    client.x, client.y, width, height, count);
        if (client.x != width || client.y != height) {
            std::printf("    (the view is not %dx%d: is the screen large enough?)\n", width,
                        height);
            rc = 2;
        }
        Report("new game, nothing painted", TimeRepeatedly(count, [&] { view->Render(dc); }));
        std::printf("    board %dx%d px, square %d px\n", view->GetLayout().board.Width(),
                    view->GetLayout().board.Height(), view->GetLayout().squareSize);
        PaintAGuess(game);
        Report("every square painted", TimeRepeatedly(count, [&] { view->Render(dc); }));
        game.Submit(1000);
        Report("revealed, 16 discs", TimeRepeatedly(count, [&] { view->Render(dc); }));
        Report("on screen: Refresh + Update, revealed", TimeRepeatedly(count, [&] {
                   view->Refresh(false);
                   view->Update();
               }));
        dc.SelectObject(wxNullBitmap);

        auto* picture = new PaletteBitmapWindow(frame, wxPoint(0, 0), wxSize(1, 1));
        picture->LoadBitmapResource(res::IDB_SPLASH);
        wxTheApp->Yield();  // maps the new child, or Update() has nothing to paint
        const wxSize pictureSize = picture->GetSize();  // fitted to the picture
        wxBitmap pictureBitmap(pictureSize.x, pictureSize.y, 24);
        wxMemoryDC pictureDc(pictureBitmap);
        std::printf("splash picture %dx%d, decoded from its runs at each paint, %d paints each\n",
                    pictureSize.x, pictureSize.y, count);
        Report("memory DC", TimeRepeatedly(count, [&] { picture->Render(pictureDc); }));
        Report("on screen: Refresh + Update", TimeRepeatedly(count, [&] {
                   picture->Refresh(false);
                   picture->Update();
               }));
        pictureDc.SelectObject(wxNullBitmap);
        frame->Destroy();
        wxTheApp->Yield();
    }

    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
