/*
 * Starts automatic walks to an NPC or a map point, and decides whether closed windows may return
 * after a way runs. Both walk functions give up while an escort is under way; otherwise they build
 * a target table, which startWalk stores in the scene model and hands to the walk link. Nothing is
 * remembered here: the scene model holds one target, so a newer walk replaces the one before.
 */
#include "game/backpack/source_constants.h"

#include <array>
#include <string>
#include <string_view>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/role/role_ctrl.h"
#include "game/scene/find_type.h"
#include "game/scene/scene_model.h"

namespace game::SourceConstants {

namespace {

using engine::Value;

constexpr const char* kEscortToast = "当前护送任务中";

// Shows the toast itself when the answer is true, so a caller only has to return and adds no
// message of its own.
bool escortRunning() {
    if (!base::FeatureLinks::call("ConVoyCtrl.isConvoyState").truthy()) return false;
    common::message2(std::string(kEscortToast));
    return true;
}

Value point(const Value& x, const Value& y) {
    Value pos = Value::table();
    pos.set("x", x);
    pos.set("y", y);
    return pos;
}

// Marks the role as walking on its own, hands the target to the scene and starts the walk when
// a map is up; without one the target waits for the next map.
void startWalk(const Value& target) {
    // Without a role the flag is skipped, but the target is still stored and the link still
    // called.
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo())
        role->setRoleAttribute("isAutoWalk", true);
    SceneModel::getInstance().findVoTarget = target;
    base::FeatureLinks::call("SceneModel.gotoTarget", {target, Value(true)});
}

}  // namespace

void findToTargetNpc(const Value& npcId, const Value& openPanelName) {
    if (npcId.isNil()) return;
    if (escortRunning()) return;
    const Value place = base::Config::get("MapNpc")[npcId];
    // A nil placement ends quietly, while a row that is present but too short is logged. Fields
    // count from 1: a row (10, 40, 25) gives scene 10 and position (40, 25).
    if (!place.isTable() || place.size() < 3) {
        if (!place.isNil())
            engine::logError("MapNpc: placement of %s is not (map, x, y)", npcId.toText().c_str());
        return;
    }
    Value target = Value::table();
    target.set("type", FindType::NPC);
    target.set("npcId", npcId);
    target.set("sceneId", place[1]);
    target.set("pos", point(place[2], place[3]));
    target.set("openPanelName", openPanelName);
    startWalk(target);
}

void findToTargetXy(const Value& sceneId, const Value& x, const Value& y) {
    if (escortRunning()) return;
    Value target = Value::table();
    target.set("type", FindType::POINT);
    target.set("sceneId", sceneId);
    target.set("pos", point(x, y));
    startWalk(target);
}

bool isViewOpenEnabled(const Value& sourceId) {
    // A nil id is looked up as 0, and an id without a row answers true.
    const Value row = base::Config::get("SourceData")[sourceId.isNil() ? Value(0) : sourceId];
    if (row.isNil()) return true;
    const std::string kind = row["source"].toText();
    // The array's size is written out, so a sixteenth kind needs the 15 raised as well or it will
    // not compile.
    static constexpr std::array<std::string_view, 15> kCloseAll = {
        NANTIANMEN, JINGJICHANG, DUNG_LONGGONG, GUILDMISSION, GUILDMISSIONVIEW,
        ZHENYAOTA,  BAOTU,       BOSS,          GUHUNYEGUI,   LINGLONGTA,
        WUJIN,      FUQI,        BASHIYI,       FENGYAO,      XIXIONGZHILU};
    for (std::string_view k : kCloseAll)
        if (kind == k) return false;
    if (kind == XIULIAN)
        return base::FeatureLinks::call("MissionData.judgeAcceptByType", {Value("MIS_DAN")})
            .truthy();
    return true;
}

}  // namespace game::SourceConstants
