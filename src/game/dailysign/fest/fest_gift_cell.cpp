/*
 * Builds one row of the festival page and redraws it from a pack and the claim records. New makes
 * the object and then lays out its nodes once; setData may then run any number of times, filling
 * those nodes and choosing between the claim button and the opening date. A press sends a claim
 * for the pack last given to setData, and the row keeps its look until setData runs again.
 * flyToBackPack reads that same stored pack.
 */
#include "game/dailysign/fest/fest_gift_cell.h"

#include <cmath>

#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/word_censor.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/dailysign/fest/fest_gift_ctrl.h"
#include "game/dailysign/lev_gift_item.h"
#include "game/goods_flight.h"
#include "services/game_net.h"

namespace game {

using engine::Value;

std::shared_ptr<FestGiftCell> FestGiftCell::New(const engine::NodePtr& parent, double x, double y,
                                                double width, double height, int index) {
    auto cell = std::make_shared<FestGiftCell>(Token{});
    // The index is set before build, which uses it for the node name and the date picture. build
    // runs only after make_shared has returned, because shared_from_this needs an owning
    // shared_ptr and would throw inside the constructor.
    cell->index = index;
    cell->build(parent, x, y, width, height);
    return cell;
}

void FestGiftCell::build(const engine::NodePtr& parent, double x, double y, double width,
                         double height) {
    root_ = engine::Layout::create();
    root_->setContentSize(width, height);
    root_->setPosition(x, y);
    root_->setName("fest_cell_" + std::to_string(index));
    if (parent) parent->addChild(root_);
    common::keepAliveWith(root_, shared_from_this());
    auto bg = common::createScale9Sprite(common::PathTool::getBgRes("bg_8"), width / 2, height / 2);
    bg->setContentSize({width, height});
    root_->addChild(bg);
    // An item cell: it hangs from its corner, so its centre is put on the left part.
    item = common::GoodsItem::New(root_);
    item->setPosition(60 - common::GoodsItem::GOODS_WIDTH / 2,
                      height / 2 - common::GoodsItem::GOODS_HEIGHT / 2);
    item->setDefaultTip();
    item->setVisible(false);
    desc = common::createRichLabel(18, 302, {0, 0.5}, {120, height / 2}, 0, 0, 472);
    root_->addChild(desc);
    // The date box and the claim button share one centre, 110 from the right edge (x 710 in a row
    // 820 wide), so setData hides both and then shows one.
    date_box =
        common::createLayout(root_, width - 110, height / 2, engine::Size{180, 40}, 0.5, 0.5);
    common::createImage(date_box, common::PathTool::getBgRes(index == 1 ? "bg_47" : "bg_48"), 90,
                        20);
    common::createImage(date_box, common::PathTool::getCommonRes("clock"), 15, 20);
    date_label = common::createRichLabel(20, 302, {0, 0.5}, {32, 20}, 0, 0, 160);
    date_box->addChild(date_label);
    btn = common::CustomButton::New(root_, common::PathTool::getBtnRes("btn2"));
    btn->setSize(134, 54);
    btn->setLabelSize(22);
    btn->setPosition(width - 110, height / 2);
    btn->getRoot()->setName("fest_btn");
    // The cell owns the button and the button its listener, so a strong pointer captured here
    // would form a cycle and the cell would never be freed.
    const std::weak_ptr<FestGiftCell> weak = weak_from_this();
    btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        const auto self = weak.lock();
        if (self && self->pack_.isTable())
            FestGiftCtrl::getInstance().request16629(self->pack_["id"].toInt(0));
    });
}

void FestGiftCell::setData(const FestPack& pack, const Value& records) {
    pack_ = pack.row;
    // The first reward sits at key 1, with its goods id at 1 and its number at 2. Unless both are
    // integers the icon is hidden, so a reused cell does not keep showing an earlier pack's
    // reward.
    const Value first = pack.row["items"][1];
    if (first[1].isInt() && first[2].isInt()) {
        item->setData(common::plainItem(first[1].toInt(0)));
        item->setNum(first[2]);
        item->setVisible(true);
    } else {
        item->setVisible(false);
    }
    desc->setString(common::WordCensor::relapceFaceIconTag(pack.row["desc"].toText("")).second);
    date_box->setVisible(false);
    btn->setVisible(false);
    const int64_t now =
        static_cast<int64_t>(std::floor(services::GameNet::getInstance().getTime()));
    if (pack.open(now)) {
        bool claimed = false;
        // The unequal defaults, -1 and -2, stop a record without an id from matching a pack
        // without one. A matching record with count 0 leaves the pack claimable.
        for (const Value& r : records.elements())
            claimed = claimed ||
                      (r["id"].toInt(-1) == pack.row["id"].toInt(-2) && r["count"].toInt(0) >= 1);
        btn->setVisible(true);
        btn->setBtnLabel(claimed ? "已领取" : "可领取");
        btn->setGrayAndUnClick(claimed);
        btn->setTouchEnabled(!claimed);
    } else {
        date_box->setVisible(true);
        // With start_month 2 and start_day 10 this reads 2月10日开启, in green.
        date_label->setString(
            common::StringFormat("<div fontcolor=#00ff00>{0}月{1}日开启</div>",
                                 {pack.row["start_month"], pack.row["start_day"]}));
    }
}

void FestGiftCell::flyToBackPack() {
    const Value first = pack_["items"][1];
    // Nothing flies for a goods id of 0 or an unreadable reward, the same entry setData draws.
    if (!first[1].isInt() || !first[2].isInt() || first[1].toInt() == 0) return;
    const auto& node = item->getRootWnd();
    if (!engine::isLive(node)) return;
    const engine::Size s = node->getContentSize();
    fireShowGoods(first[1].toInt(), node->convertToWorldSpace({s.width / 2, s.height / 2}));
}

bool FestGiftCell::dateShown() const {
    return date_box->isVisible();
}

std::string FestGiftCell::dateText() const {
    return date_label->getString();
}

std::string FestGiftCell::descText() const {
    return desc->getString();
}

}  // namespace game
