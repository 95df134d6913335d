/*
 * Turns a loosely typed kind, a number or a member name, into the number sent as a label.
 */
#include "game/chongzhi/chongzhi_const.h"

#include <string>

#include "engine/core/log.h"

namespace game::ChongZhiConst {

std::optional<int64_t> kindOf(const engine::Value& v) {
    if (v.isNil()) return std::nullopt;
    // Checks only the label's range, not the known kinds: 200 passes, 256 is logged and refused.
    if (v.isInt() && v.toInt() >= 0 && v.toInt() <= 255) return v.toInt();
    if (v.isText()) {
        const std::string& s = v.textRef();
        if (s == "YUANBAO") return YUANBAO;
        if (s == "TONG") return TONG;
        if (s == "YINBI") return YINBI;
        if (s == "VIP") return VIP;
    }
    engine::logError("recharge: a kind that is no product list kind (%s); taken as none",
                     v.debugString().c_str());
    return std::nullopt;
}

}  // namespace game::ChongZhiConst
