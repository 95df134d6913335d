/*
 * Lets the player raise a bid on one listing step by step and sends it after a confirming
 * question. setData stores the listing and its price, autoAdd changes the number of steps, and
 * both work out item_total through config::auctionBid before showValues draws it. showBuyAlert
 * asks about that total, and the answer works the price out again from the current fields before
 * anything is sent. The widgets exist only between loadCallback and closeCallback, so the methods
 * that draw check for them first.
 */
#include "game/auction/view/auction_bid_panel.h"

#include "base/label_sizing.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/auction_tables.h"
#include "config/config_color.h"
#include "config/world_table_support.h"
#include "game/auction/auction_const.h"
#include "game/auction/auction_ctrl.h"
#include "game/auction/view/auction_panel_frame.h"
#include "game/backpack/back_pack_tool.h"
#include "game/paid_requests.h"

namespace game {

using AuctionConst::kBtnLabel;
using AuctionConst::kValue;
using AuctionConst::kWhite;
using engine::Value;
using TouchType = common::CustomButton::TouchType;

namespace {

constexpr double kMid = AuctionBidPanel::kWidth / 2;
constexpr double kCellY = 390;
constexpr double kLineX = 70;
constexpr double kValueX = 215;
constexpr double kScoreY = 270;
constexpr double kStepY = 205;
constexpr double kTotalY = 140;

// The four places take, in order, the icon path, the total, the item's colour and the item's name.
// showBuyAlert passes them in this order, and the alert has to be of the rich type for the tags to
// be drawn.
constexpr const char* kBidText =
    "是否花费<img src='%s' scale=0.35 /><div fontcolor=#00ff00>%s</div>参与竞价<div "
    "fontcolor=%s>%s</div>?";

}  // namespace

AuctionBidPanel::AuctionBidPanel(AuctionCtrl& ctrl) : ctrl_(ctrl) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    is_full_screen = true;
}

AuctionBidPanel::~AuctionBidPanel() = default;

void AuctionBidPanel::createRootWnd() {
    // The callback holds the panel weakly, so the close action does not keep it alive.
    const std::weak_ptr<AuctionBidPanel> weak = weak_from_this();
    auto frame = AuctionPanelFrame::make(kWidth, kHeight, [weak] {
        if (const auto self = weak.lock()) self->close();
    });
    frame.layer->setName("auction_bid_panel");
    root_wnd = frame.layer;
    window_ = frame.window;
}

