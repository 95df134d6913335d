/*
 * Stateless helpers that turn a skill and level into product rows, test whether something may be
 * made, and play the make effect. Table lookups go through the config functions, apart from the
 * talisman tiers, which are searched here. The two checks that answer the player, for vitality and
 * for level, show their own alert or toast before returning false, so a caller just stops. The
 * effect joins a touch layer, a dark panel, an animation and a flying icon; the first three end
 * together, while the icon runs by itself.
 */
#include "game/build/build_help.h"

#include <memory>

#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/spine_pool.h"
#include "common/string_util.h"
#include "common/toasts.h"
#include "config/artifact_tables.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "game/action/action_events.h"
#include "game/build/build_const.h"
#include "game/daily/daily_ctrl.h"
#include "game/goods_flight.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace game {

using engine::Value;

namespace {

// Any id other than the three named ones reads as Cooking, so callers that must refuse other
// skills have to test before mapping.
config::LiveSkill liveSkill(int64_t skill) {
    switch (skill) {
        case BuildConst::SKILL::MOJO:
            return config::LiveSkill::Charm;
        case BuildConst::SKILL::CUT:
            return config::LiveSkill::Tailoring;
        case BuildConst::SKILL::FORGE:
            return config::LiveSkill::Forging;
        default:
            return config::LiveSkill::Cooking;
    }
}

// Durations in seconds. The product icon leaves kGrowTime + kFlyWait after its delay: with a delay
// of 1 it flies at 1.7.
constexpr double kShineStep = 0.2;
constexpr double kGrowTime = 0.2;
constexpr double kFlyWait = 0.5;
constexpr double kStartScale = 0.5;

}  // namespace

BuildCostItemPtr BuildHelp::createCostItem(const std::string& caption,
                                           const std::string& iconPath) {
    return BuildCostItem::create(caption, iconPath);
}

BuildPropItemPtr BuildHelp::createPropItem(int64_t itemBid, int64_t index,
                                           BuildPropItem::OnSelect onSelect) {
    return BuildPropItem::create(itemBid, index, std::move(onSelect));
}

std::vector<Value> BuildHelp::getForgeProps(int64_t skill, int64_t level) {
    // This test comes before liveSkill(), which would map a different id to Cooking and return its
    // recipes.
    if (skill != BuildConst::SKILL::FORGE && skill != BuildConst::SKILL::CUT) return {};
    return config::liveOpenRecipes(liveSkill(skill), level);
}

Value BuildHelp::getCookItem(int64_t level) {
    return config::liveRecipeAt(config::LiveSkill::Cooking, level);
}

// Clamps the level into the table's range, then scans from the last tier down, so the higher tier
// wins where two overlap. With tiers 10-19 and 20-29, level 35 is read as 29 and gives index 2;
// level 5 gives nothing, or index 1 with clampLow. A level in a gap between tiers gives nothing.
std::optional<std::pair<int64_t, Value>> BuildHelp::getMojoItem(int64_t level, bool clampLow) {
    const Value rows = base::Config::get("LiveFu");
    const int64_t n = rows.size();
    // Rows count from 1, so an empty table must leave before rows[1] is read.
    if (n == 0) return std::nullopt;
    const int64_t low = rows[1]["lev_min"].toInt();
    if (level < low) {
        if (!clampLow) return std::nullopt;
        level = low;
    }
    // A last row without lev_max falls back to the level itself, which leaves it unclamped.
    level = std::min(level, rows[n]["lev_max"].toInt(level));
    for (int64_t i = n; i >= 1; --i) {
        const Value& row = rows[i];
        if (row["lev_min"].toInt() <= level && level <= row["lev_max"].toInt())
            return std::make_pair(i, row);
    }
    return std::nullopt;
}

int64_t BuildHelp::lowestLevel(int64_t skill) {
    return config::liveLowestLevel(liveSkill(skill));
}

