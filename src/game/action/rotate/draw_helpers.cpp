/*
 * Turns draw results into wheel angles and prize texts, and wraps the prompts, countdowns, effects
 * and reward pop of the draw windows. The angle functions are pure: the random part of a spin is
 * passed in, so the same arguments give the same angle. Ids are split by whether they have an item
 * row, and those without one take the currency name and colour. Effects hand their continuation to
 * a one-shot wrapper, because both the animation's end and a timeout on the parent may call it.
 */
#include "game/action/rotate/draw_helpers.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/countdown.h"
#include "common/custom_button.h"
#include "common/effects.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "config/item_table.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/scroll_view.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_tool.h"
#include "game/game_events.h"
#include "game/goods_flight.h"
#include "game/paid_requests.h"

namespace game::draws {

using engine::Value;

namespace {

// One generator, seeded at first use and shared by both random helpers. Drawing from it is not
// synchronised, so the callers have to stay on one thread.
std::mt19937& engine() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}

// Both kinds of countdown use this tag, so a new one on a node takes the place of either kind.
constexpr int kCountdownTag = 0x3d31;
// The draws' prices are in gold (元宝).
constexpr int64_t kGoldCode = 1;

}  // namespace

double uniform01() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine());
}

int64_t uniformInt(int64_t lo, int64_t hi) {
    // The distribution requires lo <= hi; an inverted range yields lo instead.
    if (hi < lo) return lo;
    return std::uniform_int_distribution<int64_t>(lo, hi)(engine());
}

// With r below 1 and most above least, most itself is not reached: least 3, most 6 and r 0.99 give
// floor(5.97) = 5.
int64_t wholeTurns(int64_t least, int64_t most, double r) {
    return static_cast<int64_t>(
        std::floor(r * static_cast<double>(most - least) + static_cast<double>(least)));
}

// Example: 8 sectors, bounds 3 and 6, k 2 and r 0.5 give floor(4.5) = 4 turns, so 1440 + 90 = 1530
// degrees. No sectors gives 0 rather than a division by zero.
double rotationToCell(int64_t sectors, int64_t least, int64_t most, int64_t k, double r) {
    if (sectors <= 0) return 0;
    return 360.0 * static_cast<double>(wholeTurns(least, most, r)) +
           360.0 / static_cast<double>(sectors) * static_cast<double>(k);
}

// The swap is its own inverse, so the same call also tells which digit stands in a sector. Values
// outside 0 to 9 pass through unchanged.
int64_t digitSector(int64_t digit) {
    switch (digit) {
        case 1:
            return 6;
        case 6:
            return 1;
        case 3:
            return 8;
        case 8:
            return 3;
        default:
            return digit;
    }
}

// Ten sectors of 36 degrees each, negated for the direction. Digit 3 with w 2 sits in sector 8:
// -(720 + 288) = -1008, which mod360 brings to 72.
double digitRotation(int64_t w, int64_t digit) {
    return -(360.0 * static_cast<double>(w) + 36.0 * static_cast<double>(digitSector(digit)));
}

// For 1 to 7 this equals 8 - k, and 0 stays 0. The pairs are fixed for eight sectors, whatever
// piece count discRotation is given.
int64_t mirrorSector(int64_t k) {
    switch (k) {
        case 1:
            return 7;
        case 7:
            return 1;
        case 2:
            return 6;
        case 6:
            return 2;
        case 3:
            return 5;
        case 5:
            return 3;
        default:
            return k;
    }
}

// Example: 3 turns, k 2 and 8 pieces give 1080 + 45 * 6 = 1350. A piece count of 0 or less counts
// as 8, which keeps the division defined.
double discRotation(int64_t turns, int64_t k, int64_t pieces) {
    return 360.0 * static_cast<double>(turns) + 360.0 /
                                                    static_cast<double>(pieces > 0 ? pieces : 8) *
                                                    static_cast<double>(mirrorSector(k));
}

double mod360(double degrees) {
    double m = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its first argument, so a negative angle needs one more turn: -1008
    // leaves -288, then 72.
    if (m < 0) m += 360.0;
    // Rounding can leave a value a hair under 360, or exactly 360 after the addition above; both
    // fold to 0 so that equal positions compare equal.
    if (m >= 360.0 - 1e-9) m = 0;
    return m;
}

bool isItem(int64_t bid) {
    return config::ItemTable::hasRow(bid);
}

// An id without an item row takes its name from CodeToAssetsName, and getItemName is still the
// fallback when that entry is no text.
std::string prizeName(int64_t bid) {
    if (isItem(bid)) return BackPackTool::getItemName(bid);
    const Value name = base::Config::get("CodeToAssetsName")[bid];
    return name.isText() ? name.toText() : BackPackTool::getItemName(bid);
}

