/*
 * Shows one item on the star page: its stand, its grooves and stars, and two attribute columns for
 * now and after the next step. New creates the object, then builds the nodes and subscribes to the
 * star event. setDataVo is the main entry: it keeps the record, redraws the stars and feeds the
 * second column a changed clone. The event handler and the button both act on the kept record and
 * do nothing until there is one. The event only animates a star that setEquipStar has already
 * made, and DeleteMe ends the subscription.
 */
#include "game/equipforge/view/star/equip_forge_star_top.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/core/actions.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/backpack/back_pack_const.h"
#include "game/equip_open_type.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/equipforge_const.h"
#include "game/equipforge/equipforge_ctrl.h"
#include "game/equipforge/equipforge_events.h"
#include "game/equipforge/view/star/equip_forge_star_attr.h"

namespace game {

namespace {

using common::GoodsVo;
using TouchType = engine::Widget::TouchEventType;
namespace rows = ForgeTopRows;

constexpr engine::Vec2 kCellPos{150, 200};
constexpr engine::Vec2 kCurPos{300, 250};
constexpr engine::Vec2 kNextPos{500, 250};
constexpr double kPitch = 32;
constexpr double kBandLeft = 45;
constexpr double kBandWidth = 210;
constexpr double kFirstRowY = 130;
constexpr int64_t kPerRow = 5;

}  // namespace

std::shared_ptr<EquipForgeStarTop> EquipForgeStarTop::New(EquipForgeCtrl* ctrl,
                                                          const engine::NodePtr& parent) {
    // An object has no shared owner while its constructor runs, so handles to itself can be taken
    // only after make_shared returns. That is why the wiring is a second step here.
    auto made = std::make_shared<EquipForgeStarTop>(ctrl, parent);
    made->build();
    made->bindEvents();
    return made;
}

EquipForgeStarTop::EquipForgeStarTop(EquipForgeCtrl* c, const engine::NodePtr& parent)
    : ctrl(c), parent_wnd(parent) {}

void EquipForgeStarTop::bindEvents() {
    star_event = services::GlobalEvent::getInstance().Bind(
        EquipForgeEvents::EQUIPFORGE_STAR_EFFECT, common::bindAlive(this, [this](const auto& a) {
            // The event is global, so it is narrowed to the item on show: at least four arguments,
            // ROLE_EQUIP as the bag code, then a matching id. Argument 3 is the star slot, counted
            // from 1; argument 2 is not read.
            if (a.size() < 4 || !equip_vo) return;
            if (a[0].toInt(0) != BackPackConst::Bag_Code::ROLE_EQUIP) return;
            if (a[1].toInt(0) != equip_vo->id) return;
            playEffect(a[3].toInt(0));
        }));
}

EquipForgeStarTop::~EquipForgeStarTop() {
    DeleteMe();
    rows::releaseTopRoot(root_wnd);
}

void EquipForgeStarTop::build() {
    root_wnd = rows::createTopRoot(parent_wnd, "star_top");
    stand.build(root_wnd, kCellPos, common::PathTool::getBgRes("bg_equip"));
    cur_equip = EquipForgeStarAttr::create();
    rows::placeColumn(root_wnd, cur_equip, kCurPos, "cur_equip");
    next_equip = EquipForgeStarAttr::create();
    rows::placeColumn(root_wnd, next_equip, kNextPos, "next_equip");
    arrow = common::createImage(root_wnd, common::PathTool::getCommonRes("jiantou4"),
                                kNextPos.x - 30, kCellPos.y - 60);
    arrow->setName("arrow");
    state_image = common::createImage(root_wnd, common::PathTool::getTxtRes("equip_ymj"),
                                      kNextPos.x + 90, kCellPos.y - 60);
    state_image->setName("state_image");
    state_image->setVisible(false);
    btn = common::createButton2(common::PathTool::getBtnRes("btn1"), root_wnd, 144, 56, 24, 304,
                                "立即升级", kNextPos.x + 20, 20);
    btn->getRoot()->setName("btn");
    btn->setVisible(false);
    btn->addTouchEventListener(common::bindAlive(this, [this](engine::Button*, TouchType type) {
        if (type != TouchType::ENDED || !equip_vo) return;
        EquipForgeCtrl::getInstance().openPanelByName(std::string(EQUIP_OPEN_TYPE::UPDATE_LEV),
                                                      equip_vo->id);
    }));
}

void EquipForgeStarTop::setDataVo(const common::GoodsVoPtr& vo) {
    // The page may have released the top's nodes already.
    if (!engine::isLive(root_wnd)) return;
    // The record is kept before the table check, so the event filter and the button follow it even
    // when it has no item row and nothing below is redrawn.
    equip_vo = vo;
    if (!rows::itemRow(vo).isTable()) return;
    stand.fill(vo);
    cur_equip->setDataVo(vo, false);
    setEquipStar(vo->getAttrExtByCode(GoodsVo::AttrExt::equip_star_num),
                 EquipForgeCalculate::getStarGrooveByJie(*vo));
    // Only the level-limit branch brings the button back, so moving from a limited item to an
    // ordinary one leaves it hidden.
    btn->setVisible(false);
    const auto show = EquipForgeCalculate::getShowStarJieAndNum(*vo);
    const bool full = show.state.toText() == EquipForgeStateConst::FULL_LEV;
    const bool limit = show.state.toText() == EquipForgeStateConst::LEV_LIMIT;
    // Both end states put a text image where the next column would be. They differ in the picture
    // and in the button, which shows for the limit and stays hidden at full level.
    if (full || limit) {
        common::updateImage(state_image,
                            common::PathTool::getTxtRes(full ? "equip_ymj" : "equip_dddjhsj"));
        state_image->setVisible(true);
        next_equip->setVisible(false);
        btn->setVisible(limit);
    } else {
        state_image->setVisible(false);
        next_equip->setVisible(true);
    }
    // The preview values go into a clone, so the record used by the current column, the event
    // filter and the button keeps its own. Stage and grid are set before the power, because
    // countEquipPower works from the copy.
    const common::GoodsVoPtr copy = vo->clone();
    copy->setAttrExtByCode(GoodsVo::AttrExt::equip_star_jie, show.stage);
    copy->setAttrExtByCode(GoodsVo::AttrExt::equip_star_num, show.grid);
    copy->setAttrExtByCode(GoodsVo::AttrExt::power, EquipForgeCalculate::countEquipPower(*copy));
    next_equip->setDataVo(copy, true);
}

// Hides every slot, then shows the ones needed. Slots are reused between items and the list only
// grows here, so an item with fewer grooves leaves spare hidden slots behind.
void EquipForgeStarTop::setEquipStar(int64_t stars, int64_t grooves) {
    for (const StarSlot& slot : star_list) {
        slot.groove->setVisible(false);
        if (slot.star) slot.star->setVisible(false);
    }
    if (grooves <= 0) return;
    // Division rounded up: 7 grooves give (7 - 1) / 5 + 1 = 2 rows, and 5 grooves give 1.
    const int64_t rowsCount = (grooves - 1) / kPerRow + 1;
    for (int64_t r = 1; r <= rowsCount; ++r) {
        const int64_t inRow = std::min(kPerRow, grooves - kPerRow * (r - 1));
        // Centres the row in the band. Five grooves take 160 of 210, so the row starts at 45 + 25
        // = 70; a last row of two takes 64 and starts at 45 + 73 = 118.
        const double left =
            kBandLeft + std::floor((kBandWidth - kPitch * static_cast<double>(inRow)) / 2);
        for (int64_t i = 1; i <= inRow; ++i) {
            const size_t slot = static_cast<size_t>(kPerRow * (r - 1) + i);
            // Slots are added in order, which keeps slot k at index k - 1 and the node names in
            // step with it.
            while (star_list.size() < slot) {
                auto groove = common::createImage(
                    root_wnd, common::PathTool::getEquipRes("equip_star_bg"), 0, 0, {0, 0.5});
                groove->setName("groove" + std::to_string(star_list.size() + 1));
                star_list.push_back({groove, nullptr});
            }
            StarSlot& s = star_list[slot - 1];
            const engine::Vec2 at{left + kPitch * static_cast<double>(i - 1),
                                  kFirstRowY - kPitch * static_cast<double>(r - 1)};
            s.groove->setPosition(at);
            s.groove->setVisible(true);
            // Slots count from 1, so 3 stars fill slots 1 to 3 and later ones keep a bare groove.
            // A star image is made only when its slot is first filled.
            if (static_cast<int64_t>(slot) > stars) continue;
            if (!s.star) {
                s.star = common::createImage(root_wnd, common::PathTool::getEquipRes("equip_star"),
                                             0, 0, {0, 0.5});
                s.star->setName("star" + std::to_string(slot));
            }
            s.star->setPosition(at);
            // A reused star may still carry a scale set by playEffect.
            s.star->setScale(1);
            s.star->setVisible(true);
        }
    }
}

void EquipForgeStarTop::playEffect(int64_t index) {
    // Slots beyond those made so far are ignored, and the next check covers a slot whose groove
    // has no star yet.
    if (index < 1 || static_cast<size_t>(index) > star_list.size()) return;
    const auto& star = star_list[static_cast<size_t>(index) - 1].star;
    if (!engine::isLive(star)) return;
    // Ends a pop still running, so two sequences do not both drive the scale. The new one starts
    // at 3, shrinks to 0.7 in 0.2 seconds and settles at 1 in another 0.15.
    star->stopAllActions();
    star->setScale(3);
    star->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.2, 0.7), engine::ScaleTo::create(0.15, 1)}));
}

void EquipForgeStarTop::setVisible(bool flag) {
    if (engine::isLive(root_wnd)) root_wnd->setVisible(flag);
}

// Can run before the destructor, which calls it again. Emptying the list and zeroing the handle
// keep the second call from working with old slots or the old subscription.
void EquipForgeStarTop::DeleteMe() {
    if (cur_equip) cur_equip->DeleteMe();
    if (next_equip) next_equip->DeleteMe();
    star_list.clear();
    services::GlobalEvent::getInstance().UnBind(star_event);
    star_event = 0;
}

}  // namespace game
