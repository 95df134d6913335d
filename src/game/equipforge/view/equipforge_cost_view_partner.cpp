// The lianshen row of role equipment and the rows of partner artifacts: advance, strengthen,
// inheritance and resolve.

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/tips_format.h"
#include "config/config_color.h"
#include "config/forge_tables.h"
#include "config/intensify_tables.h"
#include "engine/core/log.h"
#include "game/equipforge/view/equipforge_cost_view.h"
#include "game/equipforge/view/equipforge_cost_view_parts.h"

namespace game {

using engine::Value;
using namespace forge_cost;

namespace {

// Reads a design pair by position, with index 1 as the id or asset code and index 2 as the amount.
// An entry that is not a table becomes {0, 0}, so callers can unpack the result without testing
// it.
std::pair<int64_t, int64_t> entryPair(const Value& entry) {
    if (!entry.isTable()) return {0, 0};
    return {designNumber(entry[1]), designNumber(entry[2])};
}

// The item that shows an asset in a partner-artifact row; 0 for an asset without one.
int64_t artifactAssetItem(int64_t code) {
    // Callers skip an asset that maps to 0. Gold (code 1), for example, has no branch here, so it
    // takes no cell in the inheritance and resolve rows.
    if (code == kArtifactPoint) return kArtifactPointItem;
    if (code == kCoupon) return kCouponItem;
    return 0;
}

// The balance a first material is held against: by the item that shows it.
int64_t balanceOfShown(int64_t shownBid) {
    // This is the reverse of artifactAssetItem, and the two must be kept in step: an item added
    // only there would be drawn in the inheritance row against a balance of 0.
    if (shownBid == kArtifactPointItem) return roleAsset(kArtifactPoint);
    if (shownBid == kCouponItem) return roleAsset(kCoupon);
    return 0;
}

// The strip has its four cells: a design row asking for more is bad input, drawn in its first
// four with the cut logged.
void logCut(const char* row, int64_t bid, int64_t at, size_t wanted) {
    // Callers pass the full number of cells the row wanted, not the number drawn, since the latter
    // stops at kMaxCells and would never trigger the log.
    if (wanted <= static_cast<size_t>(EquipForgeCostView::kMaxCells)) return;
    engine::logError(
        "forge cost: the %s row of artifact %lld at %lld asks for %zu cells, the "
        "strip draws %d",
        row, static_cast<long long>(bid), static_cast<long long>(at), wanted,
        EquipForgeCostView::kMaxCells);
}

}  // namespace

void EquipForgeCostView::updateLianShenVo(const common::GoodsVoPtr& vo) {
    // The lists are emptied before any check, so an early return leaves no materials from the item
    // shown before.
    lianshen_matrials = Value::table();
    lev_less = Value::table();
    cost_goods_list = Value::table();
    const int64_t floor = designNumber(config::IntensifyTables::constant("tipin_srv"));
    // The floor itself passes: with a floor of 40, a level 39 item gets only the notice, while a
    // level 40 item goes on to its cost row. A null item counts as level 0.
    if (itemLev(vo) < floor) {
        setNotice("（装备达到<div fontcolor=%s>%s级</div>可炼神装备！）", floor);
        return;
    }
    // The cost row is keyed by the lianshen level of the preview copy, the level being worked
    // towards. With no next step the item's own level is used instead, so a row can still be
    // drawn.
    const Step step = nextQuality(vo);
    const auto* source = step.ok() ? step.next.get() : vo.get();
    const int64_t grade = source->getAttrExtByCode(common::GoodsVo::AttrExt::lianshen_lev);
    const Value row = base::Config::get("EqmGradeCost")[grade];
    if (!row.isTable()) return;
    const int64_t coin = designNumber(row["coin"]);
    const int64_t bid = designNumber(row["item_bid"]);
    const int64_t num = designNumber(row["count"]);
    lianshen_matrials.append(record({{"bid", Value(kCoinItem)}, {"num", Value(coin)}}));
    drawAssetCell(1, kCoinItem, coin, roleAsset(kCoin), true);
    // Materials are appended in cell order, coin first and then the item, so a position in
    // lianshen_matrials matches the cell number.
    lianshen_matrials.append(record({{"bid", Value(bid)}, {"num", Value(num)}}));
    drawCountedCell(2, bid, num, ownedCount(bid, false), true, step.ok());
}

// Draws the advance cost for the artifact's present stage, looked up by item id and stage. The
// first entry is drawn as an asset and the later ones as counted items. A null item or a missing
// row leaves the lists empty.
void EquipForgeCostView::updatePartnerUpdateLev(const common::GoodsVoPtr& vo) {
    hero_updateLev_matrials = Value::table();
    lev_less = Value::table();
    cost_goods_list = Value::table();
    if (!vo) return;
    const int64_t stage = vo->getAttrExtByCode(common::GoodsVo::AttrExt::hero_artifact_lev);
    const Value row = config::ForgeTables::upStage(vo->bid, stage);
    if (!row.isTable()) return;
    // k is the number of the last cell drawn. Cells count from 1, so it is raised before each
    // draw, and the limit test at the top of the loop stops it at kMaxCells.
    int k = 0;
    const auto costs = row["upstage_cost"].elements();
    logCut("advance", vo->bid, stage, costs.size());
    for (const Value& entry : costs) {
        if (k >= kMaxCells) break;
        const auto [id, amount] = entryPair(entry);
        if (k == 0) {
            const int64_t shown = id == 3 ? kCoinItem : id;
            hero_updateLev_matrials.append(record({{"bid", Value(shown)}, {"num", Value(amount)}}));
            drawAssetCell(++k, shown, amount, roleAsset(kCoin), false);
            continue;
        }
        hero_updateLev_matrials.append(record({{"bid", Value(id)}, {"num", Value(amount)}}));
        drawCountedCell(++k, id, amount, ownedCount(id, true, true), false);
        // k was already raised in the draw call above, so this is the cell just drawn; the line
        // has to stay after that call.
        cells_[k].item->showArtifactJie(std::nullopt);
    }
}

void EquipForgeCostView::updatePartnerStrength(const common::GoodsVoPtr& vo) {
    // The stone flag and both cell indexes are reset along with the lists and ahead of the null
    // check, so a missing item or row cannot leave them pointing at the previous item's cells.
    // Cells count from 1, so index 0 names none.
    is_luck_stone = false;
    hero_strength_matrials = Value::table();
    lev_less = Value::table();
    cost_goods_list = Value::table();
    lucky_index_ = charm_index_ = 0;
    if (!vo) return;
    const Step step = nextPartnerStrength(vo);
    // Strengthening is priced by the row of the level to be reached: an artifact at level 5 reads
    // row 6. Without such a row nothing is drawn.
    const Value row = config::ForgeTables::partnerShenqi(vo->intensify_lev + 1);
    if (!row.isTable()) return;
    buildStrengthRow(row, row, step.ok(), true);
}

// Unlike strengthening, inheritance reads the row of the level the artifact already has, with no
// +1. Assets are drawn first and items take the cells that remain.
void EquipForgeCostView::updatePartnerExtendVo(const common::GoodsVoPtr& vo) {
    hero_extends_matrials = Value::table();
    lev_less = Value::table();
    cost_goods_list = Value::table();
    if (!vo) return;
    const Value row = config::ForgeTables::partnerShenqi(vo->intensify_lev);
    if (!row.isTable()) return;
    int k = 0;
    size_t wanted = 0;
    for (const Value& entry : row["trans_assets"].elements()) {
        const auto [code, amount] = entryPair(entry);
        const int64_t shown = artifactAssetItem(code);
        if (shown == 0) continue;
        // wanted keeps counting displayable assets after the strip is full, hence continue and not
        // break, because logCut needs the true total. With two displayable assets and three items
        // it is told 5, and the strip shows both assets and the first two items.
        if (++wanted > static_cast<size_t>(kMaxCells)) continue;
        hero_extends_matrials.append(record({{"bid", Value(shown)}, {"num", Value(amount)}}));
        drawAssetCell(++k, shown, amount, balanceOfShown(shown), false);
    }
    const auto items = row["trans_items"].elements();
    logCut("inheritance", vo->bid, vo->intensify_lev, wanted + items.size());
    for (const Value& entry : items) {
        if (k >= kMaxCells) break;
        const auto [bid, num] = entryPair(entry);
        hero_extends_matrials.append(record({{"bid", Value(bid)}, {"num", Value(num)}}));
        drawCountedCell(++k, bid, num, ownedCount(bid, true), false);
    }
}

// Shows what resolving gives back at the artifact's present stage. Nothing is compared with what
// the role owns, so the cells are filled directly and not through the cost-drawing helpers.
void EquipForgeCostView::updatePartnerResolve(const common::GoodsVoPtr& vo) {
    hero_resolve_matrials = Value::table();
    lev_less = Value::table();
    cost_goods_list = Value::table();
    if (!vo) return;
    const int64_t stage = vo->getAttrExtByCode(common::GoodsVo::AttrExt::hero_artifact_lev);
    const Value row = config::ForgeTables::upStage(vo->bid, stage);
    if (!row.isTable()) return;
    int k = 0;
    // Records one returned item and fills the next cell, raising the captured k. It does not test
    // the cell limit itself, so both loops below must do so before calling it.
    const auto draw = [&](int64_t bid, int64_t amount) {
        hero_resolve_matrials.append(record({{"bid", Value(bid)}, {"num", Value(amount)}}));
        Cell& cell = ensureCell(++k, false);
        cell.item->setData(common::plainItem(bid));
        // What comes back is no cost: the first amount as a number, the others as text.
        cell.item->setNum(k == 1 ? Value(amount)
                                 : Value(common::tipsFormat("%s", {Value(amount)})));
        if (cell.item->num_label)
            cell.item->num_label->setTextColor(config::ConfigColor::labelColor(kWhite));
        drawItemName(k, bid);
    };
    size_t wanted = 0;
    for (const Value& entry : row["decompose_assets"].elements()) {
        const auto [code, amount] = entryPair(entry);
        const int64_t shown = artifactAssetItem(code);
        if (shown <= 0) continue;
        if (++wanted <= static_cast<size_t>(kMaxCells)) draw(shown, amount);
    }
    const auto items = row["decompose_items"].elements();
    // Must come after the asset loop, when wanted holds all displayable assets, including those
    // that got no cell.
    logCut("resolve", vo->bid, stage, wanted + items.size());
    for (const Value& entry : items) {
        if (k >= kMaxCells) break;
        const auto [bid, num] = entryPair(entry);
        draw(bid, num);
    }
}

}  // namespace game
