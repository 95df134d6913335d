/*
 * Offers a dungeon when the role's power is enough for it, and asks before an activity scene is
 * left. A power event of the bound role runs checkFormTotalPower, which walks the configured rows
 * in order and shows an alert for the first that passes its level, power, cooldown and special
 * tests. The button pressed runs an action by its configured name. Cooldowns are kept per row name
 * in activityFubenCd and rowCd_, and lastQuestion_ refers to the latest dialog without owning it.
 */
#include <string>

#include "base/base_view.h"
#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/game_data.h"
#include "common/string_util.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "game/activity/activity_alert_tools.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_tools.h"
#include "game/game_events.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "game/scene/scene_model.h"
#include "game/team/team_ctrl.h"
#include "services/game_net.h"
#include "services/global_event.h"

// The recommended-power alerts of dungeon entries and the leave questions of activity scenes.
namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

constexpr const char* kDefaultExitText =
    "您确定退出活动？\n<div fontcolor=#00ff00>(退出后无法再进入本次活动)</div>";

// The tower floor reached passes when its recommended power and level are met; gives the
// floor's title as coloured text ("" without one).
std::optional<std::string> towerPasses(int64_t power, int64_t level) {
    const Value info = FeatureLinks::call("TowerModel.getGuanInfo");
    if (!info["ceng_list"].isTable()) return std::nullopt;
    const Value floor = base::Config::get("SingleTower")[info["high_floor"].toInt(0)];
    if (!floor.isTable()) return std::nullopt;
    // A floor without recommend_power reads as INT64_MAX and is refused, while one without lev has
    // no level limit. With 50000 and level 40 in the row, a role of power 50000 passes at level 40
    // but not at 39.
    if (floor["recommend_power"].toInt(INT64_MAX) > power || level < floor["lev"].toInt(0))
        return std::nullopt;
    const Value title = base::Config::get("NtmTitle")[floor["title_bid"].toInt(0)];
    // The floor still passes without a title: callers refuse on nullopt, not on an empty string.
    if (!title.isTable()) return std::string();
    const std::string colour = config::ConfigColor::tranformC3bTostr(title["color"].toInt(0));
    return "<div fontcolor=" + colour + ">" + title["name"].toText() + "</div>";
}

bool soulStarPasses(int64_t power) {
    const Value need = FeatureLinks::call("SoulStarCalCulate.getCurFubenRecommondPower");
    return need.isNumber() && need.toInt() <= power;
}

}  // namespace

void ActivityCtrl::registerPowerChangeEvt() {
    RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    // Binds once per role object. A repeated call for the same object does nothing, while a new
    // RoleVo gets its own binding.
    if (!role || (power_evt != 0 && power_record == role)) return;
    power_record = role;
    power_evt = role->Bind(RoleRpgEvents::ROLE_CHANGE_ATTR, [this](const std::vector<Value>& a) {
        if (a.size() < 2 || a[0].toText() != "power" || a[1].toInt(0) <= 0) return;
        // The first positive power event is only recorded as the starting value; alerts can come
        // from the second one on.
        if (!init_role_power) {
            init_role_power = a[1].toInt();
            return;
        }
        checkFormTotalPower();
    });
}

// Gives null once the dialog is closed or destroyed, so callers need no test of their own for a
// closed one.
std::shared_ptr<common::CommonAlert> ActivityCtrl::lastQuestion() const {
    auto a = lastQuestion_.lock();
    return a && !a->isClosed() ? a : nullptr;
}

std::optional<double> ActivityCtrl::lastPowerAlert(const std::string& row) const {
    const auto it = activityFubenCd.find(row);
    return it == activityFubenCd.end() ? std::nullopt : std::optional(it->second);
}

void ActivityCtrl::checkFormTotalPower() {
    if (SceneModel::getInstance().getIsOnFight()) return;
    const std::optional<int64_t> type = activity_tools::sceneMapType(cur_scene_bid);
    // Alerts appear only in scenes of map type 0, 2 or 3; a scene whose type is unknown gets none.
    if (!type || (*type != 0 && *type != 2 && *type != 3)) return;
    const Value role = common::GameData::getInstance().getRoleVo();
    const int64_t power = role["power"].toInt(0);
    const int64_t level = role["lev"].toInt(0);
    const Value rows = base::Config::get("ActivityFuBenAlertInfo");
    if (!rows.isTable()) return;
    const double now = services::GameNet::getInstance().getTime();
    // Rows are numbered from 1, and their order is their priority, since the walk ends at the
    // first alert.
    for (int64_t i = 1; i <= rows.size(); ++i) {
        const Value row = rows[i];
        if (!row.isTable()) continue;
        const Value common = row["commonCondition"];
        // A missing requirement reads as 0 and so does not hold the row back.
        if (common["role_lev"].toInt(0) > level || common["power"].toInt(0) > power) continue;
        const std::string name = row["name"].toText();
        const auto cdIt = rowCd_.find(name);
        // rowCd_ wins over the row's own cd. checkSpecialCondition fills it further down in this
        // pass, so a changed cooldown counts from the next check on.
        const int64_t cd = cdIt != rowCd_.end() ? cdIt->second : row["cd"].toInt(0);
        // With a cooldown of 300 and the last alert at 1000, the row is skipped at 1299 and tried
        // again at 1300.
        if (const auto last = lastPowerAlert(name); last && now - *last < static_cast<double>(cd))
            continue;
        const auto [passes, text] = checkSpecialCondition(row, power);
        if (!passes) continue;
        // The cooldown starts when the alert is raised, whatever the role answers.
        activityFubenCd[name] = now;
        const std::string key =
            common::StringUtil::fillMarks("%s_alert_tishi", {row["alertTag"].toText()});
        const std::string confirm = row["callFunc"].toText();
        const std::string cancel = row["cancelCallFunc"].toText();
        const std::string cancelLabel = row["cancelLabel"].toText();
        auto alert = common::CommonAlert::showUnpaidCheckApply(
            text, cancelLabel,
            [this, cancel](common::CommonAlert& a) {
                // Tests the answer itself, so a dialog ended in another way runs no action. A row
                // without cancelCallFunc is passed over here, before runNamedAction could log a
                // warning.
                if (a.answer() == common::CommonAlert::Answer::cancel && !cancel.empty())
                    runNamedAction(cancel);
            },
            row["confirmLabel"].toText(),
            [this, confirm](common::CommonAlert& a) {
                if (a.answer() == common::CommonAlert::Answer::ok) runNamedAction(confirm);
            },
            common::CommonAlert::type::rich, {}, key);
        lastQuestion_ = alert;
        const int64_t seconds = row["btntime"].toInt(0);
        // Only rows with a positive btntime get the countdown on the cancel button.
        if (alert && seconds > 0) countDownOnCancel(alert, cancelLabel, static_cast<int>(seconds));
        return;
    }
}

