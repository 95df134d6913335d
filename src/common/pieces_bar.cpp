/*
 * Sets a progress bar and its count label from two numbers, keeping no state between calls.
 */
#include "common/pieces_bar.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "common/path_tool.h"
#include "engine/widgets/loading_bar.h"

namespace common {

bool showPiecesBar(engine::LoadingBar& fill, base::SizedLabel& text, int64_t held, int64_t need,
                   const char* shortFill, const char* enoughFill) {
    const bool enough = held >= need;
    fill.loadTexture(PathTool::getProgressRes(enough ? enoughFill : shortFill));
    // The ratio is worked in double, so held * 100 cannot overflow: 30 of 50 gives 60, while 7 of
    // 0 gives 700, cut to 100.
    const double divisor = static_cast<double>(std::max<int64_t>(need, 1));
    fill.setPercent(std::clamp(static_cast<double>(held) * 100 / divisor, 0.0, 100.0));
    fill.setVisible(held > 0);
    text.setString(std::to_string(held) + "/" + std::to_string(need));
    return enough;
}

}  // namespace common
