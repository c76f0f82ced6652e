#include "frame/main_frame.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include "model/solver/par.h"
#include "store/game_record_file.h"

#include "dialogs/high_score_dialog.h"
#include "dialogs/modal_runner.h"
#include "dialogs/settings_dialog.h"
#include "frame/good_job_dialog.h"
#include "frame/keyboard_shortcuts_dialog.h"
#include "frame/main_menu.h"
#include "panel/clue_list.h"
#include "panel/clue_panel.h"
#include "panel/colour_tally.h"
#include "res/game_keys.h"
#include "res/resource_ids.h"
#include "store/high_score_table.h"
#include "store/profile_keys.h"
#include "tests/gui/dialogs/dialog_test_support.h"
#include "tests/gui/frame/frame_test_support.h"
#include "tests/support/settings_writes.h"
#include "view/board_view.h"
#include "view/label_metrics.h"

namespace zonero {

namespace {

using test::ClearStore;
using test::FramePtr;
using test::PaintGuess;
using test::PumpCallsUntil;
using test::PumpEvents;
using test::SharedBoard;
using test::SharedBoardSource;

// Reports maximised as a window manager would; without one the toolkit cannot maximise.
class FakeMaximizedFrame : public MainFrame {
public:
    using MainFrame::MainFrame;
    bool IsMaximized() const override { return m_fakeMaximized; }
    bool m_fakeMaximized = false;
};

class MainFrameTest : public test::FrameFixture {
protected:
    void AddClues(int count) {
        for (int k = 0; k < count; ++k) {
            game.AskHint(k % 7, k / 7);
        }
    }

    void Click(int buttonId) {
        wxWindow* button = frame->GetPanel().FindWindow(buttonId);
        wxCommandEvent click(wxEVT_BUTTON, buttonId);
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }

    void SendMenuCommand(int id) {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(frame.get());
        frame->ProcessWindowEvent(command);
    }

