#include "frame/sizing/width_rule.h"

#include "view/geometry/board_layout.h"

namespace zonero {

int RuleClientWidth(int clientBottom, LabelMetrics font, int panelWidth) {
    return NarrowestViewWidth(clientBottom, font.lineHeight, font.widestChar) + panelWidth;
}

WindowRect SettleUserResize(const WindowRect& settled, const WindowRect& proposed,
                            NonClientSize nonClient, LabelMetrics font, int panelWidth) {
    const bool refused = proposed.height < kMinimumRuleHeight || proposed.x != settled.x;
    WindowRect result = refused ? settled : proposed;
    const int clientBottom = result.height - nonClient.height;
    result.width = RuleClientWidth(clientBottom, font, panelWidth) + nonClient.width;
    return result;
}

}  // namespace zonero
