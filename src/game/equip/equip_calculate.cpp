/*
 * Works out, without changing any stored item, what one level-up, strengthen or refine step would
 * turn an item into and whether the player can take that step now. The preview functions clone the
 * item, apply the step to the clone and recompute its power, or answer with a result code. The
 * per-item checks run a preview, pass the resulting copy to a cost check and fire a check event
 * with the outcome. Costs of level-up and refine are looked up by the state the step leads to, so
 * their cost checks need the preview, not the worn item.
 */
#include "game/equip/equip_calculate.h"

#include <algorithm>
#include <string>

#include "base/lazy_loader.h"
#include "config/career_map.h"
#include "config/equip_rule_tables.h"
#include "config/item_table.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_rule_support.h"
#include "game/hero/hero_equip_ctrl.h"

namespace game {

using common::GoodsVo;
using common::GoodsVoPtr;
using common::RoleConstants;
using config::EquipRuleTables;
using engine::Value;
using namespace equip_rules;
namespace C = EquipCalculate_const;

namespace {

// The refine colour cap of a band without a limit row.
constexpr int64_t kRefineTopColour = 5;

// A tab's opening level; nothing for a tab without a row.
std::optional<int64_t> tabLev(const char* tab) {
    // An empty answer makes the previews treat the step as not open, so a missing row closes it
    // rather than opening it to everyone.
    return misc(tab);
}

// Counts the rows under one refine colour. The refine preview reads 0 as a colour that cannot be
// entered or refined further.
int64_t refineSteps(int64_t colour) {
    return base::Config::get("EqmRefine")[colour].size();
}

}  // namespace

// ---- EquipResult

Value EquipResult::value() const {
    // The order matters: a success and a plain false both have code 0, so `ok` has to be tested
    // before the code is.
    if (ok) return Value(true);
    if (code == 0) return Value(false);
    return Value(code);
}

// Cost checks call this without a preview, so `vo` may be null on success. Only results of the
// preview functions can be relied on to carry a copy.
EquipResult EquipResult::yes(GoodsVoPtr preview) {
    EquipResult r;
    r.ok = true;
    r.vo = std::move(preview);
    return r;
}

EquipResult EquipResult::no() {
    return {};
}

EquipResult EquipResult::fail(int64_t code, Value detail) {
    EquipResult r;
    r.code = code;
    r.detail = std::move(detail);
    return r;
}

// ---- careers and opening levels

Value EquipCalculate::careerCompatible(int64_t career, const Value& map) {
    return config::careerMapEntry(map, career);
}

// A partner that cannot be found falls back to the role's career, so callers get a usable career
// for any owner id.
int64_t EquipCalculate::ownerCareer(const GoodsVo& item) {
    if (item.hero_bid == RoleConstants::HERO_BID) return roleCareer();
    const Value partner = HeroEquipCtrl::getInstance().getPartnerById(item.hero_bid);
    if (partner.isNil()) return roleCareer();
    return base::Config::get("PartnerBase")[partner["bid"].toInt()]["career"].toInt();
}

bool EquipCalculate::isOpenTabByLev(std::string_view tab) {
    // The numeric level is compared as a double, so a fraction is not cut off: 30.5 stays closed
    // at role level 30. A value that is neither a number nor text spelling a whole number keeps
    // the tab closed.
    const Value val = base::Config::get("EqmMiscConstant")[std::string(tab)]["val"];
    if (val.isNumber()) return val.toNumber() <= static_cast<double>(roleLev());
    // A level written as text reads as the number it spells.
    const auto lev = config::cellWholeNumber(val);
    return lev && *lev <= roleLev();
}

std::pair<bool, double> EquipCalculate::isUpToOpenEquipLev() {
    // The start value is also the answer when no row qualifies. With values 1, 20 and 35 and role
    // level 25 the 1 is skipped and the result is (true, 20).
    double lowest = 1000;
    base::Config::get("EqmMiscConstant").forEach([&](const engine::Key&, const Value& row) {
        // Only real numbers count here; a level written as text is passed over, unlike in
        // isOpenTabByLev.
        const Value& val = row["val"];
        if (val.isNumber() && val.toNumber() > 1) lowest = std::min(lowest, val.toNumber());
    });
    return {static_cast<double>(roleLev()) >= lowest, lowest};
}

// An item of level 40 strengthened to 12 shows 12 + 30 - 40 = 2. Unstrengthened items return
// early, since the formula would not give 0 for them.
int64_t EquipCalculate::transformIntensifyLev(int64_t itemLevel, int64_t strengthenLevel) {
    if (strengthenLevel <= 0) return 0;
    return strengthenLevel + 30 - itemLevel;
}

bool EquipCalculate::isEnoughQuality(const GoodsVoPtr& item) {
    return item && itemRow(item->bid)["quality"].toInt() >= 1;
}

// Inlay leaves out two item types and the three growth tabs leave out one; a tab not named here
// accepts any item that is not null.
bool EquipCalculate::checkIsEquipList(const GoodsVoPtr& item, std::string_view tab) {
    if (!item) return false;
    const int64_t type = itemType(*item);
    if (tab == EQUIP_OPEN_TYPE::INLAY) return type != kTypeInlayExcluded && type != kTypeRoleRing;
    if (tab == EQUIP_OPEN_TYPE::UPDATE_LEV || tab == EQUIP_OPEN_TYPE::STRENGTHEN ||
        tab == EQUIP_OPEN_TYPE::REFINE)
        return type != kTypeNoGrowth;
    return true;
}

// ---- previews

EquipResult EquipCalculate::getEquipNextLevVo(const GoodsVoPtr& item) {
    // hasRow comes first in each preview because the following lines dereference the item and read
    // its table row.
    if (!hasRow(item)) return EquipResult::fail(C::LEV_DOWN, Value(false));
    const Value row = itemRow(item->bid);
    const int64_t lev = row["lev"].toInt();
    const auto opens = tabLev(EQUIP_OPEN_TYPE::UPDATE_LEV);
    // The level tested is the item's own, not the role's; isUpdateLevByVo compares the role's
    // level later.
    if (!opens || lev < *opens) return EquipResult::fail(C::LEV_DOWN, Value(false));
    const int64_t career = ownerCareer(*item);
    // A role item from the strengthen level on levels up only at its band's strengthen limit.
    const auto strengthOpens = tabLev(EQUIP_OPEN_TYPE::STRENGTHEN);
    // Only FULL_LEV lets the item pass. With a band limit of 10, an item at 9 is stopped with
    // NEED_STRENGTH and one at 10 goes on. Any other answer, such as LEV_DOWN for a missing band,
    // stops it too.
    if (item->hero_bid == RoleConstants::HERO_BID && strengthOpens && lev >= *strengthOpens &&
        !getEquipNextStrengthVo(item).isCode(C::FULL_LEV))
        return EquipResult::fail(C::NEED_STRENGTH, Value(""));
    // The career decides which item follows, so a row may lead on for one owner and end in
    // CHANGE_CAREER for another.
    const config::NextBid next = config::nextBidOf(row, career);
    if (next.kind == config::NextBid::Kind::OtherCareer)
        return EquipResult::fail(C::CHANGE_CAREER, Value(kImgChangeCareer));
    if (next.kind == config::NextBid::Kind::TopLevel)
        return EquipResult::fail(C::FULL_LEV, Value(kImgFull));
    const Value nextRow = itemRow(next.bid);
    // Everything from here on writes to the clone; the caller's item must stay as it is, because
    // callers only ask what would happen.
    GoodsVoPtr copy = item->clone();
    copy->bid = next.bid;
    copy->durable = nextRow["durable"].toInt();
    // Partners' items always sit at their band's strengthen limit.
    if (copy->hero_bid > RoleConstants::HERO_BID && copy->object == RoleConstants::Object::Hero)
        copy->intensify_lev =
            EquipRuleTables::intensifyBand(nextRow["lev"].toInt())["limit"].toInt();
    // Power is computed last, so that it reflects the new base id and strengthen level rather than
    // the old ones.
    copy->setAttrExtByCode(GoodsVo::AttrExt::power, previewPower(copy));
    return EquipResult::yes(copy);
}

// The result keeps the base id and raises only the strengthen level. FULL_LEV has a second reader:
// getEquipNextLevVo takes it as proof that the band's limit is reached, so the code must not be
// merged with LEV_DOWN.
EquipResult EquipCalculate::getEquipNextStrengthVo(const GoodsVoPtr& item) {
    if (!hasRow(item)) return EquipResult::fail(C::LEV_DOWN, Value(false));
    const int64_t lev = itemLev(*item);
    const Value band = EquipRuleTables::intensifyBand(lev);
    const auto opens = tabLev(EQUIP_OPEN_TYPE::STRENGTHEN);
    if (!band.isTable() || !opens || lev < *opens)
        return EquipResult::fail(C::LEV_DOWN, Value(false));
    // With a limit of 10, level 9 passes (10 < 10 is false) and level 10 fails (10 < 11).
    if (band["limit"].toInt() < item->intensify_lev + 1)
        return EquipResult::fail(C::FULL_LEV, Value(kImgFull));
    GoodsVoPtr copy = item->clone();
    copy->intensify_lev = item->intensify_lev + 1;
    copy->setAttrExtByCode(GoodsVo::AttrExt::power, previewPower(copy));
    return EquipResult::yes(copy);
}

// Applies the same conditions as getEquipNextStrengthVo but skips the clone and the power
// computation. The two must be changed together.
bool EquipCalculate::isHasNextStrength(const GoodsVoPtr& item) {
    if (!hasRow(item)) return false;
    const int64_t lev = itemLev(*item);
    const Value band = EquipRuleTables::intensifyBand(lev);
    const auto opens = tabLev(EQUIP_OPEN_TYPE::STRENGTHEN);
    return band.isTable() && opens && lev >= *opens &&
           band["limit"].toInt() >= item->intensify_lev + 1;
}

EquipResult EquipCalculate::getEquipRefineVo(const GoodsVoPtr& item) {
    if (!hasRow(item)) return EquipResult::fail(C::FULL_LEV, Value(kImgFull));
    // An item never refined may hold colour 0, which is read as colour 1. isAssetsEnoughRefine
    // applies the same floor, so both look into the same table row.
    const int64_t colour =
        std::max<int64_t>(1, item->getAttrExtByCode(GoodsVo::AttrExt::refine_quality));
    const int64_t step = item->getAttrExtByCode(GoodsVo::AttrExt::refine_lev);
    const int64_t lev = itemLev(*item);
    // Rounds the level up to the next ten: 41 gives 50 / 10 * 10 = 50, while 40 gives 49 / 10 * 10
    // = 40.
    const int64_t refineBand = (lev + 9) / 10 * 10;
    const Value cap = base::Config::get("EqmRefineLimit")[refineBand]["refine_color"];
    const int64_t capColour = cap.isNumber() ? cap.toInt() : kRefineTopColour;
    const int64_t steps = refineSteps(colour);
    // A colour without steps in the table has nothing to refine to.
    const bool lastStep = step >= steps;
    // On the last step the only way on is the next colour, which must be within the cap and have
    // steps of its own. Before the last step the cap is not consulted.
    if (steps == 0 || (lastStep && (colour >= capColour || refineSteps(colour + 1) == 0)))
        return EquipResult::fail(C::FULL_LEV, Value(kImgFull));
    GoodsVoPtr copy = item->clone();
    // If colour 2 has 10 steps, step 4 becomes colour 2 step 5, and step 10 becomes colour 3 step
    // 1.
    if (lastStep) {
        copy->setAttrExtByCode(GoodsVo::AttrExt::refine_quality, colour + 1);
        copy->setAttrExtByCode(GoodsVo::AttrExt::refine_lev, 1);
    } else {
        copy->setAttrExtByCode(GoodsVo::AttrExt::refine_lev, step + 1);
    }
    copy->setAttrExtByCode(GoodsVo::AttrExt::power, previewPower(copy));
    return EquipResult::yes(copy);
}

// ---- per-item checks

EquipResult EquipCalculate::isUpdateLevByVo(const GoodsVoPtr& item) {
    const int64_t id = item ? item->id : 0;
    const EquipResult preview = getEquipNextLevVo(item);
    if (!preview.ok) {
        fireCheck(EQUIP_OPEN_TYPE::STRENGTHEN, id, Value(preview.code));
        // Passes on the code but drops the detail, so a caller that needs the text image has to
        // ask getEquipNextLevVo itself.
        return EquipResult::fail(preview.code);
    }
    const int64_t nextLev = itemLev(*preview.vo);
    if (nextLev > roleLev()) {
        // The event says plain false while the return value names the level to reach. With a next
        // level of 50 and role level 45, listeners get false and the caller gets LEV_DOWN with 50.
        fireCheck(EQUIP_OPEN_TYPE::STRENGTHEN, id, Value(false));
        return EquipResult::fail(C::LEV_DOWN, Value(nextLev));
    }
    const EquipResult cost = isAssetsEnoughLev(preview.vo);
    fireCheck(EQUIP_OPEN_TYPE::STRENGTHEN, id, cost.value());
    return cost;
}

EquipResult EquipCalculate::isAssetsEnoughLev(const GoodsVoPtr& preview) {
    if (!hasRow(preview)) return EquipResult::no();
    const Value next = itemRow(preview->bid);
    const int64_t nextLev = next["lev"].toInt();
    // The preview's base id is already the next item's, so type and level here select the cost of
    // reaching it.
    const Value row = EquipRuleTables::levUpCost(next["type"].toInt(), nextLev);
    // No cost row: the level-up cannot be priced, so it is not offered.
    if (!row.isTable()) return EquipResult::no();
    if (roleCoin() < row["coin"].toInt()) return EquipResult::fail(C::ASSETS_LESS);
    const Value careerItem = EquipRuleTables::levUpCareerItem(row, ownerCareer(*preview),
                                                              EquipRuleTables::CareerRead::Prefix);
    // Lists are tried in this order and the first shortage is reported, with the career's own
    // material in third place. A list that yields no material costs nothing.
    for (const Value& list :
         {row["item_list_1"], row["item_list_2"], careerItem, row["item_list_4"]}) {
        const auto material = materialOf(list);
        if (material && bagCount(material->bid) < material->count)
            return EquipResult::fail(C::ITEMS_LESS, Value(material->bid));
    }
    if (roleLev() < nextLev) return EquipResult::fail(C::LEV_LIMIT);
    return EquipResult::yes();
}

EquipResult EquipCalculate::isUpdateStrengthByVo(const GoodsVoPtr& item) {
    const int64_t id = item ? item->id : 0;
    const EquipResult preview = getEquipNextStrengthVo(item);
    if (!preview.ok) {
        fireCheck(EQUIP_OPEN_TYPE::STRENGTHEN, id, preview.value());
        return preview;
    }
    const EquipResult cost = isAssetsEnoughStrength(preview.vo);
    if (!cost.ok) {
        fireCheck(EQUIP_OPEN_TYPE::STRENGTHEN, id, cost.value());
        return cost;
    }
    // The item and the role each have their own opening level, and a missing row for either blocks
    // the step. Costs are checked before this, so a shortage code wins over the plain false for
    // levels.
    const auto itemOpens = misc("intensify_srv");
    const auto roleOpens = misc("intensify");
    const bool ok =
        itemOpens && roleOpens && itemLev(*item) >= *itemOpens && roleLev() >= *roleOpens;
    fireCheck(EQUIP_OPEN_TYPE::STRENGTHEN, id, Value(ok));
    return ok ? EquipResult::yes() : EquipResult::no();
}

EquipResult EquipCalculate::isAssetsEnoughStrength(const GoodsVoPtr& item) {
    if (!hasRow(item)) return EquipResult::no();
    // The cost depends on the item's level band alone, so the worn item and its strengthen preview
    // give the same answer.
    const Value row = EquipRuleTables::intensifyBand(itemLev(*item));
    if (!row.isTable()) return EquipResult::no();
    if (roleCoin() < row["coin"].toInt()) return EquipResult::fail(C::ASSETS_LESS);
    for (const Value& list : {row["item_list_1"], row["item_list_2"]}) {
        const auto material = materialOf(list);
        if (material && bagCount(material->bid) < material->count)
            return EquipResult::fail(C::ITEMS_LESS, Value(material->bid));
    }
    return EquipResult::yes();
}

EquipResult EquipCalculate::isUpdateRefineByVo(const GoodsVoPtr& item) {
    const int64_t id = item ? item->id : 0;
    const EquipResult preview = getEquipRefineVo(item);
    const EquipResult answer =
        preview.ok ? isAssetsEnoughRefine(preview.vo) : EquipResult::fail(C::FULL_LEV);
    // Every preview failure is reported as FULL_LEV without detail; otherwise the event carries
    // the cost check's answer.
    fireCheck(EQUIP_OPEN_TYPE::REFINE, id, answer.value());
    return answer;
}

EquipResult EquipCalculate::isAssetsEnoughRefine(const GoodsVoPtr& preview) {
    if (!preview) return EquipResult::no();
    const int64_t colour =
        std::max<int64_t>(1, preview->getAttrExtByCode(GoodsVo::AttrExt::refine_quality));
    const int64_t step = preview->getAttrExtByCode(GoodsVo::AttrExt::refine_lev);
    // The preview already holds the colour and step to be reached, so this is the row of the
    // target step. The worn item would select the row of the step it already has.
    const Value row = base::Config::get("EqmRefine")[colour][step];
    if (!row.isTable()) return EquipResult::no();
    if (roleCoin() < row["coin"].toInt()) return EquipResult::fail(C::ASSETS_LESS);
    if (bagCount(row["item_bid"].toInt()) < row["count"].toInt())
        return EquipResult::fail(C::ITEMS_LESS);
    return EquipResult::yes();
}

}  // namespace game
