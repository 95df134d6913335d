// The gates, next-step lookups and cost checks of every forge operation.

#include <algorithm>
#include <optional>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_goods_type.h"
#include "common/game_data.h"
#include "config/forge_tables.h"
#include "config/intensify_tables.h"
#include "config/item_table.h"
#include "config/star_tables.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/equipforge_const.h"
#include "game/equipforge/equipforge_rules_support.h"
#include "game/hero/hero_equip_ctrl.h"

namespace game {

using common::GoodsVo;
using common::GoodsVoPtr;
using config::ForgeTables;
using engine::Value;
using namespace forge_rules;
using Ext = GoodsVo::AttrExt;
namespace State = EquipForgeStateConst;

namespace {

// State members are either text or integers. The two overloads accept both kinds, matching the two
// `is` overloads of `ForgeResult`.
Value state(const char* member) {
    return Value(member);
}

Value state(int64_t member) {
    return Value(member);
}

// The state here is text, so `ok()` is false. Callers recognise the end of the line by comparing
// with FULL_LEV, and the extra names the picture to show.
ForgeResult lastStep() {
    return result(state(State::FULL_LEV), Value(EquipForgeConst::PIC_LAST_STEP));
}

// A level gate: passes when `lev` reaches the constant; a missing constant never passes.
bool reaches(int64_t lev, const std::optional<double>& gate) {
    // The comparison is inclusive: level 40 passes a gate of 40, level 39 does not.
    return gate && static_cast<double>(lev) >= *gate;
}

// Coin first, then the listed pairs (item id, count) and the career-and-sex row of
// item_list3 (career, sex, item id, count); the first short one answers.
ForgeResult payFor(const Value& row, std::initializer_list<const char*> pairs) {
    // Coin shortage answers without an item id, while a short material puts its id in `extra` so
    // that the caller can point at it.
    if (roleField("coin") < row["coin"].toInt()) return result(state(State::ASSETS_LESS));
    const auto shortOf = [](int64_t bid, int64_t count) {
        // An id of 0 or less means that nothing is required, so such an entry can't block the
        // operation.
        return bid > 0 && backPackCount(bid) < count;
    };
    for (const char* name : pairs) {
        const Value& pair = row[name];
        // A pair with fewer than two elements counts as no cost. Elements are numbered from 1: the
        // id is `pair[1]`, the count `pair[2]`.
        if (pair.size() >= 2 && shortOf(pair[1].toInt(), pair[2].toInt()))
            return result(state(State::ITEMS_LESS), pair[1]);
    }
    const int64_t career = roleField("career");
    const int64_t sex = roleField("sex");
    // The first row matching both career and sex decides, and the search stops there. A role that
    // matches no row owes nothing from this list.
    for (const Value& entry : row["item_list3"].elements()) {
        if (entry[1].toInt() != career || entry[2].toInt() != sex) continue;
        if (shortOf(entry[3].toInt(), entry[4].toInt()))
            return result(state(State::ITEMS_LESS), entry[3]);
        break;
    }
    return okResult();
}

// Power is computed from the copy itself, so set the new level on it before calling this.
// Otherwise the preview would show the power of the old step.
GoodsVoPtr withPower(GoodsVoPtr copy) {
    copy->setAttrExtByCode(Ext::power, EquipForgeCalculate::countEquipPower(*copy));
    return copy;
}

// The career that picks the next item: the role's for its own items, else the wearing
// partner's (the role's when the partner service does not know the partner).
int64_t ownerCareer(const GoodsVo& item) {
    const int64_t roleCareer = roleField("career");
    if (item.hero_bid == 0) return roleCareer;
    const Value partner = HeroEquipCtrl::getInstance().getPartnerById(item.hero_bid);
    if (!partner.isTable()) return roleCareer;
    // `hero_bid` finds the partner record, and that record's own `bid` finds the design row. A row
    // without a numeric career also falls back to the role's career.
    const Value& career = ForgeTables::partnerBase(partner["bid"].toInt())["career"];
    return career.isNumber() ? career.toInt() : roleCareer;
}

// The level-up preview's power comes from the partner power service; until it lands, from
// the forge's own formula.
int64_t levUpPreviewPower(const GoodsVoPtr& copy) {
    const Value power =
        base::FeatureLinks::call("HeroMathFormula.countEquipPower", {GoodsVo::wrap(copy)});
    return power.isNumber() ? power.toInt() : EquipForgeCalculate::countEquipPower(*copy);
}

ForgeResult withoutPreview(ForgeResult r) {
    r.preview = nullptr;
    return r;
}

// Why the item cannot take one more strengthen level; nothing when it can. The questions that
// need no preview ask this, not getEquipNextStrengthVo, which prices the preview's power.
std::optional<ForgeResult> strengthBlock(const GoodsVo& item) {
    // The gate compares the item's strengthen band with `intensify_srv`, not its exact level. An
    // item without a limit row is refused here too, so `max_lev` is read from a real row.
    const int64_t band = ForgeTables::strengthenBand(itemLev(item));
    const Value limit = ForgeTables::intensifyLimit(band);
    if (!reaches(band, intensifyConst("intensify_srv")) || !limit.isTable())
        return result(Value(State::LEV_DOWN), Value(false));
    // With `max_lev` 40, an item at 39 may still go to 40, while one at 40 is full. A breach that
    // is due answers FULL_LEV as well, so strengthening waits for the breach, and
    // `getEquipNextLevVo` treats such an item as having reached its cap.
    if (item.intensify_lev + 1 > limit["max_lev"].toInt() ||
        EquipForgeCalculate::checkIsEquipBreach(item))
        return lastStep();
    return std::nullopt;
}

}  // namespace

// ---------------- open levels

bool EquipForgeCalculate::isOpenTabByLev(std::string_view kind) {
    return reaches(roleField("lev"), miscConstant(std::string(kind)));
}

EquipForgeCalculate::OpenLevel EquipForgeCalculate::isUpToOpenEquipLev() {
    // Every row counts, rates and item ids among them: the forge opens at the smallest value
    // above 1 the table holds.
    OpenLevel open;
    // Values 1, 40 and 18 give an opening level of 18: 1 is not above 1, and 18 is the smaller of
    // the others. If nothing qualifies, the starting value of 1000 stays.
    base::Config::get("EqmMiscConstant").forEach([&](const engine::Key&, const Value& row) {
        const Value& val = row["val"];
        if (val.isNumber() && val.toNumber() > 1) open.level = std::min(open.level, val.toNumber());
    });
    open.reached = static_cast<double>(roleField("lev")) >= open.level;
    return open;
}

// ---------------- strengthen

ForgeResult EquipForgeCalculate::getEquipNextStrengthVo(const GoodsVo& item) {
    // The block test runs first, so a refused item costs no copy and no power calculation. On
    // success the level is raised on the copy before `withPower` prices it.
    if (auto block = strengthBlock(item)) return std::move(*block);
    GoodsVoPtr copy = previewOf(item);
    copy->intensify_lev = item.intensify_lev + 1;
    return okResult(withPower(std::move(copy)));
}

ForgeResult EquipForgeCalculate::isAssetsEnoughStrength(const GoodsVo& item) {
    // Costs are keyed by the level being bought: an item at 4 pays the row of level 5. A missing
    // row answers a nil state, which is not `ok()` but can still be told apart from a plain false.
    const Value row = ForgeTables::intensifyCost(item.intensify_lev + 1, itemType(item));
    if (!row.isTable()) return result(Value());
    if (roleField("coin") < row["coin"].toInt()) return result(state(State::ASSETS_LESS));
    const int64_t stone = row["stone_bid"].toInt();
    if (backPackCount(stone) < row["num"].toInt())
        return result(state(State::ITEMS_LESS), Value(stone));
    return okResult();
}

double EquipForgeCalculate::countSuccessRate(const GoodsVo& item, double extraRate) {
    // The rate also belongs to the target level. With `rate_cli` 850 and an extra 50 per mille,
    // the result is (850 + 50) / 10 = 90 percent.
    const Value row = config::IntensifyTables::level(item.intensify_lev + 1);
    return (row["rate_cli"].toNumber() + extraRate) / 10;
}

ForgeResult EquipForgeCalculate::isUpdateStrengthByVo(const GoodsVo& item) {
    const char* kind = kind::STRENGTHEN;
    // The order of the checks decides which reason is given: limit or breach, then cost, then the
    // item row, then the level gates. A role that is both short of coin and below its level gate
    // is told about the coin.
    if (auto block = strengthBlock(item)) return reportItem(kind, item, std::move(*block));
    const ForgeResult cost = isAssetsEnoughStrength(item);
    if (!cost.ok()) return reportItem(kind, item, cost);
    if (!itemRow(item.bid).isTable()) return reportItem(kind, item, result(Value(false)));
    // `strengthBlock` has tested the item's band against `intensify_srv`. Here the exact item
    // level is held to the same constant, and the role's level to `intensify`.
    if (!reaches(itemLev(item), intensifyConst("intensify_srv")) ||
        !reaches(roleField("lev"), intensifyConst("intensify")))
        return reportItem(kind, item, result(state(State::LEV_DOWN)), Value(false));
    return reportItem(kind, item, okResult());
}

// ---------------- level-up

ForgeResult EquipForgeCalculate::getEquipNextLevVo(const GoodsVo& item) {
    const Value row = itemRow(item.bid);
    const int64_t lev = row["lev"].toInt();
    if (!row.isTable() || !reaches(lev, intensifyConst("lev_up_srv")))
        return result(state(State::LEV_DOWN), Value(false));
    // Role items reach their strengthen cap before they may rise a level.
    if (item.hero_bid == 0 && reaches(lev, intensifyConst("intensify_srv")) &&
        !strengthBlock(item).value_or(okResult()).is(State::FULL_LEV))
        return result(state(State::NEED_STRENGTH), Value(""));
    const config::NextBid next = config::nextBidOf(row, ownerCareer(item));
    // An item whose next step belongs to another career gets its own state and picture. It must be
    // tested before the general "no next item" case below, which would report it as the last step.
    if (next.kind == config::NextBid::Kind::OtherCareer)
        return result(state(State::CHANGE_CAREER), Value(EquipForgeConst::PIC_CHANGE_CAREER));
    if (next.kind != config::NextBid::Kind::Item) return lastStep();
    GoodsVoPtr copy = previewOf(item);
    // The new bid and the reset level must both be in place before the power is computed, since
    // the power is derived from the copy. The 0 is for this preview; `getIntensifyLevAfterLevUp`
    // works out the level an item keeps.
    copy->bid = next.bid;
    copy->intensify_lev = 0;
    copy->setAttrExtByCode(Ext::power, levUpPreviewPower(copy));
    return okResult(std::move(copy));
}

// The ungated counterpart of `getEquipNextLevVo`: it tests no level or strengthen cap and reports
// another career's item as the last step too. It changes the bid alone, so the strengthen level
// and stored power stay as `previewOf` left them.
ForgeResult EquipForgeCalculate::getNextLevEquipVo(const GoodsVo& item) {
    const config::NextBid next = config::nextBidOf(itemRow(item.bid), ownerCareer(item));
    if (next.kind != config::NextBid::Kind::Item) return lastStep();
    GoodsVoPtr copy = previewOf(item);
    copy->bid = next.bid;
    return okResult(std::move(copy));
}

ForgeResult EquipForgeCalculate::isAssetsEnoughLev(const GoodsVo& item) {
    // Only the next bid counts here: no preview copy of the item.
    const config::NextBid next = config::nextBidOf(itemRow(item.bid), ownerCareer(item));
    if (next.kind != config::NextBid::Kind::Item) return lastStep();
    const Value nextRow = itemRow(next.bid);
    // The price is that of the item being made. For an item of level 40 whose next one is level
    // 50, both the type and the band come from the level 50 row.
    const Value row = ForgeTables::upgradeCost(nextRow["type"].toInt(),
                                               ForgeTables::band(nextRow["lev"].toInt()));
    if (!row.isTable()) return result(Value());
    // item_list4, the inheritance charm, is offered by the cost strip and never required.
    return payFor(row, {"item_list1", "item_list2"});
}

ForgeResult EquipForgeCalculate::isUpdateLevByVo(const GoodsVo& item) {
    const char* kind = kind::UPDATE_LEV;
    const ForgeResult next = getEquipNextLevVo(item);
    if (!next.ok()) return reportItem(kind, item, next);
    // The preview can be read here because a successful `getEquipNextLevVo` sets one; the failed
    // results have already returned.
    const int64_t nextLev = itemRow(next.preview->bid)["lev"].toInt();
    // The role has to be at least as high as the new item. At role level 58 a next item of level
    // 60 is refused with 60 as the extra; at role level 60 it goes on to the cost check.
    if (nextLev > roleField("lev"))
        return reportItem(kind, item, result(state(State::LEV_DOWN), Value(nextLev)), Value(false));
    return reportItem(kind, item, withoutPreview(isAssetsEnoughLev(item)));
}

// ---------------- recast

ForgeResult EquipForgeCalculate::isEquipForgeChongzhi(const GoodsVo& item) {
    // The role's level and the item's level have separate constants, and both must be reached. If
    // either constant is missing, recasting stays closed.
    if (reaches(roleField("lev"), miscConstant("xilian")) &&
        reaches(itemLev(item), miscConstant("xilian_srv")))
        return okResult();
    return result(state(State::LEV_DOWN));
}

ForgeResult EquipForgeCalculate::isAssetsEnoughChongzhi(const GoodsVo& item) {
    // A recast leaves the item as it is, so the cost row uses its own type and level band, unlike
    // `isAssetsEnoughLev`, which looks at the next item.
    const Value row = ForgeTables::recastCost(itemType(item), ForgeTables::band(itemLev(item)));
    if (!row.isTable()) return result(Value());
    return payFor(row, {"item_list1", "item_list2"});
}

ForgeResult EquipForgeCalculate::isEquipXilianByVo(const GoodsVo& item) {
    const char* kind = kind::XI_LIAN;
    const ForgeResult gate = isEquipForgeChongzhi(item);
    if (!gate.ok()) return reportItem(kind, item, gate);
    return reportItem(kind, item, isAssetsEnoughChongzhi(item));
}

// ---------------- star-up

int64_t EquipForgeCalculate::getStarGrooveByJie(const GoodsVo& item) {
    return config::starLimit(itemLev(item));
}

EquipForgeCalculate::StarShow EquipForgeCalculate::getShowStarJieAndNum(const GoodsVo& item) {
    StarShow show;
    // A bare description has no star part. Its empty state matches neither upgrade step, so
    // `isEquipUpdateStarByVo` returns it without looking up a price.
    if (isBare(item)) {
        show.state = Value("");
        return show;
    }
    show.stage = item.getAttrExtByCode(Ext::equip_star_jie);
    show.grid = item.getAttrExtByCode(Ext::equip_star_num);
    const double gridMax = miscConstant("grid_num_max").value_or(18);
    // The absolute maximum is tested before the limit set by the item's level. When both are 18, a
    // grid of 18 reads as full and not as waiting for a higher item.
    if (static_cast<double>(show.grid) == gridMax) {
        show.state = state(State::FULL_LEV);
    } else if (show.grid == getStarGrooveByJie(item)) {
        show.state = state(State::LEV_LIMIT);
    } else {
        show.state = state(State::UPDATE_STARNUM);
        // When a step is possible, `grid` is the one about to be filled, not the current one. With
        // a limit of 9 and a maximum of 18, grid 5 comes back as 6 with UPDATE_STARNUM, while grid
        // 9 stays 9 with LEV_LIMIT.
        ++show.grid;
    }
    return show;
}

ForgeResult EquipForgeCalculate::isEquipForgeUpdateStar(const GoodsVo& item) {
    if (reaches(roleField("lev"), miscConstant(kind::UPDATE_STAR)) &&
        reaches(itemLev(item), miscConstant(std::string(kind::UPDATE_STAR) + "_srv")))
        return okResult();
    return result(state(State::LEV_DOWN));
}

ForgeResult EquipForgeCalculate::isEnoughAssetsStar(const GoodsVo& item) {
    const Value role = common::GameData::getInstance().getRoleVo();
    if (!itemRow(item.bid).isTable() || !role.isTable()) return result(Value(false));
    const StarShow show = getShowStarJieAndNum(item);
    // `show.grid` already points at the next grid while a step is possible, so this row is the
    // price of that step and must not be advanced again. For a full or limited item it is still
    // the current grid, so `isEquipUpdateStarByVo` tests the state before asking for the cost.
    const Value row = config::starUpRecord(itemType(item), show.stage, show.grid);
    if (!row.isTable()) return result(Value(false));
    // Star-up is paid in coupons, read from the role record, where the other operations use coin.
    if (role["coupon"].toInt() < row["coupon"].toInt()) return result(state(State::ASSETS_LESS));
    if (backPackCount(row["bid"].toInt()) < row["num"].toInt())
        return result(state(State::ITEMS_LESS), row["bid"]);
    return okResult();
}

ForgeResult EquipForgeCalculate::isEquipUpdateStarByVo(const GoodsVo& item) {
    const char* kind = kind::UPDATE_STAR;
    const ForgeResult gate = isEquipForgeUpdateStar(item);
    if (!gate.ok()) return reportItem(kind, item, gate);
    const StarShow show = getShowStarJieAndNum(item);
    const std::string step = show.state.toText();
    if (step == State::UPDATE_STARNUM || step == State::UPDATE_STARJIE)
        return reportItem(kind, item, isEnoughAssetsStar(item));
    return reportItem(kind, item, result(show.state));
}

// ---------------- breach

bool EquipForgeCalculate::checkIsEquipBreach(const GoodsVo& item) {
    return config::IntensifyTables::breachDue(itemType(item), itemLev(item), item.intensify_lev,
                                              item.getAttrExtByCode(Ext::equip_breach_lev));
}

bool EquipForgeCalculate::checkIsArtifactBreach(const GoodsVo& item) {
    if (!common::CommonGoodsType::isPartnerArtifact(item.bid)) return false;
    const int64_t stage = item.getAttrExtByCode(Ext::artifact_breach_lev);
    bool due = false;
    ForgeTables::partnerShenqiBreaks(item.bid).forEach([&](const engine::Key& k, const Value& row) {
        const Value& cond = row["cond"];
        // Stages at or below the current one are already done. At stage 1 with a row keyed 2 that
        // asks for strengthen level 20 and stage 1, the breach is due from level 20 on.
        due = k.isInt() && stage < k.asInt() &&
              item.intensify_lev >= cond["intensify_lev"].toInt() && stage >= cond["stage"].toInt();
        // Returning false ends the walk at the first row that is due. Going on would let a later
        // row overwrite `due` with false.
        return !due;
    });
    return due;
}

// ---------------- partner artifacts

ForgeResult EquipForgeCalculate::getPartnerNextStrengthVo(const GoodsVo& item) {
    const int64_t next = item.intensify_lev + 1;
    const Value cap = ForgeTables::partnerShenqiConst("partner_intensify_lev");
    // With a cap of 50, level 49 previews 50 and level 50 is the last step. A missing cap is
    // handled like a reached one.
    if (!cap.isNumber() || next > cap.toInt()) return lastStep();
    GoodsVoPtr copy = previewOf(item);
    copy->intensify_lev = next;
    return okResult(withPower(std::move(copy)));
}

ForgeResult EquipForgeCalculate::getPartnerArtifactNextLev(const GoodsVo& item) {
    // The advance level is an extension value, separate from `intensify_lev`, which the preview
    // keeps. It also picks the stage of base attributes, so it is set before `withPower` runs.
    const int64_t next = item.getAttrExtByCode(Ext::hero_artifact_lev) + 1;
    const Value cap = ForgeTables::partnerShenqiConst("partner_advance_lev");
    if (!cap.isNumber() || next > cap.toInt()) return lastStep();
    GoodsVoPtr copy = previewOf(item);
    copy->setAttrExtByCode(Ext::hero_artifact_lev, next);
    return okResult(withPower(std::move(copy)));
}

}  // namespace game
