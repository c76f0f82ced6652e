/*
 * Declares, as constant tables, the controls of five windows (the About box, the clue panel, the
 * rules, the high scores and the "Good Job!" prompt), and pairs each table with a title and two
 * numbers in a DialogTemplate. Texts wrapped in N_ are only marked for the translation catalogue;
 * the rest, such as the program's name and the version line, stay as written. Controls are named
 * by ids from res/resource_ids.h, and those given -1 all share it, so code cannot single one of
 * them out by id.
 */
#include <array>

#include "res/dialog_template.h"
#include "res/resource_ids.h"
#include "res/translatable.h"

namespace zonero::res {
namespace {

using K = ControlKind;

// std::array deduces its length from the entries, so adding or removing a control needs no count
// to be edited.
constexpr std::array kAboutControls = {
    ControlTemplate{-1, K::Icon, "", 112, 18, 18, 20},
    ControlTemplate{IDC_VERSION_TEXT, K::StaticText, "Version 1.130", 138, 27, 61, 8},
    ControlTemplate{IDC_OK, K::DefaultPushButton, N_("OK"), 134, 106, 39, 14},
    ControlTemplate{-1, K::StaticText, N_("Copyright (C) 2026\nThe Zonero developers\nMIT License"),
                    113, 46, 80, 26},
    ControlTemplate{-1, K::StaticText, "Zonero", 138, 18, 63, 8},
    ControlTemplate{IDC_CREDIT_TEXT, K::StaticText, "", 113, 78, 94, 26},
};

constexpr std::array kPanelControls = {
    ControlTemplate{IDC_SUBMIT_GUESS, K::PushButton, N_("Submit Guess"), 7, 7, 50, 14},
    ControlTemplate{ID_FILE_NEW, K::PushButton, N_("New Game"), 65, 7, 50, 14},
    ControlTemplate{IDC_CLUE_LIST, K::Custom, "", 7, 35, 108, 94},
    ControlTemplate{IDC_TALLY_RED, K::Custom, "M 16", 7, 24, 23, 8},
    ControlTemplate{IDC_TALLY_GREEN, K::Custom, "Static", 35, 24, 23, 8},
    ControlTemplate{IDC_TALLY_WHITE, K::Custom, "Static", 91, 24, 23, 8},
    ControlTemplate{IDC_TALLY_BLUE, K::Custom, "Static", 63, 24, 23, 8},
};

constexpr std::array kRulesControls = {
    ControlTemplate{IDC_OK, K::DefaultPushButton, N_("OK"), 120, 217, 50, 14},
    ControlTemplate{IDC_RULES_TEXT, K::StaticText, "Static", 7, 7, 278, 202},
};

constexpr std::array kHighScoreControls = {
    ControlTemplate{IDC_OK, K::DefaultPushButton, N_("OK"), 64, 112, 50, 14},
    ControlTemplate{-1, K::StaticText, N_("High Scores"), 34, 7, 40, 8},
    ControlTemplate{IDC_HIGH_SCORE_NAMES, K::StaticText, "", 7, 19, 68, 81},
    ControlTemplate{IDC_HIGH_SCORE_SCORES, K::StaticText, "", 90, 19, 24, 81},
    ControlTemplate{IDC_RESET_SCORES, K::PushButton, N_("Reset Scores"), 7, 112, 50, 14},
};

constexpr std::array kGoodJobControls = {
    ControlTemplate{IDC_PLAYER_NAME, K::Edit, "", 7, 27, 109, 14},
    ControlTemplate{IDC_OK, K::DefaultPushButton, N_("OK"), 129, 7, 50, 14},
    ControlTemplate{IDC_GOOD_JOB_MESSAGE, K::StaticText, "You finished using only 1000 hints", 7, 7,
                    108, 8},
    ControlTemplate{-1, K::StaticText, N_("Please enter your name:"), 7, 17, 77, 8},
};

}  // namespace

// Each template takes its control array whole; the arrays have static storage, so they outlast
// every use of the templates.
const DialogTemplate kAboutBoxTemplate{N_("About Zonero"), 214, 127, kAboutControls};
const DialogTemplate kCluePanelTemplate{"", 122, 136, kPanelControls};
const DialogTemplate kRulesTemplate{N_("Zonero Rules"), 292, 238, kRulesControls};
const DialogTemplate kHighScoresTemplate{N_("High Scores"), 123, 133, kHighScoreControls};
const DialogTemplate kGoodJobTemplate{N_("Good Job!"), 186, 49, kGoodJobControls};

}  // namespace zonero::res
