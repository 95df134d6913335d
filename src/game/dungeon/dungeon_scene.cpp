/*
 * Queries the current map mostly through the scene's feature links and normalises the answers: a
 * list that is not a table becomes an empty vector, and a record that is not a table becomes nil.
 * Whether a scene exists, and where the walk target is kept, goes to SceneModel directly.
 */
#include "game/dungeon/dungeon_scene.h"

#include "base/feature_links.h"
#include "game/scene/scene_model.h"

namespace game::dungeon_scene {

using base::FeatureLinks;
using engine::Value;

namespace {

std::vector<Value> listOf(const char* link) {
    const Value list = FeatureLinks::call(link);
    std::vector<Value> out;
    if (!list.isTable()) return out;
    // Link tables count from 1. Entries that are not tables are dropped, so a position in the
    // result can differ from the one in the link's list.
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i].isTable()) out.push_back(list[i]);
    return out;
}

}  // namespace

std::vector<Value> monList() {
    return listOf("SceneModel.getMonList");
}

std::vector<Value> npcList() {
    return listOf("SceneModel.getNpcList");
}

std::vector<Value> elementList() {
    return listOf("SceneModel.getElementList");
}

Value mainRoleVo() {
    const Value vo = FeatureLinks::call("SceneModel.getMainRoleVo");
    return vo.isTable() ? vo : Value();
}

Value monsterByBid(int64_t bid) {
    const Value mon = FeatureLinks::call("SceneModel.getMonsterByBid", {Value(bid)});
    return mon.isTable() ? mon : Value();
}

Value npcByBid(int64_t bid) {
    const Value npc = FeatureLinks::call("SceneModel.getNpcByBid", {Value(bid)});
    return npc.isTable() ? npc : Value();
}

bool hasScene() {
    return SceneModel::getInstance().getScene().truthy();
}

bool hasHero() {
    return hasScene() && FeatureLinks::call("SceneModel.getHero").truthy();
}

bool heroIsRunning() {
    return FeatureLinks::call("SceneModel.isHeroRunning").truthy();
}

void gotoTarget(const Value& target) {
    // Stored before the link is called, so code run by the walk already finds the new target.
    SceneModel::getInstance().findVoTarget = target;
    FeatureLinks::call("SceneModel.gotoTarget", {target, Value(true)});
}

void cancelWalk() {
    if (hasScene()) FeatureLinks::call("SceneModel.cancelWalk");
}

}  // namespace game::dungeon_scene
