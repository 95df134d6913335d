/*
 * Runs the daily gift page: a sideways strip of day cards above a button that buys the whole gift
 * for gold. overrideView builds the fixed parts, and setDataVo fills them from each record,
 * reusing the cards it already has. The price found there is kept in buyGold, which decides
 * whether the button or a line of text is shown and feeds quote. A purchase goes from the button
 * through a confirmation dialog to the controller, while a claim is left to each card.
 */
#include "game/action/dailygift/action_daily_gift_view.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/holiday_util_tables.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_festival_const.h"
#include "game/action/action_festival_tools.h"
#include "game/action/dailygift/action_dailiy_gift_unit.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/action/view/kit/page_kit.h"
#include "game/paid_requests.h"

namespace game {

using engine::Value;

// Ties the panel type to a factory for this page, so it has to run before a panel of that type is
// opened.
void ActionDailyGiftView::registerPanelTypes() {
    ActionPanelTypeView::add(ActionConstants::FestivalPanelType::DailyGift,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>& s) {
                                 return ActionPage::create<ActionDailyGiftView>(ctrl, area, bid, s);
                             });
}

ActionDailyGiftView::ActionDailyGiftView(ActionCtrl* ctrl, engine::NodePtr parent_wnd,
                                         int64_t holiday_bid,
                                         std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

ActionDailyGiftView::~ActionDailyGiftView() {
    // After an earlier DeleteMe the card list is empty and both button pointers are null, so for
    // this class's own members the second run has nothing left to do.
    DeleteMe();
}

void ActionDailyGiftView::overrideView() {
    const engine::Size area = bottom_container->getContentSize();
    buyBtn = common::createButton(bottom_container, "购买", area.width / 2, 35,
                                  engine::Size{224, 56}, common::PathTool::getBtnRes("btn1"), 24);
    buyBtn->getRoot()->setName("buy_btn");
    // The button and the text below stand on the same spot, (width / 2, 35). Both start hidden,
    // and setDataVo shows exactly one of them once the price is known.
    buyBtn->setVisible(false);
    buyBtn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onBuyBtnClick();
        }));
    boughtText =
        common::createLabel(22, engine::Color4B{0, 255, 0, 255}, {}, area.width / 2, 35,
                            "每天登陆领取豪礼，数量任你抽！", bottom_container, 2, {0.5, 0.5});
    boughtText->setName("bought_text");
    boughtText->setVisible(false);
    common::createImage(bottom_container, common::PathTool::getCommonRes("line1"), area.width / 2,
                        70);
    scroll_view =
        common::createScrollView(kStripW, kStripH, (area.width - kStripW) / 2, 80, bottom_container,
                                 engine::ScrollView::Direction::HORIZONTAL);
    scroll_view->setName("scroll_view");
    scroll_view->setSwallowTouches(false);
    const auto tips = common::createButton(
        top_container, "", top_container->getContentSize().width - 30,
        top_container->getContentSize().height - 30, {}, common::PathTool::getCommonRes("tanhao2"));
    tips->setScale(0.8);
    tips->getRoot()->setName("tips_btn");
    tips->addTouchEventListener([](engine::Button* b, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        const std::string text = config::tipsConstant("sky_gift_tips");
        common::CommonTipsManager::getInstance().showCommonTipsII(
            text, b->convertToWorldSpaceAR({0, 0}), 20, 10);
    });
    // The local pointer ends with this method; the member keeps the button's wrapper until
    // DeleteMe releases it.
    buttons_keep_ = tips;
}