// Gives whether the row passes and the text to show. The text counts only when the first value is
// true; the caller ignores it otherwise.
std::pair<bool, std::string> ActivityCtrl::checkSpecialCondition(const Value& row, int64_t power) {
    if (!row.isTable() || !row["name"].isText()) return {false, ""};
    const std::string name = row["name"].toText();
    const std::string desc = row["desc"].toText();
    const bool tower = name == "nantianmen";
    const bool soul = name == "soulstar";
    const bool both = name == "nantianmen_and_soulstar";
    // Rows with other names have no special test and keep their text unchanged.
    if (!tower && !soul && !both) return {true, desc};
    const Value role = common::GameData::getInstance().getRoleVo();
    const Value special = row["specialCondition"];
    const int64_t level = role.isTable() ? role["lev"].toInt(0) : 0;
    // The level steps apply where the row gives them; the dungeon tests run in every case.
    if (special.isTable() && role.isTable()) {
        // Without up_role_lev the limit is 0, so up_cd applies at every level.
        if (level >= special["up_role_lev"].toInt(0) && special["up_cd"].isNumber())
            rowCd_[name] = special["up_cd"].toInt();
        // The upper level is inclusive: with 60 in the row, level 60 passes and 61 is refused.
        if (special["max_role_lev"].isNumber() && level > special["max_role_lev"].toInt())
            return {false, ""};
    }
    // The mark in the text is filled with nothing, as this dungeon has no floor title to name.
    if (soul) return {soulStarPasses(power), common::StringUtil::fillMarks(desc, {""})};
    // Both dungeons must pass. The soul star is tested first, and the title in the text comes from
    // the tower below.
    if (both && !soulStarPasses(power)) return {false, ""};
    const std::optional<std::string> title = towerPasses(power, level);
    if (!title) return {false, ""};
    return {true, common::StringUtil::fillMarks(desc, {*title})};
}

bool ActivityCtrl::hasNamedAction(const std::string& name) {
    return !name.empty() && dispatchHas(name);
}

void ActivityCtrl::runNamedAction(const std::string& name) {
    if (!hasNamedAction(name)) {
        engine::logWarning("activity power alert: no action named %s", name.c_str());
        return;
    }
    // Fired before the action, so that it cannot close a view which the action opens.
    services::GlobalEvent::getInstance().Fire(base::BaseView::CLOSE_OTHER_VIEW, {});
    funHandler(name);
}

// ---- the exits

void ActivityCtrl::handleUserExit() {
    if (!FeatureLinks::call("SceneModel.isInOutOfSky").truthy()) return;
    const TeamCtrl& team = TeamCtrl::getInstance();
    // Only a team member who is not the leader is turned away; a role without a team may go on.
    if (team.isMyselfOnTeam() && !team.isLeader()) {
        common::message(std::string("只有队长才能操作"));
        return;
    }
    lastQuestion_ = common::CommonAlert::showLeftApply(
        "是否要退出天外天场景？", std::string("取消"),
        [](common::CommonAlert&) { FeatureLinks::call("EscortCtrl.exitScene"); },
        std::string("确定"), {}, common::CommonAlert::type::rich);
}

void ActivityCtrl::exitActivityAlert(const std::optional<std::string>& text) {
    lastQuestion_ = common::CommonAlert::showLeftApply(
        text.value_or(kDefaultExitText), std::string("取消"),
        [this](common::CommonAlert&) {
            // The scene is read when the answer comes, not when the question is asked, so a role
            // that has left the guild war by then sends no exit request.
            if (cur_scene_bid == 0) return;
            using activity_tools::GuildWarScene;
            const GuildWarScene scene = activity_tools::guildWarSceneOf(cur_scene_bid);
            if (scene == GuildWarScene::None) return;
            const Value exit = FeatureLinks::call("GuildWarsSceneConst.Exit");
            if (scene == GuildWarScene::Local)
                FeatureLinks::call("GuildWarsCtrl.sender17501", {exit});
            else
                FeatureLinks::call("GuildWarsCrossCtrl.sender17531", {exit});
        },
        std::string("确定"), {}, common::CommonAlert::type::rich);
}

}  // namespace game
