#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/scroll_view.h"
#include "game/dungeon/ui/fb_ui_node.h"
#include "services/global_event.h"

namespace common {
class AwardItem;
class CustomButton;
class PlayerHead;
class RichLabel;
}  // namespace common

namespace game {

// The side bar inside a single dungeon: the dungeon's name, its guard's head, its rewards and
// the patrol button. It switches the patrol on when made and again after each map change while
// the button stands at on; arriving monsters get the fight sign, the guard a banner.
class VipFbSiderBar : public FbUINode {
  public:
    static constexpr double kSlide = 0.5;

    static std::shared_ptr<VipFbSiderBar> create() { return FbUINode::create<VipFbSiderBar>(); }
    const char* kind() const override { return "VipFbSiderBar"; }

    void onDataUpdate(int64_t kind = 0);
    void showAwards(const std::vector<int64_t>& list);
    void clickAutoBtn();
    void onSceneSuccess();
    void onArrowTouched();
    void registerEvents(bool on);

    int64_t bossBid = 0;
    bool is_normal = true;
    bool moving = false;
    bool is_auto = false;
    const std::vector<std::shared_ptr<common::AwardItem>>& items() const { return items_; }

  protected:
    void ctor() override;
    void onMapChanged() override { onSceneSuccess(); }

  private:
    void initView();
    void setAuto(bool on, bool drive);
    void onMonsterAdded(const services::EventArgs& args);

    int64_t kind_ = 0;
    engine::NodePtr container;
    // The level's rewards, one row across the panel that scrolls sideways to those past it.
    engine::ScrollViewPtr rewardRow;
    engine::NodePtr arrow;
    std::shared_ptr<common::RichLabel> nameLabel;
    std::shared_ptr<common::PlayerHead> head;
    std::shared_ptr<common::CustomButton> auto_btn;
    std::vector<std::shared_ptr<common::AwardItem>> items_;
    std::vector<services::GlobalEvent::Handle> bindings_;
};

}  // namespace game
