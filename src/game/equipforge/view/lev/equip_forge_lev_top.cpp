/*
 * Builds the upper area of the level-up tab and keeps it in step with the item being upgraded. New
 * makes the object, creates its nodes and then subscribes to three global events. setDataVo puts
 * the present item in the left column and the preview from getNextLevEquipVo in the right one, or
 * hides the right column when there is no preview. Between those calls the event handlers change
 * the same nodes: the strengthen level shown on the right, the loss notice, the suit level and the
 * one-shot effect. Teardown ends the subscriptions before the root node is released.
 */
#include "game/equipforge/view/lev/equip_forge_lev_top.h"

#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/effects.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_atlas.h"
#include "game/backpack/back_pack_const.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/equipforge_const.h"
#include "game/equipforge/equipforge_events.h"
#include "game/equipforge/view/lev/equip_forge_lev_attr.h"
#include "game/equipforge/view/strength/forge_top_rows.h"

namespace game {

namespace {

using common::GoodsVo;
using engine::Value;
using TouchType = engine::Widget::TouchEventType;
namespace rows = ForgeTopRows;

constexpr double kLevTopHeight = rows::kTopHeight;
constexpr engine::Vec2 kCellPos{90, 140};
constexpr engine::Vec2 kCurPos{190, 250};
constexpr engine::Vec2 kNextPos{450, 250};
constexpr engine::Vec2 kEffectPos{388, 163};

}  // namespace

std::shared_ptr<EquipForgeLevTop> EquipForgeLevTop::New(EquipForgeCtrl* ctrl,
                                                        const engine::NodePtr& parent) {
    // Creation has two steps because shared ownership of the object exists only once make_shared
    // has returned. The handlers are bound last, so they find the columns and labels already
    // built.
    auto made = std::make_shared<EquipForgeLevTop>(ctrl, parent);
    made->build();
    made->bindEvents();
    return made;
}

EquipForgeLevTop::EquipForgeLevTop(EquipForgeCtrl* c, const engine::NodePtr& parent)
    : ctrl(c), parent_wnd(parent) {}

void EquipForgeLevTop::bindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    // The second event argument is the keep flag. A shorter argument list counts as false, so the
    // right column then shows the lowered strengthen level.
    keep_event = bus.Bind(EquipForgeEvents::UPDATE_LEV_STRENGTH,
                          common::bindAlive(this, [this](const auto& a) {
                              if (engine::isLive(next_equip))
                                  next_equip->setCurStrengthLev(a.size() > 1 && a[1].truthy());
                          }));
    lev_event = bus.Bind(EquipForgeEvents::EQUIPFORGE_UPDATE_LEV,
                         common::bindAlive(this, [this](const auto& a) {
                             // Updates that carry no code, or a code other than ROLE_EQUIP,
                             // neither play the effect nor refresh the suit level.
                             if (a.empty() || a[0].toInt(0) != BackPackConst::Bag_Code::ROLE_EQUIP)
                                 return;
                             if (engine::isLive(root_wnd))
                                 common::playEffectOnce(kLevUpEffect, kEffectPos.x, kEffectPos.y,
                                                        root_wnd, {}, true, true);
                             updateTaoLev();
                         }));
    jicheng_event = bus.Bind(EquipForgeEvents::EQUIPFORGE_USE_JICHENG,
                             common::bindAlive(this, [this](const auto&) {
                                 // The notice stays up until the next setDataVo hides it again.
                                 if (engine::isLive(desc_label)) desc_label->setVisible(true);
                             }));
}

EquipForgeLevTop::~EquipForgeLevTop() {
    DeleteMe();
    rows::releaseTopRoot(root_wnd);
}

