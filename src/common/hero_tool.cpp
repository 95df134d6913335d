/*
 * Forwards label requests to the shared node factories, filling in the arguments its callers leave
 * out, and splits a quality number into the pieces of a frame name.
 */
#include "common/hero_tool.h"

#include <algorithm>

#include "common/node_factories.h"
#include "common/richlabel/rich_label.h"

namespace common {

namespace {
constexpr int64_t kTopQuality = 6;
}

base::SizedLabelPtr HeroTool::createLabel(double fontSize, int64_t colourIndex, double x,
                                          double y) {
    return createLabel2(fontSize, colourIndex, std::nullopt, x, y);
}

std::shared_ptr<RichLabel> HeroTool::createRichLabel(double fontSize, int64_t colourIndex, double x,
                                                     double y, double lineSpace, double charSpace,
                                                     double maxWidth) {
    return common::createRichLabel(fontSize, colourIndex, {0, 0}, {x, y}, lineSpace, charSpace,
                                   maxWidth);
}

HeroTool::QualityParts HeroTool::changeQualityByQualityII(int64_t quality) {
    QualityParts parts;
    // Qualities below 1 use base 1 and those above 6 stay at base 6, the excess going to steps: 8
    // gives base 6, steps 2 and suffix "_2", while 0 gives base 1 and no suffix.
    parts.base = std::clamp<int64_t>(quality, 1, kTopQuality);
    parts.steps = quality > kTopQuality ? quality - kTopQuality : 0;
    if (parts.steps > 0) parts.suffix = std::string("_").append(std::to_string(parts.steps));
    return parts;
}

}  // namespace common
