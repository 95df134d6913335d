/*
 * Spreads the scrollable height evenly over the places: with 13 places and 500 to scroll, place 6
 * starts at -250.
 */
#include "common/own_row_scroll.h"

namespace common {

double ownRowScrollY(int64_t n, int64_t k, double contentHeight, double viewHeight) {
    if (k <= 0) return viewHeight - contentHeight;
    if (n <= 3 || n - k < 3) return 0;
    return -(contentHeight - viewHeight) / static_cast<double>(n - 3) *
           static_cast<double>(n - 2 - k);
}

}  // namespace common
