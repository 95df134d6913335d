#pragma once

#include <cstdint>
#include <string>

#include "engine/core/value.h"

namespace common {

// Short display texts of amounts (coins, ingots, item counts).
class MoneyTool {
  public:
    // Below 100,000 every digit ("99999"); then whole ten-thousands, "12万"; from a hundred
    // million whole hundred-millions, "3亿". Cut down, never rounded up: a player must not read
    // more than they hold.
    static std::string GetMoneyString(int64_t amount);
    // Below 10,000 every digit; then ten-thousands with one decimal, "1.2万" ("5万" when the
    // decimal is 0); from a hundred million, "1.5亿". Also cut down.
    static std::string getMoneyString2(int64_t amount);

    // The same for dynamic values: a number (doubles cut toward zero) or a text of digits;
    // anything else gives its plain text.
    static std::string GetMoneyString(const engine::Value& amount);
    static std::string getMoneyString2(const engine::Value& amount);
};

}  // namespace common
