#pragma once

#include <cstdint>
#include <memory>

#include "base/label_sizing.h"

namespace game {

// The quiz windows' time left on a label: the formatted seconds at once, then one second less
// each second, stopping on the tick after 0 was shown. Replaces a countdown running on the
// label; nothing for a label that is gone. Seconds of 0 or less show once and do not tick.
void runQuizCountdown(const base::SizedLabelPtr& label, int64_t seconds);

}  // namespace game
