/*
 * Runs what the skill pages share: builds the title, level and description, keeps the window's
 * cost rows in step with the skill's level and guards the make button. A press passes the checks
 * and reaches the page's sendMake; the answer returns through updateResult, which starts the
 * effect, and busy then stays true until the effect's callback clears it. updateLev ends in
 * refresh, where a page stores the cost that makeCost reports at the next press.
 */
#include "game/build/ui/build_skill_page.h"

#include "base/feature_links.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/artifact_tables.h"
#include "game/build/build_const.h"
#include "game/build/build_ctrl.h"
#include "game/build/build_help.h"
#include "game/build/ui/build_main_ui.h"
#include "game/build/ui/build_ui_consts.h"

namespace game {

using engine::Value;

namespace {

const engine::Color4B kLevelColor{246, 231, 148, 255};
const engine::Color4B kDescColor{104, 164, 212, 255};
const engine::Color4B kBuffColor{0, 255, 0, 255};
const engine::Color4B kPlainColor{255, 255, 255, 255};
constexpr double kTitleY = 490;
constexpr double kDescY = 462;
constexpr double kDescWidth = 450;
constexpr double kBackgroundY = 150;

using build_ui::roleField;

}  // namespace

// The window must already be owned by a shared_ptr: weak_from_this gives an empty pointer
// otherwise, and window() would then return null for the page's whole life.
BuildSkillPage::BuildSkillPage(const Look& l, BuildMainUI& window)
    : ref_view(window.weak_from_this()),
      ctrl(&BuildCtrl::getInstance()),
      view_flag(l.skill),
      look(l) {}

// Call it once a shared_ptr owns the page, not from a constructor: shared_from_this would throw
// there, and buildPage would not reach the derived page.
void BuildSkillPage::build(const engine::NodePtr& parent) {
    root = engine::Layout::create();
    root->setName(std::string("page_") + std::to_string(view_flag));
    root->setContentSize(kWidth, kHeight);
    common::keepAliveWith(root, shared_from_this());
    background = common::createImage(root, common::PathTool::getBuildRes(look.background), kRightX,
                                     kBackgroundY, {0, 0});
    background->setName("background");
    name_label =
        common::createLabel(24, {}, {}, kRightX + 20, kTitleY, look.title, root, 2, {0, 0.5});
    name_label->setName("name");
    lev_label = common::createLabel(20, kLevelColor, {}, 0, kTitleY, "Lv.", root, 2, {0, 0.5});
    common::appendToTarget(name_label, lev_label, 10);
    lev_num_label = common::createLabel(20, kLevelColor, {}, 0, kTitleY, "0", root, 2, {0, 0.5});
    lev_num_label->setName("lev_num");
    common::appendToTarget(lev_label, lev_num_label, 2);
    desc_label = common::createLabel(18, kDescColor, {}, kRightX + 20, kDescY, look.description,
                                     root, 2, {0, 1});
    desc_label->setName("desc");
    desc_label->setDimensions(kDescWidth, 0);
    if (engine::isLive(parent)) parent->addChild(root);
    // Last, because a page's own parts may use the root and the labels made above.
    buildPage();
}

int64_t BuildSkillPage::level() const {
    return ctrl->getSkillLevByType(view_flag);
}

void BuildSkillPage::setVisible(bool flag) {
    root->setVisible(flag);
    onShown(flag);
}

void BuildSkillPage::updateLev() {
    const int64_t lev = level();
    lev_num_label->setString(std::to_string(lev));
    if (const auto w = window()) {
        // Without a record for this level both cost texts keep what they showed before.
        const Value row = config::liveLearnRecord(view_flag, lev);
        if (row.isTable()) {
            w->item_coin->setText(row["learn_coin"].toInt(0), roleField("coin"));
            w->contrib_need->setText(row["learn_guild_contrib"].toInt(0),
                                     roleField("guild_contrib"));
        }
    }
    updateAssets();
    refresh(lev);
}

void BuildSkillPage::updateAssets() {
    const auto w = window();
    if (!w) return;
    w->own_huoli->setText(roleField("vitality"));
    w->contrib_own->setText(roleField("guild_contrib"));
}

void BuildSkillPage::checkLevelUp() {
    const int64_t lev = level();
    // The first call only notes the level, so opening the page does not shine. With 12 noted,
    // another 12 does nothing and 13 shines once.
    if (!effect_lev) {
        effect_lev = lev;
        return;
    }
    if (*effect_lev == lev) return;
    effect_lev = lev;
    BuildHelp::showShine(lev_num_label);
}

void BuildSkillPage::onTouchBuildBtn() {
    // This only reads busy; a successful answer sets it, so a page that must block presses between
    // request and answer needs its own guard in sendMake.
    if (busy) return;
    if (!BuildHelp::buildJudge(level(), view_flag)) return;
    if (!BuildHelp::judegeHuoli(makeCost())) return;
    sendMake();
}

void BuildSkillPage::updateResult(int64_t skill, int64_t code, int64_t itemBid) {
    // Cleared before the checks, so an answer with a code other than 1 leaves the button usable.
    busy = false;
    if (skill != view_flag || code != 1) return;
    // Only cooking learns its product from the answer.
    if (view_flag == BuildConst::SKILL::COOK) effect_bid = itemBid;
    busy = true;
    playEffect();
}

void BuildSkillPage::playEffect() {
    const std::weak_ptr<BuildSkillPage> weak = weak_from_this();
    BuildHelp::showEffect(look.effect, root, background, effect_bid, look.effectDelay, [weak] {
        if (const auto self = weak.lock()) self->busy = false;
    });
}

int64_t BuildSkillPage::buffedHuoli(int64_t huoli) const {
    // The buff manager answers {applies, cost after the buff}; without it nothing applies.
    const Value answer = base::FeatureLinks::call("BuffManager.checkHuoliBuff", {Value(huoli)});
    const bool applies = answer[1].truthy();
    // For a cost of 20, an answer of {true, 16} shows 16 in the buff colour and returns 16; an
    // answer without a number shows and returns 20.
    const int64_t cost = answer[2].isNumber() ? answer[2].toInt() : huoli;
    if (const auto w = window()) {
        w->cost_huoli->setText(cost);
        w->cost_huoli->setColor(applies ? kBuffColor : kPlainColor);
    }
    return cost;
}

void BuildSkillPage::DeleteMe() {
    common::doRemoveFromParent(root);
}

}  // namespace game