std::string prizeColor(int64_t bid) {
    if (isItem(bid)) return BackPackTool::getItemColor(bid, true).toText("#ffffff");
    return common::tranformC3bTostr(309);
}

// The prize name is escaped like the winner's, since both are placed inside markup; the colours go
// in as they are because they form attribute values.
std::string winRecordLine(const std::string& name, int64_t bid, int64_t cnt) {
    return "<div><div fontcolor=" + common::tranformC3bTostr(309) + ">" +
           common::escapeRichText(name) + "</div> 获得 <div fontcolor=" + prizeColor(bid) + ">" +
           common::escapeRichText(prizeName(bid)) + "*" + std::to_string(cnt) + "</div></div>";
}

void showWinLines(engine::ScrollView& list, std::vector<std::shared_ptr<common::RichLabel>>& lines,
                  const engine::Value& records, int64_t n) {
    const engine::Size view = list.getContentSize();
    // The pool only grows. A shorter list hides its surplus labels below instead of removing them.
    while (static_cast<int64_t>(lines.size()) < n) {
        auto l = common::createRichLabel(20, 302, {0, 0}, {20, 0}, 0, 0, view.width - 40);
        l->setName("record_line");
        list.getInnerContainer()->addChild(l);
        lines.push_back(l);
    }
    double total = 0;
    for (int64_t i = 1; i <= n; ++i) {
        // Records count from 1 and labels from 0, hence the shift by one.
        const engine::Value& r = records[i];
        const auto& l = lines[static_cast<size_t>(i - 1)];
        l->setString(winRecordLine(r["name"].toText(""), r["item_id"].toInt(0), r["num"].toInt(0)));
        l->setVisible(true);
        // The height is read after setString, because wrapping decides how tall the label is. The
        // placing loop must use the same minimum of 30, or the stack would not add up to total.
        total += std::max(30.0, l->getSize().height);
    }
    // A negative n is raised to 0 first: cast directly to size_t it would be huge, and the old
    // lines would stay visible.
    for (size_t i = static_cast<size_t>(std::max<int64_t>(n, 0)); i < lines.size(); ++i)
        lines[i]->setVisible(false);
    // Never lower than the view, so a short list hangs from the top. Three lines of 30 in a view
    // of 200 start at y 110: record 3 at 110, record 2 at 140, record 1 at 170.
    const double inner = std::max(total, view.height);
    list.setInnerContainerSize(engine::Size{view.width, inner});
    // The oldest lowest, the newest on top.
    double y = inner - total;
    for (int64_t i = n; i >= 1; --i) {
        const auto& l = lines[static_cast<size_t>(i - 1)];
        l->setPosition({20, y});
        y += std::max(30.0, l->getSize().height);
    }
    list.scrollToTop(0.1, false);
}

// Only a negative value gives the ended text, which matches the closing tick(-1) of runCountdown;
// 0 is still formatted as a time.
std::string remainText(int64_t seconds, int64_t colour) {
    if (seconds < 0) return "活动已结束";
    return common::StringFormat("活动剩余时间：<div fontcolor={0}>{1}</div>",
                                {Value(common::tranformC3bTostr(colour)),
                                 Value(common::TimeTool::GetTimeFormatDayII(seconds))});
}

void askGold(const std::string& text, const std::string& key, const PaidRequests::Quote& shown,
             PaidRequests::Current now, std::function<void()> pay, std::function<void()> again,
             const std::string& confirmLabel) {
    if (!PaidRequests::canShow(shown, key.c_str())) return;
    // Silenced today at this gold or more: no question.
    const common::DayPayment paying = PaidRequests::payment(kGoldCode, shown.price);
    // Paying happens in this same call, so the quote has had no time to age, and neither now nor
    // again is used.
    if (PaidRequests::silencedToday(key, paying)) {
        pay();
        return;
    }
    // The same DayPayment goes to the alert and to the silence test above, so the tick box and the
    // test work with one key and one amount. The onTap here belongs to PaidRequests, not to the
    // button helper below.
    common::CommonAlert::showLeftCheckApply(
        text, "取消", {}, confirmLabel,
        PaidRequests::onTap(
            shown, std::move(now), [pay = std::move(pay)](const PaidRequests::Quote&) { pay(); },
            std::move(again)),
        common::CommonAlert::type::rich, {}, key, paying);
}

void onTap(const std::shared_ptr<common::CustomButton>& btn, std::function<void()> fn) {
    if (!btn) return;
    btn->addTouchEventListener(
        [fn = std::move(fn)](engine::Button*, common::CustomButton::TouchType type) {
            if (type == common::CustomButton::TouchType::ENDED) fn();
        });
}

