#pragma once

#include <cstdint>

#include "engine/core/value.h"

// What the cross-server progress screen and its units share.
namespace game::cross_prog {

constexpr const char* kDigitAtlas = "num7";
constexpr const char* kDigitStart = ".";

// Award pairs {bid, num} as records for the award rows.
inline engine::Value awardList(const engine::Value& items) {
    engine::Value out = engine::Value::table();
    for (int64_t i = 1; items.isTable() && i <= items.size(); ++i) {
        engine::Value e = engine::Value::table();
        e.set("bid", items[i][1]);
        e.set("num", items[i][2]);
        out.append(e);
    }
    return out;
}

}  // namespace game::cross_prog