void EquipForgeLevTop::build() {
    root_wnd = rows::createTopRoot(parent_wnd, "lev_top");
    stand.build(root_wnd, kCellPos, common::PathTool::getBgRes("bg_equip"));

    cur_equip = EquipForgeLevAttr::create();
    rows::placeColumn(root_wnd, cur_equip, kCurPos, "cur_equip");
    next_equip = EquipForgeLevAttr::create();
    rows::placeColumn(root_wnd, next_equip, kNextPos, "next_equip");
    arrow = common::createImage(root_wnd, common::PathTool::getCommonRes("jiantou4"),
                                (kCurPos.x + kNextPos.x) / 2 + 60, kCellPos.y);
    arrow->setName("arrow");
    // Takes the place of the right column, at x = 450 + 100 = 550, and starts hidden. setDataVo
    // decides which of the two is seen.
    state_image = common::createImage(root_wnd, common::PathTool::getTxtRes("equip_ymj"),
                                      kNextPos.x + 100, kCellPos.y);
    state_image->setName("state_image");
    state_image->setVisible(false);
    desc_label =
        common::createLabel2(20, 310, {}, kCurPos.x, 18, std::string(kLossNotice), root_wnd);
    desc_label->setAnchorPoint(0, 0.5);
    desc_label->setName("desc_label");
    desc_label->setVisible(false);

    tips_btn = common::createButton(root_wnd, "", 40, kLevTopHeight - 40, {},
                                    common::PathTool::getEquipRes("equipforge_taozhuang"));
    tips_btn->getRoot()->setName("tips_btn");
    // The handler captures nothing and works from the sender alone, so unlike the event handlers
    // it needs no tie to this object's lifetime.
    tips_btn->addTouchEventListener([](engine::Button* sender, TouchType type) {
        if (type != TouchType::ENDED || !sender) return;
        common::CommonTipsManager::getInstance().showEquipLevTips(
            Value(0), sender->convertToWorldSpace({0, 0}));
    });
    stone_lev = rows::createLevAtlas(0.7, root_wnd);
    stone_lev->setAnchorPoint({0.5, 0.5});
    // Same position as the tips button, so the suit level is centred on that picture.
    stone_lev->setPosition(40, kLevTopHeight - 40);
    stone_lev->setName("stone_lev");
}

void EquipForgeLevTop::setDataVo(const common::GoodsVoPtr& vo) {
    // The page may have released the top's nodes already.
    if (!engine::isLive(root_wnd)) return;
    // Hidden before the config check, so the notice disappears even when the new item has no
    // config row.
    desc_label->setVisible(false);
    equip_vo = vo;
    // Without a config row the stand and both columns keep what they showed before, although
    // equip_vo already points to the new item.
    if (!rows::itemRow(vo).isTable()) return;
    stand.fill(vo);
    cur_equip->setDataVo(vo, false);
    const auto next = EquipForgeCalculate::getNextLevEquipVo(*vo);
    if (next.preview) {
        state_image->setVisible(false);
        next_equip->setVisible(true);
        next_equip->setDataVo(next.preview, true);
    } else {
        next_equip->setVisible(false);
        // Only the FULL_LEV state brings up the picture. With any other reason for a missing
        // preview the right side stays empty.
        state_image->setVisible(next.is(EquipForgeStateConst::FULL_LEV));
    }
}

// Fetches the suit data by name through FeatureLinks. Neither build nor setDataVo calls this, so
// the owner has to call it for a first display; later the level event repeats it.
void EquipForgeLevTop::updateTaoLev() {
    rows::showSuitLevel(stone_lev, base::FeatureLinks::call("EquipLevTips.countEquipLevData"));
}

void EquipForgeLevTop::setVisible(bool flag) {
    if (engine::isLive(root_wnd)) root_wnd->setVisible(flag);
}

// Can run twice, because the destructor calls it again after an explicit call. Zeroing each handle
// keeps the second pass from unbinding an old value.
void EquipForgeLevTop::DeleteMe() {
    if (cur_equip) cur_equip->DeleteMe();
    if (next_equip) next_equip->DeleteMe();
    auto& bus = services::GlobalEvent::getInstance();
    for (auto* h : {&keep_event, &lev_event, &jicheng_event}) {
        bus.UnBind(*h);
        *h = 0;
    }
}

}  // namespace game