// A missing cost or vitality counts as 0, so a product without a cost passes. On false the alert
// is already up.
bool BuildHelp::judegeHuoli(std::optional<int64_t> cost) {
    const int64_t vitality = common::GameData::getInstance().getRoleVo()["vitality"].toInt(0);
    if (vitality >= cost.value_or(0)) return true;
    showHuoliAlert();
    return false;
}

common::CommonAlertPtr BuildHelp::showHuoliAlert() {
    auto alert = common::CommonAlert::show(
        kHuoliShortText, std::string("前往日常"),
        [](common::CommonAlert&) { DailyCtrl::getInstance().openView(); });
    // The label is longer than the default button.
    if (alert && alert->ok_btn) {
        // Just the width grows; the height stays as the alert made it.
        const engine::Size s = alert->ok_btn->getSize();
        alert->ok_btn->setSize(s.width + kHuoliButtonExtra, s.height);
    }
    return alert;
}

// The %s is the slot that buildJudge() fills with the skill's lowest level.
std::string BuildHelp::buildJudgeText(int64_t skill) {
    switch (skill) {
        case BuildConst::SKILL::MOJO:
            return "需要符咒技能等级达到%s级以上才能制作符咒符";
        case BuildConst::SKILL::CUT:
            return "需要裁缝技能等级达到%s级以上才能制作裁缝符";
        case BuildConst::SKILL::FORGE:
            return "需要打造技能等级达到%s级以上才能制作打造符";
        default:
            return "需要烹饪技能等级达到%s级以上才能制作烹饪符";
    }
}

// A missing level counts as 0. This is the silent form of buildJudge(), for callers that want the
// answer without a toast.
bool BuildHelp::buildJudgeData(std::optional<int64_t> level, int64_t skill) {
    return level.value_or(0) >= lowestLevel(skill);
}

bool BuildHelp::buildJudge(std::optional<int64_t> level, int64_t skill) {
    if (buildJudgeData(level, skill)) return true;
    common::message(
        common::StringUtil::fillMarks(buildJudgeText(skill), {std::to_string(lowestLevel(skill))}));
    return false;
}

// Five entries A B C D E become D E A B C. Lists under three are returned as they are: two would
// keep their order anyway, and for fewer n - 2 would wrap below zero.
std::vector<Value> BuildHelp::mixTopData(const std::vector<Value>& list) {
    const size_t n = list.size();
    if (n < 3) return list;
    std::vector<Value> out{list[n - 2], list[n - 1]};
    out.insert(out.end(), list.begin(), list.end() - 2);
    return out;
}

void BuildHelp::showShine(const engine::NodePtr& node) {
    if (!engine::isLive(node)) return;
    using engine::TintTo;
    // Yellow and green twice, then the light gold the node is left with: five steps of 0.2, one
    // second in all.
    node->runAction(engine::Sequence::create(
        {TintTo::create(kShineStep, 255, 255, 0), TintTo::create(kShineStep, 0, 255, 0),
         TintTo::create(kShineStep, 255, 255, 0), TintTo::create(kShineStep, 0, 255, 0),
         TintTo::create(kShineStep, 246, 231, 148)}));
}

engine::NodePtr BuildHelp::createDarkPanel(const engine::NodePtr& parent,
                                           const engine::NodePtr& frameNode) {
    // The frame's box is used directly as a position inside parent, so both must share one
    // coordinate space. A box of 200 by 100 at (10, 20) gives a panel of 199 by 99 at (11, 21).
    const engine::Rect bb =
        engine::isLive(frameNode) ? frameNode->getBoundingBox() : engine::Rect{};
    auto panel = common::createScale9Sprite(common::PathTool::getCommonRes("black_bg"));
    panel->setCapInsets({30, 30, 2, 2});
    panel->setAnchorPoint({0, 0});
    panel->setContentSize({bb.size.width - 1, bb.size.height - 1});
    panel->setPosition(bb.origin.x + 1, bb.origin.y + 1);
    panel->setName("effect_bg");
    if (engine::isLive(parent)) parent->addChild(panel, 10);
    return panel;
}

