/*
 * Lays out one cell per configured skill and feeds the cells from GangDungModel. The SKILL event
 * updates the uses left; SideBarInfo updates the points, the colour of the costs and the freeze
 * sweep. Cell touches come back to onUnitTouched, which checks them against the same side record
 * before it sends a request. initView has to run first, since the handlers work on the cells and
 * labels it makes.
 */
#include "game/dungeon/gang/view/gang_dung_skill_bar_ui.h"
#include "common/alive_binding.h"
#include "common/time_tool.h"

#include <algorithm>

#include "base/lazy_loader.h"
#include "common/common_tips_manager.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/toasts.h"
#include "config/guild_dungeon_tables.h"
#include "config/world_table_support.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "game/dungeon/gang/gang_dung_const.h"
#include "game/dungeon/gang/gang_dung_ctrl.h"
#include "game/dungeon/gang/gang_dung_events.h"
#include "game/dungeon/gang/gangdung_model.h"
#include "game/dungeon/gang/view/gang_dung_skill_bar_unit.h"
#include "game/dungeon/gang/view/gang_dung_view_consts.h"

namespace game {

using engine::Value;

namespace {

constexpr double kStripHeight = 120;
constexpr double kScoreY = 75;
constexpr const char* kScoreText = "<div fontcolor=#ffffff>拥有积分:</div>%s";
constexpr const char* kHelpText = "1.积分可通过采集宝箱和击杀怪物获得\n2.积分每周一0点清零";

}  // namespace

void GangDungSkillBarUI::ctor() {
    setName("gang_skill_bar");
    initView();
    auto& bus = services::GlobalEvent::getInstance();
    const std::weak_ptr<Node> weak = weak_from_this();
    bindings_.push_back(
        bus.Bind(GangDungEvents::SKILL, common::bindAlive(this, [weak, this](const auto&) {
                     if (weak.lock()) onDataUpdate();
                 })));
    bindings_.push_back(
        bus.Bind(GangDungEvents::SideBarInfo, common::bindAlive(this, [weak, this](const auto&) {
                     if (weak.lock()) onScoreUpdate();
                 })));
    // The handles have to be given back here, or the bus would go on holding callbacks for a bar
    // that is gone.
    dispose_call_back = [this] {
        auto& b = services::GlobalEvent::getInstance();
        for (const auto h : bindings_)
            b.UnBind(h);
        bindings_.clear();
    };
    onScoreUpdate();
}

void GangDungSkillBarUI::initView() {
    // Right to left: the first stands rightmost.
    const std::vector<Value> rows = config::guildDungeonSkillsRightToLeft();
    const double n = static_cast<double>(rows.size());
    // Counts at least one cell, so an empty skill table still leaves a strip. With three skills
    // the strip is 330 wide and the reported size 370.
    vsize_ = {std::max(1.0, n) * kCellStep + 40, kStripHeight};
    const auto self = shared_from_this();
    auto strip = common::createImage(self, common::PathTool::getImage("battle", "zd_di1"), 0, 0);
    strip->setName("strip");
    // Stretched across as many cells as there are skills.
    strip->ignoreContentAdaptWithSize(false);
    strip->setContentSize({std::max(1.0, n) * kCellStep, kStripHeight});
    common::createImage(self, common::PathTool::getImage("battle", "zd_di2"),
                        -std::max(1.0, n) * kCellStep / 2, 0, {1, 0.5});
    auto rightCap = common::createImage(self, common::PathTool::getImage("battle", "zd_di2"),
                                        std::max(1.0, n) * kCellStep / 2, 0, {1, 0.5});
    // Flipped around its anchor on the right edge, so this cap reaches outwards from the strip's
    // right end as the other one does on the left.
    rightCap->setScaleX(-1);
    // Centres the cells on the bar's origin: with three skills firstX is 110 and the cells stand
    // at 110, 0 and -110.
    const double firstX = (n - 1) * kCellStep / 2;
    std::vector<std::shared_ptr<GangDungSkillBarUnit>> rightToLeft;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Value& row = rows[i];
        auto cell = GangDungSkillBarUnit::New();
        const int64_t skill = row["id"].toInt(0);
        cell->setName("skill_" + std::to_string(skill));
        cell->setSkillRes(
            common::PathTool::getImage("guild_dungeon", "guild_skill_" + std::to_string(skill)),
            skill, row["bid"].toInt(0));
        cell->initLabel(row["point"].toInt(0), row["name"].isText() ? row["name"].toText() : "");
        cell->setTouchFunc(common::bindAlive(this, &GangDungSkillBarUI::onUnitTouched), true);
        cell->setPosition(firstX - kCellStep * static_cast<double>(i), 0);
        addChild(cell);
        rightToLeft.push_back(cell);
    }
    // The rows were walked from the right, while cells() promises left to right, so the order is
    // turned round.
    cells_.assign(rightToLeft.rbegin(), rightToLeft.rend());
    score_ = common::createRichLabel(20, 302, {0, 0.5}, {-n * kCellStep / 2, kScoreY}, 0, 0, 300);
    score_->setName("score");
    addChild(score_);
    help_ = common::createImage(self, common::PathTool::getCommonRes("tips_mark"), 0, kScoreY);
    help_->setName("help");
    help_->setTouchEnabled(true);
    help_->addTouchEventListener([](engine::Widget* w, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::ENDED)
            common::CommonTipsManager::getInstance().showCommonTipsII(
                kHelpText, w->getTouchBeganPosition(), 20, 5);
    });
}

