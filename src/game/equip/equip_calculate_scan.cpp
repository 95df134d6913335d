// Red-dot scans over one owner's worn items, the compose and decompose scans, and the guide's
// and partner screens' questions.
#include <algorithm>
#include <functional>
#include <set>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "config/equip_rule_tables.h"
#include "config/fuse_tables.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/equip/equip_calculate.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_events.h"
#include "game/equip/equip_rule_support.h"
#include "game/equip/ui/fuse/equip_fuse_compose.h"
#include "game/form/form.h"
#include "game/hero/hero_equip_ctrl.h"
#include "services/global_event.h"

namespace game {

using base::FeatureLinks;
using common::GoodsVo;
using common::GoodsVoPtr;
using config::EquipRuleTables;
using engine::Value;
using namespace equip_rules;
namespace Bag_Code = BackPackConst::Bag_Code;

namespace {

using ItemMap = BackPackData::ItemMap;

// self(): the scans never start the controller's set-up.
const EquipForgeRules& forge() {
    return EquipCtrl::self().forgeRules();
}

// The result is a reference, so the empty case needs a static map that outlives the call. Callers
// can loop over it without first asking whether bag data exists.
const ItemMap& ownerItems(int64_t owner) {
    static const ItemMap kNone;
    auto& ctrl = BackPackCtrl::getInstance();
    if (!ctrl.hasData()) return kNone;
    if (owner == common::RoleConstants::HERO_BID)
        return ctrl.getData().getBagItemList(Bag_Code::ROLE_EQUIP);
    return ctrl.getData().getHeroEquipsByBid(owner);
}

const ItemMap& mainBag() {
    static const ItemMap kNone;
    auto& ctrl = BackPackCtrl::getInstance();
    return ctrl.hasData() ? ctrl.getData().getBagItemList(Bag_Code::BACKPACK) : kNone;
}

void fireTab(const char* tab, bool any) {
    // Listeners receive the tab first and the answer second.
    services::GlobalEvent::getInstance().Fire(EquipEvents::CHECK_TABBAR_STATUS,
                                              {Value(tab), Value(any)});
}

// Asks every item passing `filter` (none is skipped after a hit) and announces the tab.
bool scan(int64_t owner, const char* tab, const std::function<bool(const GoodsVoPtr&)>& filter,
          const std::function<bool(const GoodsVoPtr&)>& rule) {
    // The rules passed in also fire each item's own check event. Stopping at the first hit would
    // leave the later items without theirs. Items the filter rejects get no event.
    bool any = false;
    for (const auto& [id, item] : ownerItems(owner)) {
        if (item && filter(item) && rule(item)) any = true;
    }
    fireTab(tab, any);
    return any;
}

// Dereferences the item, so callers must test for null first, as scan and anyRoleItem do.
bool isRoleRing(const GoodsVoPtr& item) {
    return itemType(*item) == kTypeRoleRing;
}

// The first of the role's worn items (rings skipped) that qualifies.
bool anyRoleItem(const std::function<bool(const GoodsVoPtr&)>& qualifies) {
    // Unlike scan, this returns at the first hit and announces no tab, since the guide only needs
    // a yes or no.
    for (const auto& [id, item] : ownerItems(common::RoleConstants::HERO_BID)) {
        if (item && !isRoleRing(item) && qualifies(item)) return true;
    }
    return false;
}

// Whether the item holds fewer jewels than the sockets of the EqmJewel row keyed exactly by its
// level (no such row: no).
bool hasFreeSocketAtExactLevel(const GoodsVoPtr& item) {
    // No band lookup is done: if the table has a row for 40 but none for 45, a level 45 item
    // counts as having no free socket. getInlayNumByVo goes through jewelSockets instead, so the
    // two may disagree.
    const Value row = base::Config::get("EqmJewel")[itemLev(*item)];
    return row.isTable() && item->getJewelsNum() < row["groove"].toInt();
}

EquipCalculate::PartnerFind findInFormation(int64_t minLev,
                                            const std::function<bool(const GoodsVoPtr&)>& fits) {
    EquipCalculate::PartnerFind found;
    const Value positions = FormCtrl::getInstance().getCurPosList();
    if (!positions.isTable()) return found;
    positions.forEach([&](const engine::Key&, const Value& pos) {
        const int64_t heroBid = pos["hero_bid"].toInt();
        // Positions without a positive partner id are skipped. Returning from the lambda only
        // moves on to the next position.
        if (heroBid <= 0) return;
        const Value partner = HeroEquipCtrl::getInstance().getPartnerById(heroBid);
        if (partner.isNil() || partner["lev"].toInt() < minLev) return;
        for (const auto& [id, item] : ownerItems(heroBid)) {
            if (item && fits(item)) {
                found = {true, heroBid, id};
                // Leaves only the loop over this partner's items. The remaining positions are
                // still visited, which is why a later partner replaces an earlier find.
                break;
            }
        }
    });
    return found;
}

bool isFaBao(const GoodsVoPtr& item) {
    // The rule is called by its string name, so the compiler does not check the name or the
    // arguments.
    return FeatureLinks::call("RoleCalculate.isFaBao", {Value(item->bid)}).truthy();
}

// Integer division drops the last digit: 47 gives 40, 40 stays 40 and 9 gives 0.
int64_t tenBelow(int64_t lev) {
    return lev / 10 * 10;
}

}  // namespace

// ---- tab scans

bool EquipCalculate::checkIsUpdateLev(int64_t owner) {
    // Announces the same tab as checkIsUpdateStrength, so each of the two reports only its own
    // half. checkIsUpdateLevOrStrength sends one answer for both.
    return scan(owner, EQUIP_OPEN_TYPE::STRENGTHEN, isEnoughQuality,
                [](const GoodsVoPtr& i) { return isUpdateLevByVo(i).ok; });
}

bool EquipCalculate::checkIsUpdateStrength(int64_t owner) {
    return scan(owner, EQUIP_OPEN_TYPE::STRENGTHEN, isEnoughQuality,
                [](const GoodsVoPtr& i) { return isUpdateStrengthByVo(i).ok; });
}

bool EquipCalculate::checkIsUpdateLevOrStrength(int64_t owner) {
    bool any = false;
    // Does not use scan, because every item needs one more event after its rules have run,
    // including items of too low quality, which scan would pass over silently.
    for (const auto& [id, item] : ownerItems(owner)) {
        if (!item) continue;
        bool combined = false;
        if (isEnoughQuality(item)) {
            // Strengthening is asked first and level-up only if that fails. Both fire the
            // STRENGTHEN event, so a failed strengthen followed by a possible level-up sends a
            // false or a code, then true.
            combined = isUpdateStrengthByVo(item).ok;
            if (!combined) combined = isUpdateLevByVo(item).ok;
        }
        // The item's red dot ends on the combined answer.
        fireCheck(EQUIP_OPEN_TYPE::STRENGTHEN, id, Value(combined));
        any = any || combined;
    }
    fireTab(EQUIP_OPEN_TYPE::STRENGTHEN, any);
    return any;
}

bool EquipCalculate::checkIsUpdateRefine(int64_t owner) {
    return scan(owner, EQUIP_OPEN_TYPE::REFINE, isEnoughQuality,
                [](const GoodsVoPtr& i) { return isUpdateRefineByVo(i).ok; });
}

bool EquipCalculate::checkIsInlayJewel(int64_t owner) {
    // Role rings are removed by the filter, before the rule runs, so they get no inlay event at
    // all.
    return scan(
        owner, EQUIP_OPEN_TYPE::INLAY,
        [](const GoodsVoPtr& i) { return !isRoleRing(i) && isEnoughQuality(i); }, isInlayJewelByVo);
}

bool EquipCalculate::checkIsUpdateLianshen(int64_t owner) {
    return scan(owner, EQUIP_OPEN_TYPE::QUALITY, isEnoughQuality,
                [](const GoodsVoPtr& i) { return isUpdateEquipLianshen(i).ok; });
}

bool EquipCalculate::checkAllEquip(int64_t) {
    return false;
}

// ---- main-bag scans

bool EquipCalculate::isCompositeOK() {
    bool possible = false;
    // The set removes duplicates when several materials lead to the same product, and hands the
    // list over in ascending order.
    std::set<int64_t> results;
    const int64_t coin = roleCoin();
    const int64_t lev = roleLev();
    for (const auto& [id, goods] : mainBag()) {
        if (!goods) continue;
        for (const int64_t result : config::FuseTables::productsOf(goods->bid)) {
            results.insert(result);
            // Once something can be composed the costly checks are skipped, but the loop goes on
            // so that the list still gets every product.
            if (possible) continue;
            const Value recipe = config::FuseTables::recipe(result);
            if (!recipe.isTable()) continue;
            bool held = true;
            const Value fuse = recipe["fuse"];
            // The recipe's rows are indexed from 1. A row that yields no material makes the recipe
            // count as not held.
            for (int64_t i = 1; held && i <= fuse.size(); ++i) {
                const auto material = materialOf(fuse[i]);
                held = material && bagCount(material->bid) >= material->count;
            }
            // Either the coin or the level alone is enough.
            const bool blocked = coin < recipe["coin"].toInt() && lev < recipe["lev"].toInt();
            if (held && !blocked) possible = true;
        }
    }
    fireTab(EQUIP_OPEN_TYPE::COMPOSITE, possible);
    // Replaces the whole list. It names every product the bag's goods can lead to, including those
    // whose other materials are short.
    EquipFuseCompose::composite_list.assign(results.begin(), results.end());
    return possible;
}

bool EquipCalculate::isDecomposeOK() {
    bool possible = false;
    std::set<int64_t> items;
    const int64_t coin = roleCoin();
    for (const auto& [id, goods] : mainBag()) {
        if (!goods) continue;
        const Value recipe =
            config::FuseTables::recipe(goods->bid, config::FuseTables::RecipeKind::Decompose);
        if (!recipe.isTable()) continue;
        // Goods are listed as soon as they have a decompose recipe, even if the coin is short; the
        // coin affects only the returned answer.
        items.insert(goods->bid);
        if (recipe["coin"].toInt() <= coin) possible = true;
    }
    fireTab(EQUIP_OPEN_TYPE::DECOMPOSE, possible);
    EquipFuseCompose::decompose_list.assign(items.begin(), items.end());
    return possible;
}

// ---- guide questions

bool EquipCalculate::isGuideEquipUpdateLev(int64_t minRoleLev) {
    const int64_t lev = roleLev();
    if (lev < minRoleLev) return false;
    return anyRoleItem([lev](const GoodsVoPtr& item) {
        // The item must lag at least ten levels behind the role: at role level 60, items up to 50
        // qualify. The cost is judged by the forge's rules and not by this class's function of the
        // same name.
        return itemLev(*item) <= lev - 10 && forge().isAssetsEnoughLev(*item);
    });
}

bool EquipCalculate::isGuideEquipStrength(int64_t minItemLev) {
    return anyRoleItem([minItemLev](const GoodsVoPtr& item) {
        // The item's level is tested first, so the forge is asked only about items that have
        // reached the minimum.
        return itemLev(*item) >= minItemLev && forge().isAssetsEnoughStrength(*item);
    });
}

bool EquipCalculate::isGuideEquipInlay(int64_t minItemLev) {
    return anyRoleItem([minItemLev](const GoodsVoPtr& item) {
        return itemLev(*item) >= minItemLev && !item->isInlayJewel();
    });
}

bool EquipCalculate::isGuideInlayJewel() {
    // Looks at sockets only; whether the bag holds a fitting jewel plays no part, unlike in
    // isInlayJewelByVo.
    return anyRoleItem(hasFreeSocketAtExactLevel);
}

bool EquipCalculate::isGuideXilian() {
    return anyRoleItem([](const GoodsVoPtr& item) { return forge().canWash(*item); });
}

bool EquipCalculate::isGuideLianshen() {
    // The question has a side effect: each item asked fires its QUALITY check event, up to and
    // including the first that qualifies.
    return anyRoleItem([](const GoodsVoPtr& item) { return isUpdateEquipLianshen(item).ok; });
}

// ---- formation partners

EquipCalculate::PartnerFind EquipCalculate::isFormPartnerInlay(int64_t minLev) {
    return findInFormation(minLev, hasFreeSocketAtExactLevel);
}

EquipCalculate::PartnerFind EquipCalculate::isFormPartnerXiLian(int64_t minLev) {
    return findInFormation(minLev, [](const GoodsVoPtr& item) {
        // An item fits when its list of wash attributes is empty.
        return item->getAttrExtListByCode(GoodsVo::AttrExtList::xilian_attr).size() == 0;
    });
}

// ---- partner tabs

bool EquipCalculate::checkHeroEqmLevUp(const Value& partner, const GoodsVoPtr& item) {
    if (!hasRow(item) || isFaBao(item)) return false;
    const int64_t type = itemType(*item);
    if (type == kTypePartnerArtifact) return false;
    // Rings follow the partner's level in tens and have no cost check here. For a partner at 47, a
    // ring at 30 qualifies (30 < 40) and one at 40 does not.
    if (type == kTypePartnerRing) return itemLev(*item) < tenBelow(partner["lev"].toInt());
    const EquipResult next = getEquipNextLevVo(item);
    if (!next.ok) return false;
    const Value nextRow = itemRow(next.vo->bid);
    const Value cost = EquipRuleTables::levUpCost(nextRow["type"].toInt(), nextRow["lev"].toInt());
    // Only the coin is checked, not the materials. The level conditions are left to
    // checkHeroEqmLevUp2.
    if (!cost.isTable() || roleCoin() < cost["coin"].toInt()) return false;
    return checkHeroEqmLevUp2(partner, item);
}

bool EquipCalculate::checkHeroEqmLevUp2(const Value& partner, const GoodsVoPtr& item) {
    if (!hasRow(item) || isFaBao(item)) return false;
    const EquipResult next = getEquipNextLevVo(item);
    if (!next.ok || !isOpenTabByLev(EQUIP_OPEN_TYPE::UPDATE_LEV)) return false;
    const auto opens = misc(EQUIP_OPEN_TYPE::UPDATE_LEV);
    // The partner must already have the level of the next item: at partner level 50 a next item of
    // 50 passes and one of 60 does not.
    return opens && itemLev(*item) >= *opens && partner["lev"].toInt() >= itemLev(*next.vo);
}

bool EquipCalculate::checkHeroEqmXilian(const Value& partner, const GoodsVoPtr& item) {
    if (!hasRow(item) || isFaBao(item) || !isOpenTabByLev(EQUIP_OPEN_TYPE::XI_LIAN)) return false;
    const auto opens = misc(EQUIP_OPEN_TYPE::XI_LIAN);
    // Only the item's side is rounded down. With an opening level of 45 the partner needs 45,
    // while an item of 40 is enough.
    return opens && partner["lev"].toInt() >= *opens && itemLev(*item) >= tenBelow(*opens);
}

namespace {

// Both the partner and the item are measured against the opening level rounded down to ten, but
// isOpenTabByLev holds the role to the exact value. With an opening level of 35 the role needs 35,
// the partner and the item 30 each.
bool partnerTabOpen(const char* tab, const Value& partner, const GoodsVoPtr& item) {
    if (!hasRow(item) || isFaBao(item) || !EquipCalculate::isOpenTabByLev(tab)) return false;
    const auto opens = misc(tab);
    return opens && partner["lev"].toInt() >= tenBelow(*opens) &&
           itemLev(*item) >= tenBelow(*opens);
}

}  // namespace

bool EquipCalculate::checkHeroEqmXiangqian(const Value& partner, const GoodsVoPtr& item) {
    return partnerTabOpen(EQUIP_OPEN_TYPE::INLAY, partner, item);
}

bool EquipCalculate::checkHeroEqmShengxing(const Value& partner, const GoodsVoPtr& item) {
    return partnerTabOpen(EQUIP_OPEN_TYPE::PARTNER_UPDATE_STAR, partner, item);
}

}  // namespace game
