#pragma once

#include <cstdint>
#include <memory>

#include "base/label_sizing.h"
#include "common/scroll_vertical_unit.h"
#include "engine/core/value.h"

namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

// One row of the guide's lists: a growth system (rating bar and go button), a kind of
// resource (its ways and go button) or one way of obtaining it.
class AdvanceScrollUnit : public common::ScrollVerticalUnit {
  public:
    static constexpr double kWidth = 1021;
    static constexpr double kHeight = 107;
    static constexpr double kWayWidth = 397;
    static constexpr double kWayHeight = 87;

    static std::shared_ptr<AdvanceScrollUnit> create();
    const char* kind() const override { return "AdvanceScrollUnit"; }

    // The entry is a row record: typeS, conf, and per kind srvD/rate, desc/priority or finish.
    void setData(int64_t index, const engine::Value& entry) override;
    void setTouchFunc(TouchFn fn) override { touchFunc = std::move(fn); }
    void selectUI(bool selected) override;
    void onGo();
    void onRowTouch();

    int64_t typeS = 0;
    engine::Value unitD;
    engine::Value conf;
    int64_t resIndex = 0;
    base::SizedLabelPtr name_label, word_label, purpose_label;
    std::shared_ptr<common::RichLabel> line;
    std::shared_ptr<engine::Node> fill, bar_bg, icon, select_frame;
    std::vector<std::shared_ptr<engine::Node>> stars;
    std::shared_ptr<common::CustomButton> go_btn;

  private:
    void buildFor(int64_t kind);
    TouchFn touchFunc;
    bool built = false;
};

}  // namespace game