// The closing callback copies tick before either branch moves it away; building it later would
// capture an emptied function.
void runCountdown(const engine::NodePtr& node, int64_t endOrSeconds, bool byClock,
                  std::function<void(int64_t)> tick) {
    // The pages draw the end from a value below 0.
    auto ended = [tick] { tick(-1); };
    if (byClock)
        common::runCountdownTo(node, kCountdownTag, endOrSeconds, std::move(tick),
                               std::move(ended));
    else
        common::runCountdown(node, kCountdownTag, endOrSeconds, std::move(tick), std::move(ended));
}

namespace {

// The first call runs fn; later ones do nothing.
std::function<void()> once(std::function<void()> fn) {
    // The function sits behind a shared pointer because copying a std::function copies its target:
    // the listener and the timeout each hold a copy, and both must see the same spent state.
    auto left = std::make_shared<std::function<void()>>(std::move(fn));
    return [left] {
        if (!*left) return;
        // The slot is emptied before the call, so a function that triggers its own wrapper again
        // finds nothing left to run.
        const auto run = std::move(*left);
        *left = nullptr;
        run();
    };
}

}  // namespace

void playEffectThen(const std::string& name, double x, double y, const engine::NodePtr& parent,
                    std::function<void()> then, double scale, double longest) {
    // With a dead parent nothing is played and then is not run either.
    if (!engine::isLive(parent)) return;
    const auto go = once(std::move(then));
    const auto node = common::playEffectOnce2(name, x, y, parent);
    if (node) {
        node->setScale(scale);
        // The listener is stored on the node itself, so a strong pointer here would keep the node
        // alive through its own callback.
        const std::weak_ptr<engine::SkeletonAnimation> weak = node;
        node->setCompleteListener([weak, go](int, const std::string&, int) {
            if (const auto self = weak.lock()) self->removeFromParent(true);
            go();
        });
    }
    // Set whether or not a node came back. If the timeout wins, then runs while the effect plays
    // on, and the listener still removes the effect at its end.
    common::delayRun(parent, longest, go);
}

void queueEffectThen(const std::string& name, double x, double y, const engine::NodePtr& parent,
                     std::function<void()> then, double longest) {
    if (!engine::isLive(parent)) return;
    const auto go = once(std::move(then));
    const std::weak_ptr<engine::Node> owner = parent;
    common::playEffectOnce(
        name, x, y, parent,
        [owner, go] {
            // The queue may finish after the parent has gone, so the continuation checks it first.
            if (engine::isLive(owner)) go();
        },
        true, true);
    common::delayRun(parent, longest, go);
}

int64_t bagCount(int64_t bid) {
    return BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(bid);
}

int64_t roleGold() {
    return common::GameData::getInstance().getRoleVo()["gold"].toInt(0);
}

void rewardPop(common::AwardItem& cell, std::function<void()> played) {
    const engine::LayoutPtr root = cell.getRoot();
    const auto icon = cell.icon;
    // Without a live root or an icon there is nothing to animate, but played still runs so that
    // the caller's sequence goes on.
    if (!engine::isLive(root) || !icon) {
        if (played) played();
        return;
    }
    // The pop is of the icon's own size: a currency's icon stands smaller in its cell.
    const double rest = icon->getScale();
    icon->stopAllActions();
    // With a resting scale of 0.5 the icon starts at 0.7, shrinks to 0.35 and returns to 0.5.
    icon->setScale(1.4 * rest);
    const engine::Vec2 at = icon->getPosition();
    const std::weak_ptr<engine::Node> owner = root;
    // The effect starts between the two scalings, on the cell's root and at the icon's position
    // within it. The root is held weakly because the action hangs on its own icon; if the root is
    // gone by then, played does not run.
    icon->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.15, 0.7 * rest),
                                  engine::CallFunc::create([owner, at, played = std::move(played)] {
                                      const auto parent = owner.lock();
                                      if (!parent) return;
                                      playEffectThen("E60510", at.x, at.y, parent, played);
                                  }),
                                  engine::ScaleTo::create(0.2, rest)}));
    if (cell.bid > 0) fireShowGoods(cell.bid, iconOnScreen(cell));
}

// The icon's position is relative to the root, so the root does the conversion. A cell without an
// icon gives the root's origin, and one without a root gives a default point.
engine::Vec2 iconOnScreen(const common::AwardItem& cell) {
    const engine::LayoutPtr& root = cell.getRoot();
    if (!root) return {};
    return root->convertToWorldSpace(cell.icon ? cell.icon->getPosition() : engine::Vec2{});
}

}  // namespace game::draws
