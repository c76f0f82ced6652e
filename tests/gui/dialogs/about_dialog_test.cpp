/*
 * Checks FormatVersionText and the about dialog, which is built from templates and steps through
 * res::kCredits on right presses. The helpers find children by their wx type with dynamic_cast and
 * return the first match. ShownCredit cross-checks that the loaded picture and the credit text
 * name the same credit. Mouse input is synthetic: SendMouse processes an event directly on the
 * target's handler, so presses on child windows test how the box passes them along.
 */
#include "dialogs/about_dialog.h"

#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "dialogs/dialog_builder.h"
#include "dialogs/logic/version_text.h"
#include "dialogs/palette_bitmap_window.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "tests/gui/dialogs/dialog_test_support.h"

namespace zonero {

namespace {

using test::SendMouse;

// Needs an exact label match and returns null when none is found, which the tests check.
wxWindow* StaticTextLabelled(wxWindow& dlg, const wxString& label) {
    for (wxWindow* child : dlg.GetChildren()) {
        if (dynamic_cast<wxStaticText*>(child) && child->GetLabel() == label) {
            return child;
        }
    }
    return nullptr;
}

// Returns the first bitmap child, which assumes the box has only one.
wxWindow* Icon(wxWindow& dlg) {
    for (wxWindow* child : dlg.GetChildren()) {
        if (dynamic_cast<wxStaticBitmap*>(child)) {
            return child;
        }
    }
    return nullptr;
}

PaletteBitmapWindow* Picture(wxWindow& dlg) {
    for (wxWindow* child : dlg.GetChildren()) {
        if (auto* picture = dynamic_cast<PaletteBitmapWindow*>(child)) {
            return picture;
        }
    }
    return nullptr;
}

// Where credit `pictureId` stands in the order the box steps through.
std::size_t CreditIndex(int pictureId) {
    // Searches by the pictureId field of each credit, using a projection.
    const auto found = std::ranges::find(res::kCredits, pictureId, &res::Credit::pictureId);
    EXPECT_NE(found, std::end(res::kCredits)) << pictureId;
    // A missing id gives the array size, which callers treat as out of range.
    return static_cast<std::size_t>(found - std::begin(res::kCredits));
}

// The credit shown: the picture loaded and the text beside it agree.
int ShownCredit(AboutDialog& dlg) {
    const PaletteBitmapWindow* picture = Picture(dlg);
    EXPECT_NE(picture, nullptr);
    // Returns 0 after the failed expectation so the test goes on without dereferencing null.
    if (picture == nullptr) {
        return 0;
    }
    const int id = picture->GetResourceId();
    EXPECT_TRUE(picture->HasBitmap());
    const std::size_t index = CreditIndex(id);
    // Guards the lookup when the picture id was not found in the credits.
    if (index < std::size(res::kCredits)) {
        EXPECT_EQ(test::GetControlText(dlg, res::IDC_CREDIT_TEXT),
                  wxString::FromUTF8(res::kCredits[index].text));
    }
    return id;
}

TEST(VersionText, JoinsTheLastThreeNumbersWithoutSeparators) {
    // The first number, a dot, then the other three joined, so {1,2,0,5} gives "1.205". A
    // two-digit part stays whole: {12,0,10,7} gives "12.0107".
    EXPECT_EQ(FormatVersionText({1, 2, 0, 5}), "Version 1.205");
    EXPECT_EQ(FormatVersionText({1, 1, 3, 0}), "Version 1.130");
    EXPECT_EQ(FormatVersionText({12, 0, 10, 7}), "Version 12.0107");
}

TEST(AboutDlg, ShowsNameVersionNoticeIconAndTheFirstCredit) {
    AboutDialog dlg(nullptr);
    EXPECT_EQ(dlg.GetTitle(), "About Zonero");
    EXPECT_EQ(test::GetControlText(dlg, res::IDC_VERSION_TEXT), "Version 1.130");
    EXPECT_NE(StaticTextLabelled(dlg, "Zonero"), nullptr);
    // The notice is the fourth control of the about-box template, and its text is compared as
    // written there.
    const res::ControlTemplate& notice = res::kAboutBoxTemplate.controls[3];
    EXPECT_NE(StaticTextLabelled(dlg, wxString::FromUTF8(notice.text)), nullptr);
    wxWindow* icon = Icon(dlg);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(wxStaticCast(icon, wxStaticBitmap)->GetBitmap().IsOk());
    // The template places the icon in dialog units, converted here to pixels.
    EXPECT_EQ(icon->GetPosition(), dlg.ConvertDialogToPixels(wxPoint(112, 18)));

    dlg.Show();
    EXPECT_EQ(ShownCredit(dlg), res::IDB_CREDIT_FIRST);
    EXPECT_EQ(test::GetControlText(dlg, res::IDC_CREDIT_TEXT),
              "      With a little help\n      from my friends....");
    // The picture sits at pixel (10, 10), fitted to the 137 x 185 portrait.
    ASSERT_NE(Picture(dlg), nullptr);
    EXPECT_EQ(Picture(dlg)->GetRect(), wxRect(10, 10, 137, 185));
}

TEST(AboutDlg, RightPressesAnywhereStepThroughTheCredits) {
    AboutDialog dlg(nullptr);
    dlg.Show();
    wxWindow* const targets[] = {
        &dlg,                                  // the box itself
        dlg.FindWindow(res::IDC_CREDIT_TEXT),  // a static text
        StaticTextLabelled(dlg, "Zonero"),     // another
        Icon(dlg),                             // the icon
        Picture(dlg),                          // the picture hands it on
        dlg.FindWindow(res::IDC_VERSION_TEXT),
    };
    // A press moves to the next credit and wraps after the third. Six targets therefore go round
    // the cycle twice.
    const int cycle[] = {res::IDB_CREDIT_SECOND, res::IDB_CREDIT_THIRD, res::IDB_CREDIT_FIRST};
    int step = 0;
    for (wxWindow* target : targets) {
        ASSERT_NE(target, nullptr);
        SCOPED_TRACE(target->GetClassInfo()->GetClassName());
        SendMouse(*target, wxEVT_RIGHT_DOWN);
        EXPECT_EQ(ShownCredit(dlg), cycle[step++ % 3]);
    }
}

TEST(AboutDlg, LeftPressesAndTheOkButtonChangeNothing) {
    AboutDialog dlg(nullptr);
    dlg.Show();
    for (wxWindow* target : {static_cast<wxWindow*>(&dlg), dlg.FindWindow(res::IDC_CREDIT_TEXT),
                             Icon(dlg), static_cast<wxWindow*>(Picture(dlg))}) {
        SendMouse(*target, wxEVT_LEFT_DOWN);
        SendMouse(*target, wxEVT_LEFT_DCLICK);
        SendMouse(*target, wxEVT_MIDDLE_DOWN);
    }
    // A right press on the OK button is not one of the presses that step the credits.
    SendMouse(*dlg.FindWindow(wxID_OK), wxEVT_RIGHT_DOWN);
    EXPECT_EQ(ShownCredit(dlg), res::IDB_CREDIT_FIRST);
}

TEST(AboutDlg, ADoubleClickAdvancesTwoCredits) {
    // The toolkit reports a double click as a press followed by a double-click event.
    AboutDialog dlg(nullptr);
    dlg.Show();
    for (wxWindow* target : {static_cast<wxWindow*>(&dlg), dlg.FindWindow(res::IDC_CREDIT_TEXT),
                             static_cast<wxWindow*>(Picture(dlg))}) {
        const int before = ShownCredit(dlg);
        SendMouse(*target, wxEVT_RIGHT_DOWN);
        SendMouse(*target, wxEVT_RIGHT_DCLICK);
        // The press and the double-click event each advance one credit. Modulo wraps past the end,
        // so the last credit goes on to the second.
        const std::size_t twoOn = (CreditIndex(before) + 2) % std::size(res::kCredits);
        EXPECT_EQ(ShownCredit(dlg), res::kCredits[twoOn].pictureId);
    }
}

TEST(AboutDlg, EveryOpeningStartsAtTheFirstCredit) {
    // A new dialog each time; a press in the first opening must not carry over into the second.
    for (int opening = 0; opening < 2; ++opening) {
        AboutDialog dlg(nullptr);
        int first = 0;
        int afterPress = 0;
        // The presses run inside the modal loop, and clicking OK ends it.
        test::RunModalAnswered(dlg, [&](wxDialog& d) {
            first = ShownCredit(dlg);
            SendMouse(d, wxEVT_RIGHT_DOWN);
            afterPress = ShownCredit(dlg);
            test::ClickButton(d, wxID_OK);
        });
        EXPECT_EQ(first, res::IDB_CREDIT_FIRST);
        EXPECT_EQ(afterPress, res::IDB_CREDIT_SECOND);
    }
}

}  // namespace

}  // namespace zonero
