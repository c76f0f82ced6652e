#include "dialogs/settings_dialog.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>

#include <span>

#include "model/preferences.h"

#include "dialogs/dialog_builder.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"
#include "tests/gui/dialogs/dialog_test_support.h"

namespace zonero {

namespace {

using test::Box;
using test::ClickButton;
using test::RunModalAnswered;

// Each box with the setting it shows; the first is checked when its setting is off.
const struct {
    int id;
    bool Preferences::*setting;
} kBoxes[] = {
    {res::IDC_GRAPHICAL_HINT_MODE, &Preferences::textMode},
    {res::IDC_SWAP_MOUSE_BUTTONS, &Preferences::swapButtons},
    {res::IDC_ALWAYS_ON_TOP, &Preferences::alwaysOnTop},
    {res::IDC_HINT_HIGHLIGHTING, &Preferences::highlightMode},
    {res::IDC_CLUES_FIX_BOARD, &Preferences::cluesFixBoard},
    {res::IDC_COLOUR_SYMBOLS, &Preferences::colourSymbols},
    {res::IDC_RESUME_GAME, &Preferences::resumeGame},
};
constexpr std::size_t kBoxCount = std::size(kBoxes);

// Where the controls stand in dialog units, in creation (and so tab) order, in a dialog
// of 175 by 102 units.
const wxSize kDialogUnits(175, 102);
const res::ControlTemplate kPlaces[] = {
    {res::IDC_OK, res::ControlKind::DefaultPushButton, "OK", 118, 7, 50, 14},
    {res::IDC_CANCEL, res::ControlKind::PushButton, "Cancel", 118, 24, 50, 14},
    {res::IDC_GRAPHICAL_HINT_MODE, res::ControlKind::CheckBox, "Graphical Hint Mode", 16, 7, 89,
     10},
    {res::IDC_SWAP_MOUSE_BUTTONS, res::ControlKind::CheckBox, "Swap Mouse Buttons", 16, 19, 89, 10},
    {res::IDC_ALWAYS_ON_TOP, res::ControlKind::CheckBox, "Alway On Top", 16, 43, 80, 9},
    {res::IDC_HINT_HIGHLIGHTING, res::ControlKind::CheckBox, "Hint Highlighting Mode", 16, 31, 89,
     10},
    {res::IDC_CLUES_FIX_BOARD, res::ControlKind::CheckBox, "Tell me when the clues fix the board",
     16, 57, 152, 10},
    {res::IDC_COLOUR_SYMBOLS, res::ControlKind::CheckBox, "Colour Symbols", 16, 71, 89, 10},
    {res::IDC_RESUME_GAME, res::ControlKind::CheckBox, "Resume the unfinished game", 16, 85, 152,
     10},
};

// Preferences that leave every box unchecked, the window's size changed from its default.
Preferences AllUnchecked() {
    Preferences preferences;
    for (const auto& box : kBoxes) {
        preferences.*box.setting = box.id == res::IDC_GRAPHICAL_HINT_MODE;
    }
    preferences.width = 700;
    return preferences;
}

// `preferences` with box `i` checked.
Preferences Checked(Preferences preferences, std::size_t i) {
    preferences.*kBoxes[i].setting = kBoxes[i].id != res::IDC_GRAPHICAL_HINT_MODE;
    return preferences;
}

TEST(SettingsDlg, IsLaidOutFromItsTemplateInTheDialogFont) {
    Preferences preferences;
    SettingsDialog dlg(nullptr, preferences);
    EXPECT_EQ(dlg.GetTitle(), "Zonero Configuration");
    EXPECT_EQ(dlg.GetFont(), DialogFont());
    EXPECT_EQ(dlg.GetClientSize(), dlg.ConvertDialogToPixels(kDialogUnits));

    // Created in the order of the places (so is the tab order).
    const wxWindowList& children = dlg.GetChildren();
    ASSERT_EQ(children.size(), std::size(kPlaces));
    auto child = children.begin();
    for (const res::ControlTemplate& c : kPlaces) {
        SCOPED_TRACE(c.text);
        wxWindow* w = *child++;
        EXPECT_EQ(w->GetId(), c.id);
        EXPECT_EQ(w->GetLabel(), c.text);
        const wxRect want = DialogUnitsToRect(&dlg, c);
        const wxRect got = w->GetRect();
        EXPECT_EQ(got.x, want.x);
        if (c.kind == res::ControlKind::CheckBox) {
            // Grown to what the toolkit needs around the same middle, never shrunk.
            EXPECT_NEAR(got.y + got.height / 2.0, want.y + want.height / 2.0, 1.0);
            EXPECT_GE(got.height, want.height);
            EXPECT_GE(got.width, want.width);
            EXPECT_GE(got.width, w->GetBestSize().x);
        } else {
            EXPECT_EQ(got, want);
        }
    }
    EXPECT_EQ(Box(dlg, res::IDC_ALWAYS_ON_TOP)->GetLabel(), "Alway On Top");
    // On screen from top to bottom: 1010, 1011, 1031, 1030.
    EXPECT_LT(Box(dlg, res::IDC_SWAP_MOUSE_BUTTONS)->GetPosition().y,
              Box(dlg, res::IDC_HINT_HIGHLIGHTING)->GetPosition().y);
    EXPECT_LT(Box(dlg, res::IDC_HINT_HIGHLIGHTING)->GetPosition().y,
              Box(dlg, res::IDC_ALWAYS_ON_TOP)->GetPosition().y);
}

// The resume box stands on its own row below the others, inside the dialog with the
// margin of the top edge below it.
TEST(SettingsDlg, ResumeBoxHasItsRowInsideTheDialog) {
    Preferences preferences;
    SettingsDialog dlg(nullptr, preferences);
    wxCheckBox* resume = Box(dlg, res::IDC_RESUME_GAME);
    EXPECT_EQ(resume->GetLabel(), "Resume the unfinished game");
    EXPECT_GT(resume->GetPosition().y, Box(dlg, res::IDC_ALWAYS_ON_TOP)->GetRect().GetBottom());
    const int margin = dlg.ConvertDialogToPixels(wxSize(0, 7)).y;
    EXPECT_LE(resume->GetRect().GetBottom() + 1 + margin, dlg.GetClientSize().y + 1);
    EXPECT_LE(resume->GetRect().GetRight(), dlg.GetClientSize().x);
}

// Each box's focus frame is drawn inside its own window: boxes that overlap draw one
// frame over the next box (seen at a display scale of 2).
TEST(SettingsDlg, CheckBoxesDoNotOverlap) {
    Preferences preferences;
    SettingsDialog dlg(nullptr, preferences);
    for (const auto& a : kBoxes) {
        for (const auto& b : kBoxes) {
            if (a.id < b.id) {
                const wxRect ra = Box(dlg, a.id)->GetRect();
                const wxRect rb = Box(dlg, b.id)->GetRect();
                EXPECT_FALSE(ra.Intersects(rb))
                    << a.id << " at y " << ra.y << " h " << ra.height << ", " << b.id << " at y "
                    << rb.y << " h " << rb.height;
            }
        }
        EXPECT_GE(Box(dlg, a.id)->GetSize().y, Box(dlg, a.id)->GetBestSize().y) << a.id;
    }
}

// The colour symbols' box stands in row 6 of the column of boxes, below the other four,
// inside the dialog.
TEST(SettingsDlg, ColourSymbolsBoxHasItsRow) {
    Preferences preferences;
    SettingsDialog dlg(nullptr, preferences);
    wxCheckBox* symbols = Box(dlg, res::IDC_COLOUR_SYMBOLS);
    ASSERT_NE(symbols, nullptr);
    EXPECT_EQ(symbols->GetLabel(), "Colour Symbols");
    const res::ControlTemplate& c = kPlaces[7];
    ASSERT_EQ(c.id, res::IDC_COLOUR_SYMBOLS);
    EXPECT_EQ(symbols->GetPosition().x, DialogUnitsToRect(&dlg, c).x);
    for (const auto& box : std::span(kBoxes).first(4)) {
        EXPECT_GT(symbols->GetPosition().y, Box(dlg, box.id)->GetRect().GetBottom()) << box.id;
    }
    EXPECT_LE(symbols->GetRect().GetBottom(), dlg.GetClientSize().y - 8);
}

// Each box shows its own setting and writes back into it and no other; the settings the
// dialog has no box for stay as they were.
TEST(SettingsDlg, EachSettingIsExchangedWithItsOwnBox) {
    for (std::size_t i = 0; i < kBoxCount; ++i) {
        SCOPED_TRACE(kBoxes[i].id);
        Preferences preferences = Checked(AllUnchecked(), i);
        SettingsDialog dlg(nullptr, preferences);
        dlg.TransferDataToWindow();
        for (const auto& box : kBoxes) {
            EXPECT_EQ(Box(dlg, box.id)->GetValue(), box.id == kBoxes[i].id) << box.id;
        }
        Box(dlg, kBoxes[i].id)->SetValue(false);
        Box(dlg, kBoxes[(i + 1) % kBoxCount].id)->SetValue(true);
        dlg.TransferDataFromWindow();
        EXPECT_EQ(preferences, Checked(AllUnchecked(), (i + 1) % kBoxCount));
    }
}

TEST(SettingsDlg, OkReadsTheBoxes) {
    Preferences preferences = AllUnchecked();
    preferences.textMode = false;
    preferences.highlightMode = true;
    bool shown[kBoxCount] = {};
    SettingsDialog dlg(nullptr, preferences);
    const int result = RunModalAnswered(dlg, [&](wxDialog& d) {
        for (std::size_t i = 0; i < kBoxCount; ++i) {
            shown[i] = Box(d, kBoxes[i].id)->GetValue();
        }
        Box(d, res::IDC_GRAPHICAL_HINT_MODE)->SetValue(false);
        Box(d, res::IDC_ALWAYS_ON_TOP)->SetValue(true);
        ClickButton(d, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_TRUE(shown[0]);
    EXPECT_FALSE(shown[1]);
    EXPECT_FALSE(shown[2]);
    EXPECT_TRUE(shown[3]);
    Preferences expected = AllUnchecked();
    expected.alwaysOnTop = true;
    expected.highlightMode = true;
    EXPECT_EQ(preferences, expected);
}

TEST(SettingsDlg, ColourSymbolsBoxIsReadOnOkOnly) {
    for (const int exit : {wxID_OK, wxID_CANCEL}) {
        Preferences preferences;
        SettingsDialog dlg(nullptr, preferences);
        const int result = RunModalAnswered(dlg, [&](wxDialog& d) {
            Box(d, res::IDC_COLOUR_SYMBOLS)->SetValue(true);
            ClickButton(d, exit);
        });
        EXPECT_EQ(result, exit);
        EXPECT_EQ(preferences.colourSymbols, exit == wxID_OK);
    }
}

TEST(SettingsDlg, CancelEscapeAndTheCloseBoxChangeNothing) {
    const std::pair<const char*, std::function<void(wxDialog&)>> ways[] = {
        {"Cancel", [](wxDialog& d) { ClickButton(d, wxID_CANCEL); }},
        {"Escape", [](wxDialog& d) { test::SendKey(d, wxEVT_CHAR_HOOK, WXK_ESCAPE); }},
        {"close box", [](wxDialog& d) { d.Close(); }},
    };
    for (const auto& [what, leave] : ways) {
        SCOPED_TRACE(what);
        Preferences preferences = Checked(Checked(AllUnchecked(), 1), 3);
        const Preferences before = preferences;
        SettingsDialog dlg(nullptr, preferences);
        const int result = RunModalAnswered(dlg, [&](wxDialog& d) {
            for (const auto& box : kBoxes) {
                Box(d, box.id)->SetValue(!Box(d, box.id)->GetValue());
            }
            leave(d);
        });
        EXPECT_EQ(result, wxID_CANCEL);
        EXPECT_EQ(preferences, before);
    }
}

}  // namespace

}  // namespace zonero