// The icon is a child of parent, not of the panel, so removing the panel leaves it flying. The
// panel must already be a child of parent, because its box gives the icon's position.
void BuildHelp::flyProduct(const engine::NodePtr& parent, const engine::NodePtr& panel,
                           int64_t itemBid, double delay) {
    if (itemBid <= 0 || !engine::isLive(parent) || !engine::isLive(panel)) return;
    const engine::Rect bb = panel->getBoundingBox();
    auto icon = common::createSprite(
        common::PathTool::getItemResByBid(itemBid), bb.origin.x + bb.size.width / 2,
        bb.origin.y + bb.size.height / 2 + kFlyOffsetY, parent, engine::Vec2{0.5, 0.5}, {}, 11);
    icon->setName("fly_item");
    icon->setVisible(false);
    icon->setScale(kStartScale);
    // A raw pointer avoids a cycle in which the icon owns an action that owns the icon. The action
    // runs on the icon itself, and RemoveSelf comes last, so the icon still has its place when its
    // world position is read.
    engine::Node* raw = icon.get();
    icon->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::Show::create(),
         engine::ScaleTo::create(kGrowTime, 1), engine::DelayTime::create(kFlyWait),
         engine::CallFunc::create([raw, itemBid] {
             moveItemToBag(itemBid, raw->convertToWorldSpaceAR({0, 0}));
         }),
         engine::RemoveSelf::create()}));
}

// Three things can end the effect: a touch on the mask, the panel's removal, or the animation's
// end. Whichever comes first runs finish(). A parent that is no longer live returns at once,
// without calling onDone.
void BuildHelp::showEffect(const std::string& effectName, const engine::NodePtr& parent,
                           const engine::NodePtr& frameNode, int64_t itemBid, double delay,
                           std::function<void()> onDone) {
    if (!engine::isLive(parent)) return;
    const auto& g = common::GlobalConstants::getInstance();
    auto mask = engine::Layout::create();
    mask->setName("build_effect_mask");
    mask->setContentSize(
        {static_cast<double>(g.SCREEN_WIDTH), static_cast<double>(g.SCREEN_HEIGHT)});
    mask->setTouchEnabled(true);
    mask->setSwallowTouches(true);
    services::ViewManager::getInstance().addToLayerByTag(mask, services::ViewMgrTag::TOP_TAG);
    const engine::NodePtr panel = createDarkPanel(parent, frameNode);

    // Shared by the three end callbacks. The nodes are held weakly, so the callbacks stored on
    // them don't keep them alive.
    struct Run {
        bool ended = false;
        std::weak_ptr<engine::Node> mask, panel, spine;
        std::function<void()> onDone;
    };
    auto run = std::make_shared<Run>();
    run->mask = mask;
    run->panel = panel;
    run->onDone = std::move(onDone);
    const auto finish = [run] {
        if (run->ended) return;
        // Set before the removals: taking the panel away fires its own removal hook, which calls
        // finish() again and must find the run ended.
        run->ended = true;
        common::doRemoveFromParent(run->mask.lock());
        common::doRemoveFromParent(run->spine.lock());
        common::doRemoveFromParent(run->panel.lock());
        // The callback is moved out of the shared state first, so it can't run twice and is
        // released after the call.
        if (const auto done = std::move(run->onDone)) done();
    };
    common::handleTouchEnded(mask, [finish](engine::Widget*) { finish(); });
    // A page closed mid-effect takes the panel along: the touch layer must not outlive it.
    common::registerRemmovePointer(panel, {}, [finish] { finish(); });
    flyProduct(parent, panel, itemBid, delay);
    const engine::Size ps = panel->getContentSize();
    auto spine = common::createEffectSpine(effectName, {ps.width / 2, ps.height / 2}, {0.5, 0.5},
                                           false, effectName, [finish] { finish(); });
    spine->setName("effect");
    run->spine = spine;
    // If finish() already ran while the spine was being created, the panel is gone and the spine
    // must not be attached.
    if (!run->ended) panel->addChild(spine);
}

void BuildHelp::moveItemToBag(int64_t itemBid, const engine::Vec2& worldPoint) {
    fireShowGoods(itemBid, worldPoint);
}

}  // namespace game
