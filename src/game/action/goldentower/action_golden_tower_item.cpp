/*
 * Builds one tower floor as a row of reward cells with a standing mark, a target arrow and a
 * running highlight. showGoods fills itemList, and the arrow, the highlight and the cell effect
 * all work from that list, so it has to run before they can show anything. Cell numbers passed in
 * from outside count from 1. DeleteMe ends the floor's life by dropping root, on which the other
 * drawing methods depend.
 */
#include "game/action/goldentower/action_golden_tower_item.h"

#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/effects.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/player_head.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"

namespace game {

using engine::Value;

namespace {
// Marks the roll among root's actions, so stopping it leaves any other action on root running.
constexpr int kRollTag = 0x7031;
}

ActionGoldenTowerItem::ActionGoldenTowerItem(const engine::NodePtr& parent, int64_t floor)
    : index(floor) {
    root = common::createLayout(parent, 0, 0, engine::Size{headWidth, kHeight}, 0.5, 0);
    root->setName("floor" + std::to_string(floor));
    selectBg = common::createImage(root, common::PathTool::getActionRes("bg_81"), 0, 0, {0, 0});
    selectBg->setName("standing");
    selectBg->setVisible(false);
    tarIcon = common::createImage(root, common::PathTool::getActionRes("green_arrow"), 0, 0);
    tarIcon->setName("target_arrow");
    tarIcon->setVisible(false);
}

ActionGoldenTowerItem::~ActionGoldenTowerItem() {
    DeleteMe();
}

void ActionGoldenTowerItem::showGoods(const Value& rewards) {
    for (const auto& e : itemList)
        e.item->DeleteMe();
    itemList.clear();
    const int64_t n = rewards.isTable() ? rewards.size() : 0;
    // The row widens with its cells: five give 140 + 70 * 5 - 3 = 487. The standing mark copies
    // this size, so root must be resized first.
    root->setContentSize(engine::Size{headWidth + itemStep * static_cast<double>(n) - 3, kHeight});
    common::sizeImage(*selectBg, root->getContentSize());
    int64_t j = 0;
    for (const Value& r : rewards.elements()) {
        Entry e;
        e.item = common::AwardItem::New(root);
        e.item->setScale(0.93);
        // The cell hangs from its corner (its effects and arrow are placed from there): it is
        // lifted by half the room its row leaves above it, so it stands inside the row.
        const double lift = (kHeight - common::AwardItem::kHeight * 0.93) / 2;
        e.item->setPosition(headOffsetX + itemStep * static_cast<double>(j), lift);
        e.item->setData(r["bid"].toInt(0), r["num"].toInt(1));
        e.item->addDefaultTip(true);
        if (r["is_spec"].toInt(0) == 1)
            e.item->addItemTag(common::PathTool::getActionRes("specail_word"));
        e.bid = r["bid"].toInt(0);
        e.is_target = r["is_target"].toInt(0) == 1;
        itemList.push_back(std::move(e));
        ++j;
    }
}

// The head and arrow are built on the first selection and kept. As children of selectBg they hide
// and show with it, so later calls just toggle the mark.
void ActionGoldenTowerItem::selected(bool on) {
    isUse = on;
    selectBg->setVisible(on);
    if (!on || head) return;
    const Value role = common::GameData::getInstance().getRoleVo();
    head = common::PlayerHead::create();
    head->engine::Node::setName("own_head");
    head->setScale(0.8);
    head->setPosition(headWidth / 2 - 10, kHeight / 2);
    head->setHeadRes(common::PathTool::getHeadResPro(role["career"].toInt(0), role["sex"].toInt(0),
                                                     role["srv_id"].toText(""),
                                                     role["rid"].toInt(0)));
    selectBg->addChild(head);
    auto arrow = common::createImage(selectBg, common::PathTool::getActionRes("arrow9"),
                                     headWidth - 20, kHeight / 2);
    arrow->setName("own_arrow");
}

void ActionGoldenTowerItem::showTargetFlag(bool on) {
    // The arrow may be stopped in mid-swing, so its old movement ends here and its position is set
    // afresh below; otherwise the offset would build up.
    tarIcon->stopAllActions();
    const Entry* target = nullptr;
    size_t at = 0;
    for (size_t i = 0; i < itemList.size() && !target; ++i)
        if (itemList[i].is_target) {
            target = &itemList[i];
            at = i;
        }
    if (!on || !target) {
        tarIcon->setVisible(false);
        return;
    }
    const engine::Vec2 p = target->item->getPosition();
    // On the first cell the arrow is flipped and swings to the right; on the others it swings
    // left. The two moves cancel out, so each round ends where it began.
    const bool mirrored = at == 0;
    tarIcon->setScaleX(mirrored ? -1 : 1);
    tarIcon->setPosition({p.x + 35, p.y + 55});
    tarIcon->setVisible(true);
    const double dx = mirrored ? 15 : -15;
    tarIcon->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(0.6, {dx, 15}), engine::MoveBy::create(0.6, {-dx, -15})})));
}

