/*
 * Builds and fills the parts that show one crowd treasure order. The two builders only make and
 * place nodes, so a new cell shows no order until showTreasurePrize is called on it. That function
 * can run again on the same cell with another order, so each path through it sets the visibility
 * anew and either adds or removes the effect.
 */
#include "game/action/treasure/treasure_prize.h"

#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/path_tool.h"
#include "common/train_aptitude_bar.h"
#include "engine/core/log.h"
#include "engine/widgets/layout.h"
#include "game/action/shop/shop_view_tool.h"

namespace game {

std::shared_ptr<common::AwardItem> newTreasurePrize(const engine::NodePtr& root, double x,
                                                    double y) {
    auto prize = common::AwardItem::New(root);
    prize->getRoot()->setName("prize");
    prize->setAnchorPoint(0.5, 0.5);
    prize->setPosition(x, y);
    prize->addDefaultTip();
    return prize;
}

void showTreasurePrize(common::AwardItem& prize, base::SizedLabel& name,
                       const ActionTreasureVo& order) {
    // The list counts from 1, so key 1 is the first item.
    const engine::Value& first = order.get("item_list")[1];
    const int64_t bid = first["item_bid"].toInt();
    // An order that names no prize (a zero-filled record, an emptied one, an id with no row)
    // shows none: no empty frame, no name.
    const bool shown = common::AwardItem::canShow(bid, "treasure order prize");
    prize.setVisible(shown);
    name.setVisible(shown);
    if (!shown) {
        engine::logError("treasure order %lld names no prize item",
                         static_cast<long long>(order.num("order_bid")));
        // This path returns before the shelf test below, so it has to take off the effect of an
        // earlier order itself.
        prize.removeItemEffect();
        return;
    }
    prize.setData(bid, first["item_cnt"].toInt());
    if (order.num("shelf") == 0)
        prize.addItemEffect("E60542", true);
    else
        prize.removeItemEffect();
    const shop_view::GoodsName goods = shop_view::goodsName(bid);
    name.setString(goods.name);
    if (goods.colour4) name.setTextColor(*goods.colour4);
}

std::shared_ptr<TrainAptitudeBar> newTreasureBar(const engine::NodePtr& parent,
                                                 const engine::Size& size) {
    // Taken off the whole width and height: a bar of 100 by 20 gets a fill of 96 by 16.
    constexpr double kInset = 4;
    auto bar =
        std::make_shared<TrainAptitudeBar>(parent, common::PathTool::getCommonRes("exp_bg"), size,
                                           engine::Size{size.width - kInset, size.height - kInset});
    bar->setBarImage(common::PathTool::getCommonRes("exp_pro"));
    bar->getRoot()->setName("progress");
    // Placed by its left edge, as the labels of the order beside it.
    bar->getRoot()->setAnchorPoint({0, 0.5});
    return bar;
}

}  // namespace game
