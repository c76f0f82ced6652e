/*
 * Maps the colour codes 1 to 4 to red, green, blue and white; any other code gets the unpainted
 * grey.
 */
#include "drawing/colour_codes.h"

namespace zonero {

wxColour ColourOfCode(ColourCode code) {
    switch (code) {
        case 1:
            return {255, 0, 0};
        case 2:
            return {0, 255, 0};
        case 3:
            return {0, 0, 255};
        case 4:
            return {255, 255, 255};
        default:
            return kUnpaintedGrey;
    }
}

}  // namespace zonero