    wxString Pane(int index) { return frame->GetStatusBar()->GetStatusText(index); }
};

TEST_F(MainFrameTest, FirstRunIsCentredAtItsDefaultSize) {
    frame->Show();
    PumpEvents(300);
    const wxSize screen = wxGetDisplaySize();
    EXPECT_EQ(frame->GetRect(), wxRect((screen.x - 582) / 2, (screen.y - 451) / 2, 582, 451));
    EXPECT_EQ(frame->GetTitle(), "Zonero");
    EXPECT_FALSE(frame->IsMaximized());
}

TEST_F(MainFrameTest, StoredSizeIsTheOuterSize) {
    test::WriteSetting(Profile(), kSettingsSection, "Width", 640);
    test::WriteSetting(Profile(), kSettingsSection, "Height", 480);
    frame.reset(new MainFrame(game, SharedBoardSource()));
    frame->Show();
    PumpEvents(300);
    EXPECT_EQ(frame->GetSize(), wxSize(640, 480));
}

TEST_F(MainFrameTest, PanelAtTheRightViewFillsTheRest) {
    frame->Show();
    PumpEvents(300);
    const wxSize client = frame->GetClientSize();
    const int p = frame->GetPanel().GetPanelWidth();
    EXPECT_EQ(p, 122 * 6 / 4) << "dialog units follow the frame's 8-point font";
    EXPECT_EQ(frame->GetPanel().GetRect(), wxRect(client.x - p, 0, p, client.y));
    EXPECT_EQ(frame->GetView().GetRect(), wxRect(0, 0, client.x - p, client.y));
}

TEST_F(MainFrameTest, HintPaneStartsWithDateAndFollowsTheClueCount) {
    EXPECT_EQ(Pane(0), "Ready");
    EXPECT_EQ(Pane(1), "Date");
    const struct {
        int clues;
        const char* text;
    } cases[] = {{0, "Hints 0 "}, {1, "Hints 1 "}, {12, "Hints 12 "}, {49, "Hints 49 "}};
    for (const auto& c : cases) {
        game.NewGame(SharedBoard());
        AddClues(c.clues);
        wxTheApp->ProcessIdle();
        EXPECT_EQ(Pane(1), c.text);
    }
}

// As a window manager maps the window, the bar can for a moment be lower than its panes'
// borders: a pane's text set then would repaint a rectangle of negative height, which the
// toolkit reports as a bug. The count waits for a bar with room and shows then.
TEST_F(MainFrameTest, HintPaneWaitsForABarWithRoomForIt) {
    frame->Show();
    PumpEvents(300);
    wxStatusBar* bar = frame->GetStatusBar();
    const wxSize normal = bar->GetSize();
    wxTheApp->ProcessIdle();
    ASSERT_EQ(Pane(1), "Hints 0 ");
    bar->SetSize(wxSize(normal.x, 1));
    AddClues(3);
    wxTheApp->ProcessIdle();
    EXPECT_EQ(Pane(1), "Hints 0 ");
    bar->SetSize(normal);
    wxTheApp->ProcessIdle();
    EXPECT_EQ(Pane(1), "Hints 3 ");
}

// The pane is as wide as its text needs: the whole text fits between the field's
// margins and the size grip, with nothing to spare beyond them.
TEST_F(MainFrameTest, HintPaneIsAsWideAsItsText) {
    frame->Show();
    PumpEvents(300);
    wxStatusBar* bar = frame->GetStatusBar();
    for (const int clues : {0, 7, 49}) {
        game.NewGame(SharedBoard());
        AddClues(clues);
        wxTheApp->ProcessIdle();
        wxClientDC dc(bar);
        dc.SetFont(bar->GetFont());
        const int textWidth = dc.GetTextExtent(Pane(1)).x;
        wxRect field;
        ASSERT_TRUE(bar->GetFieldRect(StatusPanes::kHintsPane, field));
        const int grip = bar->GetClientSize().y;
        EXPECT_EQ(field.width, textWidth + 2 * 2 + grip) << Pane(1);
    }
}

TEST_F(MainFrameTest, OpenMenuWidensTheMessagePane) {
    wxTheApp->ProcessIdle();
    wxStatusBar* bar = frame->GetStatusBar();
    const int hintsWidth = bar->GetStatusWidth(1);
    wxMenu* gameMenu = frame->GetMenuBar()->GetMenu(0);

    wxMenuEvent open(wxEVT_MENU_OPEN, 0, gameMenu);
    frame->ProcessWindowEvent(open);
    EXPECT_EQ(bar->GetFieldsCount(), 1);
    EXPECT_EQ(bar->GetStatusWidth(0), -1);

    AddClues(2);  // a change while the menu is open shows once it closes
    wxTheApp->ProcessIdle();
    EXPECT_EQ(bar->GetFieldsCount(), 1);

    wxMenuEvent close(wxEVT_MENU_CLOSE, 0, gameMenu);
    frame->ProcessWindowEvent(close);
    ASSERT_EQ(bar->GetFieldsCount(), 2);
    EXPECT_EQ(bar->GetStatusWidth(1), hintsWidth);
    EXPECT_EQ(Pane(1), "Hints 0 ");
    wxTheApp->ProcessIdle();
    EXPECT_EQ(Pane(1), "Hints 2 ");
}

TEST_F(MainFrameTest, MenuTextsAndPrompts) {
    const struct {
        int id;
        const char* label;
        const char* help;
    } cases[] = {
        {res::ID_FILE_NEW, "&New Game\tCtrl+N", "Start a new game"},
        {res::ID_HIGH_SCORE, "&High Score...", "View the high score list"},
        {res::ID_SETTINGS, "&Settings...", "Change the game interface settings"},
        {res::ID_APP_EXIT, "E&xit", "Quit the application; prompts to save documents"},
        {res::ID_RULES, "Zonero &Rules...", "Rules information/nRules"},
        {res::ID_KEYBOARD_SHORTCUTS, "&Keyboard Shortcuts",
         "List every key and mouse button of the game"},
        {res::ID_APP_ABOUT, "&About Zonero...",
         "Display program information, version number and copyright"},
    };
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&Game");
    EXPECT_EQ(bar->GetMenuLabel(1), "&Help");
    for (const auto& c : cases) {
        const wxMenuItem* item = bar->FindItem(c.id);
        ASSERT_NE(item, nullptr) << c.id;
        EXPECT_EQ(item->GetItemLabel(), c.label);
        EXPECT_EQ(item->GetHelp(), c.help);
    }
    // The stock exit command would bring Ctrl+Q with it.
    EXPECT_EQ(bar->FindItem(res::ID_APP_EXIT)->GetAccel(), nullptr);
}

TEST_F(MainFrameTest, EveryMenuItemCanBeChosen) {
    frame->Show();
    wxMenuBar* bar = frame->GetMenuBar();
    // What the toolkit does as each menu opens.
    bar->GetMenu(0)->UpdateUI();
    bar->GetMenu(1)->UpdateUI();
    for (const int id : {res::ID_RULES, res::ID_SETTINGS, res::ID_HIGH_SCORE, res::ID_FILE_NEW,
                         res::ID_APP_ABOUT, res::ID_APP_EXIT, res::ID_KEYBOARD_SHORTCUTS}) {
        EXPECT_TRUE(bar->IsEnabled(id)) << id;
    }
}

// The Settings dialog runs on the frame's preferences; only OK changes them.
TEST_F(MainFrameTest, SettingsFromTheMenuChangeOnlyOnOk) {
    // The boxes in tab order: graphical hints, swap, on top, highlighting, symbols, resume.
    constexpr int kBoxIds[] = {res::IDC_GRAPHICAL_HINT_MODE, res::IDC_SWAP_MOUSE_BUTTONS,
                               res::IDC_ALWAYS_ON_TOP,       res::IDC_HINT_HIGHLIGHTING,
                               res::IDC_COLOUR_SYMBOLS,      res::IDC_RESUME_GAME};
    using Boxes = std::array<bool, std::size(kBoxIds)>;
    const struct {
        int exit;
        Boxes answer;
        Boxes expected;  // the boxes as the next opening shows them
    } cases[] = {
        {wxID_CANCEL, {0, 1, 0, 0}, {1, 0, 0, 1}},
        {wxID_OK, {1, 1, 0, 1}, {1, 1, 0, 1}},
        {wxID_OK, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {wxID_OK, {1, 0, 0, 1, 0, 1}, {1, 0, 0, 1, 0, 1}},
        {wxID_CANCEL, {1, 0, 0, 1, 1, 0}, {1, 0, 0, 1, 0, 1}},
        {wxID_OK, {1, 0, 0, 1, 0, 0}, {1, 0, 0, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        Boxes offered{};
        ScopedModalHook hook([&](wxDialog& dlg) {
            EXPECT_NE(dynamic_cast<SettingsDialog*>(&dlg), nullptr);
            dlg.TransferDataToWindow();
            for (std::size_t i = 0; i < offered.size(); ++i) {
                offered[i] = test::Box(dlg, kBoxIds[i])->GetValue();
                test::Box(dlg, kBoxIds[i])->SetValue(c.answer[i]);
            }
            if (c.exit == wxID_OK) {
                dlg.TransferDataFromWindow();
            }
            return c.exit;
        });
        SendMenuCommand(res::ID_SETTINGS);
        SendMenuCommand(res::ID_SETTINGS);  // to see what it kept
        EXPECT_EQ(offered, c.expected) << "exit " << c.exit;
        const Preferences& prefs = frame->GetPreferences();
        EXPECT_EQ(prefs.textMode, !c.expected[0]);
        EXPECT_EQ(prefs.swapButtons, c.expected[1]);
        EXPECT_EQ(prefs.alwaysOnTop, c.expected[2]);
        EXPECT_EQ(prefs.highlightMode, c.expected[3]);
        EXPECT_EQ(prefs.colourSymbols, c.expected[4]);
        EXPECT_EQ(prefs.resumeGame, c.expected[5]);
    }
}

// The colour symbols' check box: the dialog offers the frame's value, OK takes the new
// one, and the board, the clue list and the tallies are painted anew at once; an OK that
// changes nothing repaints none of them.
TEST_F(MainFrameTest, ColourSymbolsFromTheSettingsRepaintBoardClueListAndTallies) {
    AddClues(3);
    int viewPaints = 0;
    int listPaints = 0;
    frame->GetView().Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++viewPaints;
        event.Skip();
    });
    frame->GetPanel().List().Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++listPaints;
        event.Skip();
    });
    std::array<int, 4> tallyPaints{};
    for (ColourCode code = 1; code <= 4; ++code) {
        frame->GetPanel().Tally(code).Bind(wxEVT_PAINT, [&, code](wxPaintEvent& event) {
            ++tallyPaints.at(static_cast<std::size_t>(code - 1));
            event.Skip();
        });
    }
    frame->Show();
    PumpEvents(2000);  // shown, and the splash gone
    ASSERT_GT(viewPaints, 0);
    ASSERT_GT(listPaints, 0);
    const struct {
        const char* what;
        int exit;
        int answer;
        int offered;
        bool after;
        bool repainted;
    } cases[] = {
        {"cancel", wxID_CANCEL, 1, 0, false, false},
        {"OK without a change", wxID_OK, 0, 0, false, false},
        {"on", wxID_OK, 1, 0, true, true},
        {"kept on", wxID_OK, 1, 1, true, false},
        {"off", wxID_OK, 0, 1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PumpEvents(200);
        viewPaints = 0;
        listPaints = 0;
        tallyPaints = {};
        std::optional<int> offered;
        {
            ScopedModalHook hook([&](wxDialog& dlg) {
                dlg.TransferDataToWindow();
                offered = test::Box(dlg, res::IDC_COLOUR_SYMBOLS)->GetValue() ? 1 : 0;
                test::Box(dlg, res::IDC_COLOUR_SYMBOLS)->SetValue(c.answer != 0);
                if (c.exit == wxID_OK) {
                    dlg.TransferDataFromWindow();
                }
                return c.exit;
            });
            SendMenuCommand(res::ID_SETTINGS);
        }
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(frame->GetPreferences().colourSymbols, c.after);
        PumpEvents(300);
        EXPECT_EQ(viewPaints > 0, c.repainted) << viewPaints;
        EXPECT_EQ(listPaints > 0, c.repainted) << listPaints;
        for (const int paints : tallyPaints) {
            EXPECT_EQ(paints > 0, c.repainted) << paints;
        }
    }
}

// Chosen once, the colour symbols are stored at exit and read at the next start.
TEST_F(MainFrameTest, ColourSymbolsAreStoredAtExit) {
    EXPECT_FALSE(frame->GetPreferences().colourSymbols);
    frame->GetPreferences().colourSymbols = true;
    frame->Close(true);
    frame.release();  // the close destroys it at the next idle time
    wxTheApp->ProcessIdle();
    EXPECT_EQ(Profile().GetProfileInt(kSettingsSection, "ColourSymbols", -1), 1);
    frame.reset(new MainFrame(game, SharedBoardSource()));
    EXPECT_TRUE(frame->GetPreferences().colourSymbols);
}

TEST_F(MainFrameTest, HighScoreFromTheMenuShowsTheTableDialog) {
    int shown = 0;
    ScopedModalHook hook([&](wxDialog& dlg) {
        EXPECT_NE(dynamic_cast<HighScoreDialog*>(&dlg), nullptr);
        ++shown;
        return wxID_OK;
    });
    SendMenuCommand(res::ID_HIGH_SCORE);
    EXPECT_EQ(shown, 1);
}

// The window lists every line of the game's keys, in the order of the list.
TEST_F(MainFrameTest, KeyboardShortcutsListEveryKey) {
    std::vector<std::pair<wxString, wxString>> rows;
    ScopedModalHook hook([&](wxDialog& dlg) {
        EXPECT_NE(dynamic_cast<KeyboardShortcutsDialog*>(&dlg), nullptr);
        EXPECT_EQ(dlg.GetTitle(), "Keyboard Shortcuts");
        for (wxWindow* child : dlg.GetChildren()) {
            if (auto* list = dynamic_cast<wxListCtrl*>(child)) {
                for (long row = 0; row < list->GetItemCount(); ++row) {
                    rows.emplace_back(list->GetItemText(row, 0), list->GetItemText(row, 1));
                }
            }
        }
        return wxID_CLOSE;
    });
    SendMenuCommand(res::ID_KEYBOARD_SHORTCUTS);
    const std::vector<res::GameKey> keys = res::GameKeys();
    ASSERT_EQ(rows.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(rows[i].first, wxString::FromUTF8(keys[i].keys.data(), keys[i].keys.size()));
        EXPECT_EQ(rows[i].second, wxString::FromUTF8(keys[i].action.data(), keys[i].action.size()));
    }
}

TEST_F(MainFrameTest, AcceleratorTable) {
    const struct {
        int modifiers;
        int key;
        int command;
    } cases[] = {
        {wxMOD_CONTROL, 'N', res::ID_FILE_NEW},
        {wxMOD_CONTROL, 'O', res::ID_FILE_OPEN},
        {wxMOD_CONTROL, 'S', res::ID_FILE_SAVE},
        {wxMOD_CONTROL, 'Z', res::ID_EDIT_UNDO},
        {wxMOD_ALT, WXK_BACK, res::ID_EDIT_UNDO},
        {wxMOD_CONTROL, 'X', res::ID_EDIT_CUT},
        {wxMOD_SHIFT, WXK_DELETE, -1},  // the board's: clears the cursor square
        {wxMOD_CONTROL, 'C', res::ID_EDIT_COPY},
        {wxMOD_CONTROL, WXK_INSERT, res::ID_EDIT_COPY},
        {wxMOD_CONTROL, 'V', res::ID_EDIT_PASTE},
        {wxMOD_SHIFT, WXK_INSERT, res::ID_EDIT_PASTE},
        {wxMOD_NONE, WXK_F6, res::ID_NEXT_PANE},
        {wxMOD_SHIFT, WXK_F6, res::ID_PREV_PANE},
        {wxMOD_CONTROL, 'Q', res::ID_APP_EXIT},
        {wxMOD_NONE, WXK_F1, res::ID_RULES},
        {wxMOD_NONE, WXK_F11, res::ID_VIEW_FULL_SCREEN},
        {wxMOD_CONTROL | wxMOD_SHIFT, 'Z', res::ID_EDIT_REDO},
        {wxMOD_CONTROL, 'Y', res::ID_EDIT_REDO},
        {wxMOD_CONTROL | wxMOD_SHIFT, WXK_DELETE, res::ID_CLEAR_GUESS},
        {wxMOD_CONTROL, '?', res::ID_KEYBOARD_SHORTCUTS},
        {wxMOD_CONTROL | wxMOD_SHIFT, '/', res::ID_KEYBOARD_SHORTCUTS},
        {wxMOD_NONE, 'Q', -1},
        {wxMOD_SHIFT, WXK_F1, -1},
        {wxMOD_NONE, 'N', -1},
    };
    const wxAcceleratorTable* table = frame->GetAcceleratorTable();
    for (const auto& c : cases) {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = c.key;
        key.m_controlDown = (c.modifiers & wxMOD_CONTROL) != 0;
        key.m_altDown = (c.modifiers & wxMOD_ALT) != 0;
        key.m_shiftDown = (c.modifiers & wxMOD_SHIFT) != 0;
        EXPECT_EQ(table->GetCommand(key), c.command) << c.key;
    }
}

// F11's command switches full screen on and off, with the status bar kept; the size
// stored on close stays the normal one.
TEST_F(MainFrameTest, FullScreenCommandTogglesAndKeepsTheNormalSize) {
    frame->Show();
    PumpEvents(300);
    const wxSize normal = frame->GetSize();
    SendMenuCommand(res::ID_VIEW_FULL_SCREEN);
    PumpEvents(300);
    EXPECT_TRUE(frame->IsFullScreen());
    EXPECT_EQ(frame->GetNormalSize(), normal);
    // The hint count stays in sight and keeps following the game.
    wxStatusBar* bar = frame->GetStatusBar();
    EXPECT_TRUE(bar->IsShownOnScreen());
    AddClues(2);
    PumpEvents(100);
    EXPECT_EQ(Pane(1), "Hints 2 ");
    wxRect field;
    ASSERT_TRUE(bar->GetFieldRect(StatusPanes::kHintsPane, field));
    EXPECT_FALSE(field.IsEmpty());
    SendMenuCommand(res::ID_VIEW_FULL_SCREEN);
    PumpEvents(300);
    EXPECT_FALSE(frame->IsFullScreen());
}

// Ctrl+Q's command is Exit's: the window closes and stores its size.
TEST_F(MainFrameTest, ExitCommandClosesAndStores) {
    frame->Show();
    PumpEvents(300);
    bool closed = false;
    frame->Bind(wxEVT_CLOSE_WINDOW, [&closed](wxCloseEvent& event) {
        closed = true;
        event.Skip();
    });
    SendMenuCommand(res::ID_APP_EXIT);
    EXPECT_TRUE(closed);
    EXPECT_EQ(Profile().GetProfileInt(kSettingsSection, "Width", -1), frame->GetSize().x);
}

// Commands without a handler pass through the frame and change nothing.
TEST_F(MainFrameTest, EditingCommandsDoNothing) {
    AddClues(3);
    game.PaintSquare(0, 5, 2);
    const Board before = game.Guess();
    for (const int id : {res::ID_FILE_OPEN, res::ID_FILE_SAVE, res::ID_EDIT_CUT, res::ID_EDIT_COPY,
                         res::ID_EDIT_PASTE, res::ID_NEXT_PANE, res::ID_PREV_PANE}) {
        SendMenuCommand(id);
    }
    EXPECT_EQ(frame->GetPanel().List().GetItemCount(), 3u);
    EXPECT_EQ(game.Guess(), before);
}

TEST_F(MainFrameTest, NewGameFromMenuAndButton) {
    for (const bool fromMenu : {true, false}) {
        AddClues(4);
        game.PaintSquare(0, 0, 1);
        ASSERT_EQ(frame->GetPanel().Tally(1).GetCount(), 1);
        game.Submit(1000);
        if (fromMenu) {
            SendMenuCommand(res::ID_FILE_NEW);
        } else {
            Click(res::ID_FILE_NEW);
        }
        EXPECT_EQ(frame->GetPanel().List().GetItemCount(), 0u);
        EXPECT_FALSE(game.IsSubmitted());
        EXPECT_EQ(frame->GetPanel().Tally(1).GetCount(), 0);
        EXPECT_EQ(game.Guess(), Board{});
        EXPECT_TRUE(IsValidSecretBoard(game.Secret()));
    }
}

TEST_F(MainFrameTest, SubmitButtonIsEnabledExactlyWhileNotRevealed) {
    frame->Show();
    wxWindow* submit = frame->GetPanel().FindWindow(res::IDC_SUBMIT_GUESS);
    PumpEvents(100);
    EXPECT_TRUE(submit->IsEnabled());
    {
        ScopedModalHook noDialog([](wxDialog&) { return wxID_OK; });
        Click(res::IDC_SUBMIT_GUESS);
    }
    PumpEvents(100);
    EXPECT_FALSE(submit->IsEnabled());
    SendMenuCommand(res::ID_FILE_NEW);
    PumpEvents(100);
    EXPECT_TRUE(submit->IsEnabled());
}

// A button disabled under the pointer gets no leave event; the prompt still ends.
TEST_F(MainFrameTest, PromptEndsWhenThePointerIsElsewhere) {
    frame->Show();
    PumpEvents(100);
    wxWindow* submit = frame->GetPanel().FindWindow(res::IDC_SUBMIT_GUESS);
    ASSERT_FALSE(submit->GetScreenRect().Contains(wxGetMousePosition()));
    wxMouseEvent enter(wxEVT_ENTER_WINDOW);
    enter.SetEventObject(submit);
    submit->ProcessWindowEvent(enter);
    EXPECT_EQ(Pane(0), "Compare your solution to the actually solution");
    wxTheApp->ProcessIdle();
    EXPECT_EQ(Pane(0), "Ready");
}

TEST_F(MainFrameTest, PanelControlsShowTheirPrompts) {
    const struct {
        int id;
        const char* prompt;
        const char* tip;
    } cases[] = {
        {res::IDC_SUBMIT_GUESS, "Compare your solution to the actually solution", "Submit Guess"},
        {res::ID_FILE_NEW, "Start a new game", "New Game"},
        {res::IDC_CLUE_LIST, "Ready", ""},
    };
    for (const auto& c : cases) {
        wxWindow* control = frame->GetPanel().FindWindow(c.id);
        ASSERT_NE(control, nullptr);
        frame->SetStatusText("something else", 0);
        wxMouseEvent enter(wxEVT_ENTER_WINDOW);
        enter.SetEventObject(control);
        control->ProcessWindowEvent(enter);
        EXPECT_EQ(Pane(0), c.prompt);
        EXPECT_EQ(control->GetToolTipText(), c.tip);
        wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
        leave.SetEventObject(control);
        control->ProcessWindowEvent(leave);
        EXPECT_EQ(Pane(0), "Ready");
    }
}

// What a submission showed: each dialog the frame ran, by kind and text.
struct SeenDialog {
    bool goodJob;
    wxString text;
    wxString caption;
    long style;
};

class SubmitTest : public MainFrameTest {
protected:
    // Answers the Good Job dialog by replacing the name with `typed` (unless empty), then
    // typing `keystrokes` more 'w's one by one, and leaving it with `exit`: wxID_OK,
    // WXK_ESCAPE or wxID_CLOSE for the close box.
    void Answer(wxString typed, int exit, int keystrokes = 0) {
        hook.emplace([this, typed, exit, keystrokes](wxDialog& dlg) -> int {
            if (auto* box = dynamic_cast<wxMessageDialog*>(&dlg)) {
                seen.push_back(
                    {false, box->GetMessage(), box->GetCaption(), box->GetMessageDialogStyle()});
                return wxID_OK;
            }
            auto& goodJob = dynamic_cast<GoodJobDialog&>(dlg);
            goodJob.CallAfter([this, &goodJob, typed, exit, keystrokes] {
                Play(goodJob, typed, exit, keystrokes);
            });
            return goodJob.ShowModal();
        });
    }

