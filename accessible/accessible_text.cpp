/*
 * Sets accessible names and makes the screen reader speak. Names pass through SetAtkName, which
 * writes only when the text differs, so an equal name raises no change. NameAfterLabel and
 * Announce reach a window's accessible through the GTK widget that wx connects its events to.
 */
#include "accessible/accessible_text.h"

#include <gtk/gtk.h>
#include <wx/control.h>
#include <wx/window.h>

namespace zonero {

namespace {

AtkObject* AccessibleOf(wxWindow& window) {
    GtkWidget* widget = window.GetConnectWidget();
    // A window without a connect widget has no accessible, and the callers then do nothing.
    return widget != nullptr ? gtk_widget_get_accessible(widget) : nullptr;
}

}  // namespace

void SetAccessibleName(wxWindow& window, const wxString& name) {
    if (AtkObject* accessible = AccessibleOf(window); accessible != nullptr) {
        SetAtkName(accessible, name);
    }
}

void SetAtkName(AtkObject* object, const wxString& name) {
    const wxScopedCharBuffer utf8 = name.utf8_str();
    if (g_strcmp0(atk_object_get_name(object), utf8.data()) != 0) {
        atk_object_set_name(object, utf8.data());
    }
}

void NameAfterLabel(wxWindow& window, const wxString& label) {
    // Example: "&Colour: " loses its mnemonic, then its trailing blank, then its colon, giving
    // "Colour".
    wxString name = wxControl::RemoveMnemonics(label);
    name.Trim();
    if (name.EndsWith(":")) {
        name.RemoveLast();
    }
    SetAccessibleName(window, name);
    for (wxWindow* part : window.GetChildren()) {
        if (part->AcceptsFocus()) {
            SetAccessibleName(*part, name);
        }
    }
}

void Announce(const wxString& text, AtkObject* source, AtkObject* focused) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // ATK 2.46 has the signal; older ones have not, and newer ones add "notification".
    if (source != nullptr && g_signal_lookup("announcement", ATK_TYPE_OBJECT) != 0) {
        g_signal_emit_by_name(source, "announcement", utf8.data());
    }
    if (focused == nullptr) {
        if (wxWindow* window = wxWindow::FindFocus(); window != nullptr) {
            focused = AccessibleOf(*window);
        }
    }
    if (focused != nullptr) {
        // A reader speaks a changed description only; the same text twice must be heard
        // twice.
        atk_object_set_description(focused, "");
        atk_object_set_description(focused, utf8.data());
    }
}

}  // namespace zonero
