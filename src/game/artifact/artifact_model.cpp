/*
 * Keeps the player's artifact list and works out from it, together with the config tables, what
 * the pages need: attributes, power, next upgrade, medals and tip texts. The list comes in whole
 * through setMySqInfo; setMyUseId and setStarInfo then patch it in place, and each fires its event
 * after the change. The queries read the tables afresh, except for the star and layer counts,
 * which are cached until config() runs. Until a first list arrives the changes are ignored and the
 * queries answer as for a player who owns nothing.
 */
#include "game/artifact/artifact_model.h"

#include <algorithm>
#include <cmath>

#include "base/event_bus.h"
#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_tips_manager.h"
#include "common/game_data.h"
#include "common/string_format.h"
#include "config/attr_tables.h"
#include "config/fabao_tables.h"
#include "engine/core/log.h"
#include "game/artifact/artifact_events.h"
#include "game/artifact/artifact_helpers.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/message_fields.h"
#include "game/server_list.h"
#include "game/server_list_caps.h"

namespace game {

using base::Config;
using engine::Key;
using engine::Value;

namespace {

using artifact_helpers::kTipsDelay;
using artifact_helpers::kTipsFont;

using base::event_bus::fire;

// The kind a table key counts for: its index in kKinds, or -1.
int kindOf(std::string_view key) {
    // Tested before the exact names because the tables split this kind in two: red_def_s and
    // red_def_p both land on index 7, while the name in kKinds has no suffix.
    if (key.find("red_def") != std::string_view::npos) return 7;
    for (size_t i = 0; i < ArtifactModel::kKinds.size(); ++i)
        if (key == ArtifactModel::kKinds[i]) return static_cast<int>(i);
    return -1;
}

Value pair(const std::string& key, double value) {
    return Value::array({Value(key), Value(value)});
}

using artifact_helpers::numText;

std::string attrName(const std::string& key) {
    return config::attrNameOfKey(key).toText();
}

// Checks one list element against its widths; nullopt (logged) when it does not fit.
std::optional<ArtifactRecord> readRecord(const Value& e) {
    // Reads one integer column and accepts it only between 0 and max. A missing, non-integer or
    // out-of-range value returns false and leaves out as it was.
    const auto field = [&e](const char* name, int64_t max, int64_t& out) {
        const Value& v = e[name];
        if (!v.isInt() || v.toInt() < 0 || v.toInt() > max) return false;
        out = v.toInt();
        return true;
    };
    ArtifactRecord r;
    // The first failing column ends the check, and the half-filled record is thrown away, so a
    // stored record has all five values in range.
    if (!e.isTable() || !field("id", 0xFFFFFFFFLL, r.id) || !field("lev", 0xFFFF, r.lev) ||
        !field("star", 0xFFFF, r.star) || !field("status", 0xFF, r.status) ||
        !field("mark", 0xFF, r.mark)) {
        return std::nullopt;
    }
    return r;
}

}  // namespace

void ArtifactModel::config() {
    // Clearing the list and both cached counts means a new set-up starts with no artifacts and
    // measures the upgrade table again.
    mySqInfo.reset();
    maxNum.reset();
    maxLev.reset();
    using Args = std::vector<Value>;
    base::FeatureLinks::fill("ArtifactModel.getTotalPower",
                             [this](const Args&) { return Value(getTotalPower()); });
    base::FeatureLinks::fill("ArtifactModel.getOwnSimilar", [this](const Args& a) {
        // The artifact id is required, so a call without arguments gets nil. The career is
        // optional, and one that is not an integer counts as not given, which selects the player's
        // own.
        if (a.empty()) return Value();
        std::optional<int64_t> career;
        if (a.size() > 1 && a[1].isInt()) career = a[1].toInt();
        return Value(getOwnSimilar(a[0].toInt(0), career));
    });
    base::FeatureLinks::fill("ArtifactModel.getShenQiInfo", [this](const Args& a) {
        std::optional<int64_t> career;
        if (!a.empty() && a[0].isInt()) career = a[0].toInt();
        return getShenQiInfo(career);
    });
    base::FeatureLinks::fill("ArtifactModel.analyseIsUpgrade", [this](const Args&) {
        const auto id = analyseIsUpgrade();
        return id ? Value(*id) : Value();
    });
    base::FeatureLinks::fill("ArtifactModel.isGain", [this](const Args& a) {
        return Value(!a.empty() && isGain(a[0].toInt(0)));
    });
}

void ArtifactModel::clearEvent(services::GlobalEvent::Handle& handle) {
    if (handle != 0) services::GlobalEvent::getInstance().UnBind(handle);
    // Zero marks a handle as unbound, so clearing it twice is harmless.
    handle = 0;
}

int64_t ArtifactModel::ownCareer() {
    return common::GameData::getInstance().getRoleVo()["career"].toInt(0);
}

// ---- the held list

void ArtifactModel::setMySqInfo(const Value& msg) {
    const MessageFields f(15700, msg);
    const Value* list = f.find("shenqi_list");
    if (!list) {
        engine::logError("artifact list 15700 without a readable list, dropped");
        return;
    }
    // The new list is built aside and moved in at the end, so the event's listeners see it
    // complete.
    Info info;
    // An answer without use_id keeps the current one. This has to be read before the old list is
    // replaced below.
    info.use_id = f.has("use_id") ? f.integer("use_id") : getMyUseId();
    // One record per artifact the server lists, by its 32-bit id, whether the shipped design
    // has its row or not.
    for (const Value& e : takeList(15700, *list, "shenqi_list", kMaxOwnArtifacts)) {
        if (auto rec = readRecord(e))
            info.shenqi_list.push_back(*rec);
        else
            engine::logError("artifact list 15700: an unreadable record skipped");
    }
    mySqInfo = std::move(info);
    fire(ArtifactEvent::MY_INFO_CHANGE);
}

void ArtifactModel::setMyUseId(int64_t id) {
    // Before the first list there is no place to keep the id, so the change is dropped and no
    // event fires.
    if (!mySqInfo) return;
    mySqInfo->use_id = id;
    fire(ArtifactEvent::MY_USE_SUC);
}

void ArtifactModel::setStarInfo(const Value& msg) {
    const MessageFields f(15703, msg);
    // Layer and star are taken together or not at all: an answer lacking one of the fields leaves
    // the record alone, since a new star on an old layer would be a false position.
    if (!mySqInfo || !f.has("id") || !f.has("new_lev") || !f.has("new_star")) return;
    for (auto& rec : mySqInfo->shenqi_list) {
        // An id that is not in the list changes nothing and fires no event.
        if (rec.id != f.integer("id")) continue;
        rec.lev = f.integer("new_lev");
        rec.star = f.integer("new_star");
        fire(ArtifactEvent::MY_UP_SUC);
        return;
    }
}

// The pointer leads into the stored vector, so it is good only until the next list replaces it.
// Fetch it again after each update instead of keeping it. Null means no list or no such artifact.
const ArtifactRecord* ArtifactModel::getShenQiById(int64_t id) const {
    if (!mySqInfo) return nullptr;
    for (const auto& rec : mySqInfo->shenqi_list)
        if (rec.id == id) return &rec;
    return nullptr;
}

bool ArtifactModel::isGain(int64_t id) const {
    const ArtifactRecord* rec = getShenQiById(id);
    return rec && rec->status == 1;
}

// ---- tables

std::vector<Value> ArtifactModel::getShenQiList(int64_t career) const {
    // Two buckets joined at the end put released rows first and keep the table's order within each
    // group. Ids without a design row are left out.
    std::vector<Value> open, others;
    const Value rows = Config::get("Shenqi");
    for (const Value& id : Config::get("ShenqiList")[career].elements()) {
        const Value& row = rows[id];
        if (!row.isTable()) continue;
        (row["open"].toInt(0) == 1 ? open : others).push_back(row);
    }
    open.insert(open.end(), others.begin(), others.end());
    return open;
}

int64_t ArtifactModel::getOwnSimilar(int64_t id, std::optional<int64_t> career) const {
    const Value lists = Config::get("ShenqiList");
    // Positions are 1-based, so 0 can mean "not found yet". An id third in one career's list maps
    // to the third id of the wanted career.
    int64_t at = 0;
    lists.forEach([&](const Key&, const Value& list) {
        // forEach cannot be stopped early, so once a position is found the remaining lists are
        // passed over here.
        if (at != 0 || !list.isTable()) return;
        for (int64_t i = 1; i <= list.size(); ++i)
            if (list[i].toInt(-1) == id) {
                at = i;
                return;
            }
    });
    // An id found in no list comes back unchanged, as does one whose position the wanted career's
    // list does not fill.
    if (at == 0) return id;
    const Value& other = lists[career.value_or(ownCareer())][at];
    return other.isInt() ? other.toInt() : id;
}

Value ArtifactModel::getShenQiInfo(std::optional<int64_t> career) const {
    const auto list = getShenQiList(career.value_or(ownCareer()));
    if (list.empty()) return Value();
    return Value::array({list.front()["show_res"], list.front()});
}

void ArtifactModel::readShape() {
    // Both counts are cached together, zeros included, so an empty table is not searched again
    // before the next config().
    if (maxNum && maxLev) return;
    // The lowest id stands for "the first artifact met": every artifact has the same shape.
    const Value all = Config::get("ShenqiUpgrade");
    std::optional<int64_t> first;
    all.forEach([&](const Key& k, const Value& layers) {
        // An artifact whose first layer is not a table cannot give the star count and is passed
        // over.
        if (!k.isInt() || !layers[1].isTable()) return;
        if (!first || k.asInt() < *first) first = k.asInt();
    });
    maxNum = first ? all[*first][1].size() : 0;
    maxLev = first ? layerCount(*first) : 0;
}

int64_t ArtifactModel::getStarNum() {
    readShape();
    return *maxNum;
}

int64_t ArtifactModel::getStarMaxLev() {
    readShape();
    return *maxLev;
}

int64_t ArtifactModel::layerCount(int64_t id) {
    const Value layers = Config::get("ShenqiUpgrade")[id];
    int64_t n = 0;
    // Counts unbroken layers from 1, so a gap ends the count: with layers 1, 2 and 4 present the
    // answer is 2.
    while (layers[n + 1].isTable())
        ++n;
    return n;
}

Value ArtifactModel::upgradeRow(int64_t id, int64_t layer, int64_t pos) {
    return Config::get("ShenqiUpgrade")[id][layer][pos];
}

Value ArtifactModel::getShenQiStarAttr(int64_t id, int64_t layer, int64_t pos) {
    const Value& attr = upgradeRow(id, layer, pos)["attr"];
    return attr.isTable() ? attr : Value();
}

double ArtifactModel::getShenQiStarVal(int64_t id, int64_t layer, int64_t pos) {
    double sum = 0;
    // Adds up the values of all pairs at this position whatever their kind. A position without
    // attributes gives 0.
    for (const Value& p : getShenQiStarAttr(id, layer, pos).elements())
        sum += p[2].toNumber(0);
    return sum;
}

Value ArtifactModel::getShenQiByBadge(int64_t medalId, int64_t career) const {
    for (const Value& row : getShenQiList(career))
        if (row["medal_id"].toInt(-1) == medalId) return row;
    return Value();
}

// ---- rules

bool ArtifactModel::isFull(const ArtifactRecord& rec) {
    // Both halves are needed: the last layer with stars still unlit is not full, nor is a fully
    // lit lower layer.
    return rec.lev >= layerCount(rec.id) && rec.star == getStarNum();
}

ArtifactModel::Step ArtifactModel::nextStep(const ArtifactRecord& rec) {
    Step s;
    // A fully lit layer moves on to the first star of the next one. With 10 positions, layer 3
    // star 10 gives layer 4 position 1, and layer 3 star 4 gives layer 3 position 5.
    if (rec.star >= getStarNum()) {
        s.layer = rec.lev + 1;
        s.pos = 1;
    } else {
        s.layer = rec.lev;
        s.pos = rec.star + 1;
    }
    // The lower bound turns a fresh artifact at layer 0 into layer 1. The inner max keeps the
    // upper bound from dropping below 1 when the table is empty, which std::clamp does not allow.
    // A full artifact is held at the last layer, position 1, so callers must test isFull first.
    s.layer = std::clamp<int64_t>(s.layer, 1, std::max<int64_t>(1, getStarMaxLev()));
    return s;
}

int64_t ArtifactModel::shownLayer(const ArtifactRecord& rec) {
    // Capped by this artifact's own layers, so one with 9 layers, all lit, shows 9 and not 10.
    if (rec.star >= getStarNum()) return std::min(rec.lev + 1, layerCount(rec.id));
    return rec.lev;
}

bool ArtifactModel::medalEarned(const Value& row, const ArtifactRecord& rec) {
    const Value& cond = row["medal_condition_srv"];
    const int64_t lev = cond[1].toInt(0), star = cond[2].toInt(0);
    // The layer decides first and the star only breaks a tie. With a condition of {3, 5}, layer 3
    // star 5 earns the medal, layer 3 star 4 does not, and layer 4 star 0 does. A missing
    // condition reads as {0, 0}, which a listed record meets.
    return rec.lev > lev || (rec.lev == lev && rec.star >= star);
}

ArtifactModel::Attrs ArtifactModel::calculateAttr(const Value& row,
                                                  const ArtifactRecord* rec) const {
    Attrs out;
    const Value& attr = row["attr"];
    // Collects the pairs behind both sums under their table keys, so that the power is worked out
    // once over everything.
    Value powerList = Value::table();
    for (size_t i = 0; i < kKinds.size(); ++i) {
        // The two table keys are added into one displayed value but stay separate in the power
        // list.
        if (i == 7) {
            const double s = attr["red_def_s"].toNumber(0), p = attr["red_def_p"].toNumber(0);
            out.base[i] = s + p;
            powerList.append(pair("red_def_s", s));
            powerList.append(pair("red_def_p", p));
        } else {
            out.base[i] = attr[kKinds[i]].toNumber(0);
            powerList.append(pair(kKinds[i], out.base[i]));
        }
    }
    // A null record stands for an artifact not owned: layer 0, star 0.
    const int64_t lev = rec ? rec->lev : 0, star = rec ? rec->star : 0;
    const int64_t id = row["id"].toInt(0);
    for (int64_t p = 1; p <= static_cast<int64_t>(kKinds.size()); ++p) {
        // A lit position takes its row from the current layer, an unlit one from the layer below.
        // At layer 3 star 2, positions 1 and 2 read layer 3 and the rest layer 2. One row counts
        // per position; lower layers are not added on top.
        const int64_t layer = p <= star ? lev : std::max<int64_t>(0, lev - 1);
        for (const Value& e : getShenQiStarAttr(id, layer, p).elements()) {
            powerList.append(e);
            const int k = kindOf(e[1].textRef());
            // A key outside the eleven kinds still counts towards power but has no slot in the
            // star totals.
            if (k >= 0) out.star[static_cast<size_t>(k)] += e[2].toNumber(0);
        }
    }
    out.power = config::attrPower(powerList);
    return out;
}

int64_t ArtifactModel::getTotalPower() const {
    if (!mySqInfo) return 0;
    // Turns the table's named growth values into the pair list attrPower is given elsewhere. The
    // result is the power of one mark, worked out once and multiplied by each artifact's marks
    // below.
    Value grow = Value::table();
    Config::get("ShenqiOther")["grow"].forEach([&grow](const Key& k, const Value& v) {
        if (!k.isInt()) grow.append(pair(k.asText(), v.toNumber(0)));
    });
    const int64_t markPower = config::attrPower(grow);
    const Value rows = Config::get("Shenqi");
    const Value medals = Config::get("ShenqiMedal");
    int64_t total = 0;
    for (const auto& rec : mySqInfo->shenqi_list) {
        const Value& row = rows[rec.id];
        // Every listed artifact counts, activated or not: the total is of the artifacts.
        if (!row.isTable()) continue;
        total += calculateAttr(row, &rec).power + markPower * rec.mark;
        const Value& medal = medals[row["medal_id"]];
        // The medal's power comes on top only once the record has reached the condition in its own
        // row.
        if (medal.isTable() && medalEarned(row, rec)) total += config::attrPower(medal["attr"]);
    }
    return total;
}

std::optional<int64_t> ArtifactModel::analyseIsUpgrade() {
    if (!mySqInfo) return std::nullopt;
    // Coins are read once, as each artifact is tested alone against the full purse: the answer is
    // one upgrade the player can pay, not a set of them.
    const int64_t coin = common::GameData::getInstance().getRoleVo()["coin"].toInt(0);
    auto& bag = BackPackCtrl::getInstance().getData();
    for (const auto& rec : mySqInfo->shenqi_list) {
        // Leaves out artifacts not activated, without upgrade rows or already full. The full test
        // must come before nextStep, which would otherwise point back into the last layer.
        if (rec.status <= 0 || layerCount(rec.id) == 0 || isFull(rec)) continue;
        const Step s = nextStep(rec);
        const Value row = upgradeRow(rec.id, s.layer, s.pos);
        if (!row.isTable()) continue;
        const Value& cost = row["item_cost"];
        // Item and coins must both suffice, and owning exactly the cost is enough. A row without a
        // cost reads as 0. The first match in list order is returned.
        if (bag.getBackPackItemNumByBid(cost[1].toInt(0)) >= cost[2].toInt(0) &&
            coin >= row["coin_cost"].toInt(0)) {
            return rec.id;
        }
    }
    return std::nullopt;
}

int64_t ArtifactModel::flyUpMarkBonus(int64_t flyUpLev) {
    return config::flyUpEngravingBonus(flyUpLev);
}

int64_t ArtifactModel::getKYCount(int64_t id, int64_t layer, int64_t star, int64_t flyUpLev) {
    const Value& layers = Config::get("ShenqiMark")[id];
    // The bonus is added only to a layer that exists, so an unknown artifact or layer gives 0 even
    // when the bonus is not.
    if (!layers.isTable() || !layers[layer].isTable()) return 0;
    return layers[layer][star].toInt(0) + flyUpMarkBonus(flyUpLev);
}

int64_t ArtifactModel::getSqMaxCeng(int64_t id, int64_t flyUpLev) {
    const Value& layers = Config::get("ShenqiMark")[id];
    if (!layers.isTable()) return 0;
    // The limit is one more than the number of layers in the mark table, plus the bonus: 9 layers
    // and a bonus of 2 give 12.
    return layers.size() + 1 + flyUpMarkBonus(flyUpLev);
}

// ---- tips

std::string ArtifactModel::badgeTipsText(int64_t medalId, int64_t career, bool activated) const {
    const Value medal = Config::get("ShenqiMedal")[medalId];
    if (!medal.isTable()) return "";
    const std::string colour = activated ? "#00ff00" : "#666666";
    std::string lines;
    for (const Value& p : medal["attr"].elements()) {
        const std::string key = p[1].toText();
        std::string value = numText(p[2].toNumber(0));
        // These two kinds are stored in tenths of a percent and shown as whole percents, rounded
        // down: 125 becomes 12%.
        if (key == "reduce" || key == "hurt")
            value = std::to_string(static_cast<int64_t>(std::floor(p[2].toNumber(0) / 10))) + "%";
        lines += "<div fontcolor=" + colour + ">\n" + attrName(key) + " +" + value + "</div>";
    }
    // The medal does not name its artifact, so the row is searched in the given career's list. It
    // fills the artifact name and the layer in the text.
    const Value owner = getShenQiByBadge(medalId, career);
    const std::string fmt =
        std::string("<div fontcolor=##ffc602>{0}\n</div>") +
        (activated ? "" : "<div fontcolor=#ff0000>未激活\n</div>") +
        "<div><div fontcolor=##ffc602>\n{1}</div>提升至<div fontcolor=##ffc602>{2}层</div>"
        "时可激活该徽章，获得额外属性加成：\n</div>" +
        lines;
    return common::StringFormat(fmt, {medal["name"], Value(owner["name"].toText()),
                                      Value(owner["medal_condition"].toInt(0))});
}

void ArtifactModel::showBadgeTips(int64_t medalId, engine::Widget* sender,
                                  engine::Widget::TouchEventType type,
                                  std::optional<int64_t> career, bool activated) const {
    // Other touch phases and a null sender stop here, before any text is built.
    if (type != engine::Widget::TouchEventType::ENDED || !sender) return;
    common::CommonTipsManager::getInstance().showCommonTipsII(
        badgeTipsText(medalId, career.value_or(ownCareer()), activated),
        sender->getTouchBeganPosition(), kTipsFont, kTipsDelay);
}

std::string ArtifactModel::keYinTipsText(int64_t id, int64_t layer, int64_t star, int64_t marks,
                                         int64_t flyUpLev) {
    // Star columns start at 1, so a layer with no star lit uses the first column for its cap.
    const int64_t cap = getKYCount(id, layer, star == 0 ? 1 : star, flyUpLev);
    std::string text = "<div fontcolor=#ffff00>神器刻印\n\n</div>";
    text += "<div >当前刻印次数：<div fontcolor=#00ff00>" + std::to_string(marks) + "/" +
            std::to_string(cap) + "</div>\n\n</div>";
    text += "<div >激活神器后每提升<div fontcolor=#00ff00>1层</div>即可获得\n1次刻印机会\n</div>";
    text += "<div fontcolor=#ffff00>每把神器最高可刻印" +
            std::to_string(getSqMaxCeng(id, flyUpLev)) + "次\n</div>";
    text += "<div >永久增加神器属性：\n</div>";
    const Value grow = Config::get("ShenqiOther")["grow"];
    if (grow.isTable()) {
        // These six lead in a fixed order. Further keys follow sorted by name, so the tip reads
        // the same however the table is walked.
        static constexpr std::array<const char*, 6> kFirst = {"hp_max", "atk_s", "atk_p",
                                                              "def_s",  "def_p", "atk_speed"};
        std::vector<std::string> keys(kFirst.begin(), kFirst.end());
        std::vector<std::string> rest;
        grow.forEach([&](const Key& k, const Value&) {
            if (!k.isInt() && std::find(keys.begin(), keys.end(), k.asText()) == keys.end())
                rest.push_back(k.asText());
        });
        std::sort(rest.begin(), rest.end());
        keys.insert(keys.end(), rest.begin(), rest.end());
        for (const auto& key : keys) {
            const Value& v = grow[key];
            // A leading key the table lacks gets no line, instead of showing +0.
            if (v.isNil()) continue;
            text += common::StringFormat(
                "<div fontcolor=#00ff00>{0}+{1}\n</div>",
                {Value(attrName(key)), Value(numText(v.toNumber(0) * static_cast<double>(marks)))});
        }
        text += "\n";
    }
    text += "<div >神器刻印石可以通过活动获得</div>";
    return text;
}

void ArtifactModel::showKeYinTips(engine::Widget* sender, engine::Widget::TouchEventType type,
                                  int64_t id, int64_t layer, int64_t star, int64_t marks,
                                  int64_t flyUpLev) const {
    if (type != engine::Widget::TouchEventType::ENDED || !sender) return;
    common::CommonTipsManager::getInstance().showCommonTipsII(
        keYinTipsText(id, layer, star, marks, flyUpLev), sender->getTouchBeganPosition(), kTipsFont,
        kTipsDelay);
}

}  // namespace game
