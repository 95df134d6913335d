#pragma once

#include <memory>
#include <string>

#include "common/goods_vo.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "services/global_event.h"

namespace engine {
class SkeletonAnimation;
class Widget;
}  // namespace engine

namespace game {

class EquipCtrl;
class EquipAttrView;

// The preview top of level-up, strengthen, refine and lianshen: the item now and after the
// operation side by side. It plays the success effect of level-up, strengthen and lianshen
// itself (it listens to the equipment events) and redraws both cards when the effect ends.
//
// Host contract: New once with the page's upper area and kind, setVisible on page changes,
// setDataVo(item, kind) on every selection, DeleteMe with the host.
class EquipLevTop : public std::enable_shared_from_this<EquipLevTop> {
  public:
    static std::shared_ptr<EquipLevTop> New(EquipCtrl& ctrl, const engine::NodePtr& parent,
                                            const std::string& tab);
    EquipLevTop(EquipCtrl& ctrl, const engine::NodePtr& parent, const std::string& tab);
    ~EquipLevTop();
    EquipLevTop(const EquipLevTop&) = delete;
    EquipLevTop& operator=(const EquipLevTop&) = delete;

    void setDataVo(const common::GoodsVoPtr& vo, const std::string& tab);
    void setVisible(bool visible);
    engine::Size getContentSize() const;
    void playStrengthNumEffect(int64_t itemLev, int64_t intensifyLev);
    void DeleteMe();

    bool isPlaying() const { return is_play_animate; }
    // The effect for a strengthen success shown at that displayed level; "" outside 1..10.
    static std::string strengthEffectName(int64_t displayedLev);

    // ---- state (the design's names)
    EquipCtrl* ctrl = nullptr;
    engine::NodeWeak parent_wnd;
    std::shared_ptr<engine::Widget> root_wnd;
    std::string type;
    common::GoodsVoPtr vo;
    std::shared_ptr<EquipAttrView> cur_equip;
    std::shared_ptr<EquipAttrView> next_equip;
    std::shared_ptr<engine::SkeletonAnimation> role_model;
    bool is_play_animate = false;
    engine::NodePtr strength_container;

  private:
    void redraw();
    void bindEvents();
    void startAnimate(const std::string& name, engine::Vec2 point);
    void stopAmination();
    void onStrengthen(const services::EventArgs& args);

    services::GlobalEvent::Handle lianshen_event_ = 0;
    services::GlobalEvent::Handle lev_event_ = 0;
    services::GlobalEvent::Handle strength_event_ = 0;
    bool deleted_ = false;
};

using EquipLevTopPtr = std::shared_ptr<EquipLevTop>;

}  // namespace game
