#pragma once

#include <span>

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

extern const DialogTemplate kAboutBoxTemplate;
extern const DialogTemplate kCluePanelTemplate;
extern const DialogTemplate kRulesTemplate;
extern const DialogTemplate kHighScoresTemplate;
extern const DialogTemplate kGoodJobTemplate;

}  // namespace zonero::res
