/*
 * Lays out one series of dungeon cards side by side in a sideways scroll view and keeps them
 * current. build makes the frame, then schedules one addCard per dungeon id, so the cards arrive
 * over time and not together. Each finished card is stored in dungeons_ under its list index,
 * which is what the later count refresh and guide pass walk. Scrolling to a dungeon works from the
 * id list instead, so it does not depend on which cards exist yet.
 */
#include "game/dungeon/vip/vip_fb_view.h"

#include <algorithm>

#include "common/alive_binding.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "engine/widgets/image_view.h"
#include "game/dungeon/vip/vip_fb_unit.h"

namespace game {

namespace {

constexpr double kScrollWidth = 1008;
constexpr double kScrollHeight = 515;
constexpr double kCardDelay = 0.1;
constexpr double kVipGuideDelay = 0.1;
constexpr double kScrollTime = 0.1;
// In the Vip series, ids from this one up make scrollToDung go to the right end; lower ids leave
// the scroll where it is.
constexpr int64_t kFirstRightVip = 70004;
// Three cards fill the window exactly: 3 * 341 - 15 = 1008, which is kScrollWidth.
constexpr size_t kShownAtOnce = 3;

constexpr const char* kVipHelp =
    "1、西行之路的<div fontcolor=#00ff00>每个副本每天可挑战1次</div>，凌晨5点重置。\n2、每个副本，"
    "<div fontcolor=#00ff00>vip3以上玩家可重置1次，vip5以上玩家可重置2次。</div>";
// The fly-up constants' help line.
constexpr const char* kFlyHelp =
    "1、飞升副本的<div fontcolor=#00ff00>每个副本每天可挑战1次</div>，凌晨5点重置。\n2、"
    "<div fontcolor=#00ff00>飞升等级越高，可重置次数越多。</div>";

}  // namespace

// build calls shared_from_this, which needs an owning shared pointer, so it runs here after make
// and not in the constructor.
std::shared_ptr<VipFbView> VipFbView::create(SingleSeries series) {
    auto view = engine::Node::make<VipFbView>(series);
    view->build();
    return view;
}

VipFbView::VipFbView(SingleSeries series) : series_(series) {}

void VipFbView::build() {
    setContentSize({kWidth, kHeight});
    setAnchorPoint({0, 0});
    setName(series_ == SingleSeries::FlyUp ? "fly_fb_view" : "vip_fb_view");
    const engine::NodePtr self = shared_from_this();
    auto bg = common::createSizedImage(self, common::PathTool::getBgRes("bg_1"), {kWidth, kHeight},
                                       kWidth / 2, kHeight / 2);
    bg->setName("page_bg");
    common::createImage(self, common::PathTool::getBgRes("bg_jianbian_520w"), kWidth / 2,
                        kHeight - 10);
    auto bottom =
        common::createImage(self, common::PathTool::getBgRes("bg_jianbian_520w"), kWidth / 2, 10);
    // The same gradient image serves both edges; the negative scale flips it for the bottom one.
    bottom->setScaleY(-1);
    scroll_ = common::createScrollView(kScrollWidth, kScrollHeight, (kWidth - kScrollWidth) / 2,
                                       (kHeight - kScrollHeight) / 2 + 20, self,
                                       engine::ScrollView::Direction::HORIZONTAL);
    scroll_->setName("scroll");
    scroll_->setClippingEnabled(true);
    scroll_->setBounceEnabled(true);
    arrowL =
        common::createImage(self, common::PathTool::getCommonRes("btn_jiantou1"), 15, kHeight / 2);
    arrowL->setName("arrow_l");
    // The page opens at its left end, so the left arrow starts in the state that SCROLL_TO_LEFT
    // gives it below.
    common::setChildUnEnabled(true, arrowL);
    arrowR = common::createImage(self, common::PathTool::getCommonRes("btn_jiantou1"), kWidth - 15,
                                 kHeight / 2);
    arrowR->setName("arrow_r");
    arrowR->setScaleX(-1);
    scroll_->addEventListener(
        common::bindAlive(this, [this](engine::ScrollView*, engine::ScrollView::EventType type) {
            if (type == engine::ScrollView::EventType::SCROLL_TO_LEFT) {
                common::setChildUnEnabled(true, arrowL);
                common::setChildUnEnabled(false, arrowR);
            } else if (type == engine::ScrollView::EventType::SCROLL_TO_RIGHT) {
                common::setChildUnEnabled(false, arrowL);
                common::setChildUnEnabled(true, arrowR);
            }
        }));
    common::createImage(self, common::PathTool::getTxtRes("vip_fb_tips2"), kWidth / 2 - 250, 20);
    common::createImage(self, common::PathTool::getTxtRes("vip_fb_tips1"), kWidth / 2 + 250, 20);
    auto help = common::createImage(self, common::PathTool::getCommonRes("tanhao2"), kWidth - 30,
                                    30, {0.5, 0.5}, false, 10);
    help->setName("help");
    help->setScale(0.8);
    help->setTouchEnabled(true);
    // Copied into the listener by value, so the help tip needs nothing from the view when it is
    // tapped.
    const bool fly = series_ == SingleSeries::FlyUp;
    help->addTouchEventListener([fly](engine::Widget* sender, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        common::CommonTipsManager::getInstance().showCommonTipsII(
            fly ? kFlyHelp : kVipHelp, sender->getTouchBeganPosition(), 20, 5);
    });
    (void)bg;

    const std::vector<int64_t> bids = DungeonData::singleList(series_);
    // The last card needs no gap after it, hence the -15. Five cards give 5 * 341 - 15 = 1690; two
    // would give 667, so max keeps the inner width at the window's 1008.
    scroll_->setInnerContainerSize(
        {std::max(kScrollWidth, static_cast<double>(bids.size()) * kCardStep - 15), kScrollHeight});
    // Slots are sized up front and stay null until their card is made, so addCard can write by
    // index and readers must test each slot.
    dungeons_.resize(bids.size());
    for (size_t i = 0; i < bids.size(); ++i) {
        const int64_t bid = bids[i];
        // The delay grows with the index: card 0 has delay 0, card 2 has 0.2 s. An empty list
        // schedules nothing, so no guide pass follows either.
        common::delayRun(
            self, kCardDelay * static_cast<double>(i),
            common::bindAlive(this, [this, i, bid, n = bids.size()] { addCard(i, bid, n); }));
    }
}

void VipFbView::addCard(size_t index, int64_t bid, size_t total) {
    auto card = VipFbUnit::create(series_);
    card->initDungeon(bid);
    card->onDataUpdate();
    card->setPosition(static_cast<double>(index) * kCardStep, 0);
    scroll_->addChild(card);
    dungeons_[index] = card;
    // Only the card with the last index starts the guide pass, because the rising delays bring it
    // in last. With five cards it is due at 0.4 s and the guides 0.1 s later.
    if (index + 1 != total) return;
    common::delayRun(scroll_, kVipGuideDelay, common::bindAlive(this, [this] {
                         for (const auto& c : dungeons_)
                             if (c) c->checkGuider();
                     }));
}

// May run while cards are still being made. Null slots are skipped, and a card made later gets its
// own onDataUpdate in addCard.
void VipFbView::onCountUpdate() {
    for (const auto& card : dungeons_)
        if (card) card->onDataUpdate();
}

void VipFbView::scrollToDung(std::optional<int64_t> dungBid) {
    if (!dungBid) return;
    if (series_ == SingleSeries::Vip) {
        if (*dungBid >= kFirstRightVip) scroll_->scrollToPercentHorizontal(100, kScrollTime, false);
        return;
    }
    const std::vector<int64_t> bids = DungeonData::singleList(series_);
    const auto it = std::ranges::find(bids, *dungBid);
    // An id that is not in this series leaves the scroll untouched.
    if (it == bids.end()) return;
    // Counted from 1, so the last card gives exactly 100 percent and the first three need no
    // scrolling.
    const size_t position = static_cast<size_t>(it - bids.begin()) + 1;
    if (position <= kShownAtOnce) return;
    // The division is on whole numbers: card 4 of 7 gives 400 / 7 = 57, and card 7 gives 100.
    const double percent = static_cast<double>(position * 100 / bids.size());  // floor(i / n x 100)
    scroll_->scrollToPercentHorizontal(percent, kScrollTime, false);
}

}  // namespace game