void GangDungSkillBarUI::onDataUpdate() {
    if (!engine::isLive(this)) return;
    const GangDungModel& model = GangDungModel::getInstance();
    for (const auto& cell : cells_)
        cell->updateCount(model.getCanUseTimes(cell->id));
}

void GangDungSkillBarUI::onScoreUpdate() {
    if (!engine::isLive(this)) return;
    const GangSideInfo* side = GangDungModel::getInstance().getSideData();
    const int64_t score = side ? side->score : 0;
    score_->setString(config::fillDesignText(kScoreText, {std::to_string(score)}));
    // Placed after the text is set, because the label's width changes with the points: with the
    // label at -165 and 120 wide, the mark goes to -30.
    help_->setPosition(score_->getPositionX() + score_->getContentSize().width + 15, kScoreY);
    // Before the side record the bar holds no points, which cover no cost.
    for (const auto& cell : cells_) {
        cell->updateScore(score);
        // ice_timeout is a moment in server time. One already past gives 0, for which updateCd
        // returns without starting a sweep.
        if (side && cell->id == GangDungConst::kFreezeSkill)
            cell->updateCd(std::max<int64_t>(0, side->ice_timeout - common::TimeTool::serverNow()));
    }
}

// Checks in order for a side record, a started run, the freeze cooldown and enough points. A
// missing record ends the call silently, the other refusals tell the player why, and only a touch
// that passes all of them sends the request.
void GangDungSkillBarUI::onUnitTouched(int64_t id) {
    const GangSideInfo* side = GangDungModel::getInstance().getSideData();
    if (!side) return;
    if (side->status == 0) {
        common::message(std::string("活动暂未开始"));
        return;
    }
    if (id == GangDungConst::kFreezeSkill && side->ice_timeout > 0) {
        // With ice_timeout at 1000 and server time at 970 the message says 30 and nothing is sent;
        // a timeout that has passed goes on to the points check.
        const int64_t remaining = side->ice_timeout - common::TimeTool::serverNow();
        if (remaining > 0) {
            common::message(
                config::fillDesignText("距离下次使用还剩余%s秒", {std::to_string(remaining)}));
            return;
        }
    }
    const Value row = base::Config::get("GuildDungeonShop")[id];
    // Exactly the price is enough, the same rule by which updateScore colours the cost.
    if (side->score >= row["point"].toInt(0))
        GangDungCtrl::self().send21111(id);
    else
        common::message(std::string("您的积分不足"));
}

}  // namespace game
