/*
 * Keeps the role's current place and a fight flag, and tells the rest of the game when they
 * change. Server messages drive it: 10200 goes through onRoleEnter, which replaces the place and
 * then fires the scene events, while 20010, 20020 and EXIT_FIGHT only switch the flag. Other
 * features read or set this state by name through the links that config() fills, and these capture
 * this object.
 */
#include "game/scene/scene_model.h"

#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/game_events.h"
#include "game/message_fields.h"
#include "game/team/team_ctrl.h"
#include "services/global_event.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

void SceneModel::config() {
    // With bid back at 0 and started_ false, the next entry counts as a first one: it fires
    // SCENE_START and no SCENE_CHANGE.
    place_ = Place{};
    loaded_ = false;
    started_ = false;
    onFight_ = false;
    gangScene_ = 0;
    findVoTarget = Value();
    scene_ = Value();
    fillLinks();
}

void SceneModel::fillLinks() {
    auto flag = [](const char* name, auto get) {
        // The getter is copied into the link because the parameter ends with this call. It runs at
        // each use, so callers get the current state.
        FeatureLinks::fill(name, [get](const std::vector<Value>&) { return Value(get()); });
    };
    flag("SceneModel.getIsOnFight", [this] { return getIsOnFight(); });
    flag("SceneModel.isLoadState", [this] { return isLoadState(); });
    flag("SceneModel.isInGangDungeon", [this] { return isInGangDungeon(); });
    flag("SceneModel.getIsOnFB", [this] { return getIsOnFB(); });
    flag("SceneModel.getSceneId", [this] { return getSceneId(); });
    FeatureLinks::fill("SceneModel.getSceneInfo",
                       [this](const std::vector<Value>&) { return getSceneInfo(); });
    FeatureLinks::fill("SceneModel.enterFight", [this](const std::vector<Value>&) {
        enterFight();
        return Value();
    });
    FeatureLinks::fill("SceneModel.setOnFight", [this](const std::vector<Value>& a) {
        // A call without arguments counts as false and clears the flag.
        setOnFight(!a.empty() && a[0].truthy());
        return Value();
    });
}

void SceneModel::registerEvents() {
    services::GlobalEvent::getInstance().Bind(
        SceneEvent::EXIT_FIGHT, [this](const services::EventArgs&) { onFight_ = false; });
}

void SceneModel::registerProtocals() {
    RegisterProtocal(10200);
    defineHandler("handle_10200", [this](const Value& msg) { onRoleEnter(msg); });
    RegisterProtocal(20010, "scene_20010");
    defineHandler("scene_20010", [this](const Value&) { onFight_ = true; });
    RegisterProtocal(20020, "scene_20020");
    defineHandler("scene_20020", [this](const Value&) {
        if (!FeatureLinks::has("Battle.inFight")) onFight_ = false;
    });
}

Value SceneModel::getSceneInfo() const {
    if (place_.bid == 0) return {};
    const Value row = base::Config::get("Map")[place_.bid];
    return row.isTable() ? row : Value();
}

bool SceneModel::isOnTeamFollow() const {
    const TeamCtrl& team = TeamCtrl::getInstance();
    return team.isMyselfOnTeam() && !team.isLeader() && !team.isMyselfTempLeave();
}

bool SceneModel::isRoleLeader() const {
    return TeamCtrl::getInstance().isLeader();
}

bool SceneModel::getIsOnFB() const {
    // Without a Map row the type falls back to 0, so the answer is false.
    return getSceneInfo()["type"].toInt(0) == 1;
}

bool SceneModel::getIsInGuildScene() const {
    return getSceneInfo()["type"].toInt(0) == 3;
}

void SceneModel::onRoleEnter(const Value& msg) {
    const MessageFields fields(10200, msg, {{"bid", 1, 4294967295LL}});
    if (!fields.known()) return;
    // A missing code reads as 0 and so counts as a refusal, which leaves the place and the events
    // untouched.
    if (fields.integer("code", 0) != 1) {
        if (const Value* text = fields.find("msg"); text && !text->textRef().empty())
            common::message(text->toText());
        return;
    }
    if (!fields.has("bid")) return;  // an entry into no scene: nothing to take over

    // Starting from the old place lets an absent field keep its value: if y was 12 and the message
    // omits it, y stays 12.
    Place next = place_;
    next.bid = fields.integer("bid");
    next.lineId = fields.integer("line_id", place_.lineId);
    next.x = fields.integer("x", place_.x);
    next.y = fields.integer("y", place_.y);
    next.dir = fields.integer("dir", place_.dir);
    next.mapId = fields.integer("map_id", place_.mapId);

    auto& events = services::GlobalEvent::getInstance();
    const int64_t preId = place_.bid;
    // Stored before any event fires, so listeners that ask for the scene already get the new one.
    place_ = next;
    loaded_ = true;
    // Going from 0 to 5 or from 5 to 5 fires no change; going from 5 to 7 fires one with preId 5.
    if (preId != 0 && preId != next.bid) {
        Value change = Value::table();
        change.set("preId", preId);
        events.Fire(SceneEvent::SCENE_CHANGE, {change});
    }
    if (!started_) {
        started_ = true;
        events.Fire(SceneEvent::SCENE_START);
    }
    Value entered = Value::table();
    entered.set("bid", next.bid);
    events.Fire(SceneEvent::SCENE_SUCCESS, {Value::array({entered})});
    events.Fire(SceneEvent::SCENE_LAYOUT_FINISH);
}

}  // namespace game
