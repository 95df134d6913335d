#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/value.h"
#include "engine/widgets/widget.h"

namespace common {

// The base of the rows of a ScrollVerticalView. Derived units build their nodes in
// buildUiByCode, show an entry in setData (keeping the base's number and entry), show the
// selection mark in selectUI and call the touch function with their number when touched.
class ScrollVerticalUnit : public engine::Widget {
  public:
    using TouchFn = std::function<void(int64_t number)>;

    static std::shared_ptr<ScrollVerticalUnit> create();
    const char* kind() const override { return "ScrollVerticalUnit"; }

    virtual void buildUiByCode(const engine::Value& code) {}
    // Derived units call the base to keep the number and the entry.
    virtual void setData(int64_t number, const engine::Value& entry);
    virtual void selectUI(bool selected) {}
    virtual void setTouchFunc(TouchFn fn) {}

    // 1 until a number was set.
    int64_t getNo() const { return uniqID > 0 ? uniqID : 1; }
    const engine::Value& getData() const { return unitData; }

  protected:
    int64_t uniqID = 0;
    engine::Value unitData;
};

using ScrollVerticalUnitPtr = std::shared_ptr<ScrollVerticalUnit>;

// Places a row of a lazy vertical list from its own origin: its box starts at x 0 and its foot
// at `y` of the list's content, whatever its anchor and scale.
void placeRowFromOrigin(engine::Node& row, double y);

}  // namespace common
