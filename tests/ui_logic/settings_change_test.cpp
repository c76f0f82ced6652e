/*
 * Checks how four stored interface settings turn into the settings dialog's four fields and back.
 * FieldsForDialog fills the dialog, and ApplySettingsDialog turns its result into new settings
 * plus whether to repaint and how to change always on top.
 */
#include "dialogs/logic/settings_change.h"

#include <gtest/gtest.h>

namespace zonero {

namespace {

TEST(SettingsChange, DialogOpensWithGraphicalModeAsTheOppositeOfTextMode) {
    const struct {
        // The dialog orders its fields differently: field 1 is the inverse of setting 1, and
        // fields 2, 3 and 4 show settings 3, 4 and 2, each as 0 or 1.
        InterfaceSettings current;
        SettingsDialogFields fields;
    } cases[] = {
        // The defaults of a fresh installation: graphical hints and highlighting checked.
        {{0, 1, 0, 0}, {1, 0, 0, 1}},
        {{1, 0, 1, 1}, {0, 1, 1, 0}},
        // Any non-zero value stored by hand counts as set.
        {{7, 2, -1, 3}, {0, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FieldsForDialog(c.current), c.fields);
    }
}

TEST(SettingsChange, OkAppliesRepaintsAndRestacksOnlyWhatChanged) {
    using T = TopmostChange;
    // Text mode off and highlighting on, with swap and always on top off.
    const InterfaceSettings defaults{0, 1, 0, 0};
    const struct {
        const char* what;
        InterfaceSettings current;
        SettingsDialogFields result;
        SettingsChange change;
    } cases[] = {
        {"nothing changed", defaults, {1, 0, 0, 1}, {false, T::None, defaults}},
        {"graphical off: text mode on", defaults, {0, 0, 0, 1}, {true, T::None, {1, 1, 0, 0}}},
        {"graphical on again", {1, 1, 0, 0}, {1, 0, 0, 1}, {true, T::None, defaults}},
        {"highlighting off", defaults, {1, 0, 0, 0}, {true, T::None, {0, 0, 0, 0}}},
        {"only swap: no repaint", defaults, {1, 1, 0, 1}, {false, T::None, {0, 1, 1, 0}}},
        {"always on top on", defaults, {1, 0, 1, 1}, {false, T::On, {0, 1, 0, 1}}},
        {"always on top off", {0, 1, 0, 1}, {1, 0, 0, 1}, {false, T::Off, defaults}},
        {"everything at once", defaults, {0, 1, 1, 0}, {true, T::On, {1, 0, 1, 1}}},
        // A hand-stored 2 is "on": a check mark is no change, and the value becomes 1.
        {"stored 2 kept on", {0, 2, 2, 2}, {1, 1, 1, 1}, {false, T::None, {0, 1, 1, 1}}},
        {"stored text mode 5 kept", {5, 1, 0, 0}, {0, 0, 0, 1}, {false, T::None, {1, 1, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A repaint is asked only when text mode or highlighting changes truth value. Always on
        // top yields On or Off only when it flips, and every stored value comes back as 0 or 1.
        EXPECT_EQ(ApplySettingsDialog(c.current, c.result), c.change);
    }
}

}  // namespace

}  // namespace zonero
