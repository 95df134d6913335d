/*
 * Tells the player that an item has reached its strengthening cap and what its next breach stage
 * brings, beside a stand showing the item with a lock effect over it. The factory creates the
 * object, builds the nodes once and then binds the success event; setDataVo afterwards refills the
 * same labels. The item it stores decides whether a later success event concerns this view, and
 * such an event hides the lock until setDataVo shows it again. Teardown has two parts: the event
 * binding can be dropped early, while the nodes are released with the object.
 */
#include "game/equipforge/view/breach/equip_breach_top.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/string_util.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/layout.h"
#include "game/equipforge/equipforge_events.h"

namespace game {

namespace {

using common::GoodsVo;
using engine::Value;
namespace rows = ForgeTopRows;

// The item stand and the lock effect are both placed from this point, so moving it moves them
// together.
constexpr engine::Vec2 kCellPos{110, 130};
constexpr double kBgLeft = 200;
constexpr double kBgBottom = 12;
constexpr double kBgWidth = 590;
constexpr double kBgHeight = 236;
constexpr double kGap = 20;
constexpr double kLockBelow = 10;
constexpr const char* kFirstLock = "E60376";
constexpr const char* kLaterLock = "E60374";

}  // namespace

std::shared_ptr<EquipBreachTop> EquipBreachTop::New(EquipForgeCtrl* ctrl,
                                                    const engine::NodePtr& parent) {
    // Building and binding wait until make_shared has returned, because an object has no shared
    // owner inside its own constructor and a weak reference to it would be empty there.
    auto made = std::make_shared<EquipBreachTop>(ctrl, parent);
    made->build();
    made->bindEvents();
    return made;
}

EquipBreachTop::EquipBreachTop(EquipForgeCtrl* c, const engine::NodePtr& parent)
    : ctrl(c), parent_wnd(parent) {}

void EquipBreachTop::bindEvents() {
    breach_event = services::GlobalEvent::getInstance().Bind(
        EquipForgeEvents::EQUIPFORGE_BREACH_SUCC, common::bindAlive(this, [this](const auto& a) {
            // The second event argument is compared with the stored item's id, so a breach of
            // another item leaves the lock showing.
            if (a.size() < 2 || !equip_vo || a[1].toInt(0) != equip_vo->id) return;
            if (engine::isLive(lock_bg)) lock_bg->setVisible(false);
        }));
}

EquipBreachTop::~EquipBreachTop() {
    DeleteMe();
    rows::releaseTopRoot(root_wnd);
}

void EquipBreachTop::build() {
    root_wnd = rows::createTopRoot(parent_wnd, "breach_top");
    jianbianBg =
        common::createScale9Sprite(common::PathTool::getBgRes("bg_jianbian22"), kBgLeft, kBgBottom);
    jianbianBg->setAnchorPoint(0, 0);
    jianbianBg->setContentSize(kBgWidth, kBgHeight);
    root_wnd->addChild(jianbianBg);
    stand.build(root_wnd, kCellPos, common::PathTool::getBgRes("bg_equip"));
    descLabel = common::createRichLabel(20, 308, {0, 1}, {kBgLeft + 40, 0}, 0, 0, 350);
    descLabel->setName("descLabel");
    root_wnd->addChild(descLabel);
    skillLabel = common::createRichLabel(22, 308, {0, 1}, {kBgLeft + 40, 0}, 0, 0, 340);
    skillLabel->setName("skillLabel");
    root_wnd->addChild(skillLabel);
}

void EquipBreachTop::showLock(const std::string& name) {
    // An effect with the same name is kept, so a refill does not restart it. If the call yields no
    // live node, lock_bg stays empty and the next call tries again.
    if (!engine::isLive(lock_bg) || effectName != name) {
        if (engine::isLive(lock_bg)) lock_bg->removeFromParent();
        lock_bg.reset();
        effectName = name;
        const Value made = base::FeatureLinks::call("AchieveCtrl.startAnimate",
                                                    {Value(name), Value(), Value(kCellPos.x),
                                                     Value(kCellPos.y - kLockBelow), Value(false)});
        if (auto node = made.toObject<engine::Node>(); engine::isLive(node)) {
            lock_bg = node;
            node->setName("lock_bg");
            if (!node->getParent()) root_wnd->addChild(node);
        }
    }
    if (engine::isLive(lock_bg)) lock_bg->setVisible(true);
}

void EquipBreachTop::setDataVo(const common::GoodsVoPtr& vo) {
    // The page may have released the top's nodes already.
    if (!engine::isLive(root_wnd)) return;
    const Value item = rows::itemRow(vo);
    if (!item.isTable()) return;
    equip_vo = vo;
    stand.fill(vo);
    const Value stages = base::Config::get("BreakStageConfig")[item["type"].toInt(0)];
    const int64_t count = stages.isTable() ? stages.size() : 0;
    if (count <= 0 || !rows::hasExtensions(vo)) return;
    const int64_t b = vo->getAttrExtByCode(GoodsVo::AttrExt::equip_breach_lev);
    // Capped at the last configured stage: with 5 stages, level 2 shows stage 3 and level 5 still
    // shows stage 5.
    const int64_t s = std::min(b + 1, count);
    const Value color(rows::colorOf(309));
    if (b <= 0) {
        descLabel->setString(common::StringFormat(
            "装备已到达<div fontcolor={0}>强化的上限</div>，需要进行<div fontcolor={0}>突破</div>"
            "才能继续强化，突破后：",
            {color}));
        showLock(kFirstLock);
    } else {
        descLabel->setString(
            common::StringFormat("装备已到达<div fontcolor={0}>强化的上限</div>，需要进行<div "
                                 "fontcolor={0}>{1}次突破</div>才能继续强化，突破后：",
                                 {color, Value(common::StringUtil::numToChinese(s))}));
        showLock(kLaterLock);
    }
    if (const Value stage = stages[s]; stage.isTable())
        skillLabel->setString(stage["desc"].toText());
    // Heights are read after both texts are set, since they follow from the text. With a notice of
    // 50 and a description of 60 the block is 130, so descTop is 53 + 12 + 60 = 125 and the
    // notice's top is 195, leaving 53 free above and below.
    const double noticeH = descLabel->getSize().height;
    const double descH = skillLabel->getSize().height;
    const double block = noticeH + kGap + descH;
    const double descTop = std::floor((kBgHeight - block) / 2) + kBgBottom + descH;
    skillLabel->setPositionY(descTop);
    descLabel->setPositionY(descTop + kGap + noticeH);
}

void EquipBreachTop::setVisible(bool flag) {
    if (engine::isLive(root_wnd)) root_wnd->setVisible(flag);
}

// Drops only the event binding and may run before the destructor, which calls it again; the zeroed
// handle marks that nothing is bound.
void EquipBreachTop::DeleteMe() {
    services::GlobalEvent::getInstance().UnBind(breach_event);
    breach_event = 0;
}

}  // namespace game
