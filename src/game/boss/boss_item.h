#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/label_sizing.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace engine {
class ImageView;
}

namespace game {

class BossHead;

// One row of the field-boss list (728 x 80): head, name, level, count, countdown, place and the
// teleport button or the level requirement.
class BossItem : public engine::Layout {
  public:
    static constexpr double kWidth = 728;
    static constexpr double kHeight = 80;
    // Column centres: head, name, level, count, countdown, place, action.
    static constexpr double kColumns[] = {45, 150, 255, 345, 455, 565, 670};
    // Refresh requests one row object sends at most.
    static constexpr int64_t kMaxRequests = 3;

    static std::shared_ptr<BossItem> create(const engine::NodePtr& parent, engine::Vec2 position,
                                            const engine::Value& row);
    const char* kind() const override { return "BossItem"; }

    void setCallback(std::function<void(BossItem&)> fn);
    void update();
    void setSelected(bool flag);
    bool isSelected() const { return selected; }
    const engine::Value& getData() const { return data; }
    void setData(const engine::Value& row);
    void timerCallBack();
    int64_t getLessTime() const { return lessTime; }
    int64_t getRequestTimes() const { return requestTimes; }
    // The teleport button's action.
    void onTeleport();

  private:
    void init();

    engine::Value data;
    int64_t lessTime = 0;
    int64_t requestTimes = 0;
    bool selected = false;
    std::shared_ptr<BossHead> head;
    base::SizedLabelPtr name, level, count, countdown, place;
    std::shared_ptr<common::RichLabel> gate, world_gate;
    std::shared_ptr<common::CustomButton> send_btn;
    std::shared_ptr<engine::ImageView> select_bg;
};

}  // namespace game
