#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/charge_tables.h"
#include "engine/core/value.h"

namespace game {

struct ChargeProduct;

// The edition switches recharge reads besides the global constants (IS_SHENHE, PLATFORM,
// APP_ROUTE, INNER_PLATFORM, IS_TW, COUNTRY, MONEY_SYMBOL): settings of a build, set by the
// start-up code before the first login. Prices are hundredths of the money unit.
struct RechargeSwitches {
    // Review mode's local product list: a record shaped like a 13901 answer.
    engine::Value CHONGZHIDATA;
    bool IS_VEK = false;
    std::optional<int64_t> LIMIT_SIX_TIME;
    std::optional<int64_t> LIMIT_THIRTY_TIME;
    bool IS_PAY_CHANGE = false;
    // The update address of the update stage (URL_PATH.update); empty when none.
    std::string URL_PATH_update;
    // The large-recharge switches. ENABLE_LARGE_CHARGE is decided once by country for the run.
    std::optional<bool> ENABLE_LARGE_CHARGE;
    std::optional<std::vector<std::string>> ENABLE_COUNTRY;
    std::optional<std::vector<std::string>> BLACK_COUNTRY;
    std::optional<std::vector<int64_t>> ENABLE_LARGE_LIST;  // hundredths
    bool ENABLE_YJK = false;
    std::optional<std::vector<int64_t>> DISABLE_MONEY_LIST;  // hundredths

    static RechargeSwitches& get();
    // Back to the defaults (a fresh run; tests).
    static void reset();
};

// The table edition of the build's switches.
config::ChargeEdition chargeEdition();

// The products of an ingot list that the grid shows, in server order: the iOS cap of 648
// (128 only with ENABLE_YJK) outside the uncapped editions, the large-recharge list, the
// disabled prices. Takes the country decision on ENABLE_LARGE_CHARGE once for the run.
std::vector<std::shared_ptr<ChargeProduct>> shownIngotProducts(
    const std::vector<std::shared_ptr<ChargeProduct>>& list);

// Whether the edition's product list has no price cap.
bool isUncappedEdition();
// The large-recharge prices (hundredths) after the country decision; empty when none.
std::vector<int64_t> largeRechargeList();

}  // namespace game
