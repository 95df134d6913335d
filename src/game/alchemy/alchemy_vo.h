#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/value.h"

namespace game {

// One material slot of a furnace.
class AlchemyVo {
  public:
    int64_t ord = 0;
    int64_t item_bid = 0;
    int64_t item_group = 0;
    int64_t item_num = 0;
    int64_t is_finish = 0;
    int64_t is_help = 0;
    int64_t xiu_exp = 0;
    // Its item_num is in the own wanted totals (and the market's list): set when the own
    // furnace is stored with this slot unfilled, cleared when the count is withdrawn, so a
    // count is withdrawn once only.
    bool counted = false;

    // Copies the fields the record carries.
    void updateVo(const engine::Value& record);
    // Stores the value; fires CHANGE_ALCHEMY_ATTR (ord, field, value) only when it changed.
    void setBaseAttr(const std::string& field, int64_t value);
    bool isFinish() const { return is_finish == 1; }
    bool isHelp() const { return is_help == 1; }
    bool isNeedGoods() const { return !isFinish() && !isHelp(); }
};

using AlchemyVoPtr = std::shared_ptr<AlchemyVo>;

}  // namespace game
