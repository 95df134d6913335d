/*
 * Looks up fixed texts for the equipment screens by a number from 1 to 5, answering an empty
 * string outside that range.
 */
#include "game/equip/equip_constants.h"

namespace game {

std::string_view EquipConstants::InlayCareerDesc(int64_t career) {
    static constexpr std::array<const char*, 6> kDesc = {
        "",
        "天罡职业，推荐镶嵌物攻、生命、物防、法防石",
        "灵心职业，推荐镶嵌法攻、生命、速度、暴击石",
        "惊云职业，推荐镶嵌物攻、生命、速度、暴击石",
        "万花职业，推荐镶嵌法攻、生命、速度、物防石",
        "飞羽职业，推荐镶嵌法攻、生命、速度、暴击石",
    };
    // Slot 0 only pads the table, so career 1 reads index 1.
    if (career < 1 || career > 5) return "";
    return kDesc[static_cast<size_t>(career)];
}

std::string_view EquipConstants::gradeLetter(int64_t skillScore) {
    if (skillScore < 1 || skillScore > 5) return "";
    return EQUIP_GRAGE[static_cast<size_t>(skillScore)];
}

}  // namespace game
