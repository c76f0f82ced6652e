/*
 * Turns a resource dialog template into a live wxDialog. CreateTemplateDialog creates the window,
 * sets the dialog font before any dialog unit is converted (the units depend on it), sizes the
 * client area, then CreateTemplateControls makes the controls in template order, widens check
 * boxes to their best size and separates overlapping check box rows. The first control that takes
 * focus is focused and the dialog is centred. SetControlText later changes a control's text by id.
 */
#include "dialogs/dialog_builder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/control.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/app_icon.h"
#include "dialogs/translated_text.h"
#include "res/resource_ids.h"

namespace zonero {

namespace {

constexpr int kIconSize = 32;

// Template ids go straight to the toolkit as window ids: OK and Cancel must equal the stock ids
// for the dialog's default button handling to end the dialog, and an id of -1 is wxID_ANY.
static_assert(res::IDC_OK == wxID_OK && res::IDC_CANCEL == wxID_CANCEL && wxID_ANY == -1);

// Grows a too-short box about its vertical centre and never narrows it: rc y 100 height 16 with a
// best height of 20 gives y 98 height 20; with 21 the odd pixel goes below (y 98 height 21).
wxRect FitCheckBox(const wxRect& rc, const wxSize& best) {
    wxRect fitted = rc;
    if (best.y > rc.height) {
        fitted.y -= (best.y - rc.height) / 2;
        fitted.height = best.y;
    }
    fitted.width = std::max(rc.width, best.x);
    return fitted;
}

// Check boxes grown to the toolkit's height can reach into the next row, and each draws
// its focus frame to its own edges: a box that overlaps the one below moves up just
// above it, so that the lowest row, nearest the dialog's edge, keeps its place.
void SeparateCheckBoxRows(std::vector<wxCheckBox*> boxes) {
    // Sorted by top edge, so a higher index is never above a lower one.
    std::ranges::sort(boxes, {}, [](const wxCheckBox* box) { return box->GetPosition().y; });
    // From the bottom up: every box below is already in its final place when the one above is
    // checked, and the lowest box never moves.
    for (std::size_t i = boxes.size(); i-- > 0;) {
        wxRect rect = boxes[i]->GetRect();
        for (std::size_t k = i + 1; k < boxes.size(); ++k) {
            const wxRect below = boxes[k]->GetRect();
            // The two boxes overlap horizontally.
            const bool sameColumn = rect.x < below.GetRight() && below.x < rect.GetRight();
            // GetBottom is y + height - 1, so this catches even one shared pixel row: rect y 90
            // height 20 against a box at y 105 moves to y 85, its bottom at 104, right above.
            if (sameColumn && rect.GetBottom() >= below.y) {
                rect.y = below.y - rect.height;
            }
        }
        boxes[i]->SetSize(rect);
    }
}

// GTK would otherwise focus the top-left control, which in the High Scores dialog is
// "Reset Scores": Enter would then wipe the table.
void FocusFirstTemplateControl(wxWindow& dialog, const res::DialogTemplate& tmpl) {
    for (const auto& control : tmpl.controls) {
        // Controls without an id cannot be found with FindWindow.
        if (control.id == -1) {
            continue;
        }
        wxWindow* window = dialog.FindWindow(control.id);
        // The first in template order, not on screen, that accepts focus.
        if (window != nullptr && window->AcceptsFocus()) {
            window->SetFocus();
            return;
        }
    }
}

}  // namespace

wxFont DialogFont() {
    return wxFont(wxFontInfo(8).FaceName("Liberation Sans"));
}

wxRect DialogUnitsToRect(wxWindow* parent, const res::ControlTemplate& control) {
    const wxPoint pos = parent->ConvertDialogToPixels(wxPoint(control.x, control.y));
    const wxSize size = parent->ConvertDialogToPixels(wxSize(control.cx, control.cy));
    return {pos, size};
}

void CreateTemplateControls(wxWindow* parent, const res::DialogTemplate& tmpl) {
    using K = res::ControlKind;
    std::vector<wxCheckBox*> checkBoxes;
    for (const auto& c : tmpl.controls) {
        const wxRect rc = DialogUnitsToRect(parent, c);
        wxWindow* made = nullptr;
        switch (c.kind) {
            case K::PushButton:
            case K::DefaultPushButton: {
                auto* button = new wxButton(parent, c.id, TranslatedText(c.text), rc.GetPosition(),
                                            rc.GetSize());
                if (c.kind == K::DefaultPushButton) {
                    button->SetDefault();
                }
                made = button;
                break;
            }
            case K::CheckBox: {
                auto* box = new wxCheckBox(parent, c.id, TranslatedText(c.text), rc.GetPosition(),
                                           rc.GetSize());
                // Set before GetBestSize, so the best size is measured in the dialog font.
                box->SetFont(DialogFont());
                box->SetSize(FitCheckBox(rc, box->GetBestSize()));
                checkBoxes.push_back(box);
                made = box;
                break;
            }
            case K::StaticText:
                made = new wxStaticText(parent, c.id, TranslatedText(c.text), rc.GetPosition(),
                                        rc.GetSize(), wxST_NO_AUTORESIZE | wxALIGN_LEFT);
                break;
            case K::Edit:
                made = new wxTextCtrl(parent, c.id, TranslatedText(c.text), rc.GetPosition(),
                                      rc.GetSize());
                break;
            case K::Icon:
                // The icon always takes 32 by 32 pixels; only the template's position is used.
                made = new wxStaticBitmap(parent, c.id, AppIconBitmap(kIconSize), rc.GetPosition(),
                                          wxSize(kIconSize, kIconSize));
                break;
            case K::Custom:
                // Nothing is made: the owner creates and places custom controls itself.
                break;
        }
        if (made != nullptr) {
            made->SetFont(DialogFont());
        }
    }
    // Only after every control exists, so every check box takes part.
    SeparateCheckBoxRows(std::move(checkBoxes));
}

void CreateTemplateDialog(wxDialog& dialog, wxWindow* parent, const res::DialogTemplate& tmpl) {
    dialog.Create(parent, wxID_ANY, TranslatedText(tmpl.caption), wxDefaultPosition, wxDefaultSize,
                  wxDEFAULT_DIALOG_STYLE);
    // Must come before the conversion below, which measures dialog units by this font.
    dialog.SetOwnFont(DialogFont());
    // The template gives the client area; the frame and caption add to it.
    dialog.SetClientSize(dialog.ConvertDialogToPixels(wxSize(tmpl.cx, tmpl.cy)));
    CreateTemplateControls(&dialog, tmpl);
    // After the controls exist, so FindWindow can find them.
    FocusFirstTemplateControl(dialog, tmpl);
    dialog.Centre();
}

void SetControlText(wxWindow* dialog, int id, const wxString& text) {
    // `id` must name a wxControl of `dialog`: FindWindow returns null for an unknown id.
    wxStaticCast(dialog->FindWindow(id), wxControl)->SetLabelText(text);
}

}  // namespace zonero
