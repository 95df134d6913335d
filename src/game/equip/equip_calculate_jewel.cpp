// Wash, lianshen and jewel rules.
#include <algorithm>
#include <set>

#include "base/lazy_loader.h"
#include "common/common_goods_type.h"
#include "config/equip_rule_tables.h"
#include "config/fuse_tables.h"
#include "config/item_table.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/equip/equip_calculate.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_rule_support.h"

namespace game {

using common::GoodsVo;
using common::GoodsVoPtr;
using config::EquipRuleTables;
using engine::Value;
using namespace equip_rules;
namespace C = EquipCalculate_const;

namespace {

// Decides only which image explains a reached cap: full from this grade on, otherwise a hint to
// raise the item's level.
constexpr int64_t kTopGrade = 5;
constexpr int64_t kNoSocketLevel = 99999;

// Coin first, then the one material of a cost row {coin, item_bid, count}.
EquipResult coinAndMaterial(const Value& row) {
    // A missing cost row gives a plain false without a code, so a step that cannot be priced is
    // refused and not treated as free.
    if (!row.isTable()) return EquipResult::no();
    if (roleCoin() < row["coin"].toInt()) return EquipResult::fail(C::ASSETS_LESS);
    const int64_t bid = row["item_bid"].toInt();
    if (bagCount(bid) < row["count"].toInt()) return EquipResult::fail(C::ITEMS_LESS, Value(bid));
    return EquipResult::yes();
}

// The cost of reaching lianshen grade `grade`.
EquipResult lianshenCost(int64_t grade) {
    return coinAndMaterial(base::Config::get("EqmGradeCost")[grade]);
}

// Both ends count: types 11 and 30 are jewels, 10 and 31 are not. A row without a type reads as -1
// and falls outside.
bool isJewel(int64_t bid) {
    const int64_t type = itemRow(bid)["type"].toInt(-1);
    return type >= 11 && type <= 30;
}

}  // namespace

// ---- wash

EquipResult EquipCalculate::isUpdateXilianByVo(const GoodsVoPtr& item) {
    // Without the opening row no item can be washed. Unlike the other per-item checks, this one
    // fires no event.
    const auto opens = misc("xilian_srv");
    if (!hasRow(item) || !opens || itemLev(*item) < *opens) return EquipResult::fail(C::LEV_DOWN);
    return isAssetsEnoughXilian(item);
}

EquipResult EquipCalculate::isAssetsEnoughXilian(const GoodsVoPtr& item) {
    if (!hasRow(item)) return EquipResult::no();
    return coinAndMaterial(EquipRuleTables::refineCost(itemLev(*item)));
}

// ---- lianshen

std::pair<int64_t, int64_t> EquipCalculate::getQualityLimitLev() {
    // Keys that are not integers are ignored. Keys 30, 50 and 80 give (80, 30); a table without
    // integer keys gives (0, 1000), where the highest is below the lowest.
    int64_t highest = 0;
    int64_t lowest = 1000;
    base::Config::get("EqmGradeLimitLev").forEach([&](const engine::Key& k, const Value&) {
        if (!k.isInt()) return;
        highest = std::max(highest, k.asInt());
        lowest = std::min(lowest, k.asInt());
    });
    return {highest, lowest};
}

// The item's level sets the highest grade it may hold. With a cap of 3 and grade 3 the answer is
// LEV_LIMIT with the raise-level image; with cap and grade both 5 it is the full image. A level
// that allows no grade gives LEV_DOWN.
EquipResult EquipCalculate::isEnoughLianshenLev(const GoodsVoPtr& item) {
    if (!hasRow(item)) return EquipResult::fail(C::LEV_DOWN, Value(false));
    const std::optional<int64_t> highest = EquipRuleTables::highestGrade(itemLev(*item));
    if (!highest) return EquipResult::fail(C::LEV_DOWN, Value(false));
    const int64_t cap = *highest;
    if (cap <= item->getAttrExtByCode(GoodsVo::AttrExt::lianshen_lev))
        return EquipResult::fail(C::LEV_LIMIT, Value(cap >= kTopGrade ? kImgFull : kImgRaiseLevel));
    return EquipResult::yes();
}

EquipResult EquipCalculate::getEquipNextQualityVo(const GoodsVoPtr& item) {
    // This check also turns away a null item, so it has to run before the clone. Its code and
    // detail go back unchanged.
    EquipResult cap = isEnoughLianshenLev(item);
    if (!cap.ok) return cap;
    GoodsVoPtr copy = item->clone();
    copy->setAttrExtByCode(GoodsVo::AttrExt::lianshen_lev,
                           item->getAttrExtByCode(GoodsVo::AttrExt::lianshen_lev) + 1);
    copy->setAttrExtByCode(GoodsVo::AttrExt::power, previewPower(copy));
    return EquipResult::yes(copy);
}

EquipResult EquipCalculate::isAssetsEnoughLianshen(const GoodsVoPtr& preview) {
    if (!preview) return EquipResult::no();
    // The preview's grade already includes the step, so it selects the right cost row without
    // adding 1.
    return lianshenCost(preview->getAttrExtByCode(GoodsVo::AttrExt::lianshen_lev));
}

EquipResult EquipCalculate::isUpdateEquipLianshen(const GoodsVoPtr& item) {
    const int64_t id = item ? item->id : 0;
    // The answer needs only the next grade's cost, not the priced preview.
    EquipResult cap = isEnoughLianshenLev(item);
    if (!cap.ok) {
        fireCheck(EQUIP_OPEN_TYPE::QUALITY, id, Value(false));
        return cap;
    }
    // Here the grade comes from the worn item, hence the + 1: an item at grade 2 is priced by row
    // 3. The cap check above has already ruled out a null item.
    const EquipResult cost =
        lianshenCost(item->getAttrExtByCode(GoodsVo::AttrExt::lianshen_lev) + 1);
    fireCheck(EQUIP_OPEN_TYPE::QUALITY, id, Value(cost.ok));
    return cost;
}

// ---- jewels

EquipCalculate::InlayNum EquipCalculate::getInlayNumByVo(const GoodsVoPtr& item) {
    // A null item has 0 sockets and allows jewel level 0.
    if (!item) return {};
    const auto sockets = EquipRuleTables::jewelSockets(itemLev(*item));
    return {sockets.groove, sockets.jewelLev};
}

int64_t EquipCalculate::getInlayOpenLevByPos(int64_t pos) {
    return EquipRuleTables::socketOpenLevel(pos).value_or(kNoSocketLevel);
}

bool EquipCalculate::isInlayJewelByVo(const GoodsVoPtr& item) {
    const int64_t id = item ? item->id : 0;
    // Every way out goes through this helper, so exactly one event is fired per call, also for a
    // null item, which is announced with id 0.
    const auto answer = [id](bool ok) {
        fireCheck(EQUIP_OPEN_TYPE::INLAY, id, Value(ok));
        return ok;
    };
    const auto itemOpens = misc("xiangqian_srv");
    const auto roleOpens = misc("xiangqian");
    if (!hasRow(item) || !itemOpens || !roleOpens || itemLev(*item) < *itemOpens ||
        roleLev() < *roleOpens)
        return answer(false);
    if (!checkIsEquipList(item, EQUIP_OPEN_TYPE::INLAY)) return answer(false);
    // Holds the types already set in the item, because a second jewel of the same type does not
    // count as a possible inlay. The jewel list is indexed from 1.
    std::set<int64_t> inlaidTypes;
    const Value jewels = item->getJewelLsit();
    for (int64_t i = 1; i <= jewels.size(); ++i)
        inlaidTypes.insert(itemRow(jewels[i]["bid"].toInt())["type"].toInt(-1));
    const InlayNum sockets = getInlayNumByVo(item);
    // More jewels than sockets (a shrunk table) is as full as exactly as many.
    if (item->getJewelsNum() >= sockets.groove) return answer(false);
    auto& bag = BackPackCtrl::getInstance();
    // The bag is read only once its data has arrived; until then the answer is no.
    if (!bag.hasData()) return answer(false);
    for (const auto& [bagId, goods] :
         bag.getData().getBagItemList(BackPackConst::Bag_Code::BACKPACK)) {
        if (!goods || !isJewel(goods->bid)) continue;
        const Value row = itemRow(goods->bid);
        // One fitting jewel is enough. With an allowed level of 4, a level 5 jewel is passed over,
        // and so is a level 3 jewel whose type is already inlaid.
        if (row["lev"].toInt() <= sockets.jewelLev && !inlaidTypes.contains(row["type"].toInt()))
            return answer(true);
    }
    return answer(false);
}

EquipResult EquipCalculate::isJewelUpLev(const GoodsVoPtr& item, const Value& jewel) {
    if (!item) return EquipResult::no();
    const int64_t bid = jewel["bid"].toInt();
    // A jewel already at the allowed level cannot rise: with a limit of 4, level 4 stops here and
    // level 3 goes on. The limit is tested before materials, so it is the reason given when both
    // apply.
    if (itemRow(bid)["lev"].toInt() >= getInlayNumByVo(item).jewelLev) {
        EquipResult r = EquipResult::no();
        // Both reasons are plain false results with code 0, so callers tell them apart by this
        // text and not by the code.
        r.detail = Value("lev_limit");
        return r;
    }
    const auto step = calcJewelLevelUpNum(bid);
    // A jewel no recipe leads on from cannot be levelled up here.
    if (!step) return EquipResult::no();
    if (bagCount(step->material) >= step->count) return EquipResult::yes();
    EquipResult r = EquipResult::no();
    r.detail = Value("less_matrial");
    return r;
}

bool EquipCalculate::isEquipJewelUpLev(const GoodsVoPtr& item) {
    if (!item) return false;
    const Value jewels = item->getJewelLsit();
    // Stops at the first jewel that can rise and fires no event, so it only answers its caller.
    for (int64_t i = 1; i <= jewels.size(); ++i)
        if (isJewelUpLev(item, jewels[i]).ok) return true;
    return false;
}

std::optional<EquipCalculate::JewelLevelUp> EquipCalculate::calcJewelLevelUpNum(int64_t jewelBid) {
    const auto step = config::FuseTables::nextJewel(jewelBid);
    if (!step) return std::nullopt;
    // `next` may stay empty although material and count are valid, so callers must test it before
    // use.
    JewelLevelUp out{step->material, step->count, std::nullopt};
    // The next jewel is known only when a recipe makes this one.
    if (!config::FuseTables::recipe(jewelBid).isNil()) out.next = step->next;
    return out;
}

}  // namespace game