// Builds the content with placeholder texts; the real name and figures come from setData. window_
// has to be set by createRootWnd first, as everything here is attached to it.
void AuctionBidPanel::loadCallback() {
    const std::weak_ptr<AuctionBidPanel> weak = weak_from_this();
    common::createImage(window_, common::PathTool::getCommonRes("zhuangshi9"), kMid, kCellY)
        ->setName("goods_bg");
    goods_ = common::GoodsItem::New(window_);
    goods_->setAnchorPoint(0.5, 0.5);  // placed by its centre
    goods_->setPosition(kMid, kCellY);
    goods_->setDefaultTip();
    goods_->getRootWnd()->setName("goods");
    nameLabel_ = common::createLabel(22, kWhite, {}, kMid, kCellY - 60, std::string("物品"),
                                     window_, 2, {0.5, 0.5});
    nameLabel_->setName("name");

    const auto line = [&](const char* text, double y) {
        common::createLabel(22, kWhite, {}, kLineX, y, std::string(text), window_, 2, {0, 0.5});
    };
    // With an icon the number starts at x and the icon stands 20 to its left, so a longer number
    // grows to the right. Without one it is centred on x, which keeps the step count in the middle
    // between the minus and plus buttons.
    const auto value = [&](double x, double y, const char* name, bool icon) {
        if (icon)
            common::createImage(window_, AuctionCtrl::contribIcon(), x - 20, y)->setScale(0.4);
        auto label = common::createLabel(22, kValue, {}, x, y, std::string("0"), window_, 2,
                                         {icon ? 0.0 : 0.5, 0.5});
        label->setName(name);
        return label;
    };
    line("当前竞拍价", kScoreY);
    scoreLabel_ = value(kValueX, kScoreY, "score", true);
    line("加价", kStepY);
    minusBtn_ = common::createButton(window_, "", kValueX - 20, kStepY, {},
                                     common::PathTool::getCommonRes("reduction1"));
    minusBtn_->getRoot()->setName("minus_btn");
    numLabel_ = value(kValueX + 45, kStepY, "num", false);
    // Matches the single step that setData starts from.
    numLabel_->setString("1");
    plusBtn_ = common::createButton(window_, "", kValueX + 110, kStepY, {},
                                    common::PathTool::getCommonRes("add4"));
    plusBtn_->getRoot()->setName("plus_btn");
    line("我的出价", kTotalY);
    totalLabel_ = value(kValueX, kTotalY, "total", true);
    confirmBtn_ = common::createButton(window_, "确定竞价", kMid, 60, engine::Size{160, 56},
                                       common::PathTool::getBtnRes("btn1"), 24, kBtnLabel);
    confirmBtn_->getRoot()->setName("confirm_btn");

    minusBtn_->addTouchEventListener([weak](engine::Button*, TouchType t) {
        if (t != TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->autoAdd(-1);
    });
    plusBtn_->addTouchEventListener([weak](engine::Button*, TouchType t) {
        if (t != TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->autoAdd(1);
    });
    confirmBtn_->addTouchEventListener([weak](engine::Button*, TouchType t) {
        if (t != TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->showBuyAlert();
    });
}

// Once the pointers are dropped, setData and showValues see null and skip the drawing.
void AuctionBidPanel::closeCallback() {
    goods_.reset();
    nameLabel_.reset();
    scoreLabel_.reset();
    numLabel_.reset();
    totalLabel_.reset();
    minusBtn_.reset();
    plusBtn_.reset();
    confirmBtn_.reset();
    window_.reset();
}

void AuctionBidPanel::setData(int64_t itemBid, int64_t listingId, int64_t price) {
    item_bid = itemBid;
    id = listingId;
    item_score = price;
    // Each listing starts again at one step, whatever was chosen for the last one.
    useNum = 1;
    // Needs the three fields set above: the total depends on the current price, the item kind and
    // the number of steps.
    item_total = config::auctionBid(item_score, item_bid, useNum);
    name_ = BackPackTool::getItemName(item_bid);
    // The colour is fetched in two forms: as text here, for the tag in the question, and further
    // down as a colour value for the name label.
    colorText_ = BackPackTool::getItemColor(item_bid, true).toText();
    // The figures and texts above are stored even without widgets; only the drawing is left out.
    if (!goods_) return;
    goods_->setData(common::plainItem(item_bid));
    nameLabel_->setString(name_);
    // Falls back to white when the item's colour has no entry.
    nameLabel_->setTextColor(
        config::ConfigColor::color4Of(BackPackTool::getItemColor(item_bid, false))
            .value_or(kWhite));
    showValues();
}

// Only the sign of direction counts, so a call moves by one step. At one step, minus gives 0 and
// returns, which keeps useNum at 1 or more.
void AuctionBidPanel::autoAdd(int direction) {
    const int64_t n = useNum + (direction > 0 ? 1 : -1);
    if (n <= 0) return;
    useNum = n;
    // Worked out from item_score again, not added to the old total, so plus followed by minus
    // returns to the same figure.
    item_total = config::auctionBid(item_score, item_bid, useNum);
    showValues();
}

void AuctionBidPanel::showValues() {
    if (!numLabel_) return;
    numLabel_->setString(std::to_string(useNum));
    scoreLabel_->setString(std::to_string(item_score));
    totalLabel_->setString(std::to_string(item_total));
}

// The quote pairs the price with the listing id and the step count, so it stands for one exact
// bid. onTap gets the quote as asked and a callback that builds the current one from the panel's
// fields, so the two can be told apart.
void AuctionBidPanel::showBuyAlert() {
    const PaidRequests::Quote shown{item_total, {id, useNum}};
    if (!PaidRequests::canShow(shown, "an auction bid")) return;
    const std::string text = config::fillDesignText(
        kBidText, {AuctionCtrl::contribIcon(), std::to_string(item_total), colorText_, name_});
    const std::weak_ptr<AuctionBidPanel> weak = weak_from_this();
    common::CommonAlert::showLeftApply(
        text, std::string("取消"),
        PaidRequests::onTap(
            shown,
            [weak]() -> std::optional<PaidRequests::Quote> {
                const auto self = weak.lock();
                // Confirming after the panel was closed sends nothing.
                if (!self || !self->isOpen()) return std::nullopt;
                // Worked out again: the design step may have moved since the question.
                return PaidRequests::Quote{
                    config::auctionBid(self->item_score, self->item_bid, self->useNum),
                    {self->id, self->useNum}};
            },
            [weak](const PaidRequests::Quote& paid) {
                const auto self = weak.lock();
                if (!self) return;
                // Sends nothing unless the contribution check passes for the price of the quote.
                if (!common::isMoneyIn(AuctionCtrl::kContribCode, Value(paid.price))) return;
                // Sends the price of the quote handed in, not item_total, which is the figure from
                // when the total was last worked out.
                self->ctrl_.auctionItem(self->id, paid.price);
            },
            [weak] {
                const auto self = weak.lock();
                if (!self) return;
                // Set before the two calls below, since both the labels and the new question take
                // their price from item_total. The player is asked again with the new figure, and
                // nothing is sent from here.
                self->item_total =
                    config::auctionBid(self->item_score, self->item_bid, self->useNum);
                self->showValues();
                self->showBuyAlert();
            }),
        std::string("确定"), {}, common::CommonAlert::type::rich);
}

}  // namespace game
