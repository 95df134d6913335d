// The feature links through which features built before the forge reach its rules.

#include "base/feature_links.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/equipforge_rules_support.h"

namespace game {

using base::FeatureLinks;
using common::GoodsVo;
using common::GoodsVoPtr;
using engine::Value;

namespace {

Value arg(const std::vector<Value>& a, size_t i) {
    return i < a.size() ? a[i] : Value();
}

// A wrapped record, or a plain table read into a record of its own.
GoodsVoPtr recordOf(const Value& v) {
    if (GoodsVoPtr vo = GoodsVo::ptrOf(v)) return vo;
    if (!v.isTable()) return nullptr;
    GoodsVoPtr vo = GoodsVo::New();
    vo->initAttrData(v);
    return vo;
}

// A record as link callers read it: its id and bid by name, the record itself under "vo".
Value itemOf(const GoodsVoPtr& vo) {
    if (!vo) return {};
    Value out = Value::table();
    out.set("id", Value(vo->id));
    out.set("bid", Value(vo->bid));
    out.set("vo", GoodsVo::wrap(vo));
    return out;
}

}  // namespace

void EquipForgeCalculate::fillLinks() {
    FeatureLinks::fill("EquipForgeCalculate.checkAllEquip", [](const std::vector<Value>& a) {
        return Value(checkAllEquip(arg(a, 0).toInt(0)));
    });
    FeatureLinks::fill("EquipForgeCalculate.getEquipVoByType", [](const std::vector<Value>& a) {
        return itemOf(getEquipVoByType(arg(a, 0).toInt()));
    });
    FeatureLinks::fill("EquipForgeCalculate.isRoleEquipUpToBreakUp", [](const std::vector<Value>&) {
        const ItemPick pick = isRoleEquipUpToBreakUp();
        return Value::array({Value(pick.found), itemOf(pick.item)});
    });
    FeatureLinks::fill("EquipForgeCalculate.countEquipPower", [](const std::vector<Value>& a) {
        const GoodsVoPtr vo = recordOf(arg(a, 0));
        return vo ? Value(countEquipPower(*vo)) : Value(0);
    });
}

}  // namespace game