    // The user inside the dialog's modal loop.
    void Play(GoodJobDialog& goodJob, const wxString& typed, int exit, int keystrokes) {
        auto* edit = wxStaticCast(goodJob.FindWindow(res::IDC_PLAYER_NAME), wxTextCtrl);
        seen.push_back({true, goodJob.FindWindow(res::IDC_GOOD_JOB_MESSAGE)->GetLabel(),
                        goodJob.GetTitle(), 0});
        offered = edit->GetValue();
        if (!typed.empty() || keystrokes > 0) {
            edit->SetValue(typed);
        }
        for (int k = 0; k < keystrokes; ++k) {
            edit->WriteText("w");
        }
        if (exit == wxID_OK) {
            wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
            click.SetEventObject(goodJob.FindWindow(wxID_OK));
            goodJob.FindWindow(wxID_OK)->ProcessWindowEvent(click);
        } else if (exit == WXK_ESCAPE) {
            wxKeyEvent key(wxEVT_CHAR_HOOK);
            key.m_keyCode = WXK_ESCAPE;
            key.SetEventObject(edit);
            goodJob.ProcessWindowEvent(key);
        } else {
            goodJob.Close();
        }
    }

    void SubmitRight(int clues) {
        AddClues(clues);
        PaintGuess(game, game.Secret());
        Click(res::IDC_SUBMIT_GUESS);
    }

