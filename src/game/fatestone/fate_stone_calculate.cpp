/*
 * Answers questions about fate stones by joining a stone's record with the design row found
 * through its bid. Nothing is cached here: worn stones are read from FateStoneData through the
 * controller and formation places from FormCtrl, anew on each call. Suit checks run from wornOf
 * through isActivateStoneSuit to isActivateEquipSuit, and attribute sums run from the stones'
 * extended lists through getSumAttrsByEquipList into managerAttr. fillLinks publishes the quality
 * lookup under a link name, so it has to run before that name is called.
 */
#include "game/fatestone/fate_stone_calculate.h"

#include <algorithm>
#include <set>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/path_tool.h"
#include "config/attr_tables.h"
#include "config/destiny_tables.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "game/backpack/back_pack_const.h"
#include "game/fatestone/fate_stone_ctrl.h"
#include "game/fatestone/fate_stone_data.h"
#include "game/form/form.h"
#include "game/hero/hero_equip_ctrl.h"
#include "game/role/role_ctrl.h"

namespace game::FateStoneCalculate {

using base::FeatureLinks;
using engine::Value;
namespace Use_Code = BackPackConst::Use_Code;

namespace {

constexpr int64_t kPercentTens = 2;
constexpr double kTenth = 0.1;

Value itemRow(int64_t bid) {
    return config::destinyItem(bid);
}

// The tens digit of the state decides: 21 / 10 % 10 is 2, so a percentage, while 12 gives 1 and
// 200 gives 0, both flat.
bool isPercentState(int64_t state) {
    return state / 10 % 10 == kPercentTens;
}

// Lends a pointer into the state's own map, so use it at once and don't keep it. A partner record
// without a numeric id gives nullptr, which callers must check.
const ItemMap* wornOf(bool isRole, const Value& partner) {
    FateStoneData& data = FateStoneCtrl::getInstance().getData();
    if (isRole) return data.getRoleFateStoneList();
    if (partner.isTable() && partner["id"].isNumber())
        return &data.getPartnerFateStoneById(partner["id"].toInt());
    return nullptr;
}

// The raw star level, without the cut of shownStars; costs and filters work on this one.
int64_t starOf(const GoodsVo& vo) {
    return vo.getAttrExtByCode(GoodsVo::AttrExt::fateStoneStarLev);
}

// The formation position of a partner (> 0: placed).
int64_t formPos(int64_t partnerId) {
    return FormCtrl::getInstance().getPartnerFormPos(partnerId);
}

int64_t supportPos(int64_t partnerId, int64_t set) {
    return FormCtrl::getInstance().getPartnerSupportPos(partnerId, set);
}

// The attribute code comes through a feature link, so a non-number answer counts as not being in
// that formation.
bool inFetterForm(const Value& partner) {
    const Value code = FeatureLinks::call("PartnerExtConstants.isFetterCommonForm");
    if (!code.isNumber()) return false;
    return HeroEquipCtrl::getAttrExtByCode(partner, code.toInt()).toInt(0) == 1;
}

}  // namespace

int64_t shownStars(const GoodsVo& vo) {
    const int64_t lev = vo.getAttrExtByCode(GoodsVo::AttrExt::fateStoneStarLev);
    // Keeps the upper bound at 0 or more, since std::clamp is undefined when its upper bound lies
    // below the lower one.
    const int64_t most = std::max<int64_t>(config::destinyStatic("star_type"), 0);
    if (lev > most)
        engine::logError("fate stone %lld: star level %lld above the %lld star types, %lld shown",
                         static_cast<long long>(vo.id), static_cast<long long>(lev),
                         static_cast<long long>(most), static_cast<long long>(most));
    return std::clamp<int64_t>(lev, 0, most);
}

int64_t getItemQuality(const GoodsVo& vo) {
    const int64_t q = vo.getAttrExtByCode(GoodsVo::AttrExt::fateStoneQuality);
    return q > 0 ? q : 1;
}

std::string getItemIconPic(const GoodsVo& vo) {
    const Value row = itemRow(vo.bid);
    if (!row.isTable()) return {};
    return config::stoneIcon(row["part_id"].toInt(0), vo.intensify_lev);
}

std::string getItemSuitIcon(const GoodsVo& vo) {
    const Value row = itemRow(vo.bid);
    if (!row.isTable()) return {};
    return common::PathTool::getFateStoneRes(row["res"].toText());
}

bool isCanPutOnStone(const GoodsVo& vo, int64_t slot) {
    const Value row = itemRow(vo.bid);
    return row.isTable() && row["part_id"].toInt(0) == slot;
}

std::map<int64_t, SuitCount> isActivateStoneSuit(const ItemMap* worn) {
    std::map<int64_t, SuitCount> suits;
    if (!worn) return suits;
    for (const auto& [id, vo] : *worn) {
        if (!vo) continue;
        const Value row = itemRow(vo->bid);
        if (!row.isTable()) continue;
        // Indexing creates the suit's entry with zero counts. Stones whose row has no group_id
        // gather under suit 0.
        SuitCount& c = suits[row["group_id"].toInt(0)];
        // The post-increment lets just the first stone of a suit set activate_num. Three stones of
        // one suit that needs 2 end as num 3, activate_num 2.
        if (c.num++ == 0) c.activate_num = row["activate_num"].toInt(0);
    }
    return suits;
}

std::tuple<bool, int64_t, int64_t> isActivateEquipSuit(int64_t suit, bool isRole,
                                                       const Value& partner) {
    const auto suits = isActivateStoneSuit(wornOf(isRole, partner));
    const auto it = suits.find(suit);
    if (it == suits.end()) return {false, 0, 0};
    // Reaching the needed number is enough: 2 worn of 2 is active, 1 of 2 is not.
    return {it->second.num >= it->second.activate_num, it->second.num, it->second.activate_num};
}

std::vector<FateStoneWearer> getRolePartnerArr() {
    std::vector<FateStoneWearer> partners;
    const Value& list = HeroEquipCtrl::getInstance().getPartnerList();
    if (list.isTable()) {
        list.forEach([&](const engine::Key&, const Value& partner) {
            if (!partner.isTable() || !partner["id"].isNumber()) return;
            FateStoneWearer w;
            w.vo = partner;
            w.id = partner["id"].toInt();
            w.bid = partner["bid"].toInt(0);
            w.lev = partner["lev"].toInt(0);
            w.pos1 = formPos(w.id) > 0 ? 1 : 0;
            // Support wins over the fetter formation: a partner in both gets 2, and the fetter
            // check isn't even made.
            w.pos2 = supportPos(w.id, 1) > 0 ? 2 : (inFetterForm(partner) ? 1 : 0);
            if (base::Config::get("PartnerBase")[w.bid]["is_show"].toInt(0) != 1) return;
            if (w.pos1 <= 0 && w.pos2 <= 0) return;
            partners.push_back(std::move(w));
        });
    }
    // Equal partners keep the partner list's order (ascending id).
    std::stable_sort(partners.begin(), partners.end(),
                     [](const FateStoneWearer& a, const FateStoneWearer& b) {
                         // Comparing with > sorts downwards, and the level counts only when both
                         // positions are equal. A formation partner (1, 0, level 10) therefore
                         // comes before a support one (0, 2, level 80).
                         return std::tie(a.pos1, a.pos2, a.lev) > std::tie(b.pos1, b.pos2, b.lev);
                     });
    std::vector<FateStoneWearer> out;
    out.reserve(partners.size() + 1);
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    // The role is added after the sort, so its level never moves it. Without a role record the
    // list starts with a partner; check isRole rather than the index.
    if (role.isTable()) {
        FateStoneWearer w;
        w.isRole = true;
        w.vo = role;
        w.lev = role["lev"].toInt(0);
        out.push_back(std::move(w));
    }
    for (auto& p : partners)
        out.push_back(std::move(p));
    return out;
}

bool isGoodsEnoughCondition(const GoodsVo* vo, int64_t useCode, int64_t suit, int64_t star,
                            int64_t quality, int64_t slot) {
    if (!vo || vo->bid == 0) return false;
    const Value row = itemRow(vo->bid);
    // The suit and slot filters reject only on a design row that differs; a stone without a row
    // passes both.
    if (suit > 0 && row.isTable() && row["group_id"].toInt(0) != suit) return false;
    if (slot > 0 && row.isTable() && row["part_id"].toInt(0) != slot) return false;
    // With a star filter of 3, the backpack mode keeps stars 3 and up and the refining mode keeps
    // 3 and down. Any other use code ignores the star and quality filters.
    const auto bound = [useCode](int64_t have, int64_t filter) {
        if (filter <= 0) return true;
        if (useCode == Use_Code::IN_FATESTONE_BACKPACK) return have >= filter;
        if (useCode == Use_Code::IN_FATESTONE_REFINING) return have <= filter;
        return true;
    };
    return bound(starOf(*vo), star) && bound(getItemQuality(*vo), quality);
}

common::GoodsVoPtr isPutOnEquipByPos(int64_t bid, bool isRole, const Value& wearer) {
    if (bid == 0 || !wearer.isTable()) return nullptr;
    const Value row = itemRow(bid);
    if (!row.isTable()) return nullptr;
    const ItemMap* worn = wornOf(isRole, wearer);
    if (!worn) return nullptr;
    // The slot is taken from the design rows of both stones, not from the map key, which plays no
    // part in the match.
    const int64_t slot = row["part_id"].toInt(0);
    for (const auto& [id, vo] : *worn) {
        if (!vo) continue;
        const Value own = itemRow(vo->bid);
        if (own.isTable() && own["part_id"].toInt(0) == slot) return vo;
    }
    return nullptr;
}

std::pair<std::string, int64_t> getFullNameByGoodsVo(const GoodsVo& vo) {
    const Value item = config::ItemTable::get(vo.bid);
    // Without an item row the name is empty and the grade is 1, whatever the strengthen level.
    if (!item.isTable()) return {"", 1};
    const int64_t lev = vo.intensify_lev;
    return {config::stoneDisplayName(item["name"].toText(), lev), config::stoneNameGrade(lev)};
}

int64_t getTakeOffCostByEquipVo(const GoodsVo& vo) {
    return config::stoneUnsetCost(starOf(vo), vo.intensify_lev);
}

std::pair<AttrTotals, AttrTotals> getSumAttrsByEquipList(const ItemMap& items) {
    AttrTotals flat;
    AttrTotals percent;
    using List = GoodsVo::AttrExtList;
    for (const auto& [id, vo] : items) {
        if (!vo) continue;
        for (const int64_t code : {List::FateStoneAssistAttr, List::FateStoneMajorAttr,
                                   List::FateStoneStrengthAssist, List::FateStoneStrengthMajor}) {
            for (const Value& entry : vo->getAttrExtListByCode(code).elements()) {
                // An entry without a code looks up id -1; an id that yields no key text is
                // skipped, so it adds nothing to either total.
                const Value key = config::attrKeyOfId(entry["code"].toInt(-1));
                if (!key.isText() || key.toText().empty()) continue;
                AttrTotals& into = isPercentState(entry["state"].toInt(0)) ? percent : flat;
                // Entries of one key add up over all lists and stones: raw values 125 and 50
                // become 12.5 + 5 = 17.5.
                into[key.toText()] += entry["value"].toNumber(0) * kTenth;
            }
        }
    }
    // Merging waits until the sums are complete, because managerAttr drops one of two variants.
    // Run per stone, it would let a variant survive on one stone and be added to the other's
    // total.
    return {managerAttr(flat), managerAttr(percent)};
}

// For example {atk_p 12, atk_s 30, def_p 5} becomes {atk_s 30, def_s 5}: atk_p gives way to the
// atk_s present, and def_p is only renamed. Presence is tested on the input, so the result doesn't
// depend on the order of the keys. Keys outside the three families pass unchanged.
AttrTotals managerAttr(const AttrTotals& attrs) {
    AttrTotals out;
    for (const auto& [key, value] : attrs) {
        std::string merged = key;
        for (const char* family : {"atk", "def", "red_def"}) {
            const std::string f = family;
            if (key == f + "_p") merged = f + "_s";
        }
        // The physical value stays when both are present; the two are not added.
        if (merged != key && attrs.count(merged)) continue;
        out[merged] = value;
    }
    return out;
}

int64_t getStrengthAssetsByVo(const GoodsVo& vo) {
    // Reads the row of the next level: a level 4 stone with 2 stars looks at [5][2][1]. A missing
    // entry costs 0.
    return base::Config::get("DestinyCost")[vo.intensify_lev + 1][starOf(vo)][1].toInt(0);
}

double getAddStrengthValueByVo(const GoodsVo& vo) {
    const Value row = itemRow(vo.bid);
    if (!row.isTable()) return 0;
    std::vector<std::string> keys;
    for (const Value& entry :
         vo.getAttrExtListByCode(GoodsVo::AttrExtList::FateStoneMajorAttr).elements()) {
        std::string key = config::attrKeyOfId(entry["code"].toInt(-1)).toText();
        // The suffix keeps a percentage attribute apart from the flat one of the same key, as in
        // "atk_s" and "atk_s_per". These keys don't go through managerAttr, so "_p" variants stay
        // as they are.
        if (isPercentState(entry["state"].toInt(0))) key += "_per";
        keys.push_back(std::move(key));
    }
    return config::stoneStrengthenGain(row["part_id"].toInt(0), keys, starOf(vo));
}

int64_t getGroupIdByItemBid(int64_t bid) {
    return config::stoneSuit(bid);
}

int64_t getPosByItemBid(int64_t bid) {
    return config::stonePlacementSlot(bid);
}

std::string getAttrName(const std::string& key) {
    return config::destinyAttrName(key);
}

void fillLinks() {
    FeatureLinks::fill("FateStoneCalculate.getItemQuality", [](const std::vector<Value>& a) {
        // No argument, or one that holds no stone record, answers nil instead of the default
        // quality 1.
        const GoodsVo* vo = a.empty() ? nullptr : GoodsVo::of(a[0]);
        return vo ? Value(getItemQuality(*vo)) : Value();
    });
}

}  // namespace game::FateStoneCalculate
