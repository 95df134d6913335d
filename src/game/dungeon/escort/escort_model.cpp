/*
 * Holds the escort run's last side data and the ranking rows loaded so far, and answers questions
 * about rules, rewards and scenes from them, the config tables and the scene model. Ranking pages
 * merge into a map keyed by ord, so they may arrive in any order and still come out sorted.
 * Nothing here sends a message or raises an event, so callers read the state again after a change.
 */
#include "game/dungeon/escort/escort_model.h"

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/resource_names.h"
#include "config/escort_tables.h"
#include "config/world_table_support.h"
#include "engine/core/node.h"
#include "engine/widgets/widget.h"
#include "game/dungeon/escort/escort_const.h"
#include "game/scene/scene_model.h"

namespace game {

using engine::Value;

namespace {

// The pieces join into one string, so only a \n inside the quotes starts a new line on screen; the
// div tags carry the colour.
constexpr const char* kRuleText =
    "1.进入副本后，护送唐僧前进。路途中随机出现阻拦的妖魔鬼怪或者神秘宝箱，唐僧血量为0时，副本结束"
    "；\n2.每击退1个小妖，获得<div fontcolor=#00ff00>5点积分</div>；每击退1个boss，获得<div "
    "fontcolor=#00ff00>25点积分</div>；\n3.副本结束时，将<div "
    "fontcolor=#00ff00>根据唐僧的剩余血量给予额外积分加成</"
    "div>；\n4.天外天的妖魔与镇妖塔、玲珑塔有千丝万缕的关系，因此<div "
    "fontcolor=#00ff00>奖励次数共享</div>";
constexpr const char* kRankText =
    "1.排行榜根据玩家一周的最高积分进行排序，<div "
    "fontcolor=#00ff00>每周一凌晨5点将会进行排行结算</"
    "div>，由于三界能人众多，排行将提前10分钟截止；\n2.根据玩家本周最高积分进行排序，<div "
    "fontcolor=#00ff00>前10位高手更可获得持续1周的炫耀称号-天选之人</div>";

// Gives {title, sub = {content, linespace, soujing, width}}, the shape of each entry in the array
// getIntroCont returns.
Value section(const char* title, const char* content) {
    Value sub = Value::table();
    sub.set("content", Value(content));
    sub.set("linespace", Value(4));
    sub.set("soujing", Value(40));
    sub.set("width", Value(900));
    Value s = Value::table();
    s.set("title", Value(title));
    s.set("sub", sub);
    return s;
}

}  // namespace

EscortModel::EscortModel() = default;

EscortModel& EscortModel::getInstance() {
    static EscortModel instance;
    return instance;
}

void EscortModel::reset() {
    sideD.reset();
    rankList.clear();
}

Value EscortModel::getIntroCont() const {
    return Value::array({section("玩法规则", kRuleText), section("排行说明", kRankText)});
}

int64_t EscortModel::getDungBid() const {
    return EscortConst::kDungBid;
}

Value EscortModel::getDungConf() const {
    const Value row = base::Config::get("Dungeon")[getDungBid()];
    return row.isTable() ? row : Value();
}

bool EscortModel::isInScene(std::optional<int64_t> sceneBid) const {
    return sceneBid && *sceneBid == EscortConst::kSceneBid;
}

Value EscortModel::getRankAward(int64_t rank) const {
    return config::escortRankBand(rank);
}

std::pair<int64_t, int64_t> EscortModel::getScore() const {
    if (!sideD) return {0, 0};
    return {sideD->score, sideD->hasHp ? sideD->hp : 0};
}

// Needs side data with a monster id, an escort floor scene and a scene object; without one of them
// it returns with nothing changed, so it can be called again later. The scale is set to 1.3, not
// multiplied, so repeated calls do not make the monster grow.
void EscortModel::setMasterBigger() const {
    if (!sideD || !sideD->hasMonId || !isInEscortFb()) return;
    if (!SceneModel::getInstance().getScene().truthy()) return;
    const Value mon = base::FeatureLinks::call("SceneModel.getMonById", {Value(sideD->mon_id)});
    if (!mon.isTable()) return;
    // Released nodes come back empty and are skipped.
    if (const auto body = mon["node"].toObject<engine::Node>(); body && engine::isLive(body))
        body->setScale(1.3);
    if (const auto area = mon["container"].toObject<engine::Widget>(); area && engine::isLive(area))
        area->setTouchEnabled(false);
}

std::vector<Value> EscortModel::getRankList() const {
    std::vector<Value> out;
    out.reserve(rankList.size());
    for (const auto& [ord, row] : rankList)
        out.push_back(row);
    return out;
}

// Merges a page into the rows held. With ords 1 to 10 loaded, a page of 8 to 15 adds only 11 to
// 15; to refresh a held row, clear the list first.
void EscortModel::setRankList(const Value& rows) {
    if (!rows.isTable()) {
        rankList.clear();
        return;
    }
    for (const Value& row : rows.elements()) {
        if (!row.isTable() || !row["ord"].isNumber()) continue;
        rankList.try_emplace(row["ord"].toInt(), row);
    }
}

Value EscortModel::screenRow(const Value& row) {
    if (!row.isTable()) return Value::table();
    Value out = Value::table();
    // Copies key by key into a new table, so the two changes below do not land in the caller's
    // row.
    row.forEach([&](const engine::Key& k, const Value& v) { out.set(k, v); });
    const Value srv = row["srv_id"];
    const bool plain =
        srv.isText() && common::checkOutsideResourceName(srv.textRef(), "escort rank row");
    out.set("srv_id", Value(plain ? srv.toText() : std::string()));
    out.set("carrer", Value(row["career"].toInt(0)));
    return out;
}

bool EscortModel::isInEscortFb() const {
    const int64_t scene = SceneModel::getInstance().getSceneId();
    if (scene == 0) return false;
    bool found = false;
    // The callback returns false from the first matching row on, as one match settles the answer.
    config::worldTable("DungeonEscortFloorScene").forEach([&](const auto&, const Value& row) {
        if (row.isTable() && row["scene_bid"].toInt(0) == scene) found = true;
        return !found;
    });
    return found;
}

bool EscortModel::isInOutOfSky() const {
    return SceneModel::getInstance().getSceneId() == EscortConst::kSceneBid;
}

}  // namespace game