    std::string LastUser() {
        return Profile().GetProfileString(kSettingsSection, kLastUserKey, "(none)");
    }

    std::vector<SeenDialog> seen;
    wxString offered;
    std::optional<ScopedModalHook> hook;
};

TEST_F(SubmitTest, WrongGuessOnlyRevealsTheBoard) {
    Answer("", wxID_OK);
    AddClues(3);
    PaintGuess(game, game.Secret());
    game.PaintSquare(7, 7, 0);  // one unpainted square makes any guess wrong
    Click(res::IDC_SUBMIT_GUESS);
    EXPECT_TRUE(game.IsSubmitted());
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(ReadHighScores(Profile())[0].name, "Nobody");
}

TEST_F(SubmitTest, RightGuessEntersTheTableUnderTheTypedName) {
    Answer("Zed", wxID_OK);
    SubmitRight(12);
    EXPECT_TRUE(game.IsSubmitted());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].goodJob);
    EXPECT_EQ(seen[0].caption, "Good Job!");
    EXPECT_EQ(seen[0].text, "You finished using only 12 hints");
    EXPECT_EQ(offered, "Anonymous");
    const auto rows = ReadHighScores(Profile());
    EXPECT_EQ(rows[0].name, "Zed");
    EXPECT_EQ(rows[0].score, 12);
    EXPECT_EQ(rows[1].name, "Nobody");
    EXPECT_EQ(LastUser(), "Zed");
}

