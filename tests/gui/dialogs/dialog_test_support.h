#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <system_error>

#include <wx/checkbox.h>
#include <wx/control.h>
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/window.h>

#include "res/dialog_template.h"
#include "store/settings_store.h"

namespace zonero::test {

// What RunModalAnswered returns when the answer left the dialog open.
inline constexpr int kNotAnswered = -12345;

// Runs `dialog` modally; once its modal loop runs, `answer` plays the user. A dialog
// that is still open afterwards is ended with kNotAnswered, so a test fails instead of
// hanging.
inline int RunModalAnswered(wxDialog& dialog, std::function<void(wxDialog&)> answer) {
    dialog.CallAfter([&dialog, answer = std::move(answer)] {
        answer(dialog);
        if (dialog.IsModal()) {
            dialog.EndModal(kNotAnswered);
        }
    });
    return dialog.ShowModal();
}

// A click on button `id` of `dialog`, as the toolkit reports it.
inline void ClickButton(wxWindow& dialog, int id) {
    wxWindow* button = dialog.FindWindow(id);
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

inline void SendMouse(wxWindow& target, wxEventType type, wxPoint point = wxPoint(3, 4)) {
    wxMouseEvent event(type);
    event.SetEventObject(&target);
    event.SetId(target.GetId());
    event.SetPosition(point);
    target.GetEventHandler()->ProcessEvent(event);
}

inline void SendKey(wxWindow& target, wxEventType type, int keyCode) {
    wxKeyEvent event(type);
    event.SetEventObject(&target);
    event.m_keyCode = keyCode;
    target.GetEventHandler()->ProcessEvent(event);
}

// The text of control `id` of `dialog` as it was set, without mnemonic escapes.
inline wxString GetControlText(wxWindow& dialog, int id) {
    return wxStaticCast(dialog.FindWindow(id), wxControl)->GetLabelText();
}

// Check box `id` of `dialog`.
inline wxCheckBox* Box(wxWindow& dialog, int id) {
    return wxStaticCast(dialog.FindWindow(id), wxCheckBox);
}

// The control `id` of `layout`; fails the test when it has none.
inline const res::ControlTemplate& ControlOf(const res::DialogTemplate& layout, int id) {
    for (const res::ControlTemplate& control : layout.controls) {
        if (control.id == id) {
            return control;
        }
    }
    throw std::invalid_argument("no such control");
}

// Empties the settings store of this test process.
inline void ClearStore() {
    std::error_code ec;
    std::filesystem::remove(Profile().Path(), ec);
}

}  // namespace zonero::test
