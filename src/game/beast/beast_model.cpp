/*
 * Keeps the beast's state as the server last reported it and joins it with the design tables to
 * answer questions about stages, equipment, looks and gifts. BeastCtrl delivers the full record
 * through setRideInfo and later changes through small setters, which fire events so that windows
 * redraw. Requests travel the other way, from here through BeastCtrl. Before the first record the
 * getters fall back to 0, nil or an empty table. config() puts the fields back to that blank
 * state.
 */
#include "game/beast/beast_model.h"

#include <algorithm>

#include "base/event_bus.h"
#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/attr_tables.h"
#include "config/item_table.h"
#include "config/star_tables.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/beast/beast_const.h"
#include "game/beast/beast_ctrl.h"
#include "game/beast/beast_events.h"
#include "game/paid_requests.h"

namespace game {

using common::GoodsVo;
using common::GoodsVoPtr;
using engine::Value;

namespace {

constexpr int64_t kMainBag = 1;

Value table(const char* name) {
    return base::Config::get(name);
}

BeastCtrl& ctrl() {
    return BeastCtrl::getInstance();
}

using base::event_bus::fire;

// Lets callers loop over a field that may be missing without checking it first.
Value listOrEmpty(const Value& v) {
    return v.isTable() ? v : Value::table();
}

int64_t roleLev() {
    return common::GameData::getInstance().getRoleLev();
}

Value roleVo() {
    return common::GameData::getInstance().getRoleVo();
}

int64_t bagCount(int64_t bid) {
    return BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(bid);
}

}  // namespace

namespace BeastViewType {
std::optional<int64_t> fromValue(const Value& v) {
    // Relies on the kinds running without gaps from INFO to MIGRATION. A number passed as text is
    // not accepted.
    if (v.isInt() && v.toInt() >= INFO && v.toInt() <= MIGRATION) return v.toInt();
    const std::string name = v.isText() ? v.toText() : std::string();
    if (name == "INFO") return INFO;
    if (name == "STATE") return STATE;
    if (name == "EAT") return EAT;
    if (name == "MIGRATION") return MIGRATION;
    return std::nullopt;
}
}  // namespace BeastViewType

namespace BeastConst {
// The two groups lie 20 apart: 162 gives 182 and 182 gives 162. The 0 for other types also serves
// callers as the test for beast equipment.
int64_t partnerType(int64_t type) {
    if (type >= 160 && type <= 163) return type + 20;
    if (type >= 180 && type <= 183) return type - 20;
    return 0;
}
}  // namespace BeastConst

void BeastModel::config() {
    // The bindings must go before the map is cleared, since the map holds the only handles to
    // them.
    for (const auto& [field, handle] : handles_)
        services::GlobalEvent::getInstance().UnBind(handle);
    handles_.clear();
    info_ = Value();
    own_state = 0;
    cur_state = 0;
    _hasGift = false;
    star_list = Value();
    activeInfo = Value();
    selectSurface.reset();
    in_levup.clear();
    // Makes the next record count as the first again, so that setOwnState stores its stage without
    // opening a panel.
    initState = false;
    max_state.reset();
    eatVo.reset();
    v_idx = 1;
    _allFashionList = Value();
    request_info_evt = 0;
    fillLinks();
}

void BeastModel::fillLinks() {
    using base::FeatureLinks;
    using Args = std::vector<Value>;
    const auto first = [](const Args& a) { return a.empty() ? Value() : a[0]; };
    FeatureLinks::fill("BeastModel.setSelectSurface", [this, first](const Args& a) {
        const Value id = first(a);
        // Anything but a number clears the selection, and getUseRes then goes back to the server's
        // look.
        setSelectSurface(id.isNumber() ? std::optional<int64_t>(id.toInt()) : std::nullopt);
        return Value();
    });
    FeatureLinks::fill("BeastModel.isActiveFashion", [this, first](const Args& a) {
        const Value id = first(a);
        return Value(
            isActiveFashion(id.isNumber() ? std::optional<int64_t>(id.toInt()) : std::nullopt));
    });
    FeatureLinks::fill("BeastModel.requestDressEquip", [this, first](const Args& a) {
        requestDressEquip(first(a).toInt(0));
        return Value();
    });
    FeatureLinks::fill("BeastModel.getStage", [this](const Args&) { return Value(own_state); });
    FeatureLinks::fill("BeastModel.sender15801", [this](const Args&) {
        requestRideInfo();
        return Value();
    });
}

// ---- information, stage and level

void BeastModel::requestRideInfo() const {
    ctrl().requestRideInfo();
}

void BeastModel::setRideInfo(const Value& record) {
    info_ = record;
    setOwnState(record["jie"].toInt(0));
    setActiveFashionList(record["surface_list"]);
    setStarList(record["surface_star"]);
    // Comes last, so listeners find the stage, the looks and the stars of the same record.
    fire(BeastEvent::INFO_CHANGE);
}

// The first record just sets the stage; a later rise above stage 1 also opens the panel. After a
// first record with 5, a record with 6 opens it and a second one with 6 does not.
void BeastModel::setOwnState(int64_t stage) {
    if (!initState) {
        initState = true;
    } else if (stage > 1 && stage > own_state) {
        base::FeatureLinks::call("GuiderCtrl.showSurfacePanel",
                                 {Value(true), Value("Beast"), Value(stage)});
    }
    // Stored after the comparison above, which needs the old stage.
    own_state = stage;
    cur_state = stage;
}

// Gives nil for stages below 1 and for stages without a row, so callers can read fields straight
// from the result and get their defaults.
Value BeastModel::getCfgVo(int64_t stage) {
    if (stage < 1) return Value();
    const Value row = table("LingshouJie")[stage];
    return row.isTable() ? row : Value();
}

int64_t BeastModel::getMaxState() {
    // Counted once and kept until config() clears it.
    if (!max_state) max_state = table("LingshouJie").size();
    return *max_state;
}

int64_t BeastModel::getNextState() const {
    // A next stage without a row of its own is no stage: the shipped last row names one.
    const int64_t next = getCfgVo(own_state)["next_jie"].toInt(0);
    if (next != 0 && getCfgVo(next).isTable()) return next;
    // The number of rows stands for the last stage. With 12 rows, a last row that names 13 gives
    // 12; a beast not yet owned gets the same answer.
    return table("LingshouJie").size();
}

bool BeastModel::isMaxState() const {
    // Without the row check, a stage that has no row, such as 0, would be left to the second test.
    return getCfgVo(own_state).isTable() && config::spiritBeastAtTopStage(own_state);
}

std::string BeastModel::getCurName() const {
    return getCfgVo(own_state)["name"].toText();
}

int64_t BeastModel::getCurMaxLev() const {
    return getCfgVo(own_state)["max_lev"].toInt(0);
}

int64_t BeastModel::getCurLev() const {
    const Value row = getCfgVo(own_state);
    if (!row.isTable()) return 0;
    // The beast's level follows the role's up to the cap of its stage: role level 45 with a
    // max_lev of 40 gives 40.
    return std::min(roleLev(), row["max_lev"].toInt(0));
}

int64_t BeastModel::getGrow() const {
    return info_["grow"].toInt(0);
}

int64_t BeastModel::getZZ() const {
    return info_["zz"].toInt(0);
}

Value BeastModel::getSkill() const {
    return listOrEmpty(info_["skill_list"]);
}

// Shows the message itself when the level is too low, so it belongs to an attempt by the player
// and not to a redraw, which would repeat the message.
bool BeastModel::isCanUplevel() const {
    // The gate is the owned stage's, from which the attempt goes: browsing other stages in the
    // window does not move it.
    const int64_t need = getCfgVo(own_state)["role_lev"].toInt(0);
    if (roleLev() < need) {
        common::message(common::StringFormat("仙灵进阶到{0}阶，需要角色等级达到{1}级",
                                             {Value(getNextState()), Value(need)}));
        return false;
    }
    return true;
}

bool BeastModel::isUseGrowEnabled() const {
    if (!info_.isTable()) return false;
    const int64_t cap = getCfgVo(info_["jie"].toInt(0))["grow"].toInt(0);
    // A missing cap reads as 0 and disables the use, even when the growth is 0 as well.
    return cap > 0 && cap > info_["grow"].toInt(0);
}

// A silent check, with no message to the player. The role level is held against the next stage's
// row, the item and coin costs against the current one. A cost missing from the row reads as 0 and
// is met.
bool BeastModel::isGuiderUpUpLevel() const {
    if (cur_state == 0 || isMaxState()) return false;
    if (getCfgVo(getNextState())["role_lev"].toInt(0) > roleLev()) return false;
    const Value row = getCfgVo(cur_state);
    return bagCount(row["item_bid"].toInt(0)) >= row["item_num"].toInt(0) &&
           roleVo()["coin"].toInt(0) >= row["coin"].toInt(0);
}

// ---- luck and advance

int64_t BeastModel::getCurLuck() {
    if (!info_.isTable() || !info_["jie_luck"].isNumber()) return 0;
    int64_t luck = info_["jie_luck"].toInt(0);
    const Value row = getCfgVo(own_state);
    // Reading also repairs the record: a luck of 120 with a max_luck of 100 returns 100 and is
    // stored as 100. This is why the getter is not const.
    if (row.isTable() && row["max_luck"].isNumber() && luck > row["max_luck"].toInt(0)) {
        luck = row["max_luck"].toInt(0);
        info_.set("jie_luck", Value(luck));
    }
    return luck;
}

void BeastModel::setCurLuck(int64_t luck) {
    if (info_.isTable()) info_.set("jie_luck", Value(luck));
    // Ends the wait that requestRidePass began, even if there is no record to store the luck in.
    // BeastCtrl calls this for every 15806 answer.
    in_levup.clear();
}

int64_t BeastModel::getTotalLuck() const {
    return getCfgVo(own_state)["max_luck"].toInt(0);
}

bool BeastModel::isDayClearLuck() const {
    return getCfgVo(own_state)["is_day_clear"].toInt(0) == 1;
}

// Both branches send the same request and differ only in how PaidRequests runs it. The in_levup
// guard around them is cleared by setCurLuck when the answer comes.
bool BeastModel::requestRidePass(bool paid) {
    return in_levup.tick([paid] {
        if (paid) {
            PaidRequests::getInstance().run(15806, [] { return ctrl().requestRidePass(); });
        } else {
            PaidRequests::getInstance().runFree(15806, [] { return ctrl().requestRidePass(); });
        }
    });
}

// ---- attributes and power

Value BeastModel::getRideAttr() const {
    // Lists count from 1, so this is the first entry.
    const Value first = info_["attr_list"][1];
    return first.isTable() ? first : Value::table();
}

int64_t BeastModel::countAttrPowerII(const Value& attrs) {
    return config::attrPower(attrs);
}

int64_t BeastModel::countPower() const {
    return countAttrPowerII(getRideAttr());
}

Value BeastModel::getAttrByJie(int64_t stage) {
    return listOrEmpty(getCfgVo(stage)["attr"]);
}

int64_t BeastModel::getAttrPowerByJie(int64_t stage) {
    return countAttrPowerII(getAttrByJie(stage));
}

// Takes a stage or a skin id. The stage table is asked first, so an id with attributes in both
// tables gives the stage's.
Value BeastModel::getCfgAttrByJie(int64_t id) {
    const Value stage = getCfgVo(id);
    if (stage.isTable() && stage["attr"].isTable()) return stage["attr"];
    const Value skin = table("LingShouSurface")[id];
    if (skin.isTable() && skin["attr"].isTable()) return skin["attr"];
    return Value::table();
}

Value BeastModel::getNextAdd(const Value& cur, const Value& next) {
    Value out = Value::table();
    if (!next.isTable()) return out;
    // Just the keys of next are walked. From {a: 10} to {a: 15, b: 4} the gain is {a: 5, b: 4}; a
    // key found in cur alone does not appear.
    next.forEach([&](const engine::Key& k, const Value& v) {
        const Value& before = cur.isTable() ? cur[k] : Value();
        out.set(k, Value(v.toInt(0) - before.toInt(0)));
    });
    return out;
}

// ---- equipment and devouring

std::vector<GoodsVoPtr> BeastModel::getEquip() const {
    // Builds new objects on each call, so two calls never return the same pointers. Compare pieces
    // by id or type, as getEatVo does.
    std::vector<GoodsVoPtr> out;
    for (const Value& element : listOrEmpty(info_["items"]).elements()) {
        if (!element.isTable()) continue;
        GoodsVoPtr vo = GoodsVo::New();
        vo->initAttrData(element);
        out.push_back(std::move(vo));
    }
    return out;
}

bool BeastModel::isEquipOnBeastByType(int64_t type) const {
    for (const GoodsVoPtr& vo : getEquip())
        if (vo->getType() == type) return true;
    return false;
}

bool BeastModel::isEquipOnBeastByGoodsVo(const GoodsVo& vo) const {
    // A piece whose bid is not in the item table counts as not worn.
    if (config::ItemTable::get(vo.bid).isNil()) return false;
    return isEquipOnBeastByType(vo.getType());
}

void BeastModel::requestDressEquip(int64_t itemId) const {
    ctrl().requestDressEquip(itemId);
}

void BeastModel::requestOffEquip(int64_t itemId) const {
    ctrl().requestOffEquip(itemId);
}

bool BeastModel::isOldType(int64_t type) {
    // The default of -1 keeps an unreadable entry from matching type 0.
    for (const Value& t : listOrEmpty(table("LingshouOther")["old_lingshou_eqm_type"]).elements())
        if (t.toInt(-1) == type) return true;
    return false;
}

namespace {
// Looks up type, then quality, then level. A step of 0 reads the piece's own level and 1 the level
// after it: a piece at level 7 gets row 8. Old types have no row here.
Value expRow(const GoodsVo* vo, int64_t levelStep) {
    if (!vo || BeastModel::isOldType(vo->getType())) return Value();
    const int64_t lev = vo->getAttrExtByCode(GoodsVo::AttrExt::beast_lev) + levelStep;
    const Value row = table("LingshouLev")[vo->getType()][vo->getQuality()][lev];
    return row.isTable() ? row : Value();
}
// Unlike expRow, this goes by the piece's bid and level and does not turn old types away.
Value attrRow(const GoodsVo* vo, int64_t levelStep) {
    if (!vo) return Value();
    const int64_t lev = vo->getAttrExtByCode(GoodsVo::AttrExt::beast_lev) + levelStep;
    const Value row = table("LingshouUpdateAttr")[vo->bid][lev];
    return row.isTable() ? row : Value();
}
}  // namespace

Value BeastModel::getEquipExpInfo(const GoodsVo* vo) {
    return expRow(vo, 0);
}

Value BeastModel::getNextEquipExpInfo(const GoodsVo* vo) {
    return expRow(vo, 1);
}

Value BeastModel::getEquipAttrInfo(const GoodsVo* vo) {
    return attrRow(vo, 0);
}

Value BeastModel::getNextEquipAttrInfo(const GoodsVo* vo) {
    return attrRow(vo, 1);
}

BeastModel::ExpInfo BeastModel::getEquipAllExpInfo(const GoodsVo* vo) {
    const Value cur = getEquipExpInfo(vo);
    // A null piece ends here too, because expRow gives nil for it; the lines below may therefore
    // use vo unchecked.
    if (cur.isNil()) return {};
    Value next = getNextEquipExpInfo(vo);
    // At the last level the current row stands in for the missing next one.
    if (next.isNil()) next = cur;
    ExpInfo out;
    out.needed = next["sum_exp"].toInt(0);
    // The table holds running totals, and the piece adds what it has gained since. With a current
    // sum_exp of 300, a self_exp of 50, 20 gained and a next sum_exp of 400, needed is 400, held
    // 320 and value 370.
    out.held = vo->getAttrExtByCode(GoodsVo::AttrExt::beast_exp) + cur["sum_exp"].toInt(0);
    out.value = out.held + cur["self_exp"].toInt(0);
    return out;
}

int64_t BeastModel::getOldExp(const GoodsVo* vo) {
    if (!vo) return 0;
    // The yield depends on the piece's grade as well as on its bid.
    const int64_t grade = vo->getAttrExtByCode(GoodsVo::AttrExt::mon_grade);
    return table("LingshouOleEqm")[vo->bid][grade]["out_exp"].toInt(0);
}

std::vector<GoodsVoPtr> BeastModel::bagPiecesFor(int64_t type) {
    std::vector<GoodsVoPtr> out;
    const int64_t partner = BeastConst::partnerType(type);
    for (const auto& [id, vo] : BackPackCtrl::getInstance().getData().getBagItemList(kMainBag)) {
        if (!vo || config::ItemTable::get(vo->bid).isNil()) continue;
        const int64_t t = vo->getType();
        // Both halves of a pair match, so 162 collects 162 and 182. The test for 0 keeps a type
        // without a partner from matching pieces of type 0.
        if (t == type || (partner != 0 && t == partner)) out.push_back(vo);
    }
    return out;
}

bool BeastModel::isHasEatEquip() {
    for (const auto& [id, vo] : BackPackCtrl::getInstance().getData().getBagItemList(kMainBag))
        if (vo && BeastConst::partnerType(vo->getType()) != 0) return true;
    return false;
}

// Answers from the type alone, without looking into the bag. The partner comes first in the pair.
std::optional<std::pair<int64_t, int64_t>> BeastModel::isHasEatEquipByType(int64_t type) {
    const int64_t partner = BeastConst::partnerType(type);
    if (partner == 0) return std::nullopt;
    return std::make_pair(partner, type);
}

bool BeastModel::isHasEatEquipByGoodsVo(const GoodsVo& vo) {
    const int64_t type = vo.getType();
    if (BeastConst::partnerType(type) == 0) return false;
    return !bagPiecesFor(type).empty();
}

// Returns the piece chosen for feeding and mends the choice on the way: one that is no longer worn
// is dropped, and the first worn piece takes its place. With nothing worn the result is null.
GoodsVoPtr BeastModel::getEatVo() {
    const std::vector<GoodsVoPtr> worn = getEquip();
    if (eatVo) {
        // The same slot holds the choice: a partner-type piece put in its place counts too.
        const int64_t type = eatVo->getType();
        const bool kept = std::any_of(worn.begin(), worn.end(), [&](const GoodsVoPtr& w) {
            return w->id == eatVo->id || w->getType() == type ||
                   (type > 0 && BeastConst::partnerType(w->getType()) == type);
        });
        if (!kept) eatVo.reset();
    }
    if (!eatVo && !worn.empty()) {
        // Set before the event fires, so a listener that calls getEatVo finds the choice made and
        // does not set off a second event.
        eatVo = worn.front();
        fire(BeastEvent::SELECTE_EAT_EQUIP, {Value(eatVo->id)});
    }
    return eatVo;
}

void BeastModel::request15818(int64_t itemIdLev, const std::vector<int64_t>& itemIds) const {
    ctrl().request15818(itemIdLev, itemIds);
}

// ---- looks, skins and stars

Value BeastModel::getAllFashionList() {
    const int64_t sex = roleVo()["sex"].toInt(0);
    std::vector<std::pair<int64_t, Value>> skins;
    const Value surfaces = table("LingShouSurface");
    if (surfaces.isTable()) {
        surfaces.forEach([&](const engine::Key& k, const Value& row) {
            if (!row.isTable() || !k.isInt()) return;
            const int64_t rowSex = row["sex"].toInt(0);
            // A row with sex 2 is taken for every role.
            if (rowSex != sex && rowSex != 2) return;
            // A copy: the design row itself stays as it was loaded.
            Value entry = Value::table();
            row.forEach([&](const engine::Key& f, const Value& v) { entry.set(f, v); });
            entry.set("name", row["surface_name"]);
            entry.set("res", row["animate"]);
            // Skins get their id under the key that stage rows use for theirs, so one list can
            // hold both.
            entry.set("jie", Value(k.asInt()));
            skins.emplace_back(k.asInt(), entry);
        });
    }
    // Fixes the order of the skins by id, whatever order the table is walked in. The stages follow
    // after them.
    std::sort(skins.begin(), skins.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    Value list = Value::table();
    for (auto& [id, entry] : skins)
        list.append(entry);
    for (const Value& row : table("LingshouJie").elements())
        if (row.isTable()) list.append(row);
    _allFashionList = list;
    return list;
}

Value BeastModel::getActiveFashionList() const {
    return listOrEmpty(activeInfo);
}

Value BeastModel::getStarList() const {
    return listOrEmpty(star_list);
}

// An unlisted look and a look with 0 stars give the same result.
int64_t BeastModel::getStar(int64_t id) const {
    for (const Value& s : getStarList().elements())
        if (s["surface_id"].toInt(-1) == id) return s["star"].toInt(0);
    return 0;
}

bool BeastModel::isActiveFashion(std::optional<int64_t> id) const {
    if (!id) return false;
    for (const Value& s : getActiveFashionList().elements())
        if (s["surface_id"].toInt(-1) == *id) return true;
    // Ids the server does not list are measured against the stage: at stage 5, id 3 is active and
    // id 6 is not.
    return *id <= own_state;
}

int64_t BeastModel::surfaceEndTime(int64_t id) const {
    // 0 means either that the look is not listed or that no time came with it.
    for (const Value& s : getActiveFashionList().elements())
        if (s["surface_id"].toInt(-1) == id) return s["surface_time"].toInt(0);
    return 0;
}

// Returns the bid of an item, not an amount. When a skin takes several items, the first one in the
// bag wins: of {501, 502} with just 502 in the bag it gives 502, and with neither it gives 501.
int64_t BeastModel::getPieces(int64_t id) {
    const Value bids = table("LingShouSurface")[id]["item_bid"];
    if (!bids.isTable() || bids.size() == 0) return 0;
    if (bids.size() == 1) return bids[1].toInt(0);
    for (const Value& b : bids.elements())
        if (bagCount(b.toInt(0)) >= 1) return b.toInt(0);
    return bids[1].toInt(0);
}

void BeastModel::request15819(int64_t itemBid) const {
    ctrl().request15819(itemBid);
}

int64_t BeastModel::getUseRes() const {
    // A look picked locally hides the one the server reports until the selection is cleared.
    if (selectSurface) return *selectSurface;
    return info_["face"].toInt(0);
}

void BeastModel::setUseRes(int64_t id) {
    if (info_.isTable()) info_.set("face", Value(id));
    // Fired even without a record, so listeners redraw in either case.
    fire(BeastEvent::FACE_CHANGE);
}

void BeastModel::requestChangeRes(int64_t id) const {
    ctrl().requestChangeRes(id);
}

// ---- rebate, show flag and window

void BeastModel::setHasGift(bool flag) {
    _hasGift = flag;
    // Fired on each call, also when the flag stays the same.
    fire(BeastEvent::SHOW_TISHI);
}

Value BeastModel::getCanGetGift() const {
    const Value first = info_["can_item_list"][1];
    return first.isTable() ? first : Value::table();
}

// The reward stands in the row of the stage to be reached: for stage 3 with a next_jie of 4, the
// item, the amount and the "jie" come from 4. Without such a row the result is nil.
Value BeastModel::getNextGetGift(int64_t stage) {
    const int64_t n = getCfgVo(stage)["next_jie"].toInt(0);
    const Value row = getCfgVo(n);
    if (!row.isTable()) return Value();
    Value out = Value::table();
    out.set("item_bid", row["reward_item_bid"]);
    out.set("item_num", row["reward_item_num"]);
    out.set("jie", Value(n));
    return out;
}

void BeastModel::requestRideGift() const {
    ctrl().requestRideGift();
}

bool BeastModel::isOn() const {
    return info_["use"].toInt(0) == 1;
}

void BeastModel::setOn(int64_t flag) {
    if (info_.isTable()) info_.set("use", Value(flag));
    fire(BeastEvent::ONRIDE_CHANGE);
}

void BeastModel::requestOn(int64_t flag) const {
    ctrl().requestOn(flag);
}

// ---- event bindings

void BeastModel::bindEvent(const std::string& field, const std::string& event,
                           services::GlobalEvent::Fn fn) {
    // Each field holds one binding. Storing a new handle over the old one would leave that binding
    // on the bus with nothing left to remove it.
    clearEvent(field);
    handles_[field] = services::GlobalEvent::getInstance().Bind(event, std::move(fn));
}

void BeastModel::clearEvent(const std::string& field) {
    const auto it = handles_.find(field);
    if (it == handles_.end()) return;
    // The handle is read through the iterator, so the entry can be erased only afterwards.
    services::GlobalEvent::getInstance().UnBind(it->second);
    handles_.erase(it);
}

bool BeastModel::isBound(const std::string& field) const {
    const auto it = handles_.find(field);
    // The bus is asked as well, because it may have dropped a binding whose handle is still in the
    // map.
    return it != handles_.end() && services::GlobalEvent::getInstance().isBound(it->second);
}

}  // namespace game
