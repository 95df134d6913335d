/*
 * Builds and runs a popup that shows a rebate rate and counts down to an end time. openPanelByInfo
 * is the way in: it opens the window if needed, keeps the info table, writes the rate and hands
 * the end time to setLessTime, whose ticks feed both the digits and the bar. A tap on the layer or
 * on the close button goes through the controller with the kept info, while the recharge button,
 * the CloseOtherPanel event and the end of the time call close() directly. Callbacks that need the
 * popup hold it weakly, so one that outlives it does nothing.
 */
#include "game/action/discount/action_discount_panel.h"
#include "common/screen_root.h"
#include "common/time_tool.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "common/common_background.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "config/holiday_util_tables.h"
#include "engine/core/actions.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text_atlas.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_festival_tools.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_item.h"
#include "game/chongzhi/chongzhi_const.h"
#include "game/chongzhi/chongzhi_ctrl.h"

namespace game {

using engine::Value;

namespace {

// One size serves the bar's background, its first fill and the fill swapped in later, so the three
// keep covering each other.
constexpr double kBarW = 372, kBarH = 24;
constexpr double kRateX = 400, kRateY = 240;
constexpr const char* kTips1 =
    "活动期间，首笔充值可以获得<div fontcolor=#00ff00>额外元宝返利</div>\n"
    "最多可获得额外<div fontcolor=#00ff00>2000元宝返利</div>";
constexpr const char* kTips2 = "购买充值抢购礼包、月卡、至尊永久卡、投资均不参与限时返利";

engine::Color4B palette(int64_t index) {
    return config::ConfigColor::labelColor(index);
}

// Pads in front and keeps the last two characters: 7 becomes "0007" and then "07". The three zeros
// ensure the string is longer than two, so the start index cannot go below zero.
std::string twoDigits(int64_t n) {
    const std::string s = "000" + std::to_string(n);
    return s.substr(s.size() - 2);
}

}  // namespace

ActionDiscountPanel::ActionDiscountPanel(ActionCtrl* ctrl) : ctrl(ctrl) {
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

// Covers a popup destroyed without closeCallback having run. After closeCallback the handle is 0,
// so nothing is unbound twice.
ActionDiscountPanel::~ActionDiscountPanel() {
    if (closeOtherEvt) services::GlobalEvent::getInstance().UnBind(closeOtherEvt);
}

void ActionDiscountPanel::createRootWnd() {
    const auto& g = common::GlobalConstants::getInstance();
    auto layer = common::ScreenRoot::create(128);
    layer->setName("action_discount_panel");
    // The listeners live in nodes that this object owns. A strong pointer in them would make popup
    // and nodes keep each other alive, and a bare this could be called after the popup is gone.
    const std::weak_ptr<ActionDiscountPanel> weak = weak_from_this();
    common::handleTouchEnded(layer, [weak](engine::Widget*) {
        if (const auto self = weak.lock()) self->ctrl->closeDiscountPanel(self->rateInfo);
    });
    root_wnd = layer;
    panel = common::createLayout(layer, g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0,
                                 engine::Size{WIDTH, HEIGHT}, 0.5, 0.5, true);
    panel->setName("panel");
    open_actionUi = panel;
    common::createImage(panel, common::PathTool::getCommonRes("bg_75"), WIDTH / 2, HEIGHT / 2)
        ->setName("panel_bg");
    // The title stands on the panel's top edge, above it.
    common::createImage(panel, common::PathTool::getActionRes("txt_cn_title2_1119"), WIDTH / 2,
                        HEIGHT, {0.5, 0})
        ->setName("title");
    const auto close = common::createButton(panel, "", WIDTH - 20, HEIGHT - 20, {},
                                            common::PathTool::getCommonRes("close"));
    close->getRoot()->setName("close_btn");
    close->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->ctrl->closeDiscountPanel(self->rateInfo);
    });
    // The negative x scale mirrors the picture left to right; its size is 0.8 both ways.
    auto girl = common::createImage(panel, common::PathTool::getActionRes("blue_girl"), 120, 200);
    girl->setScaleX(-0.8);
    girl->setScaleY(0.8);
    auto tips = common::createRichLabel(20, 308, {0, 1}, {250, HEIGHT - 70}, 0, 0, 420);
    tips->setString(config::tipsConstant("charge_return_timelimit_tips1", kTips1));
    panel->addChild(tips);
    tipsBtn = common::createButton(panel, "", WIDTH - 60, HEIGHT - 80, {},
                                   common::PathTool::getCommonRes("tanhao2"));
    tipsBtn->setScale(0.8);
    tipsBtn->addTouchEventListener([](engine::Button* b, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        common::CommonTipsManager::getInstance().showCommonTipsII(
            config::tipsConstant("charge_return_timelimit_tips2", kTips2),
            b->convertToWorldSpace({0, 0}));
    });
    common::createSizedImage(panel, common::PathTool::getBgRes("bg_jianbian4"), {424, 130}, 460,
                             240)
        ->setName("rate_band");
    common::createImage(panel, common::PathTool::getActionRes("top_banner_1024"), 460, 240);
    // The rate in the digit atlas whose first glyph is the point, the rate image right after it.
    const engine::Size glyph = common::getNumberSize("num5");
    rateLabel = engine::TextAtlas::create(".20", common::PathTool::getNumberRes("num5"),
                                          static_cast<int>(glyph.width),
                                          static_cast<int>(glyph.height), ".");
    // Anchored at its left edge, so a longer rate grows to the right and the rate image can be
    // placed at the label's x plus its width, here and again in openPanelByInfo.
    rateLabel->setAnchorPoint({0, 0.5});
    rateLabel->setPosition(kRateX, kRateY);
    rateLabel->setName("rate");
    panel->addChild(rateLabel);
    barImage = common::createImage(panel, common::PathTool::getActionRes("action_rate_icon"),
                                   kRateX + rateLabel->getContentSize().width, kRateY, {0, 0.5});
    common::createImage(panel, common::PathTool::getCommonRes("clock"), 260, 150);
    common::createLabel(20, palette(308), {}, 280, 150, "剩余", panel, 2, {0, 0.5});
    const char* units[] = {"时", "分", "秒"};
    for (int i = 0; i < 3; ++i) {
        // The boxes stand at 350, 440 and 530, each with its unit 30 to the right of the box's
        // centre.
        const double x = 350 + 90.0 * i;
        auto box =
            common::createImage(panel, common::PathTool::getCommonRes("keyboardbtn1"), x, 150);
        box->setScale(0.7);
        digits[i] = common::createLabel(30, palette(302), {}, x, 150, "00", panel, 2, {0.5, 0.5});
        digits[i]->setName(std::string("digit_") + std::to_string(i + 1));
        common::createLabel(20, palette(308), {}, x + 30, 150, units[i], panel, 2, {0, 0.5});
    }
    common::createSizedImage(panel, common::PathTool::getCommonRes("bg_jifen"), {kBarW, kBarH}, 460,
                             100)
        ->setName("bar_bg");
    bar = engine::LoadingBar::create(common::PathTool::getCommonRes("bg_jifen4"));
    bar->setName("bar");
    common::sizeBar(*bar, {kBarW, kBarH});
    bar->setPosition({460, 100});
    panel->addChild(bar);
    chargeBtn = common::createButton(panel, "马上充值", WIDTH / 2, 40, engine::Size{144, 56},
                                     common::PathTool::getBtnRes("btn1"), 24, palette(304));
    chargeBtn->getRoot()->setName("charge_btn");
    chargeBtn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        // The locked pointer is a strong one, so the popup stays alive until the handler returns,
        // even if close() drops its last other owner.
        const auto self = weak.lock();
        if (!self) return;
        ChongzhiCtrl::getInstance().openView(Value(ChongZhiConst::YUANBAO));
        self->close();
    });
}