// A board chosen by number could have been looked up: right is congratulated, but no
// name is asked and no row entered, whatever the hint count; the status bar says why.
TEST_F(SubmitTest, AChosenBoardNeverReachesTheTable) {
    Answer("Zed", wxID_OK);
    frame->PlayBoard(77);
    ASSERT_EQ(game.BoardNumber(), 77U);
    EXPECT_EQ(game.Secret(), BoardOfNumber(77).board);
    SubmitRight(0);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].goodJob) << "no name is asked";
    EXPECT_EQ(ReadHighScores(Profile())[0].name, "Nobody");
    EXPECT_TRUE(Pane(0).StartsWith("A chosen board enters no high score table")) << Pane(0);
    const auto games = ReadGameRecord(GameRecordPath()).games;
    ASSERT_FALSE(games.empty());
    EXPECT_EQ(games.back().number, 77U);
    EXPECT_EQ(games.back().origin, BoardOrigin::Chosen);
    EXPECT_TRUE(games.back().right);
    EXPECT_EQ(games.back().hints, 0);
}

// Every submission is recorded with the hint after which the clues fixed the board, and
// the status bar says it.
TEST_F(SubmitTest, TheRecordAndTheStatusBarSayWhenTheCluesFixedTheBoard) {
    Answer("", wxID_OK);
    AddClues(49);
    const std::optional<int> fixedAt = FixedAtHint(game.Secret(), game.Clues());
    ASSERT_TRUE(fixedAt.has_value());
    game.PaintSquare(0, 0, 0);  // wrong: recorded all the same
    Click(res::IDC_SUBMIT_GUESS);
    // Worked out on the par keeper's thread, so it comes a little after Submit.
    ASSERT_TRUE(PumpCallsUntil([&] { return Pane(0).Contains("fixed the board"); }, 60000));
    const auto games = ReadGameRecord(GameRecordPath()).games;
    ASSERT_FALSE(games.empty());
    EXPECT_FALSE(games.back().right);
    EXPECT_EQ(games.back().hints, 49);
    EXPECT_EQ(games.back().fixedAt, fixedAt);
    EXPECT_TRUE(Pane(0).EndsWith(wxString::Format("fixed the board at hint %d of 49", *fixedAt)))
        << Pane(0);
}

