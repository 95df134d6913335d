#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "game/dungeon/ui/fb_ui_node.h"
#include "services/global_event.h"

namespace engine {
class ImageView;
}
namespace common {
class RichLabel;
}

namespace game {

class GangDungSkillBarUnit;

// The guild defence's skill bar at the bottom right: one cell per guild skill, the points
// held, and the use requests (21111). Hidden during fights.
class GangDungSkillBarUI : public FbUINode {
  public:
    static constexpr double kCellStep = 110;

    static std::shared_ptr<GangDungSkillBarUI> create() {
        return FbUINode::create<GangDungSkillBarUI>();
    }
    const char* kind() const override { return "GangDungSkillBarUI"; }

    engine::Size getVSize() const { return vsize_; }
    void onDataUpdate();
    void onScoreUpdate();
    void onUnitTouched(int64_t id);
    // The cells from left to right.
    const std::vector<std::shared_ptr<GangDungSkillBarUnit>>& cells() const { return cells_; }

  protected:
    void ctor() override;

  private:
    void initView();

    engine::Size vsize_;
    std::vector<std::shared_ptr<GangDungSkillBarUnit>> cells_;
    std::shared_ptr<common::RichLabel> score_;
    std::shared_ptr<engine::ImageView> help_;
    std::vector<services::GlobalEvent::Handle> bindings_;
};

}  // namespace game
