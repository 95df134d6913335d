/*
 * Keeps the furnace record and the totals its own unfilled slots want, and passes each change of a
 * total on to the market. setAlchemyData withdraws the old own needs, rebuilds the slots, adds the
 * new needs and fires its event last. Later slot changes go through updateGoodsState, which takes
 * the slot out of the totals. A slot's counted flag is true exactly while its amount is in them,
 * so it is never subtracted twice.
 */
#include "game/alchemy/alchemy_data.h"

#include "base/feature_links.h"
#include "game/alchemy/alchemy_calculate.h"
#include "game/alchemy/alchemy_const.h"
#include "services/global_event.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// The market's kind of need the furnace registers.
constexpr int64_t kNeedKind = 1;

// Takes the whole total for the item or group, not the difference. A group goes as text, an item
// bid as a number.
void marketNeed(const AlchemyVo& slot, int64_t total) {
    if (slot.item_group > 0)
        FeatureLinks::call("MarketModel.addNeedByGroup", {Value(std::to_string(slot.item_group)),
                                                          Value(total), Value(kNeedKind)});
    else
        FeatureLinks::call("MarketModel.addNeedByBid",
                           {Value(slot.item_bid), Value(total), Value(kNeedKind)});
}

void marketRemove(const AlchemyVo& slot) {
    if (slot.item_group > 0)
        FeatureLinks::call("MarketModel.removeNeedByGroup",
                           {Value(std::to_string(slot.item_group)), Value(kNeedKind)});
    else
        FeatureLinks::call("MarketModel.removeNeedByBid", {Value(slot.item_bid), Value(kNeedKind)});
}

}  // namespace

void AlchemyData::setAlchemyData(const Value& answer, bool own) {
    // Another role's furnace on screen leaves the own needs wanted; the next own furnace
    // withdraws them.
    if (own) {
        // Must run before the totals are cleared below: deleteGoods finds no entry in an empty map
        // and would return without telling the market.
        for (const auto& slot : counted_slots)
            deleteGoods(*slot);
        counted_slots.clear();
    }
    is_self = own;
    alchemy_list.clear();
    const Value& list = answer["lian_list"];
    const int64_t n = list.isTable() ? list.size() : 0;
    for (int64_t i = 1; i <= n; ++i) {
        // An entry that is no table is skipped, so a slot's place in the vector may differ from
        // its place in the answer; look slots up by ord.
        if (!list[i].isTable()) continue;
        auto vo = std::make_shared<AlchemyVo>();
        vo->updateVo(list[i]);
        alchemy_list.push_back(vo);
    }
    if (is_self) {
        // Whatever an earlier own furnace left counted was withdrawn above.
        self_goods_list.clear();
        self_group_list.clear();
        for (const auto& slot : alchemy_list)
            if (!slot->isFinish()) addNeed(slot);
    }
    // A field missing from the answer keeps its former value, here and in the three lines below.
    if (answer["do_help_num"].isNumber()) do_help_num = answer["do_help_num"].toInt();
    if (answer["send_help_num"].isNumber()) send_help_num = answer["send_help_num"].toInt();
    if (answer["is_finish"].isNumber()) is_finish = answer["is_finish"].toInt();
    if (answer["left_time"].isNumber()) left_time = answer["left_time"].toInt();
    if (!own && answer["rid"].isNumber() && answer["srv_id"].isText()) {
        rid = answer["rid"].toInt();
        srv_id = answer["srv_id"].toText();
    }
    services::GlobalEvent::getInstance().Fire(AlchemyEvent::GET_ALCHEMY_DATA);
}

void AlchemyData::addNeed(const AlchemyVoPtr& slot) {
    int64_t& total =
        slot->item_group > 0 ? self_group_list[slot->item_group] : self_goods_list[slot->item_bid];
    // Two slots of one item wanting 3 and 5 register 3 first, then 8.
    total += slot->item_num;
    slot->counted = true;
    counted_slots.push_back(slot);
    marketNeed(*slot, total);
}

void AlchemyData::deleteGoods(AlchemyVo& slot) {
    // A slot can be marked helped and later finished; only the first of the two changes the
    // totals.
    if (!slot.counted) return;
    slot.counted = false;
    auto& totals = slot.item_group > 0 ? self_group_list : self_goods_list;
    const int64_t key = slot.item_group > 0 ? slot.item_group : slot.item_bid;
    const auto it = totals.find(key);
    if (it == totals.end()) return;
    it->second -= slot.item_num;
    // With 8 wanted, taking out 3 registers 5 again; taking out those 5 leaves 0, so the entry and
    // the market's need both go.
    if (it->second <= 0) {
        totals.erase(it);
        marketRemove(slot);
    } else {
        marketNeed(slot, it->second);
    }
}

void AlchemyData::updateGoodsState(int64_t ord, const std::string& field, int64_t value) {
    const AlchemyVoPtr slot = getMatrialByOrd(ord);
    if (!slot) return;
    slot->setBaseAttr(field, value);
    deleteGoods(*slot);
}

AlchemyVoPtr AlchemyData::getMatrialByOrd(int64_t ord) const {
    for (const auto& slot : alchemy_list)
        if (slot->ord == ord) return slot;
    return nullptr;
}

int64_t AlchemyData::getFinishNum() const {
    int64_t n = 0;
    for (const auto& slot : alchemy_list)
        if (slot->isFinish()) ++n;
    return n;
}

bool AlchemyData::isFullMatrialNum() const {
    // Compared with the fixed 8, not the list's length, so a shorter list is not full even when
    // all its slots are finished.
    return getFinishNum() == AlchemyConstants::SLOT_COUNT;
}

std::pair<bool, int64_t> AlchemyData::isExistCanFull() const {
    for (size_t i = 0; i < alchemy_list.size(); ++i) {
        const AlchemyVo& slot = *alchemy_list[i];
        // isNeedGoods is tested first, so the bag is counted only for slots that still need goods.
        if (slot.isNeedGoods() && AlchemyCalculate::isCanFullGoods(slot).first)
            return {true, static_cast<int64_t>(i + 1)};
    }
    return {false, 1};
}

std::vector<std::pair<int64_t, int64_t>> AlchemyData::getSelfGoodsList() const {
    return {self_goods_list.begin(), self_goods_list.end()};
}

std::vector<std::pair<int64_t, int64_t>> AlchemyData::getSelfGroupList() const {
    return {self_group_list.begin(), self_group_list.end()};
}

}  // namespace game