// Each step lights the next cell, and a return to cell 1 counts a pass. With 5 cells, 3 passes and
// stop 2, sixteen steps light cells and the seventeenth ends the roll, matching the returned (3 *
// 5 + 2) * 0.05 = 0.85 seconds. The last step clears the highlight and does not light the stop
// cell. A stopCell of 0 means the last cell.
double ActionGoldenTowerItem::showRollEffect(bool on, int64_t passes, int64_t stopCell) {
    root->stopAllActionsByTag(kRollTag);
    unSelectItemList();
    rolling = false;
    const auto n = static_cast<int64_t>(itemList.size());
    if (!on || n == 0) return 0;
    const int64_t stop = stopCell > 0 ? stopCell : n;
    rolling = true;
    // Shared counters, because every copy of the callback must advance the same position.
    auto cur = std::make_shared<int64_t>(0), pass = std::make_shared<int64_t>(0);
    auto step =
        engine::CallFunc::create(common::bindAlive(this, [this, cur, pass, n, passes, stop] {
            const int64_t next = *cur % n + 1;
            if (*cur != 0 && next == 1) ++*pass;
            // The first test ends the roll even if stop lies beyond the last cell and so never
            // matches.
            if (*pass > passes || (*pass == passes && next == stop)) {
                root->stopAllActionsByTag(kRollTag);
                unSelectItemList();
                rolling = false;
                return;
            }
            unSelectItemList();
            itemList[static_cast<size_t>(next - 1)].item->setSelected(true);
            *cur = next;
        }));
    auto roll = engine::RepeatForever::create(
        engine::Sequence::create({engine::DelayTime::create(0.05), step}));
    roll->setTag(kRollTag);
    root->runAction(roll);
    return static_cast<double>(passes * n + stop) * 0.05;
}

void ActionGoldenTowerItem::showItemEffect(int64_t i) {
    const Entry* e = getItem(i);
    if (!e) return;
    const engine::Vec2 p = e->item->getPosition();
    common::playEffectOnce2("E60061", p.x + 32, p.y + 35, root);
}

void ActionGoldenTowerItem::unSelectItemList() {
    for (const auto& e : itemList)
        e.item->setSelected(false);
}

// Returns null outside 1 to the cell count. The pointer goes stale once showGoods or DeleteMe
// clears the list.
const ActionGoldenTowerItem::Entry* ActionGoldenTowerItem::getItem(int64_t i) const {
    if (i < 1 || i > static_cast<int64_t>(itemList.size())) return nullptr;
    return &itemList[static_cast<size_t>(i - 1)];
}

// Runs again from the destructor, where the null root makes it a no-op. Actions stop before the
// cells go, since the roll's step indexes itemList.
void ActionGoldenTowerItem::DeleteMe() {
    if (!root) return;
    root->stopAllActions();
    if (tarIcon) tarIcon->stopAllActions();
    for (const auto& e : itemList)
        e.item->DeleteMe();
    itemList.clear();
    root->removeFromParent();
    root.reset();
}

}  // namespace game
