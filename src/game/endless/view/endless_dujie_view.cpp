/*
 * Builds an offer window, fills it with one item at a former and a current price, and hands a tap
 * on the buy button to the controller as a paid request. createRootWnd lays the fixed parts with
 * empty labels and setItemData fills them later, so it needs the window to exist. What setItemData
 * draws is kept as a quote in shown, and priced tells whether that quote may be paid. onBuyTouched
 * starts from these two, reads the offer afresh from the controller and either sends the purchase
 * or opens the panel with the offer as it is now.
 */
#include "game/endless/view/endless_dujie_view.h"

#include <algorithm>
#include <optional>

#include "base/label_sizing.h"
#include "common/asset_checks.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "config/item_table.h"
#include "config/world_table_support.h"
#include "engine/drawing/draw_node.h"
#include "engine/drawing/sprite.h"
#include "game/endless/endless_ctrl.h"
#include "game/endless/view/endless_view_common.h"

namespace game {

using common::PathTool;
using engine::Value;
using namespace endless_view;

namespace {

constexpr double kItemY = 260;
constexpr double kNameY = 200;
constexpr double kOldY = 160;
constexpr double kNewY = 125;
constexpr double kPriceX = 190;
constexpr double kIconGap = 20;
constexpr double kDescY = 330;
constexpr int64_t kGold = 1;
constexpr const char* kDesc =
    "<div fontcolor=#8eb1ca>恭喜你渡过<div fontcolor=#00ff00>%s</div>"
    "波劫难，这是为你特意准备的优惠，快在重置前领取吧</div>";

}  // namespace

// The view has to be owned by a shared_ptr before createRootWnd runs: weak_from_this would
// otherwise give an empty pointer and the listeners would do nothing.
std::shared_ptr<EndlessDujieView> EndlessDujieView::New(EndlessCtrl& ctrl) {
    return std::make_shared<EndlessDujieView>(ctrl);
}

EndlessDujieView::EndlessDujieView(EndlessCtrl& c) : ctrl(&c) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    is_full_screen = true;
}

EndlessDujieView::~EndlessDujieView() = default;

void EndlessDujieView::createRootWnd() {
    // The listeners hold the view weakly: the view holds the root, the root's nodes hold the
    // listeners, and a strong pointer there would keep the view alive after it is closed.
    const std::weak_ptr<EndlessDujieView> weak = weak_from_this();
    const auto closeSelf = [weak] {
        if (auto self = weak.lock()) self->close();
    };
    root_wnd = createDimRoot("endless_dujie_view", 128, closeSelf);
    window =
        createWindow(root_wnd, kWidth, kHeight, "window", PathTool::getCommonRes("common_1034"));
    const double cx = kWidth / 2;
    common::createSprite(PathTool::getTxtRes("dujiebaowu"), cx, kHeight - 30, window,
                         engine::Vec2{0.5, 0.5});
    auto closeBtn = common::createButton(window, "", kWidth - 20, kHeight - 20,
                                         engine::Size{56, 56}, PathTool::getBtnRes("close1"));
    closeBtn->getRoot()->setName("close_btn");
    closeBtn->addTouchEventListener(
        [closeSelf](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) closeSelf();
        });
    desc = common::createRichLabel(20, 302, {0.5, 0.5}, {cx, kDescY}, 4, 0, kWidth - 60);
    desc->setName("desc");
    window->addChild(desc);
    nameLabel = common::createLabel2(22, 302, {}, cx, kNameY, "", window);
    nameLabel->setAnchorPoint({0.5, 0.5});
    nameLabel->setName("item_name");
    common::createLabel2(20, 302, {}, kPriceX - 70, kOldY, "原价：", window)
        ->setAnchorPoint({0, 0.5});
    common::createLabel2(20, 302, {}, kPriceX - 70, kNewY, "现价：", window)
        ->setAnchorPoint({0, 0.5});
    oldPrice = common::createLabel2(20, 302, {}, kPriceX, kOldY, "", window);
    oldPrice->setAnchorPoint({0, 0.5});
    oldPrice->setName("old_price");
    newPrice = common::createLabel2(20, 302, {}, kPriceX, kNewY, "", window);
    newPrice->setAnchorPoint({0, 0.5});
    newPrice->setName("new_price");
    auto buy = common::createButton(window, "购买", cx, 50, engine::Size{170, 60},
                                    PathTool::getBtnRes("btn_yellow"), 26);
    buy->getRoot()->setName("buy_btn");
    buy->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto self = weak.lock()) self->onBuyTouched();
    });
}

