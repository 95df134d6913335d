// The walking aids: targets in the scene handed to the scene service.
#include <cmath>

#include "common/screen_shake.h"
#include "common/toasts.h"
#include "config/dungeon_tables.h"
#include "engine/core/actions_instant.h"
#include "engine/core/node.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_scene.h"
#include "game/role/role_ctrl.h"
#include "game/scene/find_type.h"
#include "game/scene/scene_model.h"

namespace game {

using engine::Value;

namespace {

// The id is set only when the record has a numeric one, so findTarget can leave it out; a missing
// bid or coordinate becomes 0.
DungeonCtrl::FindArgs pointAt(const Value& record) {
    DungeonCtrl::FindArgs args;
    args.type = FindType::POINT;
    if (record["id"].isNumber()) args.id = record["id"].toInt();
    args.bid = record["bid"].toInt(0);
    args.x = record["x"].toInt(0);
    args.y = record["y"].toInt(0);
    return args;
}

}  // namespace

// The common end of the aids that walk to a target: they fill FindArgs, and here it becomes the
// table that the scene service takes. Without a scene id the current scene is meant, and without a
// type a point.
void DungeonCtrl::findTarget(const FindArgs& args) {
    const int64_t sceneId = args.sceneId.value_or(SceneModel::getInstance().getSceneId());
    // Walking by hand clears the attribute with nil rather than storing false. keepAutoWalk leaves
    // it as it is, for callers that must not disturb a walk in progress.
    if (!args.keepAutoWalk) {
        if (RoleVo* role = RoleCtrl::getInstance().getRoleVo())
            role->setRoleAttribute("isAutoWalk", args.autoWalk ? Value(true) : Value());
    }
    Value pos = Value::table();
    pos.set("x", args.x);
    pos.set("y", args.y);
    Value target = Value::table();
    // An id that is not given is left out of the table altogether instead of being sent as 0.
    if (args.id) target.set("id", *args.id);
    if (args.npcId) target.set("npcId", *args.npcId);
    target.set("type", args.type.value_or(FindType::POINT));
    target.set("bid", args.bid);
    target.set("sceneId", sceneId);
    target.set("pos", pos);
    dungeon_scene::gotoTarget(target);
}

// Heads for the element furthest to the right. The comparison is strict, so of x = 100, 400 and
// 400 the second is taken.
void DungeonCtrl::crossScene() {
    // Held in a local because `best` points into it until the target is built.
    const auto elements = dungeon_scene::elementList();
    const Value* best = nullptr;
    for (const Value& e : elements)
        if (!best || e["x"].toNumber() > (*best)["x"].toNumber()) best = &e;
    if (best) findTarget(pointAt(*best));
}

// Picks the smallest straight-line distance from the main role, not the length of a walkable path.
// With the role at (0, 0), an element at (30, 40) is 50 away and wins over one at (0, 60). On a
// tie the earlier one stays.
void DungeonCtrl::findNearElem() {
    const Value role = dungeon_scene::mainRoleVo();
    if (role.isNil()) return;
    const auto elements = dungeon_scene::elementList();
    const Value* best = nullptr;
    double bestDistance = 0;
    for (const Value& e : elements) {
        const double d = std::hypot(e["x"].toNumber() - role["x"].toNumber(),
                                    e["y"].toNumber() - role["y"].toNumber());
        if (!best || d < bestDistance) {
            best = &e;
            bestDistance = d;
        }
    }
    if (best) findTarget(pointAt(*best));
}

void DungeonCtrl::moveToMon(int64_t bid) {
    const Value mon = dungeon_scene::monsterByBid(bid);
    if (mon.isNil()) return;
    FindArgs args = pointAt(mon);
    // The target names the kind of monster by its bid, not the single monster whose position was
    // used.
    args.id.reset();
    args.bid = bid;
    findTarget(args);
}

// Takes the first monster of the list, which need not be the nearest, and tells the player when
// none is left.
void DungeonCtrl::autoKillMon() {
    const auto mons = dungeon_scene::monList();
    if (mons.empty()) {
        common::message("场景已经没有怪物了");
        return;
    }
    FindArgs args = pointAt(mons.front());
    args.id.reset();
    findTarget(args);
}

// Does nothing without a bid, without a scene, or when the npc found has no "vo" table.
void DungeonCtrl::moveToNpc(std::optional<int64_t> npcBid, bool noAutoWalk) {
    if (!npcBid || !dungeon_scene::hasScene()) return;
    const Value vo = dungeon_scene::npcByBid(*npcBid)["vo"];
    if (!vo.isTable()) return;
    FindArgs args;
    args.type = FindType::NPC;
    args.bid = vo["bid"].toInt(0);
    args.x = vo["x"].toInt(0);
    args.y = vo["y"].toInt(0);
    // With noAutoWalk set, findTarget clears the role's automatic walk instead of leaving it.
    args.autoWalk = !noAutoWalk;
    args.npcId = *npcBid;
    findTarget(args);
}

// Goes to the first npc listed. The entries hold their fields directly, without the "vo" level
// that moveToNpc reads through, and the bid serves as npcId as well.
void DungeonCtrl::autoMoveToNpc() {
    const auto npcs = dungeon_scene::npcList();
    if (npcs.empty()) return;
    const Value& npc = npcs.front();
    FindArgs args;
    args.type = FindType::NPC;
    args.bid = npc["bid"].toInt(0);
    args.x = npc["x"].toInt(0);
    args.y = npc["y"].toInt(0);
    args.autoWalk = true;
    args.npcId = args.bid;
    findTarget(args);
}

// Three answers are possible: empty outside a dungeon, otherwise true or false. Testing only
// whether the optional has a value would confuse "not this type" with "yes".
std::optional<bool> DungeonCtrl::isNanTianMen() const {
    if (!dung_bid) return std::nullopt;
    return config::dungeonType(*dung_bid) == DungeonConst::DungType::NanTianMen;
}

void DungeonCtrl::shakeScreen(const engine::NodePtr& node, int64_t presetId) {
    if (!node) return;
    const engine::Vec2 origin = node->getPosition();
    // The node holds the action, so a strong pointer in its callbacks would make a cycle and keep
    // the node alive. Each callback locks the weak one and does nothing once the node is gone.
    std::weak_ptr<engine::Node> weak = node;
    // Makes an instant action that puts the node at an absolute position; shakeSequence gets it
    // together with the origin read above.
    const auto place = [weak](engine::Vec2 to) -> engine::FiniteActionPtr {
        return engine::CallFunc::create([weak, to] {
            if (auto n = weak.lock()) n->setPosition(to);
        });
    };
    node->runAction(common::shakeSequence(common::ShakePreset::of(Value(presetId)), origin, place));
}

}  // namespace game
