/*
 * Tests RulesDialog. Each time it is shown modally, its rules control must hold exactly the stored
 * rules text. The text, wrapped at spaces into the control's width, must also fit the control's
 * height when the control is placed from the template's dialog units. Before the first run the
 * control still reads "Static", so the rules are put in when the dialog is shown.
 */
#include "dialogs/rules_dialog.h"

#include <gtest/gtest.h>
#include <wx/arrstr.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

#include "dialogs/dialog_builder.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"
#include "tests/gui/dialogs/dialog_test_support.h"

namespace zonero {

namespace {

// The rules exactly as the program has always worded them.
const char* const kRules =
    "OBJECTIVE:\n\n"
    "The computer starts the game by arranging squares of 4 different colours on an 8x8 grid.  "
    "There are 16 squares of each colour.  Each set of 16 squares must be placed in one group, "
    "where every square is horizontally or vertically adjacent to at least one square of the "
    "same colour.\n\n"
    "Your object is to guess the arrangement correctly, while asking the computer for as few "
    "hints as possible.\n\n"
    "PLAY:\n\n"
    "You ask for a hint by highlighting any 2x2 area of the grid, using the left mouse button.  "
    "The computer reports the number of squares of each colour in the selected area in the hint "
    "box on the right side of the window.\n\n"
    "When you feel sure what colour a particular square is, then click that square repeatedly "
    "with the right mouse button until it turns to the desired colour.  The computer keeps track "
    "of how many squares you have highlighted in each colour.\n\n"
    "Once the board is complete, click the \"Submit Guess\" button.  If your guess is right, "
    "then the computer will congratulate you, and may add you to the high score list.  If not, "
    "it will show which squares you guessed incorrectly.\n\n"
    "You can begin a new game at any time by clicking the \"New Game\" button.\n\n";

TEST(RulesDlg, ShowsTheRulesExactlyEachTimeItIsShown) {
    RulesDialog dlg(nullptr);
    EXPECT_EQ(dlg.GetTitle(), "Zonero Rules");
    EXPECT_EQ(test::GetControlText(dlg, res::IDC_RULES_TEXT), "Static");
    // The dialog is opened twice, showing that the text is set afresh each time rather than added
    // to.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        wxString shown;
        test::RunModalAnswered(dlg, [&](wxDialog& d) {
            shown = test::GetControlText(d, res::IDC_RULES_TEXT);
            test::ClickButton(d, wxID_OK);
        });
        EXPECT_EQ(shown, kRules);
        // Word wrapping is the control's own: its label keeps the stored line feeds only.
        EXPECT_EQ(wxStaticCast(dlg.FindWindow(res::IDC_RULES_TEXT), wxStaticText)->GetLabel(),
                  kRules);
    }
    EXPECT_TRUE(wxString(kRules).StartsWith("OBJECTIVE:\n\nThe computer"));
}

TEST(RulesDlg, TheWholeTextFitsItsTemplateArea) {
    RulesDialog dlg(nullptr);
    dlg.Show();
    wxWindow* text = dlg.FindWindow(res::IDC_RULES_TEXT);
    const res::ControlTemplate& area = test::ControlOf(res::kRulesTemplate, res::IDC_RULES_TEXT);
    // The control's rectangle is the template area, converted from dialog units with the dialog's
    // font.
    EXPECT_EQ(text->GetRect(), DialogUnitsToRect(&dlg, area));
    // Wrapped at word boundaries into the area's width, the whole text fits its height.
    wxClientDC dc(text);
    // The lines are measured in the control's own font, since that is the font the control wraps
    // with.
    dc.SetFont(text->GetFont());
    const int width = text->GetSize().x;
    int lines = 0;
    wxString rules = RulesDialog::RulesText();
    while (rules.EndsWith("\n")) {
        rules.RemoveLast();  // trailing line feeds show nothing
    }
    // Every paragraph starts a new line, so the empty string between "\n\n" counts as one blank
    // line; the '\0' escape means no character is treated as an escape.
    for (const wxString& paragraph : wxSplit(rules, '\n', '\0')) {
        ++lines;
        wxString line;
        for (const wxString& word : wxSplit(paragraph, ' ', '\0')) {
            const wxString longer = line.empty() ? word : line + " " + word;
            // A word that would push a non-empty line past the width starts the next line; a lone
            // word wider than the control still counts as a single line.
            if (!line.empty() && dc.GetTextExtent(longer).x > width) {
                ++lines;
                line = word;
            } else {
                line = longer;
            }
        }
    }
    // The number of wrapped lines times the font's character height must not exceed the control's
    // height.
    EXPECT_LE(lines * dc.GetCharHeight(), text->GetSize().y) << lines << " lines";
}

}  // namespace

}  // namespace zonero
