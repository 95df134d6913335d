/*
 * Builds one row for either a bid or a guild sale and fills it from a stored record.
 * checkDelayData keeps the record and leads, at once or after a wait, to setData, which picks the
 * fill method by the row's style and the record's type. The style decides in build which labels
 * exist, so each fill method touches only what its own style has. The bid button and the delayed
 * fill read record_ when they run, so they use the newest record given to the row.
 */
#include "game/auction/components/auction_record_unit.h"

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/time_tool.h"
#include "config/world_table_support.h"
#include "game/auction/auction_const.h"
#include "game/auction/auction_ctrl.h"
#include "game/backpack/back_pack_tool.h"

namespace game {

using AuctionConst::kBtnLabel;
using AuctionConst::kCream;
using AuctionConst::kRed;
using AuctionConst::kWhite;
using engine::Value;
using TouchType = common::CustomButton::TouchType;

namespace {

constexpr double kRecordUnitMidY = AuctionRecordUnit::kHeight / 2;
constexpr double kRecordUnitCellX = 45;
constexpr double kRecordUnitNameX = 90;
constexpr double kPriceCol = 330;           // Self: current bid; Guild: sale time
constexpr double kRecordUnitTimeCol = 470;  // Self: countdown; Guild: price line
constexpr double kBtnX = 570;
// Comes to 29.6. The 0.4 is the scale given to priceIcon_ in build; change both together, or the
// price and its icon drift apart.
constexpr double kIconWidth = 74 * 0.4;

}  // namespace

// Any style but 2 becomes 1. build needs shared_from_this, so it runs once the node has an owner.
std::shared_ptr<AuctionRecordUnit> AuctionRecordUnit::create(int64_t style) {
    auto unit = engine::Node::make<AuctionRecordUnit>(style == 2 ? 2 : 1);
    unit->build();
    return unit;
}

AuctionRecordUnit::~AuctionRecordUnit() = default;

// Numbers are not padded with zeros: month 3, day 7, hour 9, minute 5 gives 3月7日9时5分.
std::string AuctionRecordUnit::saleTime(int64_t epochSeconds) {
    const auto d = common::TimeTool::getDate(epochSeconds);
    return std::to_string(d.month) + "月" + std::to_string(d.day) + "日" + std::to_string(d.hour) +
           "时" + std::to_string(d.minute) + "分";
}

void AuctionRecordUnit::build() {
    setContentSize({kWidth, kHeight});
    setAnchorPoint({0, 0});
    setName("auction_record_unit");
    const auto self = shared_from_this();
    common::createSizedImage(self, common::PathTool::getBgRes("bg_2"), {kWidth, kHeight},
                             kWidth / 2, kRecordUnitMidY)
        ->setName("row_bg");
    goods_ = common::GoodsItem::New(self);
    goods_->setAnchorPoint(0.5, 0.5);  // placed by its centre
    goods_->setPosition(kRecordUnitCellX, kRecordUnitMidY);
    goods_->setScale(0.9);
    goods_->setDefaultTip();
    goods_->getRootWnd()->setName("goods");
    nameLabel_ = common::createLabel(20, kWhite, {}, kRecordUnitNameX,
                                     style_ == 1 ? kRecordUnitMidY + 13 : kRecordUnitMidY,
                                     std::string(""), self, 2, {0, 0.5});
    nameLabel_->setName("name");
    if (style_ == 1) {
        infoLabel_ = common::createLabel(18, kCream, {}, kRecordUnitNameX, kRecordUnitMidY - 17,
                                         std::string(""), self, 2, {0, 0.5});
        infoLabel_->setName("info");
        priceIcon_ =
            common::createImage(self, AuctionCtrl::contribIcon(), kPriceCol, kRecordUnitMidY);
        priceIcon_->setScale(0.4);
        priceLabel_ = common::createLabel(20, kWhite, {}, kPriceCol, kRecordUnitMidY,
                                          std::string("0"), self, 2, {0, 0.5});
        priceLabel_->setName("price");
        timeLabel_ = common::createLabel(20, kWhite, {}, kRecordUnitTimeCol, kRecordUnitMidY,
                                         std::string("00:00:00"), self, 2, {0.5, 0.5});
        timeLabel_->setName("time");
        bidBtn_ = common::createButton(self, "竞价", kBtnX, kRecordUnitMidY, engine::Size{90, 42},
                                       common::PathTool::getBtnRes("btn1"), 20, kBtnLabel);
        bidBtn_->getRoot()->setName("bid_btn");
        // Hidden until fillSelf finds that someone else holds the highest bid.
        bidBtn_->setVisible(false);
        const std::weak_ptr<AuctionRecordUnit> weak =
            std::static_pointer_cast<AuctionRecordUnit>(shared_from_this());
        bidBtn_->addTouchEventListener([weak](engine::Button*, TouchType t) {
            const auto unit = weak.lock();
            if (t != TouchType::ENDED || !unit || !unit->record_) return;
            // The record is read at the tap, so after a refill the panel opens with the new price,
            // not the one known when the button was made.
            const auto* r = std::get_if<AuctionBidRecord>(&*unit->record_);
            if (r) AuctionCtrl::getInstance().openBidPanel(true, r->item_bid, r->id, r->price);
        });
        // When the row leaves the scene, its countdown is started again with end time 0 in place
        // of the record's. The next fillSelf gives it the real end time.
        setLifeHook([weak](engine::Node&, engine::NodeEvent event) {
            if (event != engine::NodeEvent::Exit) return;
            if (const auto unit = weak.lock()) unit->showActTime(0);
        });
    } else {
        // The same member as the bid row's countdown label, but here it shows the time of sale.
        timeLabel_ = common::createLabel(20, kWhite, {}, kPriceCol, kRecordUnitMidY,
                                         std::string(""), self, 2, {0.5, 0.5});
        timeLabel_->setName("time");
        saleLine_ = common::createRichLabel(19, 5, {0, 0.5},
                                            {kRecordUnitTimeCol - 20, kRecordUnitMidY}, 0, 0, 300);
        saleLine_->setName("sale_line");
        addChild(saleLine_);
    }
}

void AuctionRecordUnit::checkDelayData(int64_t index, const Record& record, bool delayFlag, int r) {
    // Stored before the delay branch: if a newer record arrives during the wait, the delayed
    // setData draws that one and not an old copy.
    record_ = record;
    if (!delayFlag) {
        setData();
        return;
    }
    const std::weak_ptr<AuctionRecordUnit> weak =
        std::static_pointer_cast<AuctionRecordUnit>(shared_from_this());
    // The callback holds the row weakly, so a row dropped during the wait is neither kept alive
    // nor filled.
    common::delayRun(shared_from_this(), static_cast<double>(index) * r * 0.01, [weak] {
        if (const auto unit = weak.lock()) unit->setData();
    });
}

void AuctionRecordUnit::setData() {
    if (!record_) return;
    // Style and record type must agree. A sale given to a bid row, or the reverse, fills nothing,
    // so no label missing from that style is touched.
    if (const auto* bid = std::get_if<AuctionBidRecord>(&*record_); bid && style_ == 1)
        fillSelf(*bid);
    else if (const auto* sale = std::get_if<AuctionSaleRecord>(&*record_); sale && style_ == 2)
        fillGuild(*sale);
}

void AuctionRecordUnit::fillSelf(const AuctionBidRecord& r) {
    goods_->setData(common::plainItem(r.item_bid, r.item_number));
    nameLabel_->setString(BackPackTool::getItemName(r.item_bid));
    priceLabel_->setString(std::to_string(r.price));
    // Measured after setString, because the width depends on the new text and the outbid layout
    // below is built on it.
    const double labelWidth = priceLabel_->getContentSize().width;
    if (AuctionModel::isOwnBid(r.rid, r.srv_id)) {
        infoLabel_->setString("你的出价最高");
        infoLabel_->setTextColor(kCream);
        bidBtn_->setVisible(false);
        // With no button shown, the pair is laid out from the left at 330 - 40 = 290: the icon's
        // centre is at 290 + 14.8 = 304.8 and the price starts at 290 + 29.6 + 4 = 323.6.
        priceIcon_->setPosition(kPriceCol - 40 + kIconWidth / 2, kRecordUnitMidY);
        priceLabel_->setPosition(kPriceCol - 40 + kIconWidth + 4, kRecordUnitMidY);
    } else {
        infoLabel_->setString("你的出价被超过");
        infoLabel_->setTextColor(kRed);
        bidBtn_->setVisible(true);
        // Laid out from the right instead, so a longer price grows away from the button. With end
        // 520 and a price 50 wide, the text starts at 470 and the icon's centre is at 470 - 4 -
        // 14.8 = 451.2. Both branches set both positions, since a refill can switch a row from one
        // to the other.
        const double end = kBtnX - 50;  // the price ends just before the button
        priceLabel_->setPosition(end - labelWidth, kRecordUnitMidY);
        priceIcon_->setPosition(end - labelWidth - 4 - kIconWidth / 2, kRecordUnitMidY);
    }
    showActTime(r.end_time);
}

void AuctionRecordUnit::fillGuild(const AuctionSaleRecord& r) {
    goods_->setData(common::plainItem(r.item_bid, r.item_number));
    nameLabel_->setString(BackPackTool::getItemName(r.item_bid));
    timeLabel_->setString(saleTime(r.buy_time));
    // Type 0 is worded as a sale by bidding, any other type as one at the fixed price. Both
    // formats take the price first and the icon path second.
    const char* format = r.type == 0 ? "%s<img src='%s' scale=0.35 />竞拍价成交"
                                     : "%s<img src='%s' scale=0.35 />一口价成交";
    saleLine_->setString(
        config::fillDesignText(format, {std::to_string(r.price), AuctionCtrl::contribIcon()}));
}

// The frame is made at the first selection and afterwards only shown or hidden, so a row that is
// never selected has none.
void AuctionRecordUnit::selected(bool on) {
    if (on && !selectFrame_) {
        selectFrame_ = common::createImage(shared_from_this(), common::PathTool::getBgRes("bg_32"),
                                           kWidth / 2, kRecordUnitMidY, {0.5, 0.5}, false, 10);
        common::sizeImage(*selectFrame_, {kWidth, kHeight});
        selectFrame_->setName("select_frame");
    }
    if (selectFrame_) selectFrame_->setVisible(on);
}

void AuctionRecordUnit::showActTime(int64_t endTime) {
    // A sale row has a timeLabel_ too; without the style check a countdown could write over its
    // time of sale.
    if (style_ == 1 && timeLabel_) countdown_->start(timeLabel_, endTime);
}

}  // namespace game
