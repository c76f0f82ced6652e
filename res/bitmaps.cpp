/*
 * Maps picture ids and icon sizes to byte arrays compiled into the program from included files. It
 * returns spans over static storage, so callers can keep them without copying, and an unknown id
 * or size gives an empty span.
 */
#include "res/bitmaps.h"

#include "res/resource_ids.h"

namespace zonero::res {
namespace {

// Each array's size comes from the byte list in its included file.
constexpr unsigned char kSplash[] = {
#include "res/embedded/splash_104.inc"
};
constexpr unsigned char kCreditFirst[] = {
#include "res/embedded/credit_141.inc"
};
constexpr unsigned char kCreditSecond[] = {
#include "res/embedded/credit_148.inc"
};
constexpr unsigned char kCreditThird[] = {
#include "res/embedded/credit_149.inc"
};
constexpr unsigned char kIcon32[] = {
#include "res/embedded/icon_32.inc"
};
constexpr unsigned char kIcon48[] = {
#include "res/embedded/icon_48.inc"
};

}  // namespace

std::span<const unsigned char> BitmapBytes(int id) {
    switch (id) {
        case IDB_SPLASH:
            return kSplash;
        case IDB_CREDIT_FIRST:
            return kCreditFirst;
        case IDB_CREDIT_SECOND:
            return kCreditSecond;
        case IDB_CREDIT_THIRD:
            return kCreditThird;
        // An empty span is the only sign of an unknown id, so callers must check for it.
        default:
            return {};
    }
}

std::span<const unsigned char> IconPixels(int size) {
    switch (size) {
        case 32:
            return kIcon32;
        case 48:
            return kIcon48;
        default:
            return {};
    }
}

}  // namespace zonero::res
