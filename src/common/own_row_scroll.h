#pragma once

#include <cstdint>

namespace common {

// The starting y of a ranking list's content (its lower end at the bottom of the view is 0)
// that brings the own row, place k of n (from 1), near the top of the view: 0 when n <= 3 or
// n - k < 3, else -(content - view) / (n - 3) * (n - 2 - k), so place 1 shows the top. A list
// without the own row (k 0) rests at its top, where the best places stand.
double ownRowScrollY(int64_t n, int64_t k, double contentHeight, double viewHeight);

}  // namespace common
