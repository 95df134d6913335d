/*
 * Answers the escort's rule questions from live role, team and escort data, and hands out its
 * design rows with fallbacks for missing ones. Nothing is cached here, so each call reflects the
 * current state. isConvoyMission joins the checks into one outcome: accept the mission, refuse
 * with a toast, or ask first.
 */
#include "game/convoy/convoy_calculate.h"

#include <string>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/tips_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "game/convoy/convoy_constants.h"
#include "game/convoy/convoy_ctrl.h"
#include "game/role/role_ctrl.h"
#include "game/team/team_ctrl.h"
#include "services/game_net.h"

namespace game::ConvoyCalculate {

using engine::Value;

namespace {

Value ownMember() {
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    const Value members = TeamCtrl::getInstance().getAllMemberData();
    if (!role.isTable() || !members.isTable()) return {};
    for (int64_t i = 1; i <= members.size(); ++i) {
        const Value m = members[i];
        // The differing defaults, -1 and -2, keep two missing ids from counting as a match. The
        // server id must agree too, so an equal id from another server is not taken for the own
        // role.
        if (m["member_id"].toInt(-1) == role["rid"].toInt(-2) &&
            m["member_srv_id"].toText() == role["srv_id"].toText())
            return m;
    }
    return {};
}

void accept() {
    base::FeatureLinks::call("MissionCtrl.receive", {config()["mission_bid"]});
}

}  // namespace

bool isLimitLev() {
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    // A missing role record counts as too low a level and also raises the toast.
    if (role.isTable() && role["lev"].toInt(0) >= ConvoyConstants::Limit_lev) return true;
    common::message(common::tipsFormat("%s级开启护送", {Value(ConvoyConstants::Limit_lev)}));
    return false;
}

bool isLimitTime() {
    const double end = ConVoyCtrl::getInstance().getData().getDoubleTimeStamp();
    return end > 0 && end > services::GameNet::getInstance().getTime();
}

bool isTeam() {
    return TeamCtrl::getInstance().isMyselfOnTeam();
}

bool isTeamLeader() {
    return TeamCtrl::getInstance().isLeader();
}

bool isOutTeam() {
    // Without an own entry in the member list the mode reads as 0, so the answer is false.
    return isTeam() && ownMember()["member_mode"].toInt(0) == 1;
}

int64_t getTeamMemberNum() {
    const Value members = TeamCtrl::getInstance().getAllMemberData();
    if (!members.isTable()) return 0;
    int64_t n = 0;
    for (int64_t i = 1; i <= members.size(); ++i)
        if (members[i].isTable() && members[i]["member_mode"].toInt(0) != 1) ++n;
    return n;
}

void isConvoyMission() {
    const bool top =
        ConVoyCtrl::getInstance().getData().getCurQuality() == ConvoyConstants::Max_quality;
    if (top) {
        if (isTeam()) {
            if (isTeamLeader())
                accept();
            else
                common::message("不要调皮，队员不能护送！");
            return;
        }
        const std::string text =
            common::tipsFormat("组队护送<div fontcolor=%s>最高可获得%s%%奖励</div>加成哦！",
                               {Value(config::ConfigColor::tranformC3bTostr(310)),
                                Value(config()["team_member_add"].toInt(0) * 4)});
        common::CommonAlert::show(
            text, "确定", [](common::CommonAlert&) { accept(); }, {}, {},
            common::CommonAlert::type::rich);
        // Keeps control from reaching the accept() at the end; here the mission is taken only from
        // the confirm callback.
        return;
    }
    // Below the top quality a member who is away from the team may still start alone.
    if (isTeam() && !isOutTeam()) {
        common::message("无法组队护送，只有最高品质的仙女才能组队护送！");
        return;
    }
    accept();
}

Value config() {
    const Value c = base::Config::get("ConvoyConfig");
    // An empty table stands in for a missing record, so callers can index the result directly and
    // get their own defaults.
    return c.isTable() ? c : Value::table();
}

std::string fairyName(int64_t quality) {
    const Value n = base::Config::get("ConvoyName")[quality];
    return n.isText() ? n.toText() : std::string();
}

Value path() {
    const Value p = base::Config::get("ConvoyPath");
    return p.isTable() ? p : Value::table();
}

Value guessNeeded(int64_t members) {
    return base::Config::get("Guess")[members];
}

std::string qualityColorText(int64_t quality) {
    // Quality 0 takes entry 1. A quality without a palette entry gives an empty string.
    const auto c = config::ConfigColor::qualityColor(quality + 1);
    return c ? config::ConfigColor::colorText(*c) : std::string();
}

}  // namespace game::ConvoyCalculate