// A game is recorded at Submit, before its par is known, so that a close then loses no
// game; a par that arrives later joins that game's line, and the status bar says it.
TEST_F(SubmitTest, AParThatArrivesAfterSubmitJoinsTheRecordedGame) {
    constexpr std::uint32_t kSlowBoard = 2;  // its par takes long enough to come after Submit
    const Board secret = BoardOfNumber(kSlowBoard).board;
    const std::optional<ParResult> par = FindPar(secret);
    ASSERT_TRUE(par && par->exact);
    const auto record = [] { return ReadGameRecord(GameRecordPath()).games; };
    for (const bool closeAtOnce : {true, false}) {
        SetUp();
        frame->PlayBoard(kSlowBoard);
        AddClues(49);
        const std::size_t before = record().size();
        Click(res::IDC_SUBMIT_GUESS);  // nothing painted: wrong, and no dialog
        const auto written = record();
        ASSERT_EQ(written.size(), before + 1) << closeAtOnce;
        EXPECT_EQ(written.back().number, kSlowBoard);
        EXPECT_FALSE(written.back().par.has_value()) << "its search had only just been asked";
        if (closeAtOnce) {
            frame.reset();
            EXPECT_EQ(record(), written);
            continue;
        }
        ASSERT_TRUE(PumpCallsUntil(
            [&] {
                const RecordedGame last = record().back();
                return last.par.has_value() && last.fixedAt.has_value();
            },
            120000));
        const auto games = record();
        ASSERT_EQ(games.size(), written.size()) << "amended, not appended";
        EXPECT_TRUE(std::equal(written.begin(), written.end() - 1, games.begin()));
        const RecordedGame& amended = games.back();
        EXPECT_EQ(amended.par, par->Size());
        EXPECT_TRUE(amended.parExact);
        const std::optional<int> fixedAt = FixedAtHint(secret, game.Clues());
        ASSERT_TRUE(fixedAt.has_value());
        EXPECT_EQ(amended.fixedAt, fixedAt);
        EXPECT_EQ(Pane(0), wxString::Format("Par %d; your clues fixed the board at hint %d of 49",
                                            par->Size(), *fixedAt));
    }
}

TEST_F(SubmitTest, OneHintIsStillPlural) {
    Answer("", wxID_OK);
    SubmitRight(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "You finished using only 1 hints");
}

