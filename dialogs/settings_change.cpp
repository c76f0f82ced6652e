/*
 * Converts between the stored interface settings and the settings dialog's 0/1 check-box fields,
 * and works out what a dialog result changes. FieldsForDialog fills the dialog, and
 * ApplySettingsDialog takes the same current settings with the dialog's result. It compares the
 * result with the fields of the current settings to decide on a repaint and a topmost change, then
 * builds the next settings.
 */
#include "dialogs/settings_change.h"

namespace {

// Any nonzero value counts as set, so a field holding 2 compares equal to a 1 from before.
int Flag(int value) {
    return value != 0 ? 1 : 0;
}

}  // namespace

SettingsDialogFields FieldsForDialog(const InterfaceSettings& current) {
    // Text mode 0 is the graphical mode, so it checks the box; any other mode leaves it clear.
    return {
        .bGraphicalHintMode = current.nTextMode == 0 ? 1 : 0,
        .bSwapMouseButtons = Flag(current.bSwapButtons),
        .bAlwaysOnTop = Flag(current.bAlwaysOnTop),
        .bHintHighlightingMode = Flag(current.nHighlightMode),
        .bResumeGame = Flag(current.bResumeGame),
    };
}

SettingsChange ApplySettingsDialog(const InterfaceSettings& current,
                                   const SettingsDialogFields& result) {
    const SettingsDialogFields before = FieldsForDialog(current);
    SettingsChange change;
    // Only the hint mode and the highlighting mode affect the clue list; swapping buttons or
    // resuming never asks for a repaint.
    change.bRepaintClueList = Flag(result.bGraphicalHintMode) != before.bGraphicalHintMode ||
                              Flag(result.bHintHighlightingMode) != before.bHintHighlightingMode;
    // Left unset unless the box really changed, so before 1 and result 1 ask for nothing.
    if (Flag(result.bAlwaysOnTop) != before.bAlwaysOnTop) {
        change.topmost = result.bAlwaysOnTop != 0 ? TopmostChange::On : TopmostChange::Off;
    }
    change.next = {
        .nTextMode = result.bGraphicalHintMode != 0 ? 0 : 1,
        .nHighlightMode = Flag(result.bHintHighlightingMode),
        .bSwapButtons = Flag(result.bSwapMouseButtons),
        .bAlwaysOnTop = Flag(result.bAlwaysOnTop),
        .bResumeGame = Flag(result.bResumeGame),
    };
    return change;
}
