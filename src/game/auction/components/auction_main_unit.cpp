/*
 * Shows one auction listing as a row and turns taps on it into bid, buy-out and follow requests to
 * AuctionCtrl. Creation builds the permanent child nodes once; setData then fills them and may be
 * called again for a refill. The listing's pre-auction state decides the layout: start text and
 * follow button, or countdown with bid and buy buttons. Events from the global bus later update
 * the follow label or the red dot, and leaving the scene ends both bindings. Callbacks hold the
 * row by weak pointer, so a pending tap, timer or event neither keeps it alive nor touches it once
 * it is gone.
 */
#include "game/auction/components/auction_main_unit.h"

#include <tuple>

#include "base/label_sizing.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/world_table_support.h"
#include "game/auction/auction_const.h"
#include "game/auction/auction_ctrl.h"
#include "game/auction/auction_events.h"
#include "game/backpack/back_pack_tool.h"
#include "game/paid_requests.h"

namespace game {

using AuctionConst::kBtnLabel;
using AuctionConst::kCream;
using AuctionConst::kGreen;
using AuctionConst::kRed;
using AuctionConst::kWhite;
using engine::Value;
using TouchType = common::CustomButton::TouchType;

namespace {

constexpr double kMidY = AuctionMainUnit::kHeight / 2;
constexpr double kCellX = 55;
constexpr double kNameX = 105;
// Column centres: current bid, buy-out, time; a live row's price stands left of its button.
constexpr double kBidCol = 465;
// With the offsets below, a live buy-out price starts at 730 - 115 = 615 and its button is centred
// at 730 + 65 = 795, covering 745 to 845.
constexpr double kBuyCol = 730;
constexpr double kTimeCol = 950;
constexpr double kLivePriceOffset = -115;
constexpr double kBtnOffset = 65;
constexpr engine::Size kBtnSize{100, 46};
constexpr engine::Size kFollowSize{95, 34};

// The four places are filled in order by showBuyAlert: icon path, price, colour text, item name. A
// change to the order here needs the same change there.
constexpr const char* kBuyText =
    "是否一口价花费<img src='%s' scale=0.35 /><div fontcolor=#00ff00>%s</div>购买<div "
    "fontcolor=%s>%s</div>?";

}  // namespace

// Building is separate from construction because build calls shared_from_this, which works only
// once a shared pointer owns the row.
std::shared_ptr<AuctionMainUnit> AuctionMainUnit::create() {
    auto unit = engine::Node::make<AuctionMainUnit>();
    unit->build();
    return unit;
}

// Switching off returns before registerEvents reaches shared_from_this, which would throw here
// because no shared pointer owns the row any more.
AuctionMainUnit::~AuctionMainUnit() {
    registerEvents(false);
}

// Makes the nodes that stay for the row's whole life. The select frame, red dot and follow button
// are left out and made on first need.
void AuctionMainUnit::build() {
    setContentSize({kWidth, kHeight});
    setAnchorPoint({0, 0});
    setName("auction_main_unit");
    const auto self = shared_from_this();
    common::createSizedImage(self, common::PathTool::getBgRes("bg_2"), {kWidth, kHeight},
                             kWidth / 2, kMidY)
        ->setName("row_bg");

    goods_ = common::GoodsItem::New(self);
    goods_->setAnchorPoint(0.5, 0.5);  // placed by its centre
    goods_->setPosition(kCellX, kMidY);
    goods_->setDefaultTip();
    goods_->getRootWnd()->setName("goods");

    nameLabel_ =
        common::createLabel(22, kWhite, {}, kNameX, kMidY + 15, std::string(""), self, 2, {0, 0.5});
    nameLabel_->setName("name");
    infoLabel_ =
        common::createLabel(20, kCream, {}, kNameX, kMidY - 20, std::string(""), self, 2, {0, 0.5});
    infoLabel_->setName("info");
    infoLabel_->setVisible(false);

    // The x positions are provisional, since placePrices moves both nodes on every fill. The 0.4
    // scale must agree with the icon width computed there.
    const auto price = [&](double x, const char* name) {
        auto icon = common::createImage(self, AuctionCtrl::contribIcon(), x - 20, kMidY);
        icon->setScale(0.4);
        auto label =
            common::createLabel(22, kWhite, {}, x, kMidY, std::string("0"), self, 2, {0, 0.5});
        label->setName(name);
        return std::pair{icon, label};
    };
    std::tie(priceIcon_, priceLabel_) = price(kBidCol, "price");
    std::tie(buyIcon_, buyPriceLabel_) = price(kBuyCol, "buy_price");

    timeLabel_ = common::createLabel(22, kWhite, {}, kTimeCol, kMidY, std::string("00:00:00"), self,
                                     2, {0.5, 0.5});
    timeLabel_->setName("time");

    const std::weak_ptr<AuctionMainUnit> weak =
        std::static_pointer_cast<AuctionMainUnit>(shared_from_this());
    // Both buttons start hidden; setData shows them only for a live listing.
    const auto button = [&](const char* label, double x, const char* name) {
        auto btn = common::createButton(self, label, x, kMidY, kBtnSize,
                                        common::PathTool::getBtnRes("btn1"), 22, kBtnLabel);
        btn->getRoot()->setName(name);
        btn->setVisible(false);
        return btn;
    };
    bidBtn_ = button("竞价", kBidCol + kBtnOffset, "bid_btn");
    // The listing is read at the tap, not when the listener is added, so the panel opens with the
    // row's present listing and its last price.
    bidBtn_->addTouchEventListener([weak](engine::Button*, TouchType t) {
        const auto unit = weak.lock();
        if (t != TouchType::ENDED || !unit || !unit->listing_) return;
        const auto& l = *unit->listing_;
        AuctionCtrl::getInstance().openBidPanel(true, l.item_bid, l.id, l.last_price);
    });
    buyBtn_ = button("购买", kBuyCol + kBtnOffset, "buy_btn");
    buyBtn_->addTouchEventListener([weak](engine::Button*, TouchType t) {
        if (t != TouchType::ENDED) return;
        if (const auto unit = weak.lock()) unit->showBuyAlert();
    });

    // Leaving the scene stops the countdown and the bindings.
    setLifeHook([weak](engine::Node&, engine::NodeEvent event) {
        // Only leaving is handled; a row that enters the scene again gets its countdown and
        // binding back through setData.
        if (event != engine::NodeEvent::Exit) return;
        if (const auto unit = weak.lock()) {
            unit->showActTime(0);
            unit->registerEvents(false);
        }
    });
}

// A null listing leaves the row as it was. The cached fields are set first because the steps below
// depend on them: checkNotice and registerEvents read preAuction_, and placePrices measures the
// price labels, so their text must already be in.
void AuctionMainUnit::setData(const AuctionVoPtr& listing) {
    if (!listing) return;
    listing_ = listing;
    name_ = BackPackTool::getItemName(listing->item_bid);
    colorText_ = BackPackTool::getItemColor(listing->item_bid, true).toText();
    status_ = listing->status;
    id_ = listing->id;
    preAuction_ = listing->isPreAuction();

    goods_->setData(common::plainItem(listing->item_bid, listing->item_number));
    nameLabel_->setString(name_);
    nameLabel_->setTextColor(
        config::ConfigColor::color4Of(BackPackTool::getItemColor(listing->item_bid, false))
            .value_or(kWhite));
    priceLabel_->setString(std::to_string(listing->last_price));
    buyPriceLabel_->setString(std::to_string(listing->buy_price));

    // Both branches set button visibility, text colour, scale and info label in full, so that a
    // refilled row keeps none of these from its earlier state.
    if (preAuction_) {
        bidBtn_->setVisible(false);
        buyBtn_->setVisible(false);
        placePrices(true);
        // The countdown stops before the start text is written, as both use the same label.
        showActTime(0);
        // Status 2 announces 18:00 tomorrow; any other pre-auction status announces 18:00 today.
        timeLabel_->setString(status_ == 2 ? "明天18点开拍" : "今天18点开拍");
        timeLabel_->setTextColor(kGreen);
        timeLabel_->setScale(0.8);
        infoLabel_->setVisible(false);
        checkNotice();
    } else {
        bidBtn_->setVisible(true);
        buyBtn_->setVisible(true);
        timeLabel_->setTextColor(kWhite);
        timeLabel_->setScale(1);
        placePrices(false);
        showActTime(listing->end_time);
        auto& model = AuctionCtrl::getInstance().getModel();
        // The player's own leading bid is tested first, so a listing that passes both tests shows
        // the highest-bid text and not the outbid one.
        if (AuctionModel::isOwnBid(listing->rid, listing->srv_id)) {
            infoLabel_->setString("你的出价最高");
            infoLabel_->setTextColor(kCream);
            infoLabel_->setVisible(true);
        } else if (model.isAuctioned(id_)) {
            infoLabel_->setString("你的竞价被超过");
            infoLabel_->setTextColor(kRed);
            infoLabel_->setVisible(true);
        } else {
            infoLabel_->setVisible(false);
        }
    }
    registerEvents(true);
}

// Lays icon, a gap of 4 and label as one group, centred on the column or starting 115 left of it.
// For a label 60 wide in the bid column the group is 29.6 + 4 + 60 = 93.6 wide: centred it starts
// at 465 - 46.8 = 418.2, live it starts at 350 with the label at 383.6. A live bid label wider
// than 96.4 would reach the button's left edge at 480.
void AuctionMainUnit::placePrices(bool centred) {
    const auto place = [&](const std::shared_ptr<engine::ImageView>& icon,
                           const std::shared_ptr<base::SizedLabel>& label, double col) {
        const double labelWidth = label->getContentSize().width;
        const double iconWidth = 74 * 0.4;
        const double total = iconWidth + 4 + labelWidth;
        const double left = centred ? col - total / 2 : col + kLivePriceOffset;
        icon->setPosition(left + iconWidth / 2, kMidY);
        label->setPosition(left + iconWidth + 4, kMidY);
    };
    place(priceIcon_, priceLabel_, kBidCol);
    place(buyIcon_, buyPriceLabel_, kBuyCol);
}

// The frame is made at the first selection and afterwards only shown or hidden.
void AuctionMainUnit::selectUI(bool on) {
    if (on) {
        if (!selectFrame_) {
            selectFrame_ =
                common::createImage(shared_from_this(), common::PathTool::getBgRes("bg_32"),
                                    kWidth / 2, kMidY, {0.5, 0.5}, false, 10);
            common::sizeImage(*selectFrame_, {kWidth, kHeight});
            selectFrame_->setName("select_frame");
        }
        selectFrame_->setVisible(true);
        selected_ = true;
        return;
    }
    // Deselecting a row that was not selected must stop here, or it would clear the new flag of a
    // listing the player never picked. The flag goes when the selection leaves, not when it
    // arrives.
    if (!selected_) return;
    selected_ = false;
    if (selectFrame_) selectFrame_->setVisible(false);
    if (listing_ && listing_->is_new > 0)
        AuctionCtrl::getInstance().getModel().setItemNewFlag(id_, 0);
}

// An end time of 0 stops the countdown; the pre-auction fill and the exit hook rely on this.
void AuctionMainUnit::showActTime(int64_t endTime) {
    if (timeLabel_) countdown_->start(timeLabel_, endTime);
}

// The price is taken from the listing at each call, which lets a tap see a price that differs from
// the one in the question.
std::optional<PaidRequests::Quote> AuctionMainUnit::buyQuote() const {
    if (!listing_) return std::nullopt;
    return PaidRequests::Quote{listing_->buy_price, {id_}};
}

// Keeps the quote the question was worded with and hands it to the tap handler. If the question
// says 500 and the price is 600 at the tap, the last callback opens a new question with 600
// instead of buying.
void AuctionMainUnit::showBuyAlert() {
    const std::optional<PaidRequests::Quote> shown = buyQuote();
    if (!shown || !PaidRequests::canShow(*shown, "an auction buy-out")) return;
    const std::string text = config::fillDesignText(
        kBuyText, {AuctionCtrl::contribIcon(), std::to_string(shown->price), colorText_, name_});
    const std::weak_ptr<AuctionMainUnit> weak =
        std::static_pointer_cast<AuctionMainUnit>(shared_from_this());
    // A push may change the price while the question shows: the tap asks again with it.
    common::CommonAlert::showLeftApply(
        text, std::string("取消"),
        PaidRequests::onTap(
            *shown,
            [weak]() -> std::optional<PaidRequests::Quote> {
                const auto unit = weak.lock();
                return unit ? unit->buyQuote() : std::nullopt;
            },
            [weak](const PaidRequests::Quote& paid) {
                const auto unit = weak.lock();
                if (!unit) return;
                // The contribution is checked against the confirmed price at the tap, not when the
                // question opens, since the balance can change in between.
                if (!common::isMoneyIn(AuctionCtrl::kContribCode, Value(paid.price))) return;
                AuctionCtrl::getInstance().buyItem(unit->id_);
            },
            [weak] {
                if (const auto unit = weak.lock()) unit->showBuyAlert();
            }),
        std::string("确定"), {}, common::CommonAlert::type::rich);
}

// Repeated calls are harmless: a second show finds the dot already there, and hiding empties the
// pointer so that a later show makes a new one.
void AuctionMainUnit::showHongdian(bool show) {
    if (show) {
        if (!redDot_) {
            redDot_ =
                common::createImage(shared_from_this(), common::PathTool::getCommonRes("tishi"),
                                    kCellX + 30, kMidY + 30, {0.5, 0.5}, false, 5);
            redDot_->setName("red_dot");
        }
        return;
    }
    if (redDot_) common::doRemoveFromParent(std::exchange(redDot_, nullptr));
}

// A handle of 0 means not bound, so refilling a row does not bind twice. Switching on adds the
// binding for the present state only, Notice before the auction and VOArgs once live; switching
// off ends both.
void AuctionMainUnit::registerEvents(bool on) {
    auto& bus = services::GlobalEvent::getInstance();
    if (!on) {
        bus.UnBind(std::exchange(noticeHandle_, 0));
        bus.UnBind(std::exchange(voHandle_, 0));
        return;
    }
    const std::weak_ptr<AuctionMainUnit> weak =
        std::static_pointer_cast<AuctionMainUnit>(shared_from_this());
    if (preAuction_ && noticeHandle_ == 0)
        noticeHandle_ = bus.Bind(AuctionEvent::Notice, [weak](const services::EventArgs&) {
            if (const auto unit = weak.lock()) unit->checkNotice();
        });
    if (!preAuction_ && voHandle_ == 0)
        voHandle_ = bus.Bind(AuctionEvent::VOArgs, [weak](const services::EventArgs& a) {
            const auto unit = weak.lock();
            if (!unit || a.size() < 3) return;
            unit->checkHongdian(a[0].toInt(0), a[1].toText(), a[2]);
        });
}

// The event reaches every bound row, so each filters by its own id and by the field. Only the
// integer 1 shows the dot; any other value, or one that is not an integer, removes it.
void AuctionMainUnit::checkHongdian(int64_t id, const std::string& field, const Value& value) {
    if (id != id_ || field != "is_new") return;
    showHongdian(value.isInt() && value.toInt() == 1);
}

void AuctionMainUnit::checkNotice() {
    if (!preAuction_) {
        if (followBtn_) {
            followBtn_->removeFromParent();
            followBtn_.reset();
            // Forgetting the shown state matters: a later button starts with an empty label, and
            // an unchanged state would make changeBtnLabel skip it.
            followShown_.reset();
        }
        return;
    }
    if (!followBtn_) {
        followBtn_ = common::createButton(shared_from_this(), "", kTimeCol, kMidY - 32, kFollowSize,
                                          common::PathTool::getBgRes("bg_21"), 20);
        followBtn_->getRoot()->setName("follow_btn");
        const std::weak_ptr<AuctionMainUnit> weak =
            std::static_pointer_cast<AuctionMainUnit>(shared_from_this());
        followBtn_->addTouchEventListener([weak](engine::Button*, TouchType t) {
            if (t != TouchType::ENDED) return;
            if (const auto unit = weak.lock()) unit->onFollowTouched();
        });
    }
    changeBtnLabel();
}

void AuctionMainUnit::changeBtnLabel() {
    if (!listing_ || !followBtn_) return;
    const bool focused = AuctionCtrl::getInstance().getModel().isFocused(listing_->item_bid);
    // An empty followShown_ equals neither true nor false, so a new button always gets its label;
    // after that the text is set only on a change. The state belongs to the item, not the listing,
    // so rows of the same item agree.
    if (followShown_ == focused) return;
    followShown_ = focused;
    followBtn_->setBtnLabel(focused ? "取消关注" : "关注");
}

// Sends 0 to unfollow a followed item and 1 to follow it, then refuses further taps on this row
// for 0.8 s. The label is not touched here; it changes when a Notice event leads through
// checkNotice to changeBtnLabel.
void AuctionMainUnit::onFollowTouched() {
    if (!listing_) return;
    if (coolDown_) {
        common::message(std::string("操作不要太频繁"));
        return;
    }
    const std::weak_ptr<AuctionMainUnit> weak =
        std::static_pointer_cast<AuctionMainUnit>(shared_from_this());
    common::delayRun(shared_from_this(), kFollowCoolDown, [weak] {
        if (const auto unit = weak.lock()) unit->coolDown_ = false;
    });
    auto& ctrl = AuctionCtrl::getInstance();
    ctrl.focusItem(listing_->item_bid, ctrl.getModel().isFocused(listing_->item_bid) ? 0 : 1);
    coolDown_ = true;
}

}  // namespace game
