#pragma once

#include <cstdint>
#include <memory>

#include "common/goods_vo.h"
#include "engine/core/node.h"
#include "game/equipforge/view/strength/forge_top_rows.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class TextAtlas;
}  // namespace engine
namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class EquipForgeCtrl;
class EquipStrengthAttr;

// The upper area of the forge page in strengthen mode: the item, its attributes now and one
// level higher, the success rate of the next attempt, the failure bonus, the strengthen suit
// and, for a partner artifact, its fated partner. It sends nothing; it follows the forge events.
class EquipStrengthTop : public std::enable_shared_from_this<EquipStrengthTop> {
  public:
    // The strengthen effect of each new level (1..18).
    static const char* strengthEffectName(int64_t lev);

    static std::shared_ptr<EquipStrengthTop> New(EquipForgeCtrl* ctrl,
                                                 const engine::NodePtr& parent);
    EquipStrengthTop(EquipForgeCtrl* ctrl, const engine::NodePtr& parent);
    ~EquipStrengthTop();
    EquipStrengthTop(const EquipStrengthTop&) = delete;
    EquipStrengthTop& operator=(const EquipStrengthTop&) = delete;

    void setDataVo(const common::GoodsVoPtr& vo);
    // stoneRate: the total rate of the chosen lucky stones, per mille.
    void updateSuccessRate(const common::GoodsVoPtr& vo, int64_t stoneRate);
    void updateSuitLev();
    void playStrengthEffect();
    void clickTianMingTips(const engine::NodePtr& button);
    // The fated-partner tips of the shown artifact; "" before an item is shown.
    std::string tianMingTipsText() const;
    void setVisible(bool flag);
    void DeleteMe();

    // The markup of the failure-bonus tips.
    static std::string failTipsText();

    EquipForgeCtrl* ctrl = nullptr;
    engine::NodePtr parent_wnd;
    engine::NodePtr root_wnd;
    common::GoodsVoPtr equip_vo;
    bool tmp_buff = false;
    common::GoodsVoPtr tmp_vo;
    int64_t tmp_rate = 0;

    ForgeItemStand stand;
    std::shared_ptr<EquipStrengthAttr> cur_equip;
    std::shared_ptr<EquipStrengthAttr> next_equip;
    std::shared_ptr<engine::ImageView> full_image;
    std::shared_ptr<common::RichLabel> rate_label;
    std::shared_ptr<base::SizedLabel> fail_label;
    std::shared_ptr<base::SizedLabel> fail_title;
    std::shared_ptr<common::CustomButton> suit_btn;
    std::shared_ptr<engine::TextAtlas> suit_lev;
    std::shared_ptr<common::RichLabel> tianming_label;
    std::shared_ptr<common::CustomButton> tianming_btn;
    std::shared_ptr<common::CustomButton> search_btn;
    engine::NodePtr buff_icon;

  private:
    void build();
    void bindEvents();
    bool isArtifact() const;
    int64_t fatedPartner() const;

    services::GlobalEvent::Handle stone_event = 0;
    services::GlobalEvent::Handle strength_event = 0;
    services::GlobalEvent::Handle role_event = 0;
};

}  // namespace game