void ActionDiscountPanel::openCallback() {
    // An earlier binding is dropped first, so opening again leaves one handler and not two.
    if (closeOtherEvt) services::GlobalEvent::getInstance().UnBind(closeOtherEvt);
    const std::weak_ptr<ActionDiscountPanel> weak = weak_from_this();
    closeOtherEvt = services::GlobalEvent::getInstance().Bind(
        common::CommonBackground::CloseOtherPanel, [weak](const services::EventArgs&) {
            if (const auto self = weak.lock()) self->close();
        });
}

void ActionDiscountPanel::closeCallback() {
    if (closeOtherEvt) services::GlobalEvent::getInstance().UnBind(closeOtherEvt);
    // Zero marks the handle as unbound for the destructor and the next openCallback. The colour
    // flag goes back too, because createRootWnd builds the next bar with its first texture.
    closeOtherEvt = 0;
    isProgressRed = false;
    if (chargeBtn) chargeBtn->DeleteMe();
    if (tipsBtn) tipsBtn->DeleteMe();
    chargeBtn.reset();
    tipsBtn.reset();
}

void ActionDiscountPanel::onExit() {
    // Tutorial checks held back while the popup was up may run now (self(): a reset that takes
    // the popup down sets no controller up again).
    ActionCtrl::self().afterDiscountPanel();
}

