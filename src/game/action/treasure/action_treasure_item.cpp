/*
 * Draws one treasure order as a touchable cell and opens the buy panel for it. New builds the cell
 * without an order; updateTreasureInfo puts one in and can be called again to reuse the same cell
 * for another. The touch listener and isThenSameItem both read the order held at that moment, so
 * they follow the latest update.
 */
#include "game/action/treasure/action_treasure_item.h"

#include "base/label_sizing.h"
#include "common/audio_mgr.h"
#include "common/award_item.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "common/train_aptitude_bar.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/sprite.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_treasure_events.h"
#include "game/action/shop/shop_view_tool.h"
#include "game/action/treasure/treasure_prize.h"

namespace game {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;
namespace TT = ActionConstants::TreasureType;

std::shared_ptr<ActionTreasureItem> ActionTreasureItem::New(ActionCtrl* ctrl) {
    // Construction and build are separate because build needs shared_from_this, which works only
    // once a shared_ptr owns the cell.
    auto cell = std::make_shared<ActionTreasureItem>();
    cell->ctrl = ctrl;
    cell->build();
    return cell;
}

void ActionTreasureItem::build() {
    root = engine::Layout::create();
    root->setName("treasure_item");
    root->setContentSize(WIDTH, HEIGHT);
    // The anchor is the centre, so the touch animation shrinks and grows the cell about its
    // middle. Whoever places the cell must give its centre, not its corner.
    root->setAnchorPoint({0.5, 0.5});
    root->setTouchEnabled(true);
    root->setBackGroundImage(common::PathTool::getBgRes("bg_16"));
    common::keepAliveWith(root, shared_from_this());
    tag = common::createSprite("", 0, HEIGHT, root, engine::Vec2{0, 1});
    tag->setName("tag");
    tag->setVisible(false);
    name_label = common::createLabel2(22, 301, {}, 20, HEIGHT - 40, std::string(), root);
    name_label->setName("prize_name");
    prize = newTreasurePrize(root, WIDTH / 2, 150);
    total_label = common::createLabel2(18, 302, {}, 15, 80, std::string(), root);
    total_label->setName("total_label");
    progress = newTreasureBar(root, engine::Size{196, 18});
    progress->setPosition(13, 50);
    joined_label = common::createLabel2(16, 302, {}, 15, 15, std::string(), root);
    joined_label->setName("joined_label");
    rest_label = common::createLabel2(16, 302, {}, 120, 15, std::string(), root);
    rest_label->setName("rest_label");
    // The listener belongs to root, which this cell holds; a strong pointer in it would make the
    // two keep each other alive.
    const std::weak_ptr<ActionTreasureItem> weak = weak_from_this();
    root->addTouchEventListener([weak](engine::Widget*, TouchType type) {
        const auto self = weak.lock();
        if (!self) return;
        // Pressing shrinks the cell to 0.95 and leaves it there until the touch ends or is
        // cancelled.
        if (type == TouchType::BEGAN) {
            self->root->runAction(engine::ScaleTo::create(0.05, 0.95));
            return;
        }
        // Moves are ignored. A cancelled touch still runs the bounce below, through 1.05 back to
        // 1, as otherwise the cell would stay shrunk.
        if (type != TouchType::ENDED && type != TouchType::CANCELED) return;
        self->root->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(0.15, 1.05), engine::ScaleTo::create(0.15, 1)}));
        // Past this point a real release is needed, along with an order and a controller, so a
        // cancelled touch or an empty cell opens nothing.
        if (type != TouchType::ENDED || !self->vo || !self->ctrl) return;
        common::AudioMgr::getInstance().playEffect(common::AudioMgr::AUDIO_TYPE::COMMON, "c_002");
        self->ctrl->openTreasureBuyPanel(Value(TT::TreasureGoods), Value(TT::DuoBao),
                                         Value::object(self->vo));
    });
}

void ActionTreasureItem::updateTreasureInfo(const ActionTreasureVoPtr& order) {
    // The order is stored even when null. The cell then keeps its old texts, but touching it opens
    // nothing and isThenSameItem answers false.
    vo = order;
    if (!order) return;
    // Tag 0 hides the corner picture. Tag 1 picks the picture ending in 19, and any other non-zero
    // value, such as 2, the one ending in 18. A reused cell needs the visibility set both ways.
    const int64_t t = order->num("tag");
    tag->setVisible(t != 0);
    if (t != 0)
        common::loadSpriteTexture(
            tag,
            common::PathTool::getActionRes(common::StringFormat(
                "txt_{0}_tag_{1}", {Value(common::PathTool::kLang), Value(t == 1 ? 19 : 18)})));
    showTreasurePrize(*prize, *name_label, *order);
    const int64_t total = order->num("total");
    // This field is printed below as the joined count; the remaining count is derived from it and
    // the total by treasure_maths::remaining.
    const int64_t rest = order->num("rest");
    total_label->setString(common::StringFormat("总需：{0}人次", {Value(total)}));
    progress->updateExpBar(static_cast<double>(treasure_maths::progress(rest, total)), 100);
    joined_label->setString(common::StringFormat("已参与:{0}", {Value(rest)}));
    rest_label->setString(
        common::StringFormat("剩余:{0}", {Value(treasure_maths::remaining(rest, total))}));
}

// The three numbers together identify an order, so the same order_bid in another version is a
// different item. An empty cell matches nothing.
bool ActionTreasureItem::isThenSameItem(int64_t type, int64_t orderBid, int64_t version) const {
    return vo && vo->num("type") == type && vo->num("order_bid") == orderBid &&
           vo->num("version") == version;
}

}  // namespace game
