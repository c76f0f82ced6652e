/*
 * Gives the client width that the height-driven rule allows, and settles a user resize with it: a
 * refused proposal falls back to the settled rectangle, and in either case the right edge is
 * recomputed from the client height.
 */
#include "frame/sizing/width_rule.h"

#include "view/geometry/board_layout.h"

namespace zonero {

int RuleClientWidth(int clientBottom, LabelMetrics font, int panelWidth) {
    return NarrowestViewWidth(clientBottom, font.lineHeight, font.widestChar) + panelWidth;
}

PixelRect SettleUserResize(const PixelRect& settled, const PixelRect& proposed, PixelSize nonClient,
                           LabelMetrics font, int panelWidth) {
    const bool refused = proposed.Height() < kMinimumRuleHeight || proposed.left != settled.left;
    PixelRect result = refused ? settled : proposed;
    const int clientBottom = result.Height() - nonClient.height;
    result.right = result.left + RuleClientWidth(clientBottom, font, panelWidth) + nonClient.width;
    return result;
}

}  // namespace zonero
