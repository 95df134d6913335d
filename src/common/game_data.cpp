/*
 * Keeps one role record for the player and turns its loosely typed fields into plain numbers,
 * texts and yes or no answers. setRoleVo replaces the record whole, and a director reset clears
 * it. The hasEnough checks and the buff question go through getRoleVo and so can reach the role
 * service, while identity, guild, marriage and getRoleLev look at the held record alone.
 */
#include "common/game_data.h"

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/toasts.h"
#include "config/battle_tables.h"
#include "engine/core/director.h"
#include "engine/core/log.h"

namespace common {

using engine::Value;

GameData& GameData::getInstance() {
    static GameData instance;
    return instance;
}

GameData::GameData() {
    // A reset starts a fresh run: no role yet.
    engine::Director::getInstance().addResetHook("GameData", [this] { role_vo = Value(); });
}

void GameData::setRoleVo(const Value& record) {
    if (!record.isTable()) {
        engine::logError("GameData: refused a role record of type %s", record.typeName());
        return;
    }
    role_vo = record;
}

Value GameData::getRoleVo() const {
    if (role_vo.isTable()) return role_vo;
    Value fallback = base::FeatureLinks::call("RoleCtrl.getSelfRoleVo");
    return fallback.isTable() ? fallback : Value();
}

int64_t GameData::getRoleLev() const {
    if (!role_vo.isTable()) return 1;
    const Value& lev = role_vo["lev"];
    return lev.isNumber() ? lev.toInt(1) : 1;
}

std::string GameData::getCareerName(int64_t career) {
    return base::Config::get("RoleCareer")[career]["name"].toText();
}

bool GameData::hasEnoughGold(int64_t amount) const {
    return amount <= getRoleVo()["coin"].toInt(0);
}

bool GameData::hasEnoughLevel(int64_t level) const {
    return level <= getRoleVo()["lev"].toInt(0);
}

bool GameData::hasEnoughSinew(int64_t amount) const {
    return amount <= getRoleVo()["sinew"].toInt(0);
}

bool GameData::isOnFight(bool silent) const {
    if (!base::FeatureLinks::call("SceneModel.getIsOnFight").truthy()) return false;
    if (!silent) message(std::string(kFightToast));
    return true;
}

bool GameData::isMyself(int64_t rid, const std::string& srvId) const {
    if (!role_vo.isTable()) return false;
    const Value& ownRid = role_vo["rid"];
    // The type test comes first, so a record without rid cannot match the asked number through
    // some default. Both halves must agree: the same rid under another srv_id is a different
    // player.
    return ownRid.isNumber() && ownRid.toInt() == rid && role_vo["srv_id"].toText() == srvId;
}

bool GameData::isMyGuild(int64_t gid, const std::string& gsrvId) const {
    if (!role_vo.isTable()) return false;
    const Value& ownGid = role_vo["gid"];
    return ownGid.isNumber() && ownGid.toInt() == gid && role_vo["gsrv_id"].toText() == gsrvId;
}

bool GameData::isHasGuild() const {
    return role_vo.isTable() && role_vo["gid"].toInt(0) != 0;
}

bool GameData::isMarry() const {
    return role_vo.isTable() && role_vo["marry_state"].toInt(0) > 0;
}

bool GameData::isEnoughLevel(int64_t level, const std::string& text) const {
    // Works from getRoleLev, so without a held record level 1 passes and level 2 shows the text,
    // even where hasEnoughLevel finds a higher lev in the service's record.
    if (level <= getRoleLev()) return true;
    if (!text.empty()) message(text);
    return false;
}

bool GameData::isHasBodyBuff() const {
    const Value role = getRoleVo();
    bool animated = false;
    role["buffs"].forEach([&](const engine::Key& id, const Value&) {
        // A buff id can be an integer key or a text key; a text that holds no number is looked up
        // as -1.
        if (config::BattleTables::buff(
                id.isInt() ? id.asInt() : Value(id.asText()).toInt(-1))["effect"]["animate"]
                .truthy()) {
            animated = true;
            // One animated buff settles the answer, so the walk ends here.
            return false;
        }
        return true;
    });
    return animated || !role["ext_buffs"].empty();
}

}  // namespace common