// Drops the node pointers and clears priced, so a late setItemData stops at the missing window and
// a late tap at the unset flag.
void EndlessDujieView::closeCallback() {
    item.reset();
    nameLabel.reset();
    oldPrice.reset();
    newPrice.reset();
    oldIcon.reset();
    newIcon.reset();
    strike.reset();
    desc.reset();
    window.reset();
    priced = false;
}

void EndlessDujieView::setItemData(int64_t itemBid, int64_t count, int64_t formerPrice,
                                   int64_t price, int64_t wave, int64_t payType) {
    costVal = price;
    pay_type = payType;
    // Cleared before the early return below, so an offer whose item is not in the table may leave
    // earlier texts on screen but cannot be bought.
    priced = false;
    const Value record = config::ItemTable::get(itemBid);
    if (!record.isTable() || !window) return;
    // An item without a text name still shows its count, as in "*5" for a count of 5.
    nameLabel->setString((record["name"].isText() ? record["name"].toText() : "") + "*" +
                         std::to_string(count));
    // A missing quality counts as 0, and a quality with no colour of its own falls back to white.
    nameLabel->setTextColor(
        config::ConfigColor::quality4BColor(record["quality"].toInt(0)).value_or(kWhite));
    // The cell is made on the first fill and reused by later ones, which just give it new data.
    if (!item) {
        item = common::GoodsItem::New(window);
        item->setAnchorPoint(0.5, 0.5);
        item->setPosition(kWidth / 2, kItemY);
        item->setDefaultTip();
    }
    item->setData(common::plainItem(itemBid, count));
    item->addItemEffect("E60542", true);

    oldPrice->setString(std::to_string(formerPrice));
    newPrice->setString(std::to_string(price));
    // The gold icons stand 20 right of the longer price on each line.
    const double iconX =
        kPriceX + std::max(oldPrice->getContentSize().width, newPrice->getContentSize().width) +
        kIconGap;
    // A pay type of 0 or less stands for gold, here and in the quote below.
    const std::string icon =
        PathTool::getCommonRes(config::EnumsTables::assetKey(pay_type > 0 ? pay_type : kGold));
    if (!oldIcon) {
        oldIcon = common::createSprite(icon, iconX, kOldY, window, engine::Vec2{0, 0.5});
        newIcon = common::createSprite(icon, iconX, kNewY, window, engine::Vec2{0, 0.5});
        strike = engine::Node::make<engine::DrawNode>();
        strike->setName("strike");
        window->addChild(strike, 2);
    }
    // The widths of the prices change from fill to fill, so the icons are moved again: prices 60
    // and 45 wide put both at 190 + 60 + 20 = 270.
    oldIcon->setPosition(iconX, kOldY);
    newIcon->setPosition(iconX, kNewY);
    // The line spans the former price's present width; without clearing, the line of a longer
    // earlier price would stay beside the new one.
    strike->clear();
    strike->drawSegment({kPriceX, kOldY}, {kPriceX + oldPrice->getContentSize().width, kOldY}, 1,
                        {1, 0, 0, 1});
    desc->setString(config::fillDesignText(kDesc, {std::to_string(wave)}));
    // The order of the goods matters: onBuyTouched builds its fresh quote as item, count and pay
    // type too, and reads the pay type back at index 2.
    shown = {price, {itemBid, count, pay_type > 0 ? pay_type : kGold}};
    priced = PaidRequests::canShow(shown, "the endless trial's offer");
}

void EndlessDujieView::onBuyTouched() {
    // A price that is not on screen buys nothing.
    if (!priced) return;
    // The callbacks capture the controller and not the view, so they do not need the view to stay
    // open, but the controller has to outlive them.
    EndlessCtrl* const owner = ctrl;
    // The server sells the offer of the record as it stands: one that moved since the view was
    // drawn buys nothing, and the view shows it instead.
    const auto now = [owner]() -> std::optional<PaidRequests::Quote> {
        const std::optional<EndlessOffer> offer = owner->offerNow();
        if (!offer) return std::nullopt;
        return PaidRequests::Quote{offer->sale, {offer->bid, offer->num, offer->pay_type}};
    };
    PaidRequests::onQuotedTap(
        shown, now,
        [owner](const PaidRequests::Quote& paid) {
            // The money is checked against the quote being paid, not against costVal, and a failed
            // check sends nothing.
            if (!common::isMoneyIn(paid.goods[2], Value(paid.price))) return;
            owner->send18715();
        },
        [owner] {
            // With no offer left there is nothing to show in its place, and the tap ends here.
            if (const std::optional<EndlessOffer> offer = owner->offerNow())
                owner->openDujiePanel(true, offer);
        })();
}

}  // namespace game
