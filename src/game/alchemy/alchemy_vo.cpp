/*
 * Writes an alchemy slot's fields by name: a record is copied in silently, while a single
 * attribute set is announced on the global event bus.
 */
#include "game/alchemy/alchemy_vo.h"

#include "engine/core/log.h"
#include "game/alchemy/alchemy_const.h"
#include "services/global_event.h"

namespace game {

namespace {

// Null means an unknown name; updateVo dereferences the result unchecked, so each name in its list
// must be known here too.
int64_t* fieldOf(AlchemyVo& vo, const std::string& field) {
    if (field == "ord") return &vo.ord;
    if (field == "item_bid") return &vo.item_bid;
    if (field == "item_group") return &vo.item_group;
    if (field == "item_num") return &vo.item_num;
    if (field == "is_finish") return &vo.is_finish;
    if (field == "is_help") return &vo.is_help;
    if (field == "xiu_exp") return &vo.xiu_exp;
    return nullptr;
}

}  // namespace

void AlchemyVo::updateVo(const engine::Value& record) {
    for (const char* f :
         {"ord", "item_bid", "item_group", "item_num", "is_finish", "is_help", "xiu_exp"})
        if (record[f].isNumber()) *fieldOf(*this, f) = record[f].toInt();
}

void AlchemyVo::setBaseAttr(const std::string& field, int64_t value) {
    int64_t* slot = fieldOf(*this, field);
    if (!slot) {
        engine::logError("alchemy slot %lld: no field %s", static_cast<long long>(ord),
                         field.c_str());
        return;
    }
    if (*slot == value) return;
    *slot = value;
    // Fired after the store, so handlers that read the slot already see the new value.
    services::GlobalEvent::getInstance().Fire(
        AlchemyEvent::CHANGE_ALCHEMY_ATTR,
        {engine::Value(ord), engine::Value(field), engine::Value(value)});
}

}  // namespace game
