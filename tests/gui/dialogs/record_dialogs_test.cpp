/*
 * Tests BoardNumberDialog and StatisticsDialog by running each modally with a script of actions
 * and answers. The board-number test types text into the dialog's editable field and clicks Play.
 * Each bad entry must raise exactly one message box and keep the dialog open, while a padded valid
 * number must close it with that number. The statistics tests fill a game record file in a
 * temporary folder through AppendToGameRecord. They then check the list and summary, the reset
 * confirmation, replaying a selected row, and the description that GTK's accessibility layer gives
 * for the focused row.
 */
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/board_number_dialog.h"
#include "dialogs/modal_runner.h"
#include "dialogs/statistics_dialog.h"
#include "store/game_record_file.h"
#include "tests/gui/dialogs/dialog_test_support.h"
#include "tests/support/temporary_folder.h"

namespace zonero {
namespace {

// Returns the last editable text control among the dialog's direct children, or null if there is
// none; read-only text controls are skipped.
wxTextCtrl* TypedField(wxDialog& dialog) {
    wxTextCtrl* typed = nullptr;
    for (wxWindow* child : dialog.GetChildren()) {
        if (auto* text = dynamic_cast<wxTextCtrl*>(child); text && text->IsEditable()) {
            typed = text;
        }
    }
    return typed;
}

// A bad number is said in a box and the dialog stays; a good one ends it with the number.
TEST(BoardNumberDialogTest, PlaysOnlyAWholeNumberInTheSeedRange) {
    // The bad entries are empty, blank, negative, one past the largest 32-bit unsigned value,
    // number with trailing junk, and decimal.
    for (const char* bad : {"", "  ", "-3", "4294967296", "12 ab", "1.0"}) {
        SCOPED_TRACE(bad);
        BoardNumberDialog dlg(nullptr, 1734451170U);
        int boxes = 0;
        const int result = test::RunModalAnswered(dlg, [&](wxDialog& d) {
            // The hook is installed inside the running dialog, so it answers and counts only the
            // box raised by the Play click.
            const ScopedModalHook hook([&](wxDialog& box) {
                EXPECT_NE(dynamic_cast<wxMessageDialog*>(&box), nullptr);
                ++boxes;
                return wxID_OK;
            });
            TypedField(d)->ChangeValue(bad);
            test::ClickButton(d, BoardNumberDialog::kPlayId);
        });
        EXPECT_EQ(result, test::kNotAnswered) << "the dialog stays open";
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(dlg.Chosen(), std::nullopt);
    }
    // With no known board number, the Copy button starts disabled.
    BoardNumberDialog dlg(nullptr, std::nullopt);
    EXPECT_FALSE(dlg.FindWindow(BoardNumberDialog::kCopyId)->IsEnabled())
        << "nothing to copy for a board of unknown number";
    const int result = test::RunModalAnswered(dlg, [](wxDialog& d) {
        // Leading spaces and a trailing line feed are accepted around the number.
        TypedField(d)->ChangeValue(" 20261217\n");
        test::ClickButton(d, BoardNumberDialog::kPlayId);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dlg.Chosen(), 20261217U);
}

// Builds a record with a fixed time and a dealt board; only the number, the hint count and the
// outcome vary.
RecordedGame Played(std::uint32_t number, int hints, bool right) {
    return {"2026-12-17 15:59:30", number, BoardOrigin::Dealt, hints, right, {}, true, {}};
}

TEST(StatisticsDialogTest, ShowsTheRecordPlaysAListedBoardAndResetsOnlyWhenAsked) {
    test::TemporaryFolder folder;
    const auto file = folder / "games";
    // Of games 1 to 25, the guess is wrong whenever k is a multiple of 5. That gives 20 wins
    // (80%), and the longest run of wins between losses is 4, for example games 1 to 4.
    for (std::uint32_t k = 1; k <= 25; ++k) {
        AppendToGameRecord(file, Played(k, 10 + static_cast<int>(k % 3), k % 5 != 0));
    }
    StatisticsDialog dlg(nullptr, file);
    auto* list = dynamic_cast<wxListCtrl*>(dlg.FindWindow(StatisticsDialog::kListId));
    ASSERT_NE(list, nullptr);
    // The list holds 20 rows though 25 games are recorded, newest first, so row 0 is board 25.
    EXPECT_EQ(list->GetItemCount(), 20);
    EXPECT_EQ(list->GetItemText(0, 1), "25") << "newest first";
    const wxString summary = dlg.FindWindow(StatisticsDialog::kSummaryId)->GetLabel();
    EXPECT_NE(summary.Find("Games played: 25"), wxNOT_FOUND) << summary;
    EXPECT_NE(summary.Find("Games won: 20 (80%)"), wxNOT_FOUND) << summary;
    EXPECT_NE(summary.Find("Best run of wins: 4"), wxNOT_FOUND) << summary;

    const int result = test::RunModalAnswered(dlg, [&](wxDialog& d) {
        {
            // "No" keeps every game.
            const ScopedModalHook no([](wxDialog&) { return wxID_NO; });
            test::ClickButton(d, StatisticsDialog::kResetId);
        }
        EXPECT_EQ(ReadGameRecord(file).games.size(), 25U);
        // Counting from the newest, row 3 is board 22, the number that BoardToPlay must return.
        list->SetItemState(3, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        test::ClickButton(d, StatisticsDialog::kPlayAgainId);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dlg.BoardToPlay(), 22U);

    // A fresh dialog reads the file again, which still holds all 25 games.
    StatisticsDialog again(nullptr, file);
    test::RunModalAnswered(again, [&](wxDialog& d) {
        const ScopedModalHook yes([](wxDialog&) { return wxID_YES; });
        test::ClickButton(d, StatisticsDialog::kResetId);
    });
    // Answering Yes empties both the file and the open dialog's list.
    EXPECT_TRUE(ReadGameRecord(file).games.empty());
    auto* emptied = dynamic_cast<wxListCtrl*>(again.FindWindow(StatisticsDialog::kListId));
    EXPECT_EQ(emptied->GetItemCount(), 0);
}

// The list draws its rows itself; a reader hears the row the cursor moves to, in words.
TEST(StatisticsDialogTest, TheRowTheCursorMovesToIsReadInWords) {
    test::TemporaryFolder folder;
    const auto file = folder / "games";
    // Only the second game gets a par; the first has none, which is read out as "par -".
    RecordedGame parred = Played(8, 1, false);
    parred.par = 7;
    AppendToGameRecord(file, Played(7, 12, true));
    AppendToGameRecord(file, parred);
    StatisticsDialog dlg(nullptr, file);
    auto* list = dynamic_cast<wxListCtrl*>(dlg.FindWindow(StatisticsDialog::kListId));
    ASSERT_NE(list, nullptr);
    std::vector<std::string> heard;
    test::RunModalAnswered(dlg, [&](wxDialog& d) {
        // Focuses the list's focusable inner window, so that FindFocus returns the window whose
        // GTK widget carries the row's accessible description.
        for (wxWindow* part : list->GetChildren()) {
            if (part->AcceptsFocus()) {
                part->SetFocus();
            }
        }
        // Newest first, row 1 is board 7 and row 0 is board 8, so the descriptions are heard in
        // the order the record was written.
        for (long row : {1L, 0L}) {
            list->SetItemState(row, wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED,
                               wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED);
            wxWindow* focused = wxWindow::FindFocus();
            AtkObject* reader =
                focused ? gtk_widget_get_accessible(focused->GetConnectWidget()) : nullptr;
            const char* description = reader ? atk_object_get_description(reader) : nullptr;
            heard.emplace_back(description ? description : "");
        }
        // The script only observes, so it must close the dialog itself.
        d.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(heard,
              (std::vector<std::string>{"2026-12-17 15:59:30, board 7, 12 hints, right, par -",
                                        "2026-12-17 15:59:30, board 8, 1 hint, wrong, par 7"}));
}

}  // namespace
}  // namespace zonero
