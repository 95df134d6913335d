// The material rows of role equipment: strengthen, level-up, recast, star-up, breach and
// resonance, with the taps and restores of their optional cells.

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/common_goods_type.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/hero_tool.h"
#include "common/string_format.h"
#include "common/tips_format.h"
#include "config/config_color.h"
#include "config/equip_rule_tables.h"
#include "config/forge_tables.h"
#include "config/intensify_tables.h"
#include "config/star_tables.h"
#include "engine/core/log.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/equipforge/view/equipforge_cost_view.h"
#include "game/equipforge/view/equipforge_cost_view_parts.h"

namespace game {

using engine::Value;
using namespace forge_cost;

namespace {

BackPackData& bags() {
    return BackPackCtrl::getInstance().getData();
}

// Prompts of the empty optional cells: put in a lucky stone, a protection charm, an inheritance
// charm, a five-element stone.
constexpr const char* kLuckyPrompt = "置入幸运石";
constexpr const char* kCharmPrompt = "置入保护符";
constexpr const char* kInheritPrompt = "置入继承符";
constexpr const char* kStonePrompt = "置入五行石";

// (bid, count) of a design list, or (0, 0).
std::pair<int64_t, int64_t> pairOf(const Value& list) {
    // A bid of 0 is how callers learn that there is no usable entry.
    if (!list.isTable() || list.size() < 2) return {0, 0};
    return {designNumber(list[1]), designNumber(list[2])};
}

// The (bid, count) of the first (career, sex, bid, count) entry of the role.
std::pair<int64_t, int64_t> careerEntryOf(const Value& list) {
    // Career and sex must both match exactly. Without a match the bid is 0, and
    // buildCoinAndItemCells then draws no cell for it.
    if (!list.isTable()) return {0, 0};
    const int64_t career = roleNumber("career");
    const int64_t sex = roleNumber("sex");
    for (const Value& entry : list.elements()) {
        if (designNumber(entry[1]) == career && designNumber(entry[2]) == sex)
            return {designNumber(entry[3]), designNumber(entry[4])};
    }
    return {0, 0};
}

// The rate of a single stone; the caller multiplies it by the number put in.
int64_t stoneRate(int64_t bid) {
    return designNumber(config::ForgeTables::intensifyStone(bid)["rate"]);
}

}  // namespace

// The artifact bag is counted when the caller asks for it and the item belongs there; an ordinary
// material in an artifact row is still counted in the backpack. limitArtifacts switches partner
// artifacts to their own counter.
int64_t EquipForgeCostView::ownedCount(int64_t bid, bool artifactBags, bool limitArtifacts) {
    using namespace BackPackConst;
    const int64_t bag = artifactBags && common::CommonGoodsType::isArtifactBackPackGoods(bid)
                            ? Bag_Code::PARTNER_ARTIFACT
                            : Bag_Code::BACKPACK;
    if (limitArtifacts && common::CommonGoodsType::isPartnerArtifact(bid))
        return bags().getPackArtifactNumByBid(bag, bid);
    return bags().getPackItemNumByBid(bag, bid);
}

// Kept choices are nested by tab, then item id, then a name such as goods_item_3 for cell 3. The
// entry is cleared as it is read, so a caller that goes on to reject it has still used it up, and
// the next refill finds nothing.
engine::Value EquipForgeCostView::takeKeptEntry(const Value& kept, int index) {
    if (!equip_vo || !kept.isTable()) return Value();
    const Value perItem = kept[type][equip_vo->id];
    if (!perItem.isTable()) return Value();
    const std::string name = "goods_item_" + std::to_string(index);
    const Value entry = perItem[name];
    // Each kept entry serves one cell once, whatever it finds.
    perItem.set(name, Value());
    return entry;
}

// ---- strengthen

void EquipForgeCostView::updateStrengthVo(const common::GoodsVoPtr& vo) {
    // All state of the row is reset before the first return, so a row that cannot be built is left
    // empty instead of showing the last item's materials. The indexes go to 0, which means that no
    // such cell exists.
    is_luck_stone = false;
    strength_matrials = Value::table();
    lev_less = Value::table();
    cost_goods_list = Value::table();
    lucky_index_ = charm_index_ = 0;
    const Step step = nextStrength(vo);
    const int64_t floor = designNumber(config::IntensifyTables::constant("intensify_srv"));
    // Below the required level the notice is set but the row is still built, unlike recast,
    // star-up and resonance, which stop there.
    if (itemLev(vo) < floor)
        setNotice("（装备达到<div fontcolor=%s>%s级</div>可强化装备！）", floor);
    if (isLevDown(step.state)) return;
    // Costs are looked up by the level being reached: an item at +5 reads the rows of level 6.
    const int64_t next = vo->intensify_lev + 1;
    const Value cost = config::ForgeTables::intensifyCost(next, itemType(vo));
    buildStrengthRow(cost, config::IntensifyTables::level(next), step.ok(), false);
}

// Serves both equipment and artifacts. k rises with every append, so entry k of the list describes
// cell k; the click and restore code uses one index for both, and an append without a cell would
// shift them apart.
void EquipForgeCostView::buildStrengthRow(const Value& costRow, const Value& levelRow, bool hasNext,
                                          bool artifact) {
    Value& list = artifact ? hero_strength_matrials : strength_matrials;
    int k = 0;
    if (costRow.isTable()) {
        const int64_t coin = designNumber(costRow["coin"]);
        // An artifact row holds the stone as one (bid, count) pair, an equipment row as two
        // separate fields.
        const auto [stoneBid, stoneNum] =
            artifact ? pairOf(costRow["stone"])
                     : std::pair{designNumber(costRow["stone_bid"]), designNumber(costRow["num"])};
        // Coin has to be the first entry: costGoodsItemAssets reads entry 1 as the coin this
        // operation spends.
        list.append(record({{"bid", Value(kCoinItem)}, {"num", Value(coin)}}));
        drawAssetCell(++k, kCoinItem, coin, roleAsset(kCoin), true);
        list.append(record({{"bid", Value(stoneBid)}, {"num", Value(stoneNum)}}));
        drawCountedCell(++k, stoneBid, stoneNum, ownedCount(stoneBid, artifact), true, hasNext);
    }
    if (!levelRow.isTable()) return;
    const int64_t lucky = designNumber(levelRow["lucky_item"]);
    const Value rateCli = levelRow["rate_cli"];
    // The lucky cell appears when the level names a lucky item or its rate is below 100. A rate of
    // 80 with no item named still gives the cell; a rate of 100 with none does not.
    if (lucky > 0 || (rateCli.isNumber() && rateCli.toNumber() < 100)) {
        is_luck_stone = true;
        list.append(record({{"bid", Value(lucky)}, {"num", Value(1)}}));
        // The index must be set before the restore call below, which ignores cells that are
        // neither the lucky nor the charm cell.
        lucky_index_ = ++k;
        drawEmptyCell(k, kLuckyPrompt, true);
        artifact ? initPartnerStrengthCellVo(k) : initStrengthCellVo(k);
    }
    const int64_t charm = designNumber(levelRow["protect_item"]);
    if (charm > 0) {
        list.append(record({{"bid", Value(charm)}, {"num", Value(1)}}));
        charm_index_ = ++k;
        drawEmptyCell(k, kCharmPrompt, true);
        artifact ? initPartnerStrengthCellVo(k) : initStrengthCellVo(k);
    }
}

void EquipForgeCostView::clickStrengthCellFunc(const Value& vo, common::GoodsItem& cell) {
    clickStrengthCells(vo, cell, false);
}

void EquipForgeCostView::clickPartnerStrengthCellFunc(const Value& vo, common::GoodsItem& cell) {
    clickStrengthCells(vo, cell, true);
}

// The optional cells work as toggles: a tap on a filled one empties it, a tap on an empty one
// offers something to put in. Other cells just show the tips of their item.
void EquipForgeCostView::clickStrengthCells(const Value& vo, common::GoodsItem& cell,
                                            bool artifact) {
    const int index = indexOfCell(cell);
    const Value list = artifact ? hero_strength_matrials : strength_matrials;
    // Index 0 is refused first because lucky_index_ and charm_index_ are also 0 when their cells
    // are absent, and the two would compare equal.
    if (!equip_vo || index == 0 || (index != lucky_index_ && index != charm_index_)) {
        if (!vo.isNil()) showTipsWithSources(common::itemBidOf(vo));
        return;
    }
    const Value rec = list[index];
    const int64_t itemId = equip_vo->id;
    if (index == lucky_index_) {
        // Taking the stone out clears both fields of the record and reports a rate of 0, so
        // listeners drop the bonus they were told of.
        if (!vo.isNil()) {
            rec.set("is_add", Value());
            rec.set("add_num", Value());
            drawEmptyCell(index, kLuckyPrompt, true);
            services::GlobalEvent::getInstance().Fire(evtChangeStone(), {Value(itemId), Value(0)});
            return;
        }
        std::weak_ptr<EquipForgeCostView> weak = weak_from_this();
        const uint64_t serial = refill_serial_;
        // The picker may answer after the view has been refilled or destroyed, so the callback
        // holds a weak pointer and the serial of this fill.
        showLuckyStonePicker(
            designNumber(rec["bid"]),
            [weak, serial, rec, index, itemId](const Value& stone, int64_t count, int64_t rate) {
                const int64_t bid = designNumber(stone["bid"]);
                // The choice goes into the shared record before the view is checked, so it is
                // stored even if the cell can no longer be drawn.
                rec.set("is_add", Value(bid));
                rec.set("add_num", Value(count));
                auto self = weak.lock();
                // After a refill the same index may belong to another material, so a changed
                // serial stops the drawing and the event.
                if (!self || self->deleted_ || self->refill_serial_ != serial) return;
                const auto& item = self->cells_[index].item;
                if (!item || !engine::isLive(item->getRootWnd())) return;
                item->setData(common::plainItem(bid));
                item->setNum(Value(count));
                self->drawItemName(index, bid);
                services::GlobalEvent::getInstance().Fire(evtChangeStone(),
                                                          {Value(itemId), Value(rate)});
                self->playEffect(*item);
            });
        return;
    }
    // The charm cell.
    if (!vo.isNil()) {
        rec.set("is_add", Value());
        drawEmptyCell(index, kCharmPrompt, true);
        return;
    }
    const int64_t charmBid = designNumber(rec["bid"]);
    // A charm is recorded by the id of an owned piece, whereas the lucky cell stores a bid in
    // is_add; readers of that field must tell the two apart. With no charm owned, the tap shows
    // where to get one.
    const auto owned = bags().getBackPackBidToId(charmBid);
    if (!owned) {
        showTipsWithSources(charmBid);
        return;
    }
    rec.set("is_add", Value(*owned));
    cell.setData(common::plainItem(charmBid));
    drawItemName(index, charmBid);
    playEffect(cell);
}

void EquipForgeCostView::initStrengthCellVo(int index) {
    // A host that supplies no getCostMatrialData gives nil here, and nothing is restored.
    restoreStrengthCell(index, false,
                        ctrl.getCostMatrialData ? ctrl.getCostMatrialData() : Value());
}

void EquipForgeCostView::initPartnerStrengthCellVo(int index) {
    // The artifact row keeps its materials with the forge, whichever host shows it.
    restoreStrengthCell(index, true, forgeKeptMaterials());
}

// Puts back what the player had chosen for this cell, without a tap. The index is tested before
// the entry is taken, so a call for another cell does not use up its entry.
void EquipForgeCostView::restoreStrengthCell(int index, bool artifact, const Value& kept) {
    if (index != lucky_index_ && index != charm_index_) return;
    const Value entry = takeKeptEntry(kept, index);
    if (!entry.isTable()) return;
    const int64_t bid = designNumber(entry["bid"]);
    const int64_t num = designNumber(entry["num"]);
    const int64_t held = bags().getBackPackItemNumByBid(bid);
    // The stock may have shrunk since the choice was kept. With 3 kept and 2 held the cell stays
    // empty, and the kept entry is gone.
    if (held <= 0 || held < num) return;
    const Value rec = (artifact ? hero_strength_matrials : strength_matrials)[index];
    const auto& item = cells_[index].item;
    if (!rec.isTable() || !item) return;
    if (index == lucky_index_) {
        rec.set("is_add", Value(bid));
        rec.set("add_num", Value(num));
        item->setData(common::plainItem(bid));
        item->setNum(Value(num));
        drawItemName(index, bid);
        // The event carries the total rate: 3 stones of rate 5 report 15. equip_vo is set here,
        // since takeKeptEntry gives nil without an item.
        services::GlobalEvent::getInstance().Fire(
            evtChangeStone(), {Value(equip_vo->id), Value(stoneRate(bid) * num)});
        return;
    }
    const auto owned = bags().getBackPackBidToId(bid);
    // The charm record needs the id of an owned piece, so without one the cell keeps its prompt.
    if (!owned) return;
    rec.set("is_add", Value(*owned));
    item->setData(common::plainItem(bid));
    drawItemName(index, bid);
}

// ---- level-up

void EquipForgeCostView::updateEquipLevVo(const common::GoodsVoPtr& vo) {
    // The inheritance state is cleared with the lists, so a charm put in for the previous item
    // does not carry over to this one.
    is_extend_fu = false;
    had_use_jicheng = false;
    inherit_index_ = 0;
    lev_matrials = Value::table();
    lev_less = Value::table();
    cost_goods_list = Value::table();
    const Step step = nextLevel(vo);
    if (!step.ok()) return;
    // Type and level for the cost lookup come from the item this one turns into, not from the
    // present one.
    const Value next = itemRow(step.next->bid);
    const int64_t nextLev = next["lev"].toInt(0);
    // The notice does not stop the build: a role below the level still sees what the level-up
    // costs.
    if (roleNumber("lev") < nextLev)
        setNotice("（角色达到<div fontcolor=%s>%s级</div>可升级装备！）", nextLev);
    const Value row = config::ForgeTables::upgradeCost(next["type"].toInt(0), band(nextLev));
    if (!row.isTable()) return;

    int k = buildCoinAndItemCells(row, lev_matrials);
    const Value charmList = row["item_list4"];
    if (!charmList.isTable() || charmList.size() == 0) return;
    // The charm is offered only when the level-up would lower the strengthen level.
    if (intensifyLevAfterLevUp(vo, step.next) >= vo->intensify_lev) return;
    const auto [charmBid, charmNum] = pairOf(charmList);
    is_extend_fu = true;
    // This record must stay the last in the list, because clickLevCellFunc finds the charm by the
    // list's size.
    lev_matrials.append(record(
        {{"is_jicheng_fu", Value(true)}, {"bid", Value(charmBid)}, {"num", Value(charmNum)}}));
    services::GlobalEvent::getInstance().Fire(evtUseJicheng(), {});
    // Set before initLevCellVo, which returns at once for an index that is not the inherit cell.
    inherit_index_ = ++k;
    drawEmptyCell(k, kInheritPrompt, true);
    initLevCellVo(k);
}

// The inherit cell is a toggle held in had_use_jicheng: when set, a tap takes the charm out and
// reports false; otherwise a dialog asks before it goes in. The tap itself changes nothing until
// the player confirms.
void EquipForgeCostView::clickLevCellFunc(const Value& vo, common::GoodsItem& cell) {
    const bool inherit = inherit_index_ > 0 && indexOfCell(cell) == inherit_index_;
    if (!inherit || !equip_vo) {
        if (!vo.isNil()) showTipsWithSources(common::itemBidOf(vo));
        return;
    }
    const int index = inherit_index_;
    const int64_t itemId = equip_vo->id;
    if (had_use_jicheng) {
        had_use_jicheng = false;
        drawEmptyCell(index, kInheritPrompt, true);
        services::GlobalEvent::getInstance().Fire(evtLevStrength(), {Value(itemId), Value(false)});
        return;
    }
    const Value rec = lev_matrials[lev_matrials.size()];
    const int64_t bid = designNumber(rec["bid"]);
    const int64_t need = designNumber(rec["num"]);
    const int64_t owned = bags().getBackPackItemNumByBid(bid);

    // The put-in dialog: the charm with the count owned, its name and what it does.
    auto body = engine::Node::create();
    body->setContentSize({common::CommonAlert::WIDTH, 130});
    auto shown = common::GoodsItem::New(body);
    shown->setAnchorPoint(0.5, 0.5);
    shown->setPosition(common::CommonAlert::WIDTH / 2, 90);
    shown->setData(common::plainItem(bid));
    // Shows owned against needed, such as 1/2, in red while too few are held.
    shown->setNum(Value(common::StringFormat("{0}/{1}", {Value(owned), Value(need)})));
    if (shown->num_label)
        shown->num_label->setTextColor(
            config::ConfigColor::labelColor(owned < need ? kRed : kWhite));
    auto name = common::HeroTool::createLabel(18, kWhite, 0, 0);
    name->setAnchorPoint(0.5, 0.5);
    name->setPosition(common::CommonAlert::WIDTH / 2, 40);
    name->setString(itemName(bid));
    const auto colour = config::ConfigColor::quality4BColor(itemRow(bid)["quality"].toInt(1));
    // White stands in when the quality has no colour of its own.
    name->setTextColor(colour.value_or(config::ConfigColor::labelColor(kWhite)));
    name->setName("inherit_name");
    body->addChild(name);
    auto line = common::HeroTool::createLabel(18, kGreen, 0, 0);
    line->setAnchorPoint(0.5, 0.5);
    line->setPosition(common::CommonAlert::WIDTH / 2, 14);
    // Tells the player that with the charm in, the level-up does not lower the strengthen level.
    line->setString("置入继承符后，装备升级将不掉强化等级");
    body->addChild(line);

    std::weak_ptr<EquipForgeCostView> weak = weak_from_this();
    const uint64_t serial = refill_serial_;
    common::CommonAlert::Options options;
    options.title = itemName(bid) + "置入";
    // Confirming runs the callback later, so it carries the serial and a weak pointer and does
    // nothing once the row has been refilled.
    common::CommonAlert::showLeftApply(
        "", std::string("取消"),
        [weak, serial, index, itemId, bid, need, owned](common::CommonAlert&) {
            auto self = weak.lock();
            if (!self || self->deleted_ || self->refill_serial_ != serial) return;
            // With too few charms, confirming leads to the item's sources and leaves the cell and
            // the flag untouched.
            if (owned < need) {
                self->showTipsWithSources(bid);
                return;
            }
            const auto& item = self->cells_[index].item;
            if (!item) return;
            self->had_use_jicheng = true;
            item->setData(common::plainItem(bid));
            // Once in, the count reads needed over needed, so a charm needing 2 shows 2/2 however
            // many are held.
            item->setNum(Value(common::tipsFormat("%s/%s", {Value(need), Value(need)})));
            if (item->num_label)
                item->num_label->setTextColor(config::ConfigColor::labelColor(kWhite));
            self->drawItemName(index, bid);
            services::GlobalEvent::getInstance().Fire(evtLevStrength(),
                                                      {Value(itemId), Value(true)});
            self->playEffect(*item);
        },
        std::string("置入"), {}, common::CommonAlert::type::common, {}, options, body);
}

// Restores the charm as if the player had confirmed it: the flag, the cell and the event are all
// set, without the dialog or the effect. Index 0 is refused because inherit_index_ is 0 when the
// charm is not offered.
void EquipForgeCostView::initLevCellVo(int index) {
    if (index != inherit_index_ || index == 0) return;
    const Value entry =
        takeKeptEntry(ctrl.getCostMatrialData ? ctrl.getCostMatrialData() : Value(), index);
    if (!entry.isTable()) return;
    const int64_t bid = designNumber(entry["bid"]);
    const int64_t num = designNumber(entry["num"]);
    const int64_t held = bags().getBackPackItemNumByBid(bid);
    const auto& item = cells_[index].item;
    if (held <= 0 || held < num || !item) return;
    had_use_jicheng = true;
    item->setData(common::plainItem(bid));
    item->setNum(Value(common::tipsFormat("%s/%s", {Value(num), Value(num)})));
    if (item->num_label) item->num_label->setTextColor(config::ConfigColor::labelColor(kWhite));
    drawItemName(index, bid);
    services::GlobalEvent::getInstance().Fire(evtLevStrength(), {Value(equip_vo->id), Value(true)});
}

// ---- recast

// The coin cell and the cells of item_list1 to item_list3 (the third by the role's career and
// sex) of a level-up or recast row; gives the number of cells drawn.
int EquipForgeCostView::buildCoinAndItemCells(const Value& row, const Value& list) {
    // k counts cells and list entries together, so the caller can go on numbering from the
    // returned value; updateEquipLevVo does so for its charm cell.
    int k = 0;
    const int64_t coin = designNumber(row["coin"]);
    // Coin comes first here too, as costGoodsItemAssets expects for level-up and recast.
    list.append(record({{"bid", Value(kCoinItem)}, {"num", Value(coin)}}));
    drawAssetCell(++k, kCoinItem, coin, roleAsset(kCoin), true);
    for (int i = 1; i <= 3; ++i) {
        const Value items = row["item_list" + std::to_string(i)];
        if (!items.isTable() || items.size() == 0) continue;
        const auto [bid, num] = i < 3 ? pairOf(items) : careerEntryOf(items);
        // A list left out leaves no gap: with item_list2 empty, the item of item_list3 moves up to
        // cell 3.
        if (bid <= 0) continue;
        list.append(record({{"bid", Value(bid)}, {"num", Value(num)}}));
        drawCountedCell(++k, bid, num, ownedCount(bid, false), true);
    }
    return k;
}

// Below the required level this stops after the notice, so no materials are drawn. The cost row is
// chosen by item type and by the band of the item's present level, whereas the level-up uses the
// next item's.
void EquipForgeCostView::updateEquipRecastVo(const common::GoodsVoPtr& vo) {
    recast_matrials = Value::table();
    lev_less = Value::table();
    cost_goods_list = Value::table();
    const int64_t floor = designNumber(config::IntensifyTables::constant("xilian_srv"));
    if (itemLev(vo) < floor) {
        setNotice("（装备达到<div fontcolor=%s>%s级</div>可重铸装备！）", floor);
        return;
    }
    const Value row = config::ForgeTables::recastCost(itemType(vo), band(itemLev(vo)));
    if (!row.isTable()) return;
    buildCoinAndItemCells(row, recast_matrials);
}

// ---- star-up

void EquipForgeCostView::updateStarVo(const common::GoodsVoPtr& vo) {
    star_matrials = Value::table();
    lev_less = Value::table();
    cost_goods_list = Value::table();
    // The row's val (EqmMiscConstant), when the row exists.
    const Value floorVal = config::EquipRuleTables::miscConstant("shengxing_srv");
    // A missing constant means no level floor, which differs from a floor of 0 read from an
    // existing row.
    if (!floorVal.isNil()) {
        const int64_t floor = designNumber(floorVal);
        if (itemLev(vo) < floor) {
            setNotice("（装备达到<div fontcolor=%s>%s级</div>可升星装备！）", floor);
            return;
        }
    }
    const StarState star = starState(vo);
    // The stage and grid the item has now select the row, so the cost is that of the step that
    // leaves them.
    const Value row = config::starUpRecord(itemType(vo), star.stage, star.grid);
    if (!row.isTable()) return;
    const int64_t coupon = designNumber(row["coupon"]);
    const int64_t bid = designNumber(row["bid"]);
    const int64_t num = designNumber(row["num"]);
    // Coupon has to be entry 1, because costGoodsItemAssets takes the first amount on this tab as
    // the coupon to set aside.
    star_matrials.append(record({{"bid", Value(kCouponItem)}, {"num", Value(coupon)}}));
    drawAssetCell(1, kCouponItem, coupon, roleAsset(kCoupon), true);
    star_matrials.append(record({{"bid", Value(bid)}, {"num", Value(num)}}));
    drawCountedCell(2, bid, num, ownedCount(bid, false), true);
}

// ---- breach

namespace {

// Maps an asset code to the item that stands for it in a cell. 0 means there is nothing to show,
// and buildBreachRow then draws no cell for that cost.
int64_t breachShownItem(int64_t code) {
    if (code == kCoin) return kCoinItem;
    if (code == kCoupon) return kCouponItem;
    if (code == kArtifactPoint) return kArtifactPointItem;
    return 0;
}

}  // namespace

void EquipForgeCostView::updateBreachVo(const common::GoodsVoPtr& vo) {
    breach_matrials = Value::table();
    lev_less = Value::table();
    cost_goods_list = Value::table();
    const int64_t b = vo->getAttrExtByCode(common::GoodsVo::AttrExt::equip_breach_lev);
    // A negative breach level is read as 0, that is, not yet breached. Without a stage for the
    // level the row stays empty.
    const auto stageNo =
        config::IntensifyTables::breachPageStage(itemType(vo), std::max<int64_t>(b, 0));
    if (!stageNo) return;
    buildBreachRow(config::IntensifyTables::breachStage(itemType(vo), *stageNo), breach_matrials,
                   false);
}

void EquipForgeCostView::updateArtifactBreachVo(const common::GoodsVoPtr& vo) {
    artifact_breach_matrials = Value::table();
    lev_less = Value::table();
    cost_goods_list = Value::table();
    if (!vo) return;
    const Value stages = config::ForgeTables::partnerShenqiBreaks(vo->bid);
    if (!stages.isTable() || stages.size() == 0) return;
    const int64_t b = vo->getAttrExtByCode(common::GoodsVo::AttrExt::artifact_breach_lev);
    // Picks the stage after the present one and stops at the last. Of 5 stages, level 2 shows the
    // third and level 5 shows the fifth again; a negative level shows the first.
    buildBreachRow(stages[std::min<int64_t>(std::max<int64_t>(b, 0) + 1, stages.size())],
                   artifact_breach_matrials, true);
}

// Assets first, then items; the artifact row counts in the artifact bag and shows no prices.
void EquipForgeCostView::buildBreachRow(const Value& stage, const Value& list, bool artifact) {
    int k = 0;
    for (const Value& cost : stage["assets_cost"].elements()) {
        const auto [code, amount] = pairOf(cost);
        const int64_t shown = breachShownItem(code);
        // isAssets and assetsCode are what costGoodsItemAssets searches for the coin and coupon a
        // breach spends, so they are stored for every asset cost.
        list.append(record({{"isAssets", Value(true)},
                            {"assetsCode", Value(code)},
                            {"bid", Value(shown)},
                            {"num", Value(amount)}}));
        // An asset without a shown item stays in the list but takes no cell, so list positions and
        // cell numbers can differ in this row.
        if (shown > 0) drawAssetCell(++k, shown, amount, roleAsset(code), !artifact);
    }
    for (const Value& cost : stage["item_cost"].elements()) {
        const auto [bid, num] = pairOf(cost);
        list.append(record({{"isAssets", Value(false)}, {"bid", Value(bid)}, {"num", Value(num)}}));
        drawCountedCell(++k, bid, num, ownedCount(bid, artifact), !artifact);
    }
}

// ---- resonance

void EquipForgeCostView::updateEquipResonanceVo(const common::GoodsVoPtr& vo) {
    resonance_matrials = Value::table();
    lev_less = Value::table();
    cost_goods_list = Value::table();
    const int64_t floor = designNumber(config::IntensifyTables::constant("gongming_srv"));
    if (itemLev(vo) < floor) {
        setNotice("（装备达到<div fontcolor=%s>%s级</div>可聚灵装备！）", floor);
        return;
    }
    Value choice = resonance_config[vo->id];
    // A remembered choice is dropped when the item's present level has no cost row for that stone;
    // otherwise the cells would offer a stone that cannot be used.
    if (choice.isTable() &&
        !config::ForgeTables::resonateConsume(itemLev(vo), choice["item_bid"].toInt(0)).isTable()) {
        resonance_config.set(vo->id, Value());
        choice = Value();
    }
    const int64_t coin = choice.isTable() ? designNumber(choice["need_coin"]) : 0;
    resonance_matrials.append(record({{"bid", Value(kCoinItem)}, {"num", Value(coin)}}));
    drawAssetCell(1, kCoinItem, coin, roleAsset(kCoin), false);
    // Before a stone is chosen the coin cell shows a blank instead of 0.
    if (coin <= 0) cells_[1].item->setNum(Value(""));
    if (choice.isTable()) {
        const int64_t bid = designNumber(choice["item_bid"]);
        const int64_t num = designNumber(choice["item_num"]);
        resonance_matrials.append(record({{"bid", Value(bid)}, {"num", Value(num)}}));
        drawCountedCell(2, bid, num, ownedCount(bid, false), false, true, false);
    } else {
        // The placeholder keeps entry 2 in place, since a later choice writes its bid and num into
        // that record.
        resonance_matrials.append(record({{"num", Value(0)}}));
        drawEmptyCell(2, kStonePrompt, false);
    }
    // Runs last, so an entry kept by the host replaces the remembered choice drawn above.
    initResonanceCellVo(2);
}

// Tapping the coin cell shows its tips. The stone cell opens the picker when empty and is cleared
// when filled.
void EquipForgeCostView::clickResonanceCellFunc(const Value& vo, common::GoodsItem& cell) {
    const bool stoneCell = indexOfCell(cell) == 2;
    if (!stoneCell || !equip_vo) {
        if (!vo.isNil()) showTipsWithSources(common::itemBidOf(vo));
        return;
    }
    if (vo.isNil()) {
        openResonancePicker();
        return;
    }
    // The remembered choice has to go as well, or the next refill would put the stone back.
    // Records 1 and 2 are reset in place, so their positions hold for the next pick.
    resonance_config.set(equip_vo->id, Value());
    const Value stone = resonance_matrials[2];
    const Value coin = resonance_matrials[1];
    if (stone.isTable()) {
        stone.set("bid", Value());
        stone.set("num", Value(0));
    }
    if (coin.isTable()) coin.set("num", Value(0));
    drawEmptyCell(2, kStonePrompt, false);
    if (cells_[1].item) cells_[1].item->setNum(Value(""));
}

void EquipForgeCostView::openResonancePicker() {
    if (!equip_vo) return;
    std::weak_ptr<EquipForgeCostView> weak = weak_from_this();
    const uint64_t serial = refill_serial_;
    const int64_t itemId = equip_vo->id;
    // Handles to the records and to resonance_config are captured alongside the weak pointer,
    // because the callback writes through them before it knows whether the view still exists.
    const Value coin = resonance_matrials[1];
    const Value stone = resonance_matrials[2];
    const Value config = resonance_config;
    showResonancePicker(equip_vo, [weak, serial, itemId, coin, stone, config](const Value& row) {
        // The choice is kept whatever became of the cells.
        if (stone.isTable()) {
            stone.set("bid", row["item_bid"]);
            stone.set("num", row["item_num"]);
        }
        if (coin.isTable()) coin.set("num", row["need_coin"]);
        config.set(itemId, row);
        auto self = weak.lock();
        // Past this point the cells are touched, so the view must be alive and still show the fill
        // the picker was opened from.
        if (!self || self->deleted_ || self->refill_serial_ != serial) return;
        self->applyResonanceChoice(row, true);
    });
}

// Shared by the picker and the restore. Records and the remembered choice are written first and
// the cells after, so a cell that is no longer live costs the drawing but not the choice. pulse
// plays the effect for a pick and is left off for a restore.
void EquipForgeCostView::applyResonanceChoice(const Value& row, bool pulse) {
    if (!equip_vo || !row.isTable()) return;
    const int64_t bid = designNumber(row["item_bid"]);
    const int64_t num = designNumber(row["item_num"]);
    const int64_t needCoin = designNumber(row["need_coin"]);
    const Value stone = resonance_matrials[2];
    const Value coin = resonance_matrials[1];
    if (stone.isTable()) {
        stone.set("bid", Value(bid));
        stone.set("num", Value(num));
    }
    if (coin.isTable()) coin.set("num", Value(needCoin));
    resonance_config.set(equip_vo->id, row);
    if (const auto& item = cells_[1].item; item && engine::isLive(item->getRootWnd()))
        item->setNum(Value(needCoin));
    const auto& item = cells_[2].item;
    if (!item || !engine::isLive(item->getRootWnd())) return;
    item->setData(common::plainItem(bid));
    const int64_t owned = bags().getBackPackItemNumByBid(bid);
    item->setNum(Value(common::StringFormat("{0}/{1}", {Value(owned), Value(num)})));
    if (item->num_label) item->num_label->setTextColor(config::ConfigColor::labelColor(kWhite));
    drawItemName(2, bid);
    if (pulse) playEffect(*item, true);
}

void EquipForgeCostView::initResonanceCellVo(int index) {
    if (index != 2 || !equip_vo) return;
    const Value entry =
        takeKeptEntry(ctrl.getCostMatrialData ? ctrl.getCostMatrialData() : Value(), index);
    if (!entry.isTable()) return;
    const int64_t bid = designNumber(entry["bid"]);
    const int64_t num = designNumber(entry["num"]);
    const int64_t held = bags().getBackPackItemNumByBid(bid);
    if (held <= 0 || held < num) return;
    // A kept entry holds a bid and a count but not the coin price, so the full row is looked up
    // again by level and stone. Without a row for this level the cell stays as it was drawn.
    const Value row = config::ForgeTables::resonateConsume(itemLev(equip_vo), bid);
    if (row.isTable()) applyResonanceChoice(row, false);
}

}  // namespace game
