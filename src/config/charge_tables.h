#pragma once

#include <cstdint>
#include <string>

#include "engine/core/value.h"

namespace config {

// The edition switches that choose a recharge table. The caller passes the build's switches;
// the table layer does not read them itself.
struct ChargeEdition {
    std::string innerPlatform;  // INNER_PLATFORM, empty when unset
    std::string appRoute;       // APP_ROUTE, empty when unset
    bool isTw = false;          // IS_TW
};

// The name of the table of a family ("ChargeList" or "Const") that the edition uses:
// family_<INNER_PLATFORM>, then family_<APP_ROUTE>, then the plain family, the first that Config
// holds as a table. Empty when none is held.
std::string chargeTableName(const std::string& family, const ChargeEdition& edition);

// The product record of the chosen price list whose price equals the server's price in
// hundredths of the unit (use_val); nil when the list has no such product. A missing price is
// not looked up in another edition's list.
engine::Value chargeInfo(uint32_t priceCents, const ChargeEdition& edition);
// The first-purchase bonus of that product (0 without a record or field).
int64_t chargeFirstAdd(uint32_t priceCents, const ChargeEdition& edition);

// The six card values of the chosen Const rows; a code missing from the table leaves -1.
// Prices are kept in hundredths of the unit.
struct ChargeCards {
    int64_t monthCardPriceCents = -1;
    int64_t monthCardGold = -1;
    int64_t monthCardGetGold = -1;
    int64_t permanentCardPriceCents = -1;
    int64_t permanentCardGold = -1;
    int64_t permanentCardGetGold = -1;

    bool isMonthCard(uint32_t priceCents) const {
        return monthCardPriceCents >= 0 && monthCardPriceCents == priceCents;
    }
    bool isPermanentCard(uint32_t priceCents) const {
        return permanentCardPriceCents >= 0 && permanentCardPriceCents == priceCents;
    }
};
ChargeCards chargeCards(const ChargeEdition& edition);

// The column of ChargeReturnGolds that applies: "tw" with IS_TW when it exists, else the column
// named by APP_ROUTE when it exists, else "normal".
std::string chargeReturnColumn(const ChargeEdition& edition);
// Whether a product granting `getVal` gold takes no part in the limited-time rebate.
bool chargeReturnExcluded(int64_t getVal, const ChargeEdition& edition);
// The rebate badge of a gold product while the rebate runs: 0 for an excluded product, else
// min(floor(rate / 100 * getVal), LimitConstant.charge_return_max_gold). `rate` is the server's
// percentage; a negative rate or amount gives 0. Without the cap the badge is not capped.
int64_t chargeRebateBadge(int64_t getVal, int64_t rate, const ChargeEdition& edition);

// The VIP wheel's prizes (VipRotAward): a list, one record a cell in cell order, each with
// the item shown (show_item), its count (num) and the cell the pointer stops on (index); nil
// without the table.
engine::Value vipRotAwards();

}  // namespace config
