/*
 * Draws a reward box that is always in one of three states: collecting (0), waiting out a
 * countdown (1) or ready to open (2). onDataUpdate reads the controller's box data and switches
 * the bar, the wait labels, the open label, the glow and the countdown together. The show methods
 * that turn a state on also record it in status, which onBoxTouch later uses to choose between a
 * hint and a request. Labels, bar and glow are built on first use, and the bar and labels are then
 * only hidden. Both the bar's fill and the countdown run in callbacks that hold the box weakly, so
 * neither keeps it alive.
 */
#include "game/arena/trophy_arena_box.h"

#include "base/lazy_loader.h"
#include "common/hero_tool.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/spine_pool.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "common/toasts.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/loading_bar.h"
#include "game/arena/trophy_arena_ctrl.h"

namespace game {

namespace {

using TouchType = engine::Widget::TouchEventType;

constexpr int64_t kWhite = 5;
constexpr int64_t kGreen = 310;
constexpr double kArenaBoxFontSize = 18;
// The bar: a frame with five segments side by side, along the bottom of the box.
constexpr double kBarWidth = 150;
constexpr double kBarHeight = 20;
constexpr double kBarY = 18;
constexpr double kSegmentGap = 2;
constexpr double kSegmentHeight = 14;
constexpr double kSoulScale = 0.45;
constexpr double kEffectScale = 1.2;
constexpr int kBoxZ = 10;
// Lower than kBoxZ, so the glow plays behind the box picture.
constexpr int kEffectZ = 5;
constexpr double kPressScale = 0.9;
constexpr double kFillStep = 5;
// The percent of the whole bar that one segment stands for: 100 / 5 = 20.
constexpr int64_t kShare = 100 / TrophyArenaBox::kSegments;
constexpr const char* kEffectName = "E63092";
constexpr const char* kZeroTime = "00:00:00";

}  // namespace

// Building waits until a shared_ptr owns the object: build() can reach showProgBarEffect, which
// calls shared_from_this(), and that fails inside a constructor.
std::shared_ptr<TrophyArenaBox> TrophyArenaBox::create() {
    auto self = std::make_shared<TrophyArenaBox>();
    self->build();
    return self;
}

// Falls back to 0 when the table has no number; showProgStatus then leaves the bar empty instead
// of dividing by it.
int64_t TrophyArenaBox::soulCost() {
    return base::Config::get("TrophyArenaConstant")["arena_soul_cost"].toInt(0);
}

void TrophyArenaBox::build() {
    bg = common::createSpriteII(common::PathTool::getArenaRes("box_bg"));
    bg->setName("bg");
    bg->setAnchorPoint({0, 0});
    addChild(bg);
    // Must come before the show calls, since they place their nodes from the content size.
    setContentSize(bg->getContentSize());
    showBox(0);
    showProgStatus(true, 0, soulCost());
}

// Covers a box destroyed while its ticket is still registered, for example without a preceding
// onExit.
TrophyArenaBox::~TrophyArenaBox() {
    if (timer) services::GlobalTimeTicket::getInstance().remove(*timer);
}

void TrophyArenaBox::onExit() {
    addTimer(false);
    Widget::onExit();
}

void TrophyArenaBox::setTouchBox() {
    setTouchEnabled(true);
    const std::weak_ptr<TrophyArenaBox> weak =
        std::static_pointer_cast<TrophyArenaBox>(shared_from_this());
    addTouchEventListener([weak](engine::Widget*, TouchType type) {
        if (auto self = weak.lock()) self->onBoxTouch(type);
    });
}

// Every event but BEGAN restores the scale, so a cancelled touch does not leave the box shrunk.
// Only ENDED goes on to act on the state.
void TrophyArenaBox::onBoxTouch(TouchType type) {
    setScale(type == TouchType::BEGAN ? kPressScale : 1);
    if (type != TouchType::ENDED) return;
    switch (status) {
        case 0:
            common::message(common::StringFormat("收集{0}颗星魂即可领取星魂宝盒！",
                                                 {engine::Value(soulCost())}));
            break;
        case 1:
            // The text is the one showTime stored last, so the hint matches the label. It is unset
            // until a countdown has first been shown.
            if (timeStr) common::message("等待" + *timeStr + "后可挑战并领取星魂宝箱！");
            break;
        case 2:
            TrophyArenaCtrl::getInstance().send_11309();
            break;
        default:
            break;
    }
}

// Without data, or with a status outside 0 to 2, the box keeps its present look. Hiding a part
// never changes status, so in each case only the one call that shows a state sets it.
void TrophyArenaBox::onDataUpdate() {
    const auto& data = TrophyArenaCtrl::getInstance().getBoxData();
    if (!data) return;
    switch (data->status) {
        case 0:
            showProgStatus(true, data->win_times);
            showWaitStatus(false);
            showOpenStatus(false);
            addTimer(false);
            showEffect(false);
            showBox(0);
            break;
        case 1:
            showProgStatus(false);
            showWaitStatus(true);
            showOpenStatus(false);
            // Runs after showWaitStatus because showTime writes only to an existing label; the
            // other way round, a newly made label would stay at zero until the next tick.
            addTimer(true, data->seconds);
            showEffect(false);
            showBox(1);
            break;
        case 2:
            showProgStatus(false);
            showWaitStatus(false);
            showOpenStatus(true);
            addTimer(false);
            showEffect(true);
            showBox(0);
            break;
        default:
            break;
    }
}

// Remembers the image in use, so repeated updates with the same picture do not load the texture
// again.
void TrophyArenaBox::showBox(int n) {
    const std::string image = common::PathTool::getArenaRes("box_" + std::to_string(n));
    const engine::Size size = getContentSize();
    if (!box) {
        box = common::createSpriteII(image);
        box->setName("box");
        box->setPosition(size.width / 2, size.height / 2);
        addChild(box, kBoxZ);
    } else if (image != boxImage_) {
        common::loadSpriteTexture(box, image);
    }
    boxImage_ = image;
}

// A handle of 0 means no fill is scheduled, which makes repeated calls harmless.
void TrophyArenaBox::stopFill() {
    if (fill_ == 0) return;
    unschedule(fill_);
    fill_ = 0;
}

void TrophyArenaBox::showProgStatus(bool show, int64_t winTimes, std::optional<int64_t> cost) {
    // Ends a running fill before anything else, so an old callback cannot overwrite the percents
    // set below or go on behind a hidden bar. A fill cut short this way does not reach
    // cleanEffect.
    stopFill();
    if (!show) {
        if (progBg) progBg->setVisible(false);
        return;
    }
    status = 0;
    const double midX = getContentSize().width / 2;
    if (!progBg) {
        progBg = common::createScale9Sprite(common::PathTool::getProgressRes("bg_loading2"));
        progBg->setName("progBg");
        progBg->setContentSize({kBarWidth, kBarHeight});
        progBg->setPosition(midX, kBarY);
        addChild(progBg);
        // Five segments have six gaps, counting both ends: (150 - 2 * 6) / 5 = 27.6 wide.
        const double segment = (kBarWidth - kSegmentGap * (kSegments + 1)) / kSegments;
        for (int i = 0; i < kSegments; ++i) {
            auto bar = engine::LoadingBar::create(common::PathTool::getProgressRes("bg_loading1"));
            bar->setName("icon_" + std::to_string(i + 1));
            common::sizeBar(*bar, {segment, kSegmentHeight});
            bar->setAnchorPoint({0, 0.5});
            bar->setPosition(kSegmentGap + i * (segment + kSegmentGap), kBarHeight / 2);
            progBg->addChild(bar);
            icons.push_back(bar);
        }
        txtProg = common::HeroTool::createLabel(kArenaBoxFontSize, kWhite);
        txtProg->setName("txtProg");
        txtProg->setAnchorPoint({0.5, 0.5});
        txtProg->setPosition(kBarWidth / 2, kBarHeight / 2);
        progBg->addChild(txtProg);
        arenaSoul = common::createSpriteII(common::PathTool::getCommonRes("arena_soul"));
        arenaSoul->setName("arenaSoul");
        arenaSoul->setScale(kSoulScale);
        arenaSoul->setPosition(0, kBarHeight / 2);
        progBg->addChild(arenaSoul);
    }
    progBg->setVisible(true);

    const int64_t of = cost.value_or(soulCost());
    // A cost the table lacks (or not above 0) fills nothing.
    const int64_t pct = of > 0 && winTimes > 0 ? winTimes * 100 / of : 0;
    // With 3 wins of 10, pct is 30: one full segment and a rest of 10, which fills half of the
    // second (10 * 100 / 20 = 50). At or above the cost, full is at least 5, so every segment is
    // filled and none animates.
    const int64_t full = pct / kShare;
    const int64_t rest = pct % kShare;
    const bool animate = TrophyArenaCtrl::getInstance().isShowEffect();
    for (int64_t i = 0; i < kSegments; ++i) {
        if (i < full) {
            icons[i]->setPercent(100);
        } else if (i == full) {
            const double part = static_cast<double>(rest * 100 / kShare);
            icons[i]->setPercent(animate ? 0 : part);
            if (animate) showProgBarEffect(static_cast<size_t>(i), part);
        } else {
            icons[i]->setPercent(0);
        }
    }
    txtProg->setString(std::to_string(winTimes) + "/" + std::to_string(of));
}

// Fills one segment by kFillStep per update. For a target of 50, nine updates show 5 to 45 and the
// tenth sets 50 exactly, then tells the controller the effect is done. A target of 0 finishes on
// the first update.
void TrophyArenaBox::showProgBarEffect(size_t bar, double target) {
    stopFill();
    if (bar >= icons.size()) return;
    auto value = std::make_shared<double>(0);
    const std::weak_ptr<TrophyArenaBox> weak =
        std::static_pointer_cast<TrophyArenaBox>(shared_from_this());
    fill_ = scheduleUpdate([weak, bar, target, value](double) {
        auto self = weak.lock();
        if (!self) return;
        *value += kFillStep;
        if (*value < target) {
            self->icons[bar]->setPercent(*value);
            return;
        }
        self->stopFill();
        self->icons[bar]->setPercent(target);
        TrophyArenaCtrl::getInstance().cleanEffect();
    });
}

void TrophyArenaBox::showWaitStatus(bool show) {
    if (!show) {
        // Both labels are created together, so testing one covers the other.
        if (txtWait) {
            txtWait->setVisible(false);
            txtTime->setVisible(false);
        }
        return;
    }
    status = 1;
    if (!txtWait) {
        const double midX = getContentSize().width / 2;
        txtWait = common::HeroTool::createLabel(kArenaBoxFontSize, kWhite);
        txtWait->setName("txtWait");
        txtWait->setString("等待：");
        txtWait->setAnchorPoint({1, 0.5});
        // The caption's right edge and the time's left edge meet at this x, so the two read as one
        // line whatever their widths.
        txtWait->setPosition(midX - 10, kBarY);
        addChild(txtWait);
        txtTime = common::HeroTool::createLabel(kArenaBoxFontSize, kGreen);
        txtTime->setName("txtTime");
        txtTime->setString(kZeroTime);
        txtTime->setAnchorPoint({0, 0.5});
        txtTime->setPosition(midX - 10, kBarY);
        addChild(txtTime);
    }
    txtWait->setVisible(true);
    txtTime->setVisible(true);
}

void TrophyArenaBox::showOpenStatus(bool show) {
    if (!show) {
        if (txtOpen) txtOpen->setVisible(false);
        return;
    }
    status = 2;
    if (!txtOpen) {
        txtOpen = common::HeroTool::createLabel(kArenaBoxFontSize, kGreen);
        txtOpen->setName("txtOpen");
        txtOpen->setString("可打开");
        txtOpen->setAnchorPoint({0.5, 0.5});
        txtOpen->setPosition(getContentSize().width / 2, kBarY);
        addChild(txtOpen);
    }
    txtOpen->setVisible(true);
}

void TrophyArenaBox::showEffect(bool show) {
    if (!show) {
        if (effect) {
            if (engine::isLive(effect)) effect->removeFromParent();
            effect.reset();
        }
        return;
    }
    // A repeated update in the open state keeps the running glow instead of stacking a second one.
    if (effect) return;
    const engine::Size size = getContentSize();
    effect = common::createEffectSpine(kEffectName, {size.width / 2, size.height / 2}, {0.5, 0.5},
                                       true, kEffectName);
    effect->setName("effect");
    effect->setScale(kEffectScale);
    addChild(effect, kEffectZ);
}

void TrophyArenaBox::showTime(int64_t seconds) {
    timeStr = seconds > 0 ? common::TimeTool::GetTimeFormat(seconds) : kZeroTime;
    if (txtTime) txtTime->setString(*timeStr);
}

// Drops any earlier ticket first, so at most one countdown runs. A start with no seconds left just
// shows zero and sends no request.
void TrophyArenaBox::addTimer(bool run, int64_t seconds) {
    auto& tickets = services::GlobalTimeTicket::getInstance();
    if (timer) {
        tickets.remove(*timer);
        timer.reset();
    }
    if (!run) return;
    if (seconds <= 0) {
        showTime(0);
        return;
    }
    showTime(seconds);
    auto left = std::make_shared<int64_t>(seconds);
    const std::weak_ptr<TrophyArenaBox> weak =
        std::static_pointer_cast<TrophyArenaBox>(shared_from_this());
    timer = tickets.add(
        [weak, left] {
            auto self = weak.lock();
            if (!self) return;
            // From 3 seconds, the label shows 3 at once, then 2, 1 and 0 on the next three ticks;
            // the fourth tick brings the count to -1 and ends the countdown. The count is shared
            // because it must survive between calls.
            if (--*left >= 0) {
                self->showTime(*left);
                return;
            }
            // Removes the ticket before asking the controller to send, so each countdown sends
            // only once. The status stays 1 until onDataUpdate brings a new one.
            self->addTimer(false);
            self->showTime(0);
            TrophyArenaCtrl::getInstance().send_11308();
        },
        1, 0);
}

}  // namespace game
