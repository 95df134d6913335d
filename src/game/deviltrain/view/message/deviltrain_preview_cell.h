#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace engine {
class ImageView;
}
namespace common {
class AwardItem;
class RichLabel;
}  // namespace common

namespace game {

// A row of the devil train's reward preview: a caption, up to three rewards side by side or a
// scrolling strip of more, a title image (ranking rows), the corner tag "当前" and the stamps
// "got".
class DeviltrainPreviewCell : public std::enable_shared_from_this<DeviltrainPreviewCell> {
  public:
    static constexpr double kWidth = 615;
    static constexpr double kHeight = 70;

    static std::shared_ptr<DeviltrainPreviewCell> New(const engine::NodePtr& parent,
                                                      engine::Vec2 position);
    DeviltrainPreviewCell() = default;
    virtual ~DeviltrainPreviewCell() = default;

    // A band record (no `star`) or a star record of the qualification.
    virtual void setData(const engine::Value& record);
    virtual void setGuardData(const engine::Value& record);
    virtual void setRankData(const engine::Value& record);
    // The reward entries ({id or asset key, count}) from `x`; y is the strip's middle.
    virtual void createGoods(const std::vector<engine::Value>& entries, double x, double y);
    // The stamp "got" at the top-left corner.
    void showBoxStatus(bool flag);
    // The stamp "got" at the middle.
    void showStatus(bool flag);
    void showCurrent(bool flag);
    void destroy();

    const engine::LayoutPtr& getRoot() const { return root; }
    const std::vector<std::shared_ptr<common::AwardItem>>& goods() const { return items; }
    bool hasArrows() const { return arrows; }
    bool inStrip() const { return strip != nullptr; }

  protected:
    void build(const engine::NodePtr& parent, engine::Vec2 position);
    void setCaption(const std::string& markup);
    // Items, then assets (asset keys become codes).
    static std::vector<engine::Value> rewardsOf(const engine::Value& items,
                                                const engine::Value& assets);

    engine::LayoutPtr root;
    std::shared_ptr<common::RichLabel> caption;
    std::vector<std::shared_ptr<common::AwardItem>> items;
    engine::NodePtr strip;
    std::shared_ptr<engine::ImageView> title_img;
    std::shared_ptr<engine::ImageView> current_tag;
    std::shared_ptr<engine::ImageView> got_corner;
    std::shared_ptr<engine::ImageView> got_middle;
    bool arrows = false;
};

}  // namespace game
