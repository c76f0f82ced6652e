/*
 * Checks that HighScoreDialog fills two columns, names and scores, from the "Names" and "Scores"
 * sections of Profile(), keyed "0" to "9". Each row is followed by a line feed, and a missing
 * entry defaults to "Nobody" or 1000. The fixture empties the store before and after each test so
 * no test sees another's writes. The tests read the columns as plain text, and for width limits
 * they measure it with the column's own font.
 */
#include "dialogs/high_score_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include <wx/arrstr.h>
#include <wx/dcclient.h>

#include "dialogs/dialog_builder.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"
#include "store/settings_store.h"
#include "tests/gui/dialogs/dialog_test_support.h"
#include "tests/support/settings_writes.h"

namespace zonero {

namespace {

using test::ClickButton;

// Concatenates `line` `times` times; zero times gives an empty string.
std::string Repeat(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += line;
    }
    return text;
}

wxString Names(wxWindow& dlg) {
    return test::GetControlText(dlg, res::IDC_HIGH_SCORE_NAMES);
}

wxString Scores(wxWindow& dlg) {
    return test::GetControlText(dlg, res::IDC_HIGH_SCORE_SCORES);
}

class HighScoreDlgTest : public ::testing::Test {
protected:
    // Clearing in both SetUp and TearDown leaves the store empty for later tests, even when a test
    // fails midway.
    void SetUp() override { test::ClearStore(); }
    void TearDown() override { test::ClearStore(); }
};

TEST_F(HighScoreDlgTest, HasItsTemplateTextsAndEmptyColumnsUntilShown) {
    HighScoreDialog dlg(nullptr);
    EXPECT_EQ(dlg.GetTitle(), "High Scores");
    EXPECT_EQ(dlg.FindWindow(wxID_OK)->GetLabel(), "OK");
    EXPECT_EQ(dlg.FindWindow(res::IDC_RESET_SCORES)->GetLabel(), "Reset Scores");
    // The columns stay empty until the dialog is shown, which is when they are filled.
    EXPECT_EQ(Names(dlg), "");
    const res::DialogTemplate& tmpl = res::kHighScoresTemplate;
    // The client area matches the template size, converted from dialog units to pixels.
    EXPECT_EQ(dlg.GetClientSize(), dlg.ConvertDialogToPixels(wxSize(tmpl.cx, tmpl.cy)));
}

TEST_F(HighScoreDlgTest, AnEmptyStoreShowsTenEmptyRows) {
    HighScoreDialog dlg(nullptr);
    wxString names;
    wxString scores;
    test::RunModalAnswered(dlg, [&](wxDialog& d) {
        names = Names(d);
        scores = Scores(d);
        ClickButton(d, wxID_OK);
    });
    // Ten rows, each ending in a line feed, including the last.
    EXPECT_EQ(names, Repeat("Nobody\n", 10));
    EXPECT_EQ(scores, Repeat("1000\n", 10));
}

TEST_F(HighScoreDlgTest, NamesAndScoresAreReadIndependentlyEachTimeItIsShown) {
    // Rows pair name and score by key only. Row 1 has a name with the default score, row 2 a score
    // with the default name, and row 3 a negative score.
    test::WriteSetting(Profile(), "Names", "0", "Ann");
    test::WriteSetting(Profile(), "Scores", "0", 4);
    test::WriteSetting(Profile(), "Names", "1", "Bob");  // no score of its own
    test::WriteSetting(Profile(), "Scores", "2", 9);     // no name of its own
    test::WriteSetting(Profile(), "Names", "3", "Tom & Jerry");
    test::WriteSetting(Profile(), "Scores", "3", -5);
    HighScoreDialog dlg(nullptr);
    dlg.Show();
    EXPECT_EQ(Names(dlg), "Ann\nBob\nNobody\nTom & Jerry\n" + Repeat("Nobody\n", 6));
    EXPECT_EQ(Scores(dlg), "4\n1000\n9\n-5\n" + Repeat("1000\n", 6));

    // Hiding and showing again re-reads the store, so the new row 9 name appears last.
    dlg.Hide();
    test::WriteSetting(Profile(), "Names", "9", "Zed");
    dlg.Show();
    EXPECT_EQ(Names(dlg), "Ann\nBob\nNobody\nTom & Jerry\n" + Repeat("Nobody\n", 5) + "Zed\n");
}

TEST_F(HighScoreDlgTest, ResetScoresEmptiesTheStoreAtOnceAndShowsIt) {
    for (int r = 0; r < 10; ++r) {
        test::WriteSetting(Profile(), "Names", std::to_string(r), "Player" + std::to_string(r));
        test::WriteSetting(Profile(), "Scores", std::to_string(r), r);
    }
    HighScoreDialog dlg(nullptr);
    wxString before;
    wxString afterNames;
    wxString afterScores;
    const int result = test::RunModalAnswered(dlg, [&](wxDialog& d) {
        before = Names(d);
        ClickButton(d, res::IDC_RESET_SCORES);
        // Still open: the reset asks nothing and does not close the dialog.
        EXPECT_TRUE(d.IsModal());
        afterNames = Names(d);
        afterScores = Scores(d);
        // Escape ends the dialog, so the result is not kNotAnswered.
        test::SendKey(d, wxEVT_CHAR_HOOK, WXK_ESCAPE);
    });
    EXPECT_NE(result, test::kNotAnswered);
    EXPECT_EQ(before.substr(0, 8), "Player0\n");
    EXPECT_EQ(afterNames, Repeat("Nobody\n", 10));
    EXPECT_EQ(afterScores, Repeat("1000\n", 10));
    // Written, all twenty values, and kept after Escape.
    const SettingsEntries entries = Profile().Snapshot();
    for (int r = 0; r < 10; ++r) {
        const std::string key = std::to_string(r);
        EXPECT_EQ(Profile().GetProfileString("Names", key, "missing"), "Nobody");
        EXPECT_EQ(Profile().GetProfileInt("Scores", key, -1), 1000);
        EXPECT_TRUE(entries.Find("Names", key));
        EXPECT_TRUE(entries.Find("Scores", key));
    }
}

TEST_F(HighScoreDlgTest, AnOverlongNameIsCutShortAndNeverBreaksItsLine) {
    const std::string longName = "Maximilian Alexander Longname-Smith";  // 30+ characters
    test::WriteSetting(Profile(), "Names", "0", longName);
    test::WriteSetting(Profile(), "Names", "1", "Two\nLines");
    test::WriteSetting(Profile(), "Names", "2", "Wei Chen");
    HighScoreDialog dlg(nullptr);
    dlg.Show();
    const wxString names = Names(dlg);
    wxArrayString lines = wxSplit(names, '\n');
    // Splitting text that ends in a line feed gives ten lines plus an empty eleventh piece.
    ASSERT_EQ(lines.size(), 11u);  // ten lines, each ending with a line feed
    EXPECT_EQ(lines[10], "");
    wxWindow* column = dlg.FindWindow(res::IDC_HIGH_SCORE_NAMES);
    wxClientDC dc(column);
    dc.SetFont(column->GetFont());
    for (const wxString& line : lines) {
        // Each line must fit the column's width in the column's own font.
        EXPECT_LE(dc.GetTextExtent(line).x, column->GetClientSize().x) << line;
    }
    // Accepts either a Unicode ellipsis or three dots at the end of the cut name.
    EXPECT_TRUE(lines[0].EndsWith(wxString::FromUTF8("\u2026")) || lines[0].EndsWith("..."))
        << lines[0];
    EXPECT_TRUE(longName.starts_with(lines[0].Left(8).utf8_str()));
    // The line feed inside the name is shown as a blank, so the name keeps to one row.
    EXPECT_EQ(lines[1], "Two Lines");
    EXPECT_EQ(lines[2], "Wei Chen");  // a usual name stays whole
}

TEST_F(HighScoreDlgTest, AnOverwideScoreIsCutShortBesideItsNameAndATabIsABlank) {
    test::WriteSetting(Profile(), "Names", "0", "Tab\there");
    // Written as -2147483647 - 1 because 2147483648 does not fit in an int before negation.
    test::WriteSetting(Profile(), "Scores", "0", -2147483647 - 1);
    test::WriteSetting(Profile(), "Scores", "1", 3);
    HighScoreDialog dlg(nullptr);
    dlg.Show();
    EXPECT_EQ(Names(dlg), "Tab here\n" + Repeat("Nobody\n", 9));
    wxArrayString lines = wxSplit(Scores(dlg), '\n');
    ASSERT_EQ(lines.size(), 11u);
    wxWindow* column = dlg.FindWindow(res::IDC_HIGH_SCORE_SCORES);
    wxClientDC dc(column);
    dc.SetFont(column->GetFont());
    EXPECT_LE(dc.GetTextExtent(lines[0]).x, column->GetClientSize().x) << lines[0];
    // The score is cut short: it keeps its leading "-2" but is no longer the full number.
    EXPECT_TRUE(lines[0].StartsWith("-2") && lines[0] != "-2147483648") << lines[0];
    EXPECT_EQ(lines[1], "3");
}

}  // namespace

}  // namespace zonero
