/*
 * Shows one skill with its cost, uses left and cooldown, and turns touches into a use or a tip.
 * The bar calls setSkillRes and initLabel while it is built and the update methods later on;
 * updateCount and updateScore remember what they last drew and skip calls that would change
 * nothing. updateCd starts a sweep that runs on a timer of shade_ until the time is used up. A
 * finished touch calls the function given to setTouchFunc, and a long press can open the item's
 * tip before that.
 */
#include "game/dungeon/gang/view/gang_dung_skill_bar_unit.h"

#include <algorithm>
#include <utility>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/cd_play_manager.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/tips_help.h"
#include "config/world_table_support.h"
#include "engine/drawing/draw_node.h"
#include "engine/widgets/image_view.h"

namespace game {

namespace {

// Sets only how often the shade is redrawn: the length of the sweep comes from the summed dt, not
// from the number of ticks.
constexpr double kShadeStep = 0.1;
constexpr const char* kSkillUnitGreen = "#00ff00";
constexpr const char* kSkillUnitRed = "#ff0000";

}  // namespace

std::shared_ptr<GangDungSkillBarUnit> GangDungSkillBarUnit::New() {
    auto unit = engine::Node::make<GangDungSkillBarUnit>();
    unit->build();
    return unit;
}

void GangDungSkillBarUnit::build() {
    setContentSize({kSize, kSize});
    setAnchorPoint({0.5, 0.5});
    frame_ =
        common::createSizedImage(shared_from_this(), common::PathTool::getCommonRes("skill_frame"),
                                 {kSize, kSize}, kSize / 2, kSize / 2);
    frame_->setName("frame");
    icon_ = common::createImage(frame_, "", kSize / 2, kSize / 2);
    icon_->setName("icon");
    shade_ = engine::DrawNode::create();
    shade_->setName("shade");
    frame_->addChild(shade_);
    name_ = common::createLabel(18, {}, {}, kSize / 2, -12, std::string(), shared_from_this(), 2,
                                {0.5, 0.5});
    name_->setName("name");
    cost_ = common::createRichLabel(16, 302, {0.5, 0.5}, {kSize / 2, -34}, 0, 0, 160);
    cost_->setName("cost");
    addChild(cost_);
    count_ = common::createRichLabel(16, 302, {0.5, 0.5}, {kSize / 2, kSize + 12}, 0, 0, 160);
    count_->setName("count");
    addChild(count_);
    // The touch lies on the frame, so the press scale takes the icon and the shade with it and
    // leaves the labels at their size.
    frame_->setTouchEnabled(true);
    const std::weak_ptr<Node> weak = weak_from_this();
    frame_->addTouchEventListener(
        common::bindAlive(this, [weak, this](engine::Widget*, TouchEventType t) {
            if (weak.lock()) onTouch(t);
        }));
}

void GangDungSkillBarUnit::initLabel(int64_t cost, const std::string& name) {
    costScore = cost;
    name_->setString(name);
    // Without the reset, a new cost that keeps the same colour would not be written. The call
    // below compares the cost with itself, so the text starts out green until real points arrive.
    lastCovered_.reset();
    updateScore(cost);
}

void GangDungSkillBarUnit::setSkillRes(const std::string& imagePath, int64_t skillId,
                                       int64_t itemBid, double scale) {
    id = skillId;
    item_bid = itemBid;
    icon_->loadTexture(imagePath);
    icon_->setScale(scale);
}

void GangDungSkillBarUnit::setTouchFunc(std::function<void(int64_t)> fn, bool showTips) {
    touchFn_ = std::move(fn);
    show_tips = showTips;
}

void GangDungSkillBarUnit::onTouch(TouchEventType type) {
    switch (type) {
        case TouchEventType::BEGAN: {
            touching = true;
            frame_->setScale(kPressScale);
            if (!show_tips) break;
            const std::weak_ptr<Node> weak = weak_from_this();
            if (tipsTimer_) frame_->unschedule(tipsTimer_);
            // The tip waits for kTipsDelay; a touch that ends or is canceled earlier takes the
            // timer away.
            tipsTimer_ = frame_->scheduleOnce(
                common::bindAlive(this,
                                  [weak, this](double) {
                                      if (!weak.lock()) return;
                                      // Cleared first, as the one-shot has fired and stopTipsTimer
                                      // should not unschedule a spent handle.
                                      tipsTimer_ = 0;
                                      if (!touching || item_bid <= 0) return;
                                      common::TipsHelp::showGoodsTips(
                                          item_bid, frame_->getTouchBeganPosition());
                                  }),
                kTipsDelay);
            break;
        }
        case TouchEventType::ENDED:
            touching = false;
            stopTipsTimer();
            frame_->setScale(1);
            // Called last, when the press state is already undone, and after a long press too.
            if (touchFn_) touchFn_(id);
            break;
        case TouchEventType::CANCELED:
            touching = false;
            stopTipsTimer();
            frame_->setScale(1);
            break;
        case TouchEventType::MOVED:
            break;
    }
}

void GangDungSkillBarUnit::stopTipsTimer() {
    if (tipsTimer_) frame_->unschedule(std::exchange(tipsTimer_, 0));
}

void GangDungSkillBarUnit::updateCount(int64_t n) {
    if (lastCount_ == n) return;
    lastCount_ = n;
    // Zero or less greys the icon and gives a red number, with the text held at 0, so -1 reads as
    // 0.
    common::setChildUnEnabled(n <= 0, icon_);
    count_->setString(config::fillDesignText(
        "剩余<div fontcolor=%s>%s</div>次",
        {n <= 0 ? kSkillUnitRed : kSkillUnitGreen, std::to_string(std::max<int64_t>(0, n))}));
}

void GangDungSkillBarUnit::updateScore(int64_t score) {
    const bool covered = costScore <= score;
    // The text holds the cost and its colour but not the points, so it is rewritten only when the
    // colour flips: at a cost of 50, going from 60 to 70 changes nothing, while 40 turns it red.
    if (lastCovered_ == covered) return;
    lastCovered_ = covered;
    cost_->setString(config::fillDesignText(
        "消耗:<div fontcolor=%s>%s</div><img src=%s scale=0.2 />",
        {covered ? kSkillUnitGreen : kSkillUnitRed, std::to_string(costScore),
         common::PathTool::getCommonRes("guild_dung_score")}));
}

// A share of 1 gives an angle of 0, a share of 0.25 gives 270. The old shape is cleared first,
// since a DrawNode adds to what it holds; at 0 the node stays empty.
void GangDungSkillBarUnit::drawShade(double share) {
    shade_share_ = std::max(0.0, share);
    shade_->clear();
    if (shade_share_ <= 0) return;
    // The sweep has passed the part that is no longer shaded.
    common::CDPlayManager::drawPolygon(shade_, {kSize, kSize}, 360.0 * (1.0 - shade_share_));
}

void GangDungSkillBarUnit::updateCd(int64_t remaining, std::optional<int64_t> total) {
    if (total) cd_num = *total;
    // Keeps the division below from a zero total; a cell without a total shows no sweep.
    if (cd_num <= 0) return;
    remaining = std::clamp<int64_t>(remaining, 0, cd_num);
    if (remaining == 0) return;
    // Drops the earlier sweep, or two timers would draw on the same shade.
    shade_->unscheduleAllCallbacks();
    in_cd = true;
    const double start = static_cast<double>(remaining) / static_cast<double>(cd_num);
    drawShade(start);
    auto elapsed = std::make_shared<double>(0);
    const double seconds = static_cast<double>(remaining);
    const std::weak_ptr<Node> weak = weak_from_this();
    shade_->schedule(common::bindAlive(this,
                                       [weak, this, elapsed, seconds, start](double dt) {
                                           if (!weak.lock()) return;
                                           *elapsed += dt;
                                           // With 15 of 60 seconds left, start is 0.25; after 5
                                           // seconds the share is 0.25 * (1 - 5 / 15), about
                                           // 0.167, which is 10 of 60.
                                           const double share =
                                               start * std::max(0.0, 1.0 - *elapsed / seconds);
                                           drawShade(share);
                                           if (share <= 0) {
                                               in_cd = false;
                                               shade_->unscheduleAllCallbacks();
                                           }
                                       }),
                     kShadeStep);
}

}  // namespace game
