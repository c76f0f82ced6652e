/*
 * Maps the four stored interface settings to the settings dialog's check boxes and back.
 * ApplySettingsDialog rebuilds the opening boxes with FieldsForDialog and compares the result
 * against them, so repaint and topmost decisions follow only real changes, and then stores the
 * boxes normalised.
 */
#include "dialogs/logic/settings_change.h"

namespace zonero {

namespace {

int Flag(int value) {
    return value != 0 ? 1 : 0;
}

}  // namespace

SettingsDialogFields FieldsForDialog(const InterfaceSettings& current) {
    return {
        .graphicalHintMode = current.textMode == 0 ? 1 : 0,
        .swapMouseButtons = Flag(current.swapButtons),
        .alwaysOnTop = Flag(current.alwaysOnTop),
        .hintHighlightingMode = Flag(current.highlightMode),
    };
}

SettingsChange ApplySettingsDialog(const InterfaceSettings& current,
                                   const SettingsDialogFields& result) {
    const SettingsDialogFields before = FieldsForDialog(current);
    SettingsChange change;
    // A text mode of 2 opens unchecked; left unchecked it compares equal, so there is no repaint,
    // yet it is stored as 1.
    change.repaintClueList = Flag(result.graphicalHintMode) != before.graphicalHintMode ||
                             Flag(result.hintHighlightingMode) != before.hintHighlightingMode;
    if (Flag(result.alwaysOnTop) != before.alwaysOnTop) {
        change.topmost = result.alwaysOnTop != 0 ? TopmostChange::On : TopmostChange::Off;
    }
    change.next = {
        .textMode = result.graphicalHintMode != 0 ? 0 : 1,
        .highlightMode = Flag(result.hintHighlightingMode),
        .swapButtons = Flag(result.swapMouseButtons),
        .alwaysOnTop = Flag(result.alwaysOnTop),
    };
    return change;
}

}  // namespace zonero
