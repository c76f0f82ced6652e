#include "frame/sizing/width_rule.h"

namespace zonero {

int RuleClientWidth(int clientBottom, RuleFontMeasures font, int panelWidth) {
    const int topMargin = (7 * font.lineHeight) / 4;
    const int leftMargin = (7 * font.widestChar) / 4;
    return ((clientBottom - topMargin) / 8) * 8 + leftMargin + panelWidth;
}

WindowRect SettleUserResize(const WindowRect& settled, const WindowRect& proposed,
                            NonClientSize nonClient, RuleFontMeasures font, int panelWidth) {
    const bool refused = proposed.height < kMinimumRuleHeight || proposed.x != settled.x;
    WindowRect result = refused ? settled : proposed;
    const int clientBottom = result.height - nonClient.height;
    result.width = RuleClientWidth(clientBottom, font, panelWidth) + nonClient.width;
    return result;
}

}  // namespace zonero
