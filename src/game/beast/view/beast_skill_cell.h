/*
 * Declares a skill cell that callers get from create and then drive with update and setGray,
 * reading its quality, stage and activation back through const accessors.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
}

namespace game {

// One skill of the beast window's skill row: grey until the beast reaches its stage.
class BeastSkillCell : public std::enable_shared_from_this<BeastSkillCell> {
  public:
    // Side of the square root node; the images sit at half of it, 34.
    static constexpr double kSize = 68;

    // With a null parent the cell is built but attached to nothing, and the caller places
    // getRoot() itself.
    static std::shared_ptr<BeastSkillCell> create(const engine::Value& skill, int64_t state,
                                                  const engine::NodePtr& parent = nullptr,
                                                  engine::Vec2 position = {0, 0});
    void setGray(bool flag);
    void update(const engine::Value& skill);
    // The tips text a touch shows.
    std::string tipsText() const;

    int64_t quality() const { return quality_; }
    bool isActivity() const { return isActivity_; }
    int64_t state() const { return state_; }
    const engine::Value& data() const { return data_; }
    const engine::LayoutPtr& getRoot() const { return root_; }

    // Public for std::make_shared. A bare instance has no widgets until create has run build.
    BeastSkillCell() = default;

  private:
    void build(const engine::NodePtr& parent, engine::Vec2 position);
    void redraw();

    engine::LayoutPtr root_;
    std::shared_ptr<engine::ImageView> bg_;
    std::shared_ptr<engine::ImageView> icon_;
    std::shared_ptr<base::SizedLabel> name_;
    engine::Value data_;
    int64_t state_ = 0;
    int64_t quality_ = 0;
    // False from the start, so the tips show the activation text until setGray(false).
    bool isActivity_ = false;
};

}  // namespace game