TEST_F(SubmitTest, NextDialogOffersTheLastName) {
    test::WriteSetting(Profile(), kSettingsSection, kLastUserKey, "Previous");
    Answer("", wxID_OK);
    SubmitRight(0);
    EXPECT_EQ(offered, "Previous");
    EXPECT_EQ(ReadHighScores(Profile())[0].name, "Previous");
    EXPECT_EQ(ReadHighScores(Profile())[0].score, 0);
}

TEST_F(SubmitTest, EscapeAndCloseBoxEnterTheOfferedName) {
    for (const int exit : {int{WXK_ESCAPE}, int{wxID_CLOSE}}) {
        SetUp();
        test::WriteSetting(Profile(), kSettingsSection, kLastUserKey, "Kept");
        Answer("Typed but cancelled", exit);
        SubmitRight(5);
        const auto rows = ReadHighScores(Profile());
        EXPECT_EQ(rows[0].name, "Kept") << exit;
        EXPECT_EQ(rows[0].score, 5);
        EXPECT_EQ(LastUser(), "Kept");
    }
}

TEST_F(SubmitTest, NameIsCutToThirtyCharacters) {
    Answer("", wxID_OK, 45);
    SubmitRight(3);
    EXPECT_EQ(ReadHighScores(Profile())[0].name, std::string(30, 'w'));
    EXPECT_EQ(LastUser(), std::string(30, 'w'));
}

TEST_F(SubmitTest, NotQualifyingShowsTheMessageBoxOnly) {
    for (int k = 0; k < 10; ++k) {
        ASSERT_TRUE(EnterHighScore(Profile(), "Ace", 20));
    }
    const auto before = ReadHighScores(Profile());
    const std::string lastUser = LastUser();
    Answer("", wxID_OK);
    SubmitRight(20);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].goodJob);
    EXPECT_EQ(seen[0].text, "You finished using only 20 hints.");
    EXPECT_EQ(seen[0].caption, "Good Job");
    EXPECT_EQ(seen[0].style & (wxOK | wxCANCEL | wxYES_NO), wxOK);
    EXPECT_NE(seen[0].style & wxICON_NONE, 0);
    EXPECT_EQ(ReadHighScores(Profile()), before);
    EXPECT_EQ(LastUser(), lastUser);
}

TEST_F(MainFrameTest, CloseStoresTheNormalSize) {
    frame->Show();
    PumpEvents(300);
    frame->SetSize(frame->GetRect().x, frame->GetRect().y, 700, 530);
    PumpEvents(50);  // before the width rule would change it
    frame->Close(true);
    EXPECT_EQ(Profile().GetProfileInt(kSettingsSection, "Width", 0), 700);
    EXPECT_EQ(Profile().GetProfileInt(kSettingsSection, "Height", 0), 530);
    EXPECT_EQ(Profile().GetProfileInt(kSettingsSection, "Maximized", -1), 0);
    frame.release();  // the close destroys it at the next idle time
    wxTheApp->ProcessIdle();
}

TEST_F(MainFrameTest, CloseWhileMaximizedStoresTheSizeBeforeIt) {
    auto* fake = new FakeMaximizedFrame(game, SharedBoardSource());
    frame.reset(fake);
    fake->Show();
    PumpEvents(500);
    const wxSize normal = fake->GetSize();
    fake->m_fakeMaximized = true;
    fake->SetSize(0, 0, 1600, 1150);
    PumpEvents(500);
    ASSERT_EQ(fake->GetSize(), wxSize(1600, 1150));
    fake->Close(true);
    EXPECT_EQ(Profile().GetProfileInt(kSettingsSection, "Width", 0), normal.x);
    EXPECT_EQ(Profile().GetProfileInt(kSettingsSection, "Height", 0), normal.y);
    EXPECT_EQ(Profile().GetProfileInt(kSettingsSection, "Maximized", -1), 1);
    frame.release();
    wxTheApp->ProcessIdle();
}

// A window manager restores a window that started maximised to whatever size it asked
// for first; the frame brings back its stored normal size.
TEST_F(MainFrameTest, StartedMaximizedRestoresTheStoredSize) {
    test::WriteSetting(Profile(), kSettingsSection, "Width", 640);
    test::WriteSetting(Profile(), kSettingsSection, "Height", 480);
    test::WriteSetting(Profile(), kSettingsSection, "Maximized", 1);
    auto* fake = new FakeMaximizedFrame(game, SharedBoardSource());
    frame.reset(fake);
    fake->m_fakeMaximized = true;
    fake->Show();
    fake->SetSize(0, 0, 1600, 1150);
    PumpEvents(500);
    fake->m_fakeMaximized = false;
    fake->SetSize(0, 0, 120, 90);
    PumpEvents(800);
    EXPECT_EQ(fake->GetSize(), wxSize(640, 480));
}

class WidthRuleTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        frame->Show();
        PumpEvents(500);  // the first size is taken as it is
    }

    // The board as the view lays it out at its present size.
    BoardLayout Layout() { return frame->GetView().GetLayout(); }
};

TEST_F(WidthRuleTest, FirstSizeIsTakenAsItIs) {
    EXPECT_EQ(frame->GetSize(), wxSize(582, 451));
}

TEST_F(WidthRuleTest, UserResizeSettlesWhereTheBoardExactlyFits) {
    const wxPoint at = frame->GetPosition();
    for (const wxSize proposed : {wxSize(900, 600), wxSize(500, 700), wxSize(582, 452)}) {
        frame->SetSize(wxRect(at, proposed));
        PumpEvents(600);
        EXPECT_EQ(frame->GetSize().y, proposed.y);
        const BoardLayout layout = Layout();
        EXPECT_EQ(layout.board.right, frame->GetView().GetClientSize().x) << proposed.y;
        EXPECT_EQ(layout.board.bottom + (layout.client.bottom - layout.board.top) % 8,
                  layout.client.bottom);
    }
}

