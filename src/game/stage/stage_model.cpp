/*
 * Keeps the player's last record of a staged feature and answers questions about it by joining
 * that record with the config tables the feature descriptor selects. setHaloData stores a record
 * and passes its stage to setOwnState, which detects a rise; setUseStage separately tracks the
 * shown look and fires the surface event. Advance, luck and look queries start from own_state_,
 * while attributes and worn equipment are rebuilt from record lists on request. Without a record
 * the record-based queries return empty or zero results. Lists inside Value tables are indexed
 * from 1.
 */
#include "game/stage/stage_model.h"

#include <algorithm>
#include <set>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "common/toasts.h"
#include "config/attr_tables.h"
#include "config/item_table.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/battle/battle.h"
#include "game/scene/scene_model.h"
#include "game/team/team_ctrl.h"
#include "services/global_event.h"

namespace game {

namespace {

using engine::Key;
using engine::Value;

int64_t bagCount(int64_t bid) {
    return BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(bid);
}

// Collects the surface_id of each list entry; duplicates collapse, and an empty list gives an
// empty set.
std::set<int64_t> idsOf(const Value& list) {
    std::set<int64_t> out;
    for (int64_t i = 1; i <= list.size(); ++i)
        out.insert(list[i]["surface_id"].toInt());
    return out;
}

// Adds into the caller's table: total is const only as a handle, and the entries behind it change.
// A look present in both lists contributes twice, once from its star row and once from its own
// surface row.
void addActivation(const StageFeature& f, const Value& total, const Value& stars,
                   const Value& actives) {
    const Value upstar = base::Config::get(config::growthTablesOf(f.tables).stars);
    const Value surfaces = base::Config::get(config::growthTablesOf(f.tables).surfaces);
    for (int64_t i = 1; i <= stars.size(); ++i) {
        const Value& e = stars[i];
        config::addAttrs(total, upstar[e["surface_id"].toInt()][e["star"].toInt()]["attr"]);
    }
    for (int64_t i = 1; i <= actives.size(); ++i)
        config::addAttrs(total, surfaces[actives[i]["surface_id"].toInt()]["attr"]);
}

// Rank for the mixed attribute list. Keys outside the table get 99, so they follow the five ranked
// ones: "crit" gives 3, an unlisted key 99.
int sortOfMix(const std::string& key) {
    static const std::pair<const char*, int> order[] = {
        {"hp_max", 0}, {"atk_s", 1}, {"atk_p", 2}, {"crit", 3}, {"dodge", 4}};
    for (const auto& [k, s] : order)
        if (key == k) return s;
    return 99;
}

}  // namespace

StageModel::StageModel(const StageFeature& feature) : feature_(feature) {}

// Clearing initState_ along with the stage matters: the next stage received is then taken as a
// starting value, not as a rise from 0. The handler in onRise_ stays registered.
void StageModel::reset() {
    own_state_ = 0;
    initState_ = false;
    record_.reset();
    resStage_.reset();
    activeInfo_ = Value::table();
    starList_ = Value::table();
    skills_.reset();
    selectSurface_.reset();
    eatVo_.reset();
}

// ---- the record

void StageModel::setHaloData(const StageRecord& record) {
    record_ = record;
    // Runs after record_ is replaced, so a rise handler that reads the record finds the new one.
    // activeInfo_ and starList_ still hold the previous lists until this call returns.
    setOwnState(record.stage);
    activeInfo_ = record.surface_list;
    starList_ = record.surface_star;
}

// The first stage after a reset is stored silently; later ones count as a rise only when higher.
// Going from 3 to 4 opens the new-look panel and calls onRise_, going from 0 to 1 only calls
// onRise_, and an equal or lower stage is just stored.
void StageModel::setOwnState(int64_t stage) {
    if (!initState_) {
        initState_ = true;
    } else if (stage > own_state_) {
        if (stage > 1)
            base::FeatureLinks::call("GuiderCtrl.showSurfacePanel",
                                     {Value(true), Value(feature_.surfacePanelType), Value(stage)});
        if (onRise_) onRise_(stage);
    }
    // Written last, because the comparison above needs the old stage. Code run from onRise_
    // therefore still gets the old stage from queries based on own_state_.
    own_state_ = stage;
}

void StageModel::setUseStage(int64_t id) {
    // The record is brought in line even when the look is unchanged; only the event below depends
    // on a change. After a reset resStage_ is empty, so the first id fires it.
    if (record_) record_->res_stage = id;
    if (resStage_ == id) return;
    resStage_ = id;
    services::GlobalEvent::getInstance().Fire(feature_.events.HALO_SURFACE);
}

Value StageModel::getCfgVo(int64_t stage) const {
    return config::growthStage(feature_.tables, stage);
}

Value StageModel::getStageAttr(int64_t stage) const {
    const Value attr = getCfgVo(stage)["attr"];
    return attr.isTable() ? attr : Value::table();
}

Value StageModel::getSkill() const {
    return record_ ? record_->skill_list : Value::table();
}

void StageModel::setCurLuck(int64_t luck) {
    if (record_) record_->luck = luck;
}

// ---- advancing

int64_t StageModel::getNextState() const {
    return config::growthNextStage(feature_.tables, own_state_);
}

// A missing stage row returns false without a message, even with show set; the top-stage text
// appears only when the row exists and its next_stage is not above 0.
bool StageModel::isCanUplevel(bool show) const {
    const Value row = getCfgVo(own_state_);
    if (!row.isTable()) return false;
    if (row["next_stage"].toInt() > 0) return true;
    if (show) common::message(std::string(feature_.texts.topStage));
    return false;
}

AdvanceCostVo StageModel::getSJCaiLiao() const {
    AdvanceCostVo cost;
    const Value row = getCfgVo(own_state_);
    if (!row.isTable()) return cost;
    cost.coin = row["need_coin"].toInt();
    // Only the first material of the row is read, as a pair of item bid and count. If there is
    // none, the item fields keep their defaults and the coin price still stands.
    const Value& first = row["need_items"][1];
    if (first.isTable()) {
        cost.item_bid = first[1].toInt();
        cost.item_num = first[2].toInt();
    }
    return cost;
}

// Differences for the keys of the target table, with a missing source value counting as 0: from
// 100 to 150 gives 50, and a key new in the target gives its full value. Keys found only in the
// source are dropped.
Value StageModel::getNextAdd(const Value& from, const Value& to) {
    const Value out = Value::table();
    if (!to.isTable()) return out;
    to.forEach([&](const Key& k, const Value& v) {
        out.set(k, Value(v.toNumber() - from[k].toNumber(0)));
    });
    return out;
}

// True when one advance is affordable now: a next stage exists, the bag holds enough of the first
// material and the role has the coins. A stage that lists no material gives false.
bool StageModel::isGuiderUpUpLevel() const {
    if (!isCanUplevel(false)) return false;
    const Value row = getCfgVo(own_state_);
    const Value& first = row["need_items"][1];
    if (!first.isTable()) return false;
    const Value role = common::GameData::getInstance().getRoleVo();
    return bagCount(first[1].toInt()) >= first[2].toInt() &&
           role["coin"].toInt(0) >= row["need_coin"].toInt();
}

// ---- luck

int64_t StageModel::getCurLuck() {
    if (!record_) return 0;
    const Value cap = getCfgVo(own_state_)["max_luck"];
    if (cap.isNumber() && record_->luck > cap.toInt()) record_->luck = cap.toInt();
    return record_->luck;
}

int64_t StageModel::getTotalLuck() const {
    return config::growthLuckCap(feature_.tables, own_state_);
}

bool StageModel::isDayClearLuck() const {
    return config::growthLuckClearsDaily(feature_.tables, own_state_);
}

// ---- growth, skills, attributes

Value StageModel::getGrowAttr(int64_t grow) const {
    const Value out = Value::table();
    const Value per = config::growthPillAttrs(feature_.tables);
    if (per.isTable()) config::addAttrs(out, per, static_cast<double>(grow));
    // Keys stay even at 0 pills: the tips list every attribute with +0.
    if (grow == 0 && per.isTable())
        per.forEach([&](const Key& k, const Value&) { out.set(k, Value(int64_t{0})); });
    return out;
}

bool StageModel::isUseGrowEnabled() const {
    return record_ && config::growthCanUsePill(feature_.tables, record_->stage, record_->grow);
}

const std::vector<config::StageSkill>& StageModel::getSkillList() {
    // Built on first use and kept until reset, which also ends the life of any reference returned
    // earlier.
    if (!skills_) skills_ = config::growthSkills(feature_.tables);
    return *skills_;
}

// Order does not matter, and only skill_bid is compared. Equal sizes plus every id of a being
// found in b prove equality on the condition that no list repeats an id.
bool StageModel::isSkillSame(const Value& a, const Value& b) {
    if (a.size() != b.size()) return false;
    std::set<int64_t> inB;
    for (int64_t i = 1; i <= b.size(); ++i)
        inB.insert(b[i]["skill_bid"].toInt());
    for (int64_t i = 1; i <= a.size(); ++i)
        if (!inB.contains(a[i]["skill_bid"].toInt())) return false;
    return true;
}

Value StageModel::getActiAttr() const {
    const Value total = Value::table();
    if (record_) addActivation(feature_, total, record_->surface_star, record_->surface_list);
    return total;
}

Value StageModel::getDressEqvAttr() const {
    const Value total = Value::table();
    if (!record_) return total;
    const Value& items = record_->items;
    for (int64_t i = 1; i <= items.size(); ++i) {
        const Value& lists = items[i]["attrs_ext_list"];
        for (int64_t j = 1; j <= lists.size(); ++j) {
            const Value& attrs = lists[j]["attr"];
            for (int64_t k = 1; k <= attrs.size(); ++k) {
                const Value key = config::attrKeyOfId(attrs[k]["code"].toInt());
                // Codes that map to no text key are left out of the sum.
                if (!key.isText()) continue;
                const std::string name = key.toText();
                total.set(name, Value(total[name].toNumber(0) + attrs[k]["value"].toNumber(0)));
            }
        }
    }
    return total;
}

// Sums pill, look and stage attributes of the record passed in, so it does not depend on record_
// being set. Worn equipment is not part of the total; getDressEqvAttr gives that separately.
std::vector<StageModel::AttrEntry> StageModel::getMixAttrs(const StageRecord* record) const {
    std::vector<AttrEntry> out;
    if (!record) return out;
    const Value total = getGrowAttr(record->grow);
    addActivation(feature_, total, record->surface_star, record->surface_list);
    config::addAttrs(total, getStageAttr(record->stage));
    total.forEach([&](const Key& k, const Value& v) {
        if (!k.isText()) return;
        const std::string key(k.asText());
        out.push_back({key, v.toNumber(), sortOfMix(key)});
    });
    // Equal ranks fall back to the key's alphabetical order, so the unlisted attributes, all
    // ranked 99, keep a fixed order whatever the order of the table walk.
    std::stable_sort(out.begin(), out.end(), [](const AttrEntry& a, const AttrEntry& b) {
        return a.sort != b.sort ? a.sort < b.sort : a.key < b.key;
    });
    return out;
}

// ---- looks

std::vector<config::Appearance> StageModel::getAllFashionList() const {
    const Value role = common::GameData::getInstance().getRoleVo();
    // Without a role record only the looks for both sexes show.
    const int64_t sex = role.isTable() ? role["sex"].toInt(0) : -1;
    return config::growthAppearances(feature_.tables, sex);
}

bool StageModel::isActiveFashion(std::optional<int64_t> id) const {
    if (!id) return false;
    if (idsOf(activeInfo_).contains(*id)) return true;
    // Ids from 1 up to the own stage count as unlocked stage looks: at stage 4, id 3 is active,
    // while id 5 must be in the active list.
    return *id <= own_state_ && *id >= 1;
}

int64_t StageModel::getPieces(int64_t id) const {
    return config::growthSkinItem(feature_.tables, id, bagCount);
}

// Stage rows and surface rows are looked up with the same id, stage first. The surface table is
// used when the stage gives no attr table, and the result is a table in every case.
Value StageModel::getCfgAttrByJie(int64_t id) const {
    Value attr = getCfgVo(id)["attr"];
    if (!attr.isTable())
        attr = base::Config::get(config::growthTablesOf(feature_.tables).surfaces)[id]["attr"];
    return attr.isTable() ? attr : Value::table();
}

std::string StageModel::getChairRes(int64_t id) const {
    const Value row = getCfgVo(id);
    // Here the existence of the stage row decides, so an id with such a row never falls through to
    // the surface's animate value.
    if (row.isTable()) return row["res"].toText();
    return base::Config::get(config::growthTablesOf(feature_.tables).surfaces)[id]["animate"]
        .toText();
}

// ---- equipment

std::vector<common::GoodsVoPtr> StageModel::getEquip() const {
    std::vector<common::GoodsVoPtr> out;
    if (!record_) return out;
    const Value& items = record_->items;
    for (int64_t i = 1; i <= items.size(); ++i) {
        auto vo = std::make_shared<common::GoodsVo>();
        vo->initAttrData(items[i]);
        out.push_back(std::move(vo));
    }
    return out;
}

bool StageModel::isEquipOnRideByType(int64_t type) const {
    for (const auto& piece : getEquip())
        if (piece->getType() == type) return true;
    return false;
}

bool StageModel::isEquipOnRideByGoodsVo(const common::GoodsVo& item) const {
    // An item without a config row is refused before its type is asked for.
    if (config::ItemTable::get(item.bid).isNil()) return false;
    return isEquipOnRideByType(item.getType());
}

int64_t StageModel::equipLevel(const common::GoodsVo& item) const {
    return item.getAttrExtByCode(feature_.eqmLevCode);
}

int64_t StageModel::equipExp(const common::GoodsVo& item) const {
    return item.getAttrExtByCode(feature_.eqmExpCode);
}

Value StageModel::getEquipAttrInfo(const common::GoodsVo& item) const {
    return base::Config::get(
        config::growthTablesOf(feature_.tables).equipAttrs)[item.bid][equipLevel(item)];
}

Value StageModel::getNextEquipAttrInfo(const common::GoodsVo& item) const {
    return base::Config::get(
        config::growthTablesOf(feature_.tables).equipAttrs)[item.bid][equipLevel(item) + 1];
}

// Row by type, quality and level plus the offset. A null item or a missing row, such as the one
// past the last level, gives nil.
Value StageModel::expRow(const common::GoodsVo* item, int64_t levelOffset) const {
    if (!item) return {};
    const Value row = base::Config::get(
        config::growthTablesOf(feature_.tables)
            .levels)[item->getType()][item->getQuality()][equipLevel(*item) + levelOffset];
    return row.isTable() ? row : Value();
}

Value StageModel::getEquipExpInfo(const common::GoodsVo* item) const {
    return expRow(item, 0);
}

Value StageModel::getNextEquipExpInfo(const common::GoodsVo* item) const {
    return expRow(item, 1);
}

StageModel::ExpInfo StageModel::getEquipAllExpInfo(const common::GoodsVo& item) const {
    ExpInfo out;
    const Value row = expRow(&item, 0);
    if (!row.isTable()) return out;
    const Value next = expRow(&item, 1);
    // sum_exp is a running total, so have adds the piece's current experience to its level's
    // total. With 300 at this level, 500 at the next, 50 gained and self_exp 20: need 500, have
    // 350, withSelf 370. At the last level need falls back to the level's own 300.
    out.need = (next.isTable() ? next : row)["sum_exp"].toInt();
    out.have = equipExp(item) + row["sum_exp"].toInt();
    out.withSelf = out.have + row["self_exp"].toInt();
    return out;
}

// Swaps the held devour target for its current worn version, since the held object does not follow
// record updates. The same id wins; otherwise a worn piece of the same type takes its place, and
// with neither the held item stays.
common::GoodsVoPtr StageModel::getEatVo() {
    if (!record_ || !eatVo_) return eatVo_;
    const auto worn = getEquip();
    for (const auto& piece : worn) {
        if (piece->id == eatVo_->id) {
            eatVo_ = piece;
            return eatVo_;
        }
    }
    if (!config::ItemTable::get(eatVo_->bid).isNil()) {
        const int64_t type = eatVo_->getType();
        for (const auto& piece : worn) {
            if (piece->getType() == type) {
                eatVo_ = piece;
                break;
            }
        }
    }
    return eatVo_;
}

// ---- showing on the role

bool StageModel::isOn() const {
    // Read from the role's record, not from the stage record, so it can be answered before a stage
    // record arrives.
    const Value role = common::GameData::getInstance().getRoleVo();
    return role.isTable() && !role["animate_res"][feature_.appearanceKind].isNil();
}

// The checks form one chain, so only the first reason that applies is shown: a fight hides the
// team message, for example. With show false the answer is the same but silent.
bool StageModel::isUseEnable(bool show) const {
    const char* reason = nullptr;
    const Value scene = SceneModel::getInstance().getSceneInfo();
    // Without scene info the type is -1, which is not among the accepted types, so switching is
    // refused.
    const int64_t type = scene.isTable() ? scene["type"].toInt(-1) : -1;
    if (Battle::getInstance().inFight()) {
        reason = feature_.texts.inFight;
    } else if (TeamCtrl::getInstance().isMyselfOnTeam()) {
        reason = "组队状态下不能切换";
    } else if (base::FeatureLinks::call("SceneModel.getHero").truthy() &&
               base::FeatureLinks::call("SceneModel.isHeroRunning").truthy()) {
        reason = "跑动状态无法切换";
    } else if (common::GameData::getInstance().isHasBodyBuff()) {
        reason = "变身状态下不能切换";
    } else if (type != 0 && type != 2 && type != 3 && type != 10 && type != 11 && type != 15) {
        reason = feature_.texts.badScene;
    }
    if (!reason) return true;
    if (show) common::message(std::string(reason));
    return false;
}

}  // namespace game
