/*
 * Builds and fills one cost entry made of an icon and a rich text amount. New creates the nodes
 * under the given parent, and init must follow to set the picture and the text. Because init
 * rewrites the text, setCustomText has to be called after it.
 */
#include "game/artifact/artifact_prop_item.h"

#include "common/award_item.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/richlabel/rich_label.h"
#include "config/item_table.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"

namespace game {

namespace {

constexpr double kIconScale = 0.5;
constexpr double kWidth = 110;
constexpr double kHeight = 40;
constexpr double kPropItemFont = 20;

}  // namespace

std::shared_ptr<ArtifactPropItem> ArtifactPropItem::New(const engine::NodePtr& parent) {
    auto item = std::make_shared<ArtifactPropItem>();
    item->root = common::createLayout(parent, 0, 0, engine::Size{kWidth, kHeight});
    common::keepAliveWith(item->root, item);
    item->icon = common::AwardItem::New(item->root);
    item->icon->setScale(kIconScale);
    item->icon->setPosition(0, 0);
    // Starts at x 40 and y 20, right of the icon and at half the row's height.
    item->amount =
        common::createRichLabel(kPropItemFont, 302, {0, 0.5}, {kHeight, kHeight / 2}, 0, 0, 0);
    item->amount->setName("amount");
    item->root->addChild(item->amount);
    return item;
}

void ArtifactPropItem::init(int64_t itemBid, int64_t itemCount) {
    bid = itemBid;
    count = itemCount;
    icon->setData(bid);
    // A code without an item row is an asset (2: coins): its amount is the caller's text.
    if (config::ItemTable::get(bid).isNil()) {
        // Plain number without a bag count; it stays until setCustomText replaces it.
        amount->setString(std::to_string(count));
        return;
    }
    const int64_t held = BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(bid);
    // Holding 3 of 5 gives a red "3/5". Holding exactly the needed number already counts as enough
    // and is white.
    amount->setString("<div fontcolor=" + std::string(held >= count ? "#ffffff" : "#ff0000") + ">" +
                      std::to_string(held) + "/" + std::to_string(count) + "</div>");
}

void ArtifactPropItem::setCustomText(const std::string& markup) {
    amount->setString(markup);
}

const std::string& ArtifactPropItem::amountText() const {
    return amount->getString();
}

}  // namespace game
