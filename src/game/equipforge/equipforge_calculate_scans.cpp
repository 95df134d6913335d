// The red-dot scans, item pickers, glow, display names, resonance sets and jewel lookups.

#include <algorithm>

#include "base/lazy_loader.h"
#include "common/common_goods_type.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "config/equip_rule_tables.h"
#include "config/forge_tables.h"
#include "config/fuse_tables.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/equip/equip_calculate.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/equipforge_const.h"
#include "game/equipforge/equipforge_rules_support.h"
#include "services/global_event.h"

namespace game {

using common::GoodsVo;
using common::GoodsVoPtr;
using config::ForgeTables;
using engine::Value;
using namespace forge_rules;
using Ext = GoodsVo::AttrExt;
namespace State = EquipForgeStateConst;

namespace {

// Event name that checkAllEquip fires, with kFunSmith as the first value and the combined answer
// as the second.
constexpr const char* kTishiFun = "NavContants.TISHI_FUN";
constexpr const char* kFunSmith = "FUN_SMITH";
constexpr int64_t kNoSocketType = 108;  // amulets take no jewel
constexpr int64_t kNoLevUpType = 121;   // neither strengthened nor levelled
constexpr int64_t kFrontSetType = 107;  // shown first in a resonance set
// Used twice in getEquipNameByVo: for an item without a config row, and for a quality that has no
// colour of its own.
constexpr int64_t kDefaultNameColour = 302;

// Runs the per-item check on every worn item (no early stop, so every row's dot is renewed).
bool scanTab(int64_t owner, const char* kind, ForgeResult (*check)(const GoodsVo&)) {
    // The check stands left of || on purpose: with `any` first, one hit would short-circuit the
    // checks of the items after it.
    bool any = false;
    for (const GoodsVoPtr& vo : wornItems(owner))
        any = check(*vo).ok() || any;
    // The tab is reported on a false answer as well as a true one, so an owner with nothing to do
    // is still passed on.
    reportTab(kind, any);
    return any;
}

// The level comes from the config row of the jewel's bid; the jewel entry itself is read for
// nothing else.
int64_t jewelLevel(const Value& jewel) {
    return itemRow(jewel["bid"].toInt())["lev"].toInt();
}

}  // namespace

// ---------------- scans

bool EquipForgeCalculate::checkIsUpdateStrength(int64_t owner) {
    return scanTab(owner, kind::STRENGTHEN, &isUpdateStrengthByVo);
}

bool EquipForgeCalculate::checkIsUpdateLev(int64_t owner) {
    return scanTab(owner, kind::UPDATE_LEV, &isUpdateLevByVo);
}

bool EquipForgeCalculate::checkIsUpdateXilian(int64_t owner) {
    return scanTab(owner, kind::XI_LIAN, &isEquipXilianByVo);
}

bool EquipForgeCalculate::checkIsUpdateStar(int64_t owner) {
    return scanTab(owner, kind::UPDATE_STAR, &isEquipUpdateStarByVo);
}

// Combines five scans, two of which live in EquipCalculate. The checkIsUpdateXilian scan is not
// among them, so an item that passes only that check leaves the answer false.
bool EquipForgeCalculate::checkAllEquip(int64_t owner) {
    // Each scan runs whatever the others answered: each one renews its own tab's dot.
    bool any = checkIsUpdateLev(owner);
    any = checkIsUpdateStrength(owner) || any;
    any = EquipCalculate::checkIsUpdateLianshen(owner) || any;
    any = EquipCalculate::checkIsInlayJewel(owner) || any;
    any = checkIsUpdateStar(owner) || any;
    // Fired once, after the last scan and also when nothing was found, so listeners get the final
    // answer and not a partial one.
    services::GlobalEvent::getInstance().Fire(kTishiFun, {Value(kFunSmith), Value(any)});
    return any;
}

// ---------------- extremes

EquipForgeCalculate::StrengthExtremes EquipForgeCalculate::getMaxMinEquipStrengthLev() {
    // Both ends start from the defaults of StrengthExtremes, which is also what comes back when
    // nothing is worn. The two tests are separate ifs, so one item can set both ends. The
    // comparisons are strict: of two items at level 8, the first one met is kept.
    StrengthExtremes out;
    for (const GoodsVoPtr& vo : wornItems(0)) {
        if (vo->intensify_lev > out.highest) {
            out.highest = vo->intensify_lev;
            out.highItem = vo;
        }
        if (vo->intensify_lev < out.lowest) {
            out.lowest = vo->intensify_lev;
            out.lowItem = vo;
        }
    }
    return out;
}

// Same search as for strengthen levels, but over each jewel of each worn item. An item without
// jewels adds nothing, so it does not pull the lowest end down. Level, item and jewel bid are set
// together and must stay together, or they would describe different jewels.
EquipForgeCalculate::InlayExtremes EquipForgeCalculate::getMaxMinInlayLev() {
    InlayExtremes out;
    for (const GoodsVoPtr& vo : wornItems(0)) {
        for (const Value& jewel : vo->getJewelLsit().elements()) {
            const int64_t lev = jewelLevel(jewel);
            if (lev > out.highest) {
                out.highest = lev;
                out.highItem = vo;
                out.highJewel = jewel["bid"].toInt();
            }
            if (lev < out.lowest) {
                out.lowest = lev;
                out.lowItem = vo;
                out.lowJewel = jewel["bid"].toInt();
            }
        }
    }
    return out;
}

// ---------------- pickers

GoodsVoPtr EquipForgeCalculate::getEquipVoByType(int64_t type) {
    // Returns the first match in the order of wornItems, or null if no worn item has the type; the
    // feature link turns that null into an empty value.
    for (const GoodsVoPtr& vo : wornItems(0))
        if (itemType(*vo) == type) return vo;
    return nullptr;
}

// Stops at the first item that passes, unlike the scans above. The cheap level test comes first,
// so the star check runs only for items that reach leastItemLev.
EquipForgeCalculate::ItemPick EquipForgeCalculate::isGuideShengXing(int64_t leastItemLev) {
    for (const GoodsVoPtr& vo : wornItems(0)) {
        if (itemLev(*vo) >= leastItemLev && isEquipUpdateStarByVo(*vo).ok()) return {true, vo};
    }
    return {};
}

// Picks in two tiers. An item at the "tupo" level that passes checkIsEquipBreach wins at once;
// otherwise the first item at that level is returned. With a limit of 60 and worn levels 50, 70,
// 80, the 80 is picked if it alone passes the check, and the 70 if none does. So a true `found`
// means only that the level was reached. A missing constant gives an empty pick.
EquipForgeCalculate::ItemPick EquipForgeCalculate::isRoleEquipUpToBreakUp() {
    const auto tupo = intensifyConst("tupo");
    if (!tupo) return {};
    GoodsVoPtr first;
    for (const GoodsVoPtr& vo : wornItems(0)) {
        if (static_cast<double>(itemLev(*vo)) < *tupo) continue;
        if (checkIsEquipBreach(*vo)) return {true, vo};
        if (!first) first = vo;
    }
    if (first) return {true, first};
    return {};
}

// ---------------- glow and names

std::string EquipForgeCalculate::getStrengthEffectName(const GoodsVo& item) {
    // The two thresholds differ: at strengthen level 8 a fate stone still gets no effect, while
    // another item glows from 7. Past the threshold, an active red effect takes its own effect
    // from the table, and without a row there it falls back to GLOW_EFFECT.
    const int64_t threshold = common::CommonGoodsType::isFateStoneGoods(item.bid)
                                  ? EquipForgeConst::FATE_STONE_GLOW_LEV
                                  : EquipForgeConst::GLOW_LEV;
    if (item.intensify_lev < threshold) return "";
    if (item.isActivateRedEffect()) {
        const Value row =
            ForgeTables::resonateAttrEffect(item.getAttrExtByCode(Ext::cur_red_prefixId));
        if (row.isTable()) return row["effect"].toText();
    }
    return EquipForgeConst::GLOW_EFFECT;
}

EquipForgeCalculate::EquipName EquipForgeCalculate::getEquipNameByVo(
    const GoodsVoPtr& item, std::optional<int64_t> prefixId,
    std::optional<std::string> prefixName) {
    // The name is built from the inside out: base name, then prefix, then grade. Base "Blade",
    // prefix "Fire" and grade "Gold" give "[Gold] Fire.Blade".
    const Value row = item ? itemRow(item->bid) : Value();
    if (!row.isTable()) return {"", config::ConfigColor::labelColor(kDefaultNameColour)};
    EquipName out;
    out.name = row["name"].toText();
    const int64_t quality = common::CommonGoodsType::getQualityByVo(GoodsVo::wrap(item));
    out.color = config::ConfigColor::quality4BColor(quality).value_or(
        config::ConfigColor::labelColor(kDefaultNameColour));
    // The item's own prefix is read only when the caller passes neither argument. Passing a
    // prefixId of 0 therefore shows the name without a prefix, whatever the item carries.
    if (!prefixId && !prefixName) prefixId = item->getAttrExtByCode(Ext::cur_red_prefixId);
    std::string prefix = prefixName.value_or("");
    // A positive id wins over a prefixName passed beside it.
    if (prefixId.value_or(0) > 0) prefix = getGongMingPrefixName(*prefixId);
    // A prefix id without a name still leads the name with its full stop.
    if (prefixName || prefixId.value_or(0) > 0)
        out.name = common::StringFormat("{0}.{1}", {Value(prefix), Value(out.name)});
    // Grade 0, or a grade without a row in EqmGradeBase, adds no brackets.
    const int64_t grade = item->getAttrExtByCode(Ext::lianshen_lev);
    const Value gradeRow = base::Config::get("EqmGradeBase")[grade];
    if (grade > 0 && gradeRow.isTable())
        out.name = std::string("[").append(gradeRow["name"].toText()).append("] ").append(out.name);
    return out;
}

EquipForgeCalculate::EquipName EquipForgeCalculate::getEquipNameStrengthByVo(
    const GoodsVoPtr& item) {
    // A null item is accepted: getEquipNameByVo answers it with an empty name, and the test below
    // keeps the level from being read.
    EquipName out = getEquipNameByVo(item);
    if (item && item->intensify_lev > 0) out.name += " +" + std::to_string(item->intensify_lev);
    return out;
}

std::string EquipForgeCalculate::getGongMingPrefixName(int64_t prefixId) {
    return ForgeTables::resonateAttrEffect(prefixId)["name"].toText();
}

// Takes two lookups: the type's own row gives need_eqm_type, and the description comes from that
// second type's row.
std::string EquipForgeCalculate::getPrefixTypeName(int64_t type) {
    const Value own = ForgeTables::resonateActivate(type);
    if (!own.isTable()) return "";
    return ForgeTables::resonateActivate(own["need_eqm_type"].toInt())["desc"].toText();
}

// Follows need_eqm_type for at most two steps, so the list holds one to three types; a type
// without a row comes back alone.
std::vector<int64_t> EquipForgeCalculate::getTaoTypeList(int64_t type) {
    std::vector<int64_t> set{type};
    const Value own = ForgeTables::resonateActivate(type);
    if (own.isTable()) {
        const int64_t second = own["need_eqm_type"].toInt();
        set.push_back(second);
        const Value next = ForgeTables::resonateActivate(second);
        if (next.isTable()) set.push_back(next["need_eqm_type"].toInt());
    }
    // Sorted first, then kFrontSetType is moved to the front while the rest keep their order: 105,
    // 109, 107 becomes 105, 107, 109 and then 107, 105, 109.
    std::sort(set.begin(), set.end());
    const auto front = std::find(set.begin(), set.end(), kFrontSetType);
    if (front != set.end()) std::rotate(set.begin(), front, front + 1);
    return set;
}

// ---------------- jewels

EquipForgeCalculate::InlayNum EquipForgeCalculate::getInlayNumByVo(const GoodsVo& item) {
    const auto sockets = config::EquipRuleTables::jewelSockets(itemLev(item));
    return {sockets.groove, sockets.jewelLev};
}

// The pair is material first, count second; isJewelUpLev relies on that order when it looks in the
// backpack.
std::optional<std::pair<int64_t, int64_t>> EquipForgeCalculate::calcJewelLevelUpNum(
    int64_t jewelId) {
    const auto step = config::FuseTables::nextJewel(jewelId);
    if (!step) return std::nullopt;
    return std::make_pair(step->material, step->count);
}

// The order of tests decides the reason given. A jewel already at the socket's level cap answers
// LEV_LIMIT, one with no next step fails without a reason, and a shortage answers ITEMS_LESS.
// Having exactly the needed count is enough.
ForgeResult EquipForgeCalculate::isJewelUpLev(const GoodsVo& item, const Value& jewel) {
    if (jewelLevel(jewel) >= getInlayNumByVo(item).jewelLev)
        return result(Value(false), Value(State::LEV_LIMIT));
    const auto need = calcJewelLevelUpNum(jewel["bid"].toInt());
    if (!need) return result(Value(false));
    if (backPackCount(need->first) >= need->second) return okResult();
    return result(Value(false), Value(State::ITEMS_LESS));
}

bool EquipForgeCalculate::isEquipJewelUpLev(const GoodsVo& item) {
    for (const Value& jewel : item.getJewelLsit().elements())
        if (isJewelUpLev(item, jewel).ok()) return true;
    return false;
}

// Only the listed pairs of kind and type are refused; other kinds accept each item type.
bool EquipForgeCalculate::checkIsEquipList(const GoodsVo& item, std::string_view kind) {
    const int64_t type = itemType(item);
    if (kind == kind::INLAY && type == kNoSocketType) return false;
    if ((kind == kind::UPDATE_LEV || kind == kind::STRENGTHEN) && type == kNoLevUpType)
        return false;
    return true;
}

ForgeResult EquipForgeCalculate::isInlayJewelByVo(const GoodsVo& item) {
    // Every exit goes through this helper, which reports the item's inlay state; returning a bare
    // result would skip that report.
    const auto answer = [&item](ForgeResult r) {
        return reportItem(kind::INLAY, item, std::move(r), Value(false));
    };
    // Both the item's level and the role's level must reach their limits. A missing constant
    // counts as 0, and an item without a config row skips this gate.
    const int64_t lev = itemLev(item);
    if (itemRow(item.bid).isTable() &&
        (!(static_cast<double>(lev) >= intensifyConst("xiangqian_srv").value_or(0)) ||
         !(static_cast<double>(roleField("lev")) >= intensifyConst("xiangqian").value_or(0))))
        return answer(result(Value(false), Value(State::LEV_DOWN)));
    if (!checkIsEquipList(item, kind::INLAY))
        return answer(result(Value(false), Value(EquipForgeConst::INLAY_WRONG_TYPE)));
    const InlayNum sockets = getInlayNumByVo(item);
    if (item.getJewelsNum() >= sockets.groove)
        return answer(result(Value(false), Value(EquipForgeConst::INLAY_FULL)));
    // An item takes one jewel of each type, so the types already set are collected to rule out
    // their like in the bag.
    std::vector<int64_t> inlaidTypes;
    for (const Value& jewel : item.getJewelLsit().elements())
        inlaidTypes.push_back(itemRow(jewel["bid"].toInt())["type"].toInt());
    BackPackCtrl& bag = BackPackCtrl::getInstance();
    // Until the bag has data the search is skipped, and the answer is a plain false without a
    // reason.
    if (bag.hasData()) {
        for (const auto& [id, vo] :
             bag.getData().getBagItemList(BackPackConst::Bag_Code::BACKPACK)) {
            if (!vo || !common::CommonGoodsType::isJewelItem(vo->bid)) continue;
            const Value row = itemRow(vo->bid);
            // A jewel at the cap itself fits: with a cap of 5, a level 5 jewel can be set here,
            // though isJewelUpLev refuses to raise it.
            if (row["lev"].toInt() > sockets.jewelLev) continue;
            if (std::find(inlaidTypes.begin(), inlaidTypes.end(), row["type"].toInt()) !=
                inlaidTypes.end())
                continue;
            // The first jewel that fits is offered, not the highest; its bid travels as the second
            // result.
            return answer(result(Value(true), Value(vo->bid)));
        }
    }
    return answer(result(Value(false)));
}

}  // namespace game
