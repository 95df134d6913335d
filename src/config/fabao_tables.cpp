/*
 * Reads the fabao and fly-up tables afresh on each call. Slot opening and the unlock stage shown
 * for a slot both rest on fabaoMaxStage, and the engraving bonus is searched for in the record
 * flyUpSubStage returns. Missing rows turn into a default number, nil or an empty result.
 */
#include "config/fabao_tables.h"

#include <algorithm>

#include "base/lazy_loader.h"

namespace config {

namespace {

using engine::Value;

constexpr int64_t kDefaultFabaoOpenLevel = 99;

Value fabaoConstant(int64_t row) {
    return base::Config::get("FabaoConstant")[row]["value"];
}

}  // namespace

int64_t fabaoMaxStage() {
    return fabaoConstant(2).toInt(0);
}

int64_t fabaoOpenLevel() {
    return fabaoConstant(5).toInt(kDefaultFabaoOpenLevel);
}

bool fabaoSlotOpen(int64_t slot, int64_t fabaoStage) {
    const int64_t top = fabaoMaxStage();
    // Without the top > 0 test, a missing constant would make stage 0 count as the highest and
    // open every slot.
    return fabaoStage >= slot || (top > 0 && fabaoStage == top);
}

int64_t fabaoSlotUnlockStage(int64_t slot) {
    // With a highest stage of 3, slot 4 names stage 3, the stage at which fabaoSlotOpen opens all
    // slots.
    return std::min(slot, fabaoMaxStage());
}

EpigraphEffects fabaoEpigraphEffects(int64_t fabaoId) {
    EpigraphEffects out;
    const Value effects = base::Config::get("FabaoEffect")[fabaoId];
    for (int64_t i = 0; i <= 3; ++i) {
        // Both keys start at 0 here, unlike list positions: the pairs read are (0,3), (1,2), (2,1)
        // and (3,0).
        const Value& record = effects[i][3 - i];
        if (record.isTable()) out.soul.push_back(record);
    }
    for (int64_t i = 0; i <= 1; ++i) {
        const Value& record = effects[i][1 - i];
        if (record.isTable()) out.inscription.push_back(record);
    }
    return out;
}

std::string fabaoEffectText(int64_t effectId, int64_t index) {
    const Value pairs = base::Config::get("FabaoEffectDesc")[effectId]["desc2"];
    std::string text;
    // A pair without a numeric index reads as -1, so it is not mistaken for index 0.
    for (int64_t i = 1; i <= pairs.size(); ++i)
        if (pairs[i][1].toInt(-1) == index) text = pairs[i][2].toText();
    return text;
}

int64_t flyUpOpenLevel() {
    return base::Config::get("FlyUpConstant")["open_lev"].toInt(0);
}

Value flyUpSubStage(int64_t level, int64_t subStage) {
    return base::Config::get("FlyUpData")[level][subStage];
}

int64_t flyUpEngravingBonus(int64_t level) {
    const Value effects = flyUpSubStage(level, 1)["effect"];
    for (int64_t i = 1; i <= effects.size(); ++i)
        if (effects[i][1].textRef() == "shenqi_mark_max") return effects[i][2].toInt(0);
    return 0;
}

}  // namespace config
