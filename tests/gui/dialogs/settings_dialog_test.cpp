#include "dialogs/settings_dialog.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>

#include <span>

#include "dialogs/dialog_builder.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"
#include "tests/gui/dialogs/dialog_test_support.h"

namespace zonero {

namespace {

using test::ClickButton;
using test::RunModalAnswered;

constexpr int kBoxes[] = {res::IDC_GRAPHICAL_HINT_MODE, res::IDC_SWAP_MOUSE_BUTTONS,
                          res::IDC_ALWAYS_ON_TOP,       res::IDC_HINT_HIGHLIGHTING,
                          res::IDC_COLOUR_SYMBOLS,      res::IDC_RESUME_GAME};
constexpr std::size_t kBoxCount = std::size(kBoxes);

wxCheckBox* Box(wxWindow& dlg, int id) {
    return wxStaticCast(dlg.FindWindow(id), wxCheckBox);
}

TEST(SettingsDlg, IsLaidOutFromItsTemplateInTheDialogFont) {
    SettingsDialog dlg(nullptr);
    EXPECT_EQ(dlg.GetTitle(), "Zonero Configuration");
    EXPECT_EQ(dlg.GetFont(), DialogFont());
    const res::DialogTemplate& tmpl = res::GetDialogTemplate(res::IDD_SETTINGS);
    EXPECT_EQ(dlg.GetClientSize(), dlg.ConvertDialogToPixels(wxSize(tmpl.cx, tmpl.cy)));

    // Creation order is the template's (so is the tab order).
    const wxWindowList& children = dlg.GetChildren();
    ASSERT_EQ(children.size(), tmpl.controls.size());
    auto child = children.begin();
    for (const res::ControlTemplate& c : tmpl.controls) {
        SCOPED_TRACE(c.text);
        wxWindow* w = *child++;
        EXPECT_EQ(w->GetId(), WindowIdOf(c.id));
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
    SettingsDialog dlg(nullptr);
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
    SettingsDialog dlg(nullptr);
    for (const int a : kBoxes) {
        for (const int b : kBoxes) {
            if (a < b) {
                const wxRect ra = Box(dlg, a)->GetRect();
                const wxRect rb = Box(dlg, b)->GetRect();
                EXPECT_FALSE(ra.Intersects(rb))
                    << a << " at y " << ra.y << " h " << ra.height << ", " << b << " at y " << rb.y
                    << " h " << rb.height;
            }
        }
        EXPECT_GE(Box(dlg, a)->GetSize().y, Box(dlg, a)->GetBestSize().y) << a;
    }
}

// The colour symbols' box stands in row 6 of the column of boxes, below the other four,
// inside the dialog; it is exchanged with its own field and no other.
TEST(SettingsDlg, ColourSymbolsBoxHasItsRowAndItsField) {
    SettingsDialog dlg(nullptr);
    wxCheckBox* symbols = Box(dlg, res::IDC_COLOUR_SYMBOLS);
    ASSERT_NE(symbols, nullptr);
    EXPECT_EQ(symbols->GetLabel(), "Colour Symbols");
    const res::ControlTemplate& c =
        res::GetControlTemplate(res::IDD_SETTINGS, res::IDC_COLOUR_SYMBOLS);
    EXPECT_EQ(c.x, 16);
    EXPECT_EQ(c.y, 71);
    for (const int id : std::span(kBoxes).first(4)) {
        EXPECT_GT(symbols->GetPosition().y, Box(dlg, id)->GetRect().GetBottom()) << id;
    }
    EXPECT_LE(symbols->GetRect().GetBottom(), dlg.GetClientSize().y - 8);

    for (const int on : {0, 1}) {
        SCOPED_TRACE(on);
        const int off = 1 - on;
        const SettingsDialogFields fields{off, off, off, off, on, off};
        dlg.SetFields(fields);
        dlg.TransferDataToWindow();
        EXPECT_EQ(symbols->GetValue(), on == 1);
        for (const int id : kBoxes) {
            if (id != res::IDC_COLOUR_SYMBOLS) {
                EXPECT_EQ(Box(dlg, id)->GetValue(), off == 1) << id;
            }
        }
        symbols->SetValue(on == 0);
        dlg.TransferDataFromWindow();
        EXPECT_EQ(dlg.GetFields(), (SettingsDialogFields{off, off, off, off, off, off}));
    }
}

TEST(SettingsDlg, ColourSymbolsBoxIsReadOnOkOnly) {
    for (const int exit : {wxID_OK, wxID_CANCEL}) {
        SettingsDialog dlg(nullptr);
        dlg.SetFields({1, 0, 0, 1, 0});
        const int result = RunModalAnswered(dlg, [&](wxDialog& d) {
            Box(d, res::IDC_COLOUR_SYMBOLS)->SetValue(true);
            ClickButton(d, exit);
        });
        EXPECT_EQ(result, exit);
        EXPECT_EQ(dlg.m_colourSymbols, exit == wxID_OK ? 1 : 0);
    }
}

TEST(SettingsDlg, FieldsStartAtZero) {
    const SettingsDialog dlg(nullptr);
    EXPECT_EQ(dlg.GetFields(), (SettingsDialogFields{0, 0, 0, 0}));
}

TEST(SettingsDlg, EachFieldIsExchangedWithItsOwnBox) {
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
        SCOPED_TRACE(kBoxes[i]);
        SettingsDialog dlg(nullptr);
        SettingsDialogFields fields{};
        int* const field[] = {&fields.graphicalHintMode, &fields.swapMouseButtons,
                              &fields.alwaysOnTop,       &fields.hintHighlightingMode,
                              &fields.colourSymbols,     &fields.resumeGame};
        *field[i] = 1;
        dlg.SetFields(fields);
        dlg.TransferDataToWindow();
        for (const int id : kBoxes) {
            EXPECT_EQ(Box(dlg, id)->GetValue(), id == kBoxes[i]) << id;
        }
        Box(dlg, kBoxes[i])->SetValue(false);
        Box(dlg, kBoxes[(i + 1) % kBoxCount])->SetValue(true);
        dlg.TransferDataFromWindow();
        SettingsDialogFields expected{};
        int* const want[] = {&expected.graphicalHintMode, &expected.swapMouseButtons,
                             &expected.alwaysOnTop,       &expected.hintHighlightingMode,
                             &expected.colourSymbols,     &expected.resumeGame};
        *want[(i + 1) % kBoxCount] = 1;
        EXPECT_EQ(dlg.GetFields(), expected);
    }
}

TEST(SettingsDlg, OkReadsTheBoxes) {
    SettingsDialog dlg(nullptr);
    dlg.SetFields({1, 0, 0, 1});
    SettingsDialogFields shown{};
    const int result = RunModalAnswered(dlg, [&](wxDialog& d) {
        shown = {Box(d, kBoxes[0])->GetValue(), Box(d, kBoxes[1])->GetValue(),
                 Box(d, kBoxes[2])->GetValue(), Box(d, kBoxes[3])->GetValue()};
        Box(d, res::IDC_GRAPHICAL_HINT_MODE)->SetValue(false);
        Box(d, res::IDC_ALWAYS_ON_TOP)->SetValue(true);
        ClickButton(d, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(shown, (SettingsDialogFields{1, 0, 0, 1}));
    EXPECT_EQ(dlg.GetFields(), (SettingsDialogFields{0, 0, 1, 1}));
}

TEST(SettingsDlg, CancelEscapeAndTheCloseBoxChangeNothing) {
    const std::pair<const char*, std::function<void(wxDialog&)>> ways[] = {
        {"Cancel", [](wxDialog& d) { ClickButton(d, wxID_CANCEL); }},
        {"Escape", [](wxDialog& d) { test::SendKey(d, wxEVT_CHAR_HOOK, WXK_ESCAPE); }},
        {"close box", [](wxDialog& d) { d.Close(); }},
    };
    for (const auto& [what, leave] : ways) {
        SCOPED_TRACE(what);
        SettingsDialog dlg(nullptr);
        dlg.SetFields({0, 1, 0, 1});
        const int result = RunModalAnswered(dlg, [&](wxDialog& d) {
            for (const int id : kBoxes) {
                Box(d, id)->SetValue(!Box(d, id)->GetValue());
            }
            leave(d);
        });
        EXPECT_EQ(result, wxID_CANCEL);
        EXPECT_EQ(dlg.GetFields(), (SettingsDialogFields{0, 1, 0, 1}));
    }
}

}  // namespace

}  // namespace zonero
