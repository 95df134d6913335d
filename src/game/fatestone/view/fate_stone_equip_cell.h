#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/node.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class Sprite;
}  // namespace engine

namespace game {

// What a slot cell shows.
enum class RoleEquipCellStatus { PUT_ON_EQUIP, TAKE_OFF_EQUIP, CAN_PUT_EQUIP };

// One of the six slot cells of a wearer: the stone worn in its slot (quality frame, stone image
// turned to the slot's angle, suit icon, strengthen plate, stars, glow) or the empty slot with
// its number. 90 x 90, centred anchor.
class FateStoneEquipCell : public std::enable_shared_from_this<FateStoneEquipCell> {
  public:
    static constexpr double kSize = 90;
    using ClickFn = std::function<void(FateStoneEquipCell&)>;

    static std::shared_ptr<FateStoneEquipCell> create(int64_t slot);

    // nullptr: no change.
    void putOnEquip(const common::GoodsVoPtr& vo);
    void loadEquipIcon(const common::GoodsVo& vo);
    void takeOffEquip();
    void canPutEquip(const common::GoodsVoPtr& candidate);
    // nothing or 0 hides the plate and its label, leaving the glow.
    void setStrengthLev(std::optional<int64_t> level);
    void setStarLev(std::optional<int64_t> count);
    void addItemEffect(const std::string& name = "E60542", bool loop = false,
                       std::function<void()> onDone = {});
    void removeItemEffect();
    void setSelected(bool on);
    void isShowUpperArrow(bool on);
    void playOnceOpenEffect(const std::string& name = "E60510");
    void addClickCallBack(ClickFn fn) { click_ = std::move(fn); }

    int64_t getEquipBid() const { return equip_vo ? equip_vo->bid : 0; }  // 0 when empty
    const common::GoodsVoPtr& getEquipVo() const { return equip_vo; }
    const common::GoodsVoPtr& getCandidate() const { return can_vo; }
    int64_t getCellPos() const { return cellPos; }
    RoleEquipCellStatus getEquipStatus() const { return has_equip; }
    bool isTakeOff() const { return has_equip == RoleEquipCellStatus::TAKE_OFF_EQUIP; }
    bool isCanEquip() const { return has_equip == RoleEquipCellStatus::CAN_PUT_EQUIP; }
    const engine::LayoutPtr& getRoot() const { return root_; }

    explicit FateStoneEquipCell(int64_t slot) : cellPos(slot) {}

  private:
    void build();
    void showEmpty();
    void setFrame(const std::string& name);

    int64_t cellPos;
    common::GoodsVoPtr equip_vo;
    common::GoodsVoPtr can_vo;
    RoleEquipCellStatus has_equip = RoleEquipCellStatus::TAKE_OFF_EQUIP;
    ClickFn click_;

    engine::LayoutPtr root_;
    std::shared_ptr<engine::ImageView> background;
    std::shared_ptr<engine::ImageView> item_icon;
    std::shared_ptr<engine::ImageView> suit_icon;
    std::shared_ptr<base::SizedLabel> desc_label;
    std::shared_ptr<engine::ImageView> levBg;
    std::shared_ptr<base::SizedLabel> strengthLev;
    std::vector<std::shared_ptr<engine::Sprite>> equipList;
    std::shared_ptr<engine::ImageView> selectIcon;
    std::shared_ptr<engine::ImageView> upper_lock;
    engine::NodePtr item_effect;
    // The glow playing: its name and whether it loops (a looping glow asked again runs on).
    std::string item_effect_name;
    bool item_effect_loops = false;
};

}  // namespace game
