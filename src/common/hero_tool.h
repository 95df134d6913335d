#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/label_sizing.h"

namespace common {

class RichLabel;

// Label factories by palette index (Color4) and the quality parts of partner frames.
class HeroTool {
  public:
    // A label in DEFAULT_FONT of the palette colour, anchor (0, 0), placed at (x, y).
    static base::SizedLabelPtr createLabel(double fontSize, int64_t colourIndex, double x = 0,
                                           double y = 0);
    // A rich-text label (div markup) of the palette colour at (x, y), anchor (0, 0), wrapping
    // at maxWidth.
    static std::shared_ptr<RichLabel> createRichLabel(double fontSize, int64_t colourIndex,
                                                      double x = 0, double y = 0,
                                                      double lineSpace = 0, double charSpace = 0,
                                                      double maxWidth = 300);

    // The parts of a partner quality's frame name: the base quality (1..6), the steps above
    // the top quality, and the suffix for them ("" or "_<steps>"). A frame is
    // "quality_herocell" + base + suffix.
    struct QualityParts {
        int64_t base = 1;
        int64_t steps = 0;
        std::string suffix;
    };
    static QualityParts changeQualityByQualityII(int64_t quality);
};

}  // namespace common
