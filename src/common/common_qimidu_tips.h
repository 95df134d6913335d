#pragma once

#include <memory>

#include "common/tips_box.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Scale9Sprite;
}

namespace common {

// The fixed box that explains intimacy between friends: a title and two texts on the top
// layer (or over its opener where that lies higher), closed only with the other tips boxes.
class CommonQimiduTips : public TipsBox {
  public:
    static constexpr double kWidth = 350;
    static constexpr double kHeight = 300;

    static std::shared_ptr<CommonQimiduTips> New();
    CommonQimiduTips();
    ~CommonQimiduTips() override;

    void open(const engine::Node* opener = nullptr);
    void close() override;
    // Anchors the box at its top-left corner and puts that corner at (x, y).
    void setPosition(double x, double y) override;
    // Moves the box, its anchor kept.
    void setPos(double x, double y);
    engine::Size getContentSize() const override { return {kWidth, kHeight}; }

    std::shared_ptr<engine::Layout> root_wnd;
    std::shared_ptr<engine::Scale9Sprite> back;
    std::shared_ptr<engine::Scale9Sprite> line;
    std::shared_ptr<base::SizedLabel> title_label;
    std::shared_ptr<base::SizedLabel> desc_label;
    std::shared_ptr<base::SizedLabel> buff_label;
};

}  // namespace common