void ActionDailyGiftView::setDataVo(const HolidayDetailPtr& record, bool) {
    if (!record || !engine::isLive(root_wnd)) return;
    holiday_vo = record;
    ActionBaseView::setDataVo(record);
    // All cards are hidden first and then only the first n shown again. When a record has fewer
    // days than the last one, the extra cards stay hidden and ready for reuse.
    for (const auto& u : units)
        u->setVisible(false);
    const size_t n = record->aim_list.size();
    // Up to the last card's right edge: the pitch less 4 would cut its last 2 points.
    const double inner = std::max(
        static_cast<double>(n) * kCardPitch - (kCardPitch - ActionDailiyGiftUnit::WIDTH), kStripW);
    scroll_view->setInnerContainerSize({inner, kStripH});
    for (size_t i = 0; i < n; ++i) {
        // A card's place depends only on its index, so it is set once, when the card is made.
        if (i >= units.size()) {
            units.push_back(ActionDailiyGiftUnit::New(ctrl, scroll_view, record->bid));
            units.back()->setPosition({static_cast<double>(i) * kCardPitch, 0});
        }
        units[i]->setVisible(true);
        units[i]->setData(record->aim_list[i]);
    }
    // The price is read from the first day alone. An empty list or a first day without that
    // argument leaves no price, and the text takes the button's place.
    buyGold = record->aim_list.empty()
                  ? std::nullopt
                  : record->aim_list.front().arg(ActionConstants::INT_ARGS::DAILY_GIFT_GOLD);
    if (buyGold) {
        buyBtn->setGrayAndUnClick(false);
        buyBtn->setRichText("<div fontsize=24 fontcolor=" + festival::colourText(304) + ">" +
                            std::to_string(*buyGold) + "<img src='" +
                            common::PathTool::getCommonRes("gold") + "' scale=0.35 />购买</div>");
        buyBtn->setVisible(true);
        boughtText->setVisible(false);
    } else {
        buyBtn->setVisible(false);
        boughtText->setVisible(true);
    }
}

void ActionDailyGiftView::onBuyBtnClick() {
    // The dialog text, the money check and the quote handed to onTap all come from this one
    // reading, so they agree on the price even if setDataVo runs while the dialog is open.
    const std::optional<PaidRequests::Quote> shown = quote();
    if (!shown || !PaidRequests::canShow(*shown, "the daily gift")) return;
    const int64_t price = shown->price;
    const std::string text = festival::fillMarks(
        "<div>是否要花费 <div fontcolor=#00ff00>%s</div> <img src='%s' scale=0.35 /> "
        "购买<div fontcolor=#00ff00>天天豪礼</div>？</div>",
        {std::to_string(price), common::PathTool::getCommonRes("gold")});
    // holiday_vo can be read without a check here because quote returns a value only when it is
    // set.
    const int64_t bid = holiday_vo->bid;
    // The sending callback holds copies of the controller pointer, the bid and the price instead
    // of the page, so it does not depend on the page still being open. The controller itself must
    // outlive the dialog.
    ActionCtrl* const c = ctrl;
    common::CommonAlert::showLeftApply(text, std::string("取消"),
                                       PaidRequests::onTap(
                                           *shown, kit::quoteOf(this),
                                           [c, bid, price](const PaidRequests::Quote&) {
                                               // The player's money is checked when the purchase is
                                               // confirmed, not when the dialog opens, since it may
                                               // change in between.
                                               if (common::isMoneyIn(1, Value(price)))
                                                   c->send16654(bid);
                                           },
                                           common::bindAlive(this, [this] { onBuyBtnClick(); })),
                                       std::string("确定"));
}

std::optional<PaidRequests::Quote> ActionDailyGiftView::quote() const {
    // Without a record or a price there is nothing to sell, and onBuyBtnClick then opens no
    // dialog.
    if (!holiday_vo || !buyGold) return std::nullopt;
    return PaidRequests::Quote{*buyGold, {holiday_vo->bid}};
}

void ActionDailyGiftView::DeleteMe() {
    // Each card is stopped explicitly before the list lets go of it, so a roll under way ends even
    // if something else still holds the card. The base class is torn down last, after the cards
    // and buttons that sit in its containers.
    for (const auto& u : units)
        u->Delete();
    units.clear();
    if (buyBtn) buyBtn->DeleteMe();
    buyBtn.reset();
    if (buttons_keep_) buttons_keep_->DeleteMe();
    buttons_keep_.reset();
    ActionBaseView::DeleteMe();
}

}  // namespace game
