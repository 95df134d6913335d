// What the cost strip asks of the equipment feature: its tabs, events, lianshen rule and
// requests.

#include "game/equip/equip_calculate.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_events.h"
#include "game/equipforge/view/equipforge_cost_view_parts.h"

namespace game::forge_cost {

using engine::Value;

// The getters let the strip compare its current tab by text, and the make button's word table
// holds them as function pointers, called at each lookup.
const char* tabStrengthen() {
    return EQUIP_OPEN_TYPE::STRENGTHEN;
}
const char* tabUpdateLev() {
    return EQUIP_OPEN_TYPE::UPDATE_LEV;
}
const char* tabRecast() {
    return EQUIP_OPEN_TYPE::XI_LIAN;
}
const char* tabQuality() {
    return EQUIP_OPEN_TYPE::QUALITY;
}
const char* tabStar() {
    return EQUIP_OPEN_TYPE::UPDATE_STAR;
}
const char* tabResonance() {
    return EQUIP_OPEN_TYPE::RESONANCE;
}
const char* tabBreach() {
    return EQUIP_OPEN_TYPE::BREACH;
}

const char* evtGoldQuote() {
    return EquipEvents::EQUIP_GOLD_MATRIAL;
}
const char* evtPriceQuote() {
    return EquipEvents::GET_GOODS_PRICE;
}

// Succeeds only with both the ok flag and a next item; otherwise the state is the numeric result
// code as text, so code 3 becomes "3".
Step nextQuality(const common::GoodsVoPtr& vo) {
    const EquipResult result = EquipCalculate::getEquipNextQualityVo(vo);
    if (result.ok && result.vo) return {result.vo, ""};
    return {nullptr, std::to_string(result.code)};
}

void sendLianshen(int64_t bag, int64_t id) {
    EquipCtrl::getInstance().sender_10541(bag, id, 0);
}

// The strip keeps the returned ticket to match the answer to this request; without a ticket it
// expects no answer.
std::optional<uint64_t> sendGoldQuote(const std::string& tab, int64_t id) {
    return EquipCtrl::getInstance().sender_10532(Value(tab), id);
}

std::optional<uint64_t> sendPriceQuote(const Value& ids) {
    return EquipCtrl::getInstance().sender_10560(ids);
}

}  // namespace game::forge_cost