// The window's minimum size, which shows the whole board and panel, lies above the 200
// pixels below which the rule refuses a proposal: a resize that low stops at the minimum,
// where the rule fits the width as at any other height.
TEST_F(WidthRuleTest, TooLowStopsAtTheMinimumWithTheWidthFitted) {
    const wxPoint at = frame->GetPosition();
    frame->SetSize(wxRect(at, wxSize(700, 560)));
    PumpEvents(600);
    const wxSize settled = frame->GetSize();
    ASSERT_GT(frame->GetMinSize().y, 200);
    frame->SetSize(wxRect(at, wxSize(settled.x, 199)));
    PumpEvents(600);
    EXPECT_EQ(frame->GetSize().y, frame->GetMinSize().y);
    EXPECT_GE(frame->GetSize().x, frame->GetMinSize().x);
    const BoardLayout layout = Layout();
    EXPECT_EQ(layout.board.right, frame->GetView().GetClientSize().x);
    EXPECT_GE(layout.squareSize, 16);
}

TEST_F(WidthRuleTest, LeftEdgeDragKeepsTheLeftEdge) {
    const wxRect settled = frame->GetRect();
    // A left-edge drag as a window manager reports it: the move may come before the new
    // size. Both ways round the drag is refused and the left edge stays.
    for (const bool moveFirst : {true, false}) {
        const wxRect dragged(settled.x - 60, settled.y, settled.width + 60, settled.height);
        if (moveFirst) {
            frame->Move(dragged.GetPosition());
            PumpEvents(20);
        }
        frame->SetSize(dragged);
        PumpEvents(700);
        // Left, top and bottom stay; the width is the rule's, to which the first size
        // snaps.
        EXPECT_EQ(frame->GetPosition(), settled.GetPosition()) << moveFirst;
        EXPECT_EQ(frame->GetSize().y, settled.height) << moveFirst;
        EXPECT_EQ(Layout().board.right, frame->GetView().GetClientSize().x) << moveFirst;
    }
}

TEST_F(WidthRuleTest, PureMoveThenBottomDragKeepsTheNewPlace) {
    const wxRect settled = frame->GetRect();
    const wxPoint movedTo(settled.x + 40, settled.y + 30);
    frame->Move(movedTo);
    PumpEvents(600);
    frame->SetSize(wxRect(movedTo, wxSize(settled.width, settled.height + 80)));
    PumpEvents(700);
    EXPECT_EQ(frame->GetPosition(), movedTo);
    EXPECT_EQ(frame->GetSize().y, settled.height + 80);
    EXPECT_GT(frame->GetSize().x, settled.width);
}

// The interface settings are read once, when the frame is made, and stored when it
// closes: only what this copy changed, so that another copy's change made meanwhile stays.
TEST_F(MainFrameTest, PreferencesAreReadOnceAndOnlyChangesAreStored) {
    test::WriteSetting(Profile(), kSettingsSection, "TextMode", 1);
    test::WriteSetting(Profile(), kSettingsSection, "SwapButtons", 1);
    frame.reset(new MainFrame(game, SharedBoardSource()));
    EXPECT_TRUE(frame->GetPreferences().textMode);
    EXPECT_TRUE(frame->GetPreferences().swapButtons);

    // Another copy switches always-on-top on and swapping off while this one runs; this
    // one changes the text mode.
    test::WriteSetting(Profile(), kSettingsSection, "AlwaysOnTop", 1);
    test::WriteSetting(Profile(), kSettingsSection, "SwapButtons", 0);
    EXPECT_TRUE(frame->GetPreferences().swapButtons);  // read once: not seen here
    frame->GetPreferences().textMode = false;
    frame->Close(true);
    frame.release();  // the close destroys it at the next idle time
    wxTheApp->ProcessIdle();

    EXPECT_EQ(Profile().GetProfileInt(kSettingsSection, "TextMode", -1), 0);
    EXPECT_EQ(Profile().GetProfileInt(kSettingsSection, "AlwaysOnTop", -1), 1);
    EXPECT_EQ(Profile().GetProfileInt(kSettingsSection, "SwapButtons", -1), 0);
}

// The painting keys' commands reach the game: undo, redo and clearing the guess, with
// the tallies following; a hint stays.
TEST_F(MainFrameTest, UndoRedoAndClearCommandsChangeOnlyThePainting) {
    AddClues(2);
    game.PaintSquare(0, 0, 1);
    game.PaintSquare(1, 0, 2);
    SendMenuCommand(res::ID_EDIT_UNDO);
    EXPECT_EQ(game.Guess()[SquareIndex(1, 0)], 0);
    EXPECT_EQ(frame->GetPanel().Tally(2).GetCount(), 0);
    SendMenuCommand(res::ID_EDIT_REDO);
    EXPECT_EQ(frame->GetPanel().Tally(2).GetCount(), 1);
    SendMenuCommand(res::ID_CLEAR_GUESS);
    EXPECT_EQ(game.Guess(), Board{});
    EXPECT_EQ(frame->GetPanel().Tally(1).GetCount(), 0);
    SendMenuCommand(res::ID_EDIT_UNDO);
    EXPECT_EQ(frame->GetPanel().Tally(1).GetCount(), 1);
    EXPECT_EQ(frame->GetPanel().Tally(2).GetCount(), 1);
    EXPECT_EQ(frame->GetPanel().List().GetItemCount(), 2u);
}

}  // namespace

}  // namespace zonero
