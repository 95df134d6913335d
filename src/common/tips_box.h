#pragma once

#include <memory>

#include "engine/core/geometry.h"

namespace common {

// What the tips manager needs of every floating tips box it opens: taking it off the screen,
// placing its top-left corner, its unscaled size once filled, and the one-shot keep-open flag.
class TipsBox {
  public:
    virtual ~TipsBox() = default;

    // Takes the box (and its full-screen layer, if any) off the screen. A second close does
    // nothing.
    virtual void close() = 0;
    // The top-left corner of the box at (x, y), screen coordinates.
    virtual void setPosition(double x, double y) = 0;
    // The size of the box before the screen scaling.
    virtual engine::Size getContentSize() const = 0;
    // True once when the box asked to outlive the next hideTips; the flag is cleared.
    virtual bool takeNotClose() {
        const bool keep = not_close;
        not_close = false;
        return keep;
    }

    bool not_close = false;
};

using TipsBoxPtr = std::shared_ptr<TipsBox>;

}  // namespace common
