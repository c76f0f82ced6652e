#pragma once

namespace zonero {

// The four interface settings as their owners hold them: the clue list's text mode and
// highlight mode, the view's swap-buttons and always-on-top flags (32-bit booleans).
struct InterfaceSettings {
    int textMode = 0;
    int highlightMode = 1;
    int swapButtons = 0;
    int alwaysOnTop = 0;

    friend bool operator==(const InterfaceSettings&, const InterfaceSettings&) = default;
};

// The settings dialog's four check boxes, 1 for a check mark.
struct SettingsDialogFields {
    int graphicalHintMode = 0;
    int swapMouseButtons = 0;
    int alwaysOnTop = 0;
    int hintHighlightingMode = 0;

    friend bool operator==(const SettingsDialogFields&, const SettingsDialogFields&) = default;
};

// What the dialog opens with: graphical hints when the text mode is 0.
SettingsDialogFields FieldsForDialog(const InterfaceSettings& current);

enum class TopmostChange {
    None,
    On,   // keep the main window above normal windows
    Off,  // take that away, leaving it in front of the normal windows
};

struct SettingsChange {
    bool repaintClueList = false;  // repaint the whole clue list, background included
    TopmostChange topmost = TopmostChange::None;
    InterfaceSettings next;  // the values the owners hold from now on

    friend bool operator==(const SettingsChange&, const SettingsChange&) = default;
};

// What pressing OK in the dialog changes. The clue list is repainted when its drawing
// mode or its highlighting changes, and the window's stacking only when always-on-top
// changes. Flags are compared as booleans, so a stored 2 against a check mark is no
// change. The new values are normalised to 0 and 1.
SettingsChange ApplySettingsDialog(const InterfaceSettings& current,
                                   const SettingsDialogFields& result);

}  // namespace zonero
