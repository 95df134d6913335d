/*
 * Draws one slot cell as a small tree of images and labels under a touchable root, and remembers
 * the stone or candidate it stands for. build lays out the permanent parts, while the plate,
 * stars, selection mark and arrow are made the first time they are needed and then only shown or
 * hidden. putOnEquip fills the cell from a goods record; takeOffEquip and canPutEquip both clear
 * it through showEmpty and then set their own status. The strengthen plate and the looping glow
 * are linked through equip_vo, which must be set before the level is.
 */
#include "game/fatestone/view/fate_stone_equip_cell.h"

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/error_handling.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/skeleton_effect.h"
#include "common/string_util.h"
#include "config/config_color.h"
#include "config/destiny_tables.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/fatestone/fate_stone_calculate.h"

namespace game {

using common::PathTool;

namespace {

constexpr double kHalf = FateStoneEquipCell::kSize / 2;
constexpr double kStarScale = 0.6;
constexpr double kStarStep = 14.4;
constexpr double kStarY = 6;
constexpr double kLabelSize = 18;
constexpr double kPlateLabelSize = 20;
constexpr int kOverEverything = 100;
constexpr const char* kGlow = "E60701";

std::string fateImage(const std::string& name) {
    return PathTool::imagePath("fatestone", name);
}

}  // namespace

// build calls shared_from_this, which works only once a shared_ptr owns the cell, so making and
// building are two steps. A cell made through the constructor alone has no nodes.
std::shared_ptr<FateStoneEquipCell> FateStoneEquipCell::create(int64_t slot) {
    auto self = std::make_shared<FateStoneEquipCell>(slot);
    self->build();
    return self;
}

void FateStoneEquipCell::build() {
    root_ = engine::Layout::create();
    root_->setContentSize({kSize, kSize});
    root_->setAnchorPoint({0.5, 0.5});
    root_->setTouchEnabled(true);
    root_->setName("slot_" + std::to_string(cellPos));
    common::keepAliveWith(root_, shared_from_this());
    background = common::createImage(root_, fateImage("quality1"), kHalf, kHalf);
    background->setName("background");
    item_icon = common::createImage(root_, fateImage("fatestone_cell_icon"), kHalf, kHalf);
    item_icon->setName("item_icon");
    // Spreads the slots evenly round a circle, with slot 1 unturned: for 6 parts, slot 3 turns 360
    // / 6 * 2 = 120 degrees. The check on parts avoids a division by zero and leaves the icon
    // unturned.
    const int64_t parts = config::destinyStatic("part_type");
    if (parts > 0)
        item_icon->setRotation(360.0 / static_cast<double>(parts) *
                               static_cast<double>(cellPos - 1));
    // The place is an offset from the cell centre plus a scale, looked up for this slot. The icon
    // stays hidden until loadEquipIcon gives it a texture.
    const config::IconPlacement place = config::suitIconPlacement(1, cellPos);
    suit_icon = common::createImage(root_, "", kHalf + place.x, kHalf + place.y);
    suit_icon->setScale(place.zoom);
    suit_icon->setName("suit_icon");
    suit_icon->setVisible(false);
    desc_label =
        common::createLabel(kLabelSize, config::ConfigColor::labelColor(302), {}, kHalf, 0,
                            "槽位" + common::StringUtil::numToChinese(cellPos), root_, 2, {0.5, 0});
    desc_label->setName("desc_label");
    root_->addTouchEventListener(common::bindAlive(
        this, [](FateStoneEquipCell& self, engine::Widget*, engine::Widget::TouchEventType t) {
            // Only a finished touch counts as a click, and without a callback it does nothing.
            if (t != engine::Widget::TouchEventType::ENDED || !self.click_) return;
            common::runMethod({self.weak_from_this(), {}}, "FateStoneEquipCell.click",
                              [&self] { self.click_(self); });
        }));
}

void FateStoneEquipCell::setFrame(const std::string& name) {
    const std::string path = fateImage(name);
    // A missing frame is the data's fault, not the player's: it is logged and the frame kept,
    // never shown as a file path on screen.
    if (!PathTool::isFileExist(path)) {
        engine::logError("fate stone cell: no frame image %s", path.c_str());
        return;
    }
    background->loadTexture(path);
}

void FateStoneEquipCell::putOnEquip(const common::GoodsVoPtr& vo) {
    if (!vo) return;
    // equip_vo is set first because setStrengthLev reads it to decide on the glow. A candidate
    // kept from canPutEquip no longer applies once a stone is worn.
    equip_vo = vo;
    can_vo.reset();
    has_equip = RoleEquipCellStatus::PUT_ON_EQUIP;
    desc_label->setVisible(false);
    setFrame("quality" + std::to_string(FateStoneCalculate::getItemQuality(*vo)));
    loadEquipIcon(*vo);
    if (vo->intensify_lev > 0) {
        setStrengthLev(vo->intensify_lev);
    } else {
        // Hiding the plate does not stop the glow, so when a level 0 stone replaces a strengthened
        // one the effect has to be removed separately.
        setStrengthLev(std::nullopt);
        removeItemEffect();
    }
    const int64_t stars = FateStoneCalculate::shownStars(*vo);
    setStarLev(stars > 0 ? std::optional<int64_t>(stars) : std::nullopt);
}

void FateStoneEquipCell::loadEquipIcon(const common::GoodsVo& vo) {
    item_icon->loadTexture(PathTool::getFateStoneRes(FateStoneCalculate::getItemIconPic(vo)));
    suit_icon->loadTexture(FateStoneCalculate::getItemSuitIcon(vo));
    suit_icon->setVisible(true);
}

// Shared reset of the two empty states. It leaves can_vo and has_equip alone, so each caller sets
// both after it.
void FateStoneEquipCell::showEmpty() {
    equip_vo.reset();
    suit_icon->setVisible(false);
    item_icon->loadTexture(fateImage("fatestone_cell_icon"));
    background->loadTexture(fateImage("quality1"));
    desc_label->setVisible(true);
    setStarLev(std::nullopt);
    setStrengthLev(std::nullopt);
    removeItemEffect();
}

void FateStoneEquipCell::takeOffEquip() {
    showEmpty();
    can_vo.reset();
    has_equip = RoleEquipCellStatus::TAKE_OFF_EQUIP;
}

// The candidate is only remembered, not drawn: the cell looks empty and getEquipBid gives 0.
void FateStoneEquipCell::canPutEquip(const common::GoodsVoPtr& candidate) {
    showEmpty();
    can_vo = candidate;
    has_equip = RoleEquipCellStatus::CAN_PUT_EQUIP;
}

void FateStoneEquipCell::setStrengthLev(std::optional<int64_t> level) {
    if (!level || *level <= 0) {
        if (levBg) levBg->setVisible(false);
        if (strengthLev) strengthLev->setVisible(false);
        return;
    }
    // Plate and label are made together, so testing levBg covers both.
    if (!levBg) {
        levBg = common::createImage(root_, fateImage("text_back"), kHalf, kSize, {0.5, 1});
        levBg->setName("lev_bg");
        strengthLev = common::createLabel(kPlateLabelSize, config::ConfigColor::labelColor(318), {},
                                          kHalf, kSize - 2, "", root_, 2, {0.5, 1});
        strengthLev->setName("strength_lev");
    }
    levBg->setVisible(true);
    strengthLev->setVisible(true);
    strengthLev->setString(std::string("+").append(std::to_string(*level)));
    // The glow follows the worn stone, not the level passed in. With no stone, or no effect name
    // for it, whatever tracked effect is running gets removed below.
    const bool glows = equip_vo && !EquipForgeCalculate::getStrengthEffectName(*equip_vo).empty();
    // A refresh of the same stone keeps its running glow in place.
    const bool glowing = engine::isLive(item_effect) && item_effect->getParent() == root_.get() &&
                         item_effect_loops && item_effect_name == kGlow;
    if (glows && !glowing)
        addItemEffect(kGlow, true);
    else if (!glows)
        removeItemEffect();
}

// Star sprites are reused: going from 5 stars to 3 creates none and hides 2, and a later return to
// 5 shows them again.
void FateStoneEquipCell::setStarLev(std::optional<int64_t> count) {
    const size_t n = count && *count > 0 ? static_cast<size_t>(*count) : 0;
    while (equipList.size() < n) {
        auto star = common::createSprite(PathTool::getCommonRes("equip_star"));
        star->setScale(kStarScale);
        star->setAnchorPoint({0.5, 0});
        star->setName("star");
        root_->addChild(star);
        equipList.push_back(star);
    }
    // Centres the shown stars: 3 of them start at 45 - 14.4 * 2 / 2 = 30.6 and stand at 30.6, 45
    // and 59.4. n is unsigned, so without the check n - 1 would wrap to a huge number at 0.
    const double left = kHalf - kStarStep * static_cast<double>(n > 0 ? n - 1 : 0) / 2;
    for (size_t i = 0; i < equipList.size(); ++i) {
        equipList[i]->setVisible(i < n);
        equipList[i]->setPosition(left + kStarStep * static_cast<double>(i), kStarY);
    }
}

void FateStoneEquipCell::addItemEffect(const std::string& name, bool loop,
                                       std::function<void()> onDone) {
    // The cell tracks one effect at a time. As the old one goes first, an effect that fails to
    // start leaves the cell with none.
    removeItemEffect();
    auto effect = common::startAnimate(name, std::move(onDone), kHalf, kHalf, !loop);
    if (!effect) return;
    effect->setName("item_effect");
    root_->addChild(effect);
    // setStrengthLev compares the node, name and loop flag to tell whether the wanted glow is
    // already running, so they must change together.
    item_effect = effect;
    item_effect_name = name;
    item_effect_loops = loop;
}

void FateStoneEquipCell::removeItemEffect() {
    if (item_effect) item_effect->removeFromParent();
    item_effect.reset();
    item_effect_name.clear();
    item_effect_loops = false;
}

void FateStoneEquipCell::setSelected(bool on) {
    // Deselecting a cell that was never selected creates no node.
    if (!selectIcon) {
        if (!on) return;
        selectIcon = common::createImage(root_, fateImage("fatestone_select_bg"), kHalf, kHalf,
                                         {0.5, 0.5}, false, -1);
        selectIcon->setName("select_icon");
    }
    selectIcon->setVisible(on);
}

// Sets the arrow's visibility rather than reporting it; the image is made on the first request to
// show it, near the lower left corner.
void FateStoneEquipCell::isShowUpperArrow(bool on) {
    if (!upper_lock) {
        if (!on) return;
        upper_lock = common::createImage(root_, PathTool::getCommonRes("xiangshang"), 4, 4, {0, 0});
        upper_lock->setName("upper_arrow");
    }
    upper_lock->setVisible(on);
}

// The node is not stored in item_effect, so it plays above a running glow without replacing it,
// and removeItemEffect does not end it.
void FateStoneEquipCell::playOnceOpenEffect(const std::string& name) {
    auto effect = common::startAnimate(name, {}, kHalf, kHalf, true);
    if (!effect) return;
    effect->setName("open_effect");
    root_->addChild(effect, kOverEverything);
}

}  // namespace game