// Can be called on a popup that is already open: the rate is rewritten and the countdown
// restarted. Anything but a table is ignored, and the info kept earlier stays.
void ActionDiscountPanel::openPanelByInfo(const Value& info) {
    if (!info.isTable()) return;
    // Opening comes first because createRootWnd makes the label, image and digits that are written
    // below.
    if (!isOpen()) open();
    rateInfo = info;
    if (engine::isLive(rateLabel)) {
        std::string rate = std::to_string(info["rate"].toInt(0));
        // The point is put in front of the whole number, so a rate of 20 reads ".20".
        rate.insert(0, 1, '.');
        rateLabel->setString(rate);
        // The new text may be wider or narrower than the last one, so the image is moved to its
        // right end again.
        barImage->setPositionX(rateLabel->getPositionX() + rateLabel->getContentSize().width);
    }
    setLessTime(info["end_time"].toInt(0));
}

// The end time is a moment on the server's clock, in seconds, not a duration. The countdown is
// tied to the first digit label, which is why that label is checked and passed on.
void ActionDiscountPanel::setLessTime(int64_t endTime) {
    if (!engine::isLive(digits[0])) return;
    // Stopped before anything else, so that an older countdown cannot go on writing its own end
    // time into the same digits.
    festival::stopCountdown(digits[0]);
    // A time that has already run out starts no countdown: digits and bar are set for 0 and the
    // popup closes at once.
    if (endTime - common::TimeTool::serverNow() <= 0) {
        showLessTime(0);
        setProgressValue(0);
        close();
        return;
    }
    const std::weak_ptr<ActionDiscountPanel> weak = weak_from_this();
    // Counted from the server's clock at each tick, so a slow frame does not drift it; the
    // first tick below 0 closes the popup.
    festival::countdownTo(
        digits[0], endTime,
        [weak](int64_t s) {
            if (const auto self = weak.lock()) {
                self->showLessTime(s);
                self->setProgressValue(s);
            }
        },
        [weak] {
            if (const auto self = weak.lock()) self->close();
        });
}

void ActionDiscountPanel::showLessTime(int64_t s) {
    if (!engine::isLive(digits[0])) return;
    if (config::discountCountdownRed(s))
        for (const auto& d : digits)
            d->setTextColor(palette(311));
    // Splits the seconds into hours, minutes and seconds: 3725 gives 1, 125 / 60 = 2 and 125 % 60
    // = 5, shown as 01, 02 and 05.
    const int64_t values[] = {s / 3600, (s % 3600) / 60, (s % 3600) % 60};
    for (int i = 0; i < 3; ++i)
        digits[i]->setString(twoDigits(values[i]));
}

void ActionDiscountPanel::setProgressValue(int64_t s) {
    if (!engine::isLive(bar)) return;
    // This runs on each tick, so the flag limits the texture swap to one per opening. The bar is
    // sized again after the swap to give the new texture the same 372 by 24.
    if (config::discountCountdownRed(s) && !isProgressRed) {
        bar->loadTexture(common::PathTool::getCommonRes("bg_jifen3"));
        common::sizeBar(*bar, {kBarW, kBarH});
        isProgressRed = true;
    }
    bar->setPercent(static_cast<double>(config::discountBarPercent(s)));
}

// Each path ends in close(): directly when the popup or a usable icon is absent, otherwise once
// the flight is over.
void ActionDiscountPanel::closeToIcon() {
    if (!isOpen() || !engine::isLive(root_wnd) || !engine::isLive(panel)) {
        close();
        return;
    }
    // Ends a flight already under way, so that a second call does not leave two moves pulling at
    // the panel.
    root_wnd->stopAllActions();
    panel->stopAllActions();
    const ActivityItemPtr icon = ActivityCtrl::getInstance().getActivityItem("action_discount");
    if (!icon || !engine::isLive(icon->root_wnd) || !engine::isLive(icon->parent_wnd)) {
        close();
        return;
    }
    // The icon sits in another branch of the node tree. Its position goes through world space into
    // that of root_wnd, the panel's parent, since MoveTo works in the parent's coordinates.
    const engine::Vec2 world = icon->root_wnd->convertToWorldSpaceAR({0, 0});
    const engine::Vec2 to = root_wnd->convertToNodeSpace(world);
    const std::weak_ptr<ActionDiscountPanel> weak = weak_from_this();
    // A plain pointer is enough, because the panel itself runs the action. A shared one would let
    // the action keep its own node alive.
    engine::Node* const moving = panel.get();
    // Moving and shrinking to a fifth run together for 0.25 seconds; the callback follows in the
    // sequence, so the popup does not close before it has arrived.
    panel->runAction(
        engine::Sequence::create({engine::Spawn::create({engine::MoveTo::create(0.25, to),
                                                         engine::ScaleTo::create(0.25, 0.2)}),
                                  engine::CallFunc::create([weak, moving] {
                                      moving->setVisible(false);
                                      if (const auto self = weak.lock()) self->close();
                                  })}));
}

}  // namespace game
