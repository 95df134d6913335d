/*
 * Drops gifts as tappable cells onto a layer and keeps track of where they land. showEffect starts
 * a push, dropWaiting picks the gifts that still lack a cell, getItemPos finds each a spot and
 * showItemMove animates it. A landed cell's tap only sends a request; the cell goes when
 * removeItem is called. The cells map, the points list and pointOf have to change together, or
 * spots stay taken by gifts that are gone.
 */
#include "game/action/skygift/action_sky_gift_effect.h"

#include <algorithm>
#include <cmath>

#include "common/award_item.h"
#include "common/global_constants.h"
#include "common/node_utils.h"
#include "common/safe_call.h"
#include "common/screen_root.h"
#include "common/spine_pool.h"
#include "engine/core/actions.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "game/action/action_ctrl.h"

namespace game {

using engine::Value;

namespace {

// Tags the spin so that landing can stop it alone, without stopping the sequence it is called
// from.
constexpr int kSpinTag = 36133;
// Stage coordinates. A 650 by 250 area cannot hold kMaxCells points more than kMinApart from each
// other, so a full layer includes some unrecorded, overlapping landings.
constexpr double kLandX0 = 100, kLandX1 = 750, kLandY0 = 200, kLandY1 = 450;

}  // namespace

std::shared_ptr<ActionSkyGiftEffect> ActionSkyGiftEffect::create(ActionCtrl* ctrl) {
    std::shared_ptr<ActionSkyGiftEffect> self(new ActionSkyGiftEffect(ctrl));
    // build calls shared_from_this, which works only once a shared_ptr owns the object, so it
    // cannot run in the constructor.
    self->build();
    return self;
}

ActionSkyGiftEffect::~ActionSkyGiftEffect() = default;

void ActionSkyGiftEffect::build() {
    const auto& g = common::GlobalConstants::getInstance();
    const double w = g.SCREEN_WIDTH, h = g.SCREEN_HEIGHT;
    // Nothing beneath the layer can be touched while gifts wait.
    root = common::ScreenRoot::create(200);
    root->setName("sky_gift_layer");
    stage = engine::Layout::create();
    stage->setName("stage");
    stage->setContentSize({kStageWidth, h});
    stage->setAnchorPoint({0.5, 0.5});
    stage->setPosition({w / 2, h / 2 + 10});
    root->addChild(stage);
    // Ties this object's life to the root node, so the layer lasts while its root does.
    common::keepAliveWith(root, shared_from_this());
}

void ActionSkyGiftEffect::showEffect(const Value& gifts) {
    // Made once, so a later push on the same layer does not stack a second effect.
    if (!topEffect) {
        const double h = stage->getContentSize().height;
        auto effect = common::createEffectSpine("E60636", {kStageWidth / 2, h / 2 + 200},
                                                {0.5, 0.5}, true, "E60636");
        effect->setName("sky_effect");
        stage->addChild(effect);
        topEffect = effect;
    }
    const std::weak_ptr<ActionSkyGiftEffect> weak = weak_from_this();
    const Value list = gifts.isTable() ? gifts : Value::table();
    // Run as an action on the stage with a weak reference, so a layer gone within the 0.2 seconds
    // drops nothing.
    common::delayRun(stage, 0.2, [weak, list] {
        if (const auto self = weak.lock()) self->dropWaiting(list);
    });
}

void ActionSkyGiftEffect::dropWaiting(const Value& gifts) {
    if (!gifts.isTable()) return;
    for (const Value& gift : gifts.elements()) {
        // Checked before each gift, so calling again with the same list after a removal fills just
        // the freed room.
        if (cells.size() >= kMaxCells) return;
        if (!gift.isTable()) continue;
        const int64_t id = gift["id"].toInt(0);
        // Skips gifts already on the layer and repeated ids within the list.
        if (cells.contains(id)) continue;
        const size_t recorded = points.size();
        const engine::Vec2 landing = getItemPos();
        // The list grows only when a spaced spot was found. A fallback spot gets no pointOf entry,
        // so removeItem has nothing to free for it.
        if (points.size() > recorded) pointOf[id] = landing;
        showItemMove(gift, landing);
    }
}

engine::Vec2 ActionSkyGiftEffect::getItemPos() {
    std::uniform_int_distribution<int> xs(static_cast<int>(kLandX0), static_cast<int>(kLandX1));
    std::uniform_int_distribution<int> ys(static_cast<int>(kLandY0), static_cast<int>(kLandY1));
    for (int i = 0; i < kPointTries; ++i) {
        const engine::Vec2 p{static_cast<double>(xs(rng)), static_cast<double>(ys(rng))};
        bool apart = true;
        for (const engine::Vec2& q : points)
            if (std::hypot(p.x - q.x, p.y - q.y) <= kMinApart) {
                apart = false;
                break;
            }
        if (apart) {
            points.push_back(p);
            return p;
        }
    }
    // A fresh draw that may overlap other cells, which keeps the search bounded when the area is
    // crowded.
    return {static_cast<double>(xs(rng)), static_cast<double>(ys(rng))};
}

void ActionSkyGiftEffect::showItemMove(const Value& gift, const engine::Vec2& landing) {
    const int64_t id = gift["id"].toInt(0);
    const int64_t bid = gift["item_bid"].toInt(0);
    const int64_t num = gift["num"].toInt(1);
    // The held list holds only gifts a cell can show.
    if (cells.contains(id)) return;
    auto cell = common::AwardItem::New(stage);
    cell->setData(bid, num);
    const auto& node = cell->getRoot();
    node->setName("gift_" + std::to_string(id));
    node->setAnchorPoint({0.5, 0.5});
    // Starts 30 above the stage at the landing x, so the fall is straight down.
    node->setPosition({landing.x, stage->getContentSize().height + 30});
    cells[id] = cell;
    auto spin = engine::RepeatForever::create(engine::RotateBy::create(0.01, 350));
    spin->setTag(kSpinTag);
    node->runAction(spin);
    // Either 0.3 or 0.6 seconds, so gifts of one push do not all fall together; with the 0.5
    // second fall a tap counts after about 0.8 or 1.1.
    const double wait = 0.3 * std::uniform_int_distribution<int>(1, 2)(rng);
    const std::weak_ptr<ActionSkyGiftEffect> weak = weak_from_this();
    // A raw pointer is enough because the node runs the action itself; a shared one would make the
    // node's own action hold the node.
    engine::Node* const raw = node.get();
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(wait), engine::MoveTo::create(0.5, landing),
         engine::CallFunc::create([weak, raw, id] {
             // Comes before the weak check, so the cell ends upright even if the layer object is
             // gone.
             raw->stopAllActionsByTag(kSpinTag);
             raw->setRotation(0);
             const auto self = weak.lock();
             if (!self) return;
             const auto it = self->cells.find(id);
             // The gift may have been removed during its fall; then no tap is attached.
             if (it == self->cells.end()) return;
             // Landed: every tap asks for the gift; the answer decides.
             ActionCtrl* const ctrl = self->ctrl;
             it->second->addCallBack([ctrl, id](int64_t, std::optional<int64_t>,
                                                common::AwardItem&) { ctrl->send20602(id); });
         })}));
}

void ActionSkyGiftEffect::removeItem(int64_t id) {
    const auto it = cells.find(id);
    if (it == cells.end()) return;
    // This copy keeps the cell alive after the erase, until its node is detached below.
    const auto cell = it->second;
    cells.erase(it);
    // Its landing point is free for the gifts that drop after it.
    if (const auto at = pointOf.find(id); at != pointOf.end()) {
        // Matching by exact value finds the right entry, since recorded points are more than
        // kMinApart apart and so cannot be equal.
        if (const auto p = std::find(points.begin(), points.end(), at->second); p != points.end())
            points.erase(p);
        pointOf.erase(at);
    }
    common::doRemoveFromParent(cell->getRoot());
}

std::shared_ptr<common::AwardItem> ActionSkyGiftEffect::cellOf(int64_t id) const {
    const auto it = cells.find(id);
    return it == cells.end() ? nullptr : it->second;
}

void ActionSkyGiftEffect::remove() {
    cells.clear();
    points.clear();
    pointOf.clear();
    // Last, because detaching the root can release the reference that keeps this object alive.
    common::doRemoveFromParent(root);
}

}  // namespace game
