#pragma once

#include <array>
#include <span>

#include "res/resource_ids.h"
#include "res/translatable.h"

// Dialog layouts as data, in dialog units of the dialog font (8-point sans): a
// horizontal unit is a quarter of the font's average character width, a vertical unit
// an eighth of its height.
namespace zonero::res {

enum class ControlKind {
    PushButton,
    DefaultPushButton,
    CheckBox,
    StaticText,  // left-aligned, multi-line, breaks at word boundaries
    Edit,        // single line, bordered, scrolls horizontally
    Icon,        // the application icon
    Custom,      // made by the owner of the dialog (clue list, tallies)
};

struct ControlTemplate {
    int id;  // -1 for a control without an id
    ControlKind kind;
    const char* text;
    int x, y, cx, cy;
};

struct DialogTemplate {
    const char* caption;
    int cx, cy;
    std::span<const ControlTemplate> controls;  // creation order, which is tab order
};

inline constexpr std::array kAboutControls = {
    ControlTemplate{-1, ControlKind::Icon, "", 112, 18, 18, 20},
    ControlTemplate{IDC_VERSION_TEXT, ControlKind::StaticText, "Version 1.130", 138, 27, 61, 8},
    ControlTemplate{IDC_OK, ControlKind::DefaultPushButton, N_("OK"), 134, 106, 39, 14},
    ControlTemplate{-1, ControlKind::StaticText,
                    N_("Copyright (C) 2026\nThe Zonero developers\nMIT License"), 113, 46, 80, 26},
    ControlTemplate{-1, ControlKind::StaticText, "Zonero", 138, 18, 63, 8},
    ControlTemplate{IDC_CREDIT_TEXT, ControlKind::StaticText, "", 113, 78, 94, 26},
};

inline constexpr std::array kPanelControls = {
    ControlTemplate{IDC_SUBMIT_GUESS, ControlKind::PushButton, N_("Submit Guess"), 7, 7, 50, 14},
    ControlTemplate{ID_FILE_NEW, ControlKind::PushButton, N_("New Game"), 65, 7, 50, 14},
    ControlTemplate{IDC_CLUE_LIST, ControlKind::Custom, "", 7, 35, 108, 94},
    ControlTemplate{IDC_TALLY_RED, ControlKind::Custom, "M 16", 7, 24, 23, 8},
    ControlTemplate{IDC_TALLY_GREEN, ControlKind::Custom, "Static", 35, 24, 23, 8},
    ControlTemplate{IDC_TALLY_WHITE, ControlKind::Custom, "Static", 91, 24, 23, 8},
    ControlTemplate{IDC_TALLY_BLUE, ControlKind::Custom, "Static", 63, 24, 23, 8},
};

inline constexpr std::array kRulesControls = {
    ControlTemplate{IDC_OK, ControlKind::DefaultPushButton, N_("OK"), 120, 217, 50, 14},
    ControlTemplate{IDC_RULES_TEXT, ControlKind::StaticText, "Static", 7, 7, 278, 202},
};

inline constexpr std::array kHighScoreControls = {
    ControlTemplate{IDC_OK, ControlKind::DefaultPushButton, N_("OK"), 64, 112, 50, 14},
    ControlTemplate{-1, ControlKind::StaticText, N_("High Scores"), 34, 7, 40, 8},
    ControlTemplate{IDC_HIGH_SCORE_NAMES, ControlKind::StaticText, "", 7, 19, 68, 81},
    ControlTemplate{IDC_HIGH_SCORE_SCORES, ControlKind::StaticText, "", 90, 19, 24, 81},
    ControlTemplate{IDC_RESET_SCORES, ControlKind::PushButton, N_("Reset Scores"), 7, 112, 50, 14},
};

inline constexpr std::array kGoodJobControls = {
    ControlTemplate{IDC_PLAYER_NAME, ControlKind::Edit, "", 7, 27, 109, 14},
    ControlTemplate{IDC_OK, ControlKind::DefaultPushButton, N_("OK"), 129, 7, 50, 14},
    ControlTemplate{IDC_GOOD_JOB_MESSAGE, ControlKind::StaticText,
                    "You finished using only 1000 hints", 7, 7, 108, 8},
    ControlTemplate{-1, ControlKind::StaticText, N_("Please enter your name:"), 7, 17, 77, 8},
};

inline constexpr DialogTemplate kAboutBoxTemplate{N_("About Zonero"), 214, 127, kAboutControls};
inline constexpr DialogTemplate kCluePanelTemplate{"", 122, 136, kPanelControls};
inline constexpr DialogTemplate kRulesTemplate{N_("Zonero Rules"), 292, 238, kRulesControls};
inline constexpr DialogTemplate kHighScoresTemplate{N_("High Scores"), 123, 133,
                                                    kHighScoreControls};
inline constexpr DialogTemplate kGoodJobTemplate{N_("Good Job!"), 186, 49, kGoodJobControls};

}  // namespace zonero::res
