/*
 * Keeps one process-wide record of switches and works out from it, together with the global
 * constants, which ingot products the grid shows. shownIngotProducts settles the edition and the
 * large-price list once per call, then tests each product by price alone. The country decision is
 * written back into the shared record, so asking for the list can change what later readers see;
 * the switches and COUNTRY have to be filled in before the first call.
 */
#include "game/chongzhi/recharge_switches.h"

#include <algorithm>

#include "common/global_constants.h"
#include "game/chongzhi/chongzhi_model.h"

namespace game {

namespace {

constexpr int64_t kIosCapCents = 64800;
constexpr int64_t kYjkCents = 12800;

RechargeSwitches& slot() {
    static RechargeSwitches switches;
    return switches;
}

bool contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}
bool contains(const std::vector<int64_t>& list, int64_t v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

RechargeSwitches& RechargeSwitches::get() {
    return slot();
}

void RechargeSwitches::reset() {
    // Assigns into the same static object, so references obtained from get() earlier stay valid
    // and read the defaults afterwards.
    slot() = RechargeSwitches{};
}

config::ChargeEdition chargeEdition() {
    const auto& k = common::GlobalConstants::getInstance();
    return {k.INNER_PLATFORM, k.APP_ROUTE, k.IS_TW};
}

bool isUncappedEdition() {
    const auto& k = common::GlobalConstants::getInstance();
    const std::string& url = RechargeSwitches::get().URL_PATH_update;
    if (k.APP_ROUTE == "udra") return true;
    if (url.find("ios_pellow") != std::string::npos) return true;
    return url.find("trelo_ios") != std::string::npos &&
           (k.INNER_PLATFORM == "torvak" || k.INNER_PLATFORM == "velmo1");
}

std::vector<int64_t> largeRechargeList() {
    auto& s = RechargeSwitches::get();
    const auto& k = common::GlobalConstants::getInstance();
    if (!k.IS_SHENHE && !k.COUNTRY.empty() && s.ENABLE_LARGE_CHARGE.value_or(false) &&
        s.ENABLE_COUNTRY) {
        // The decision holds for the run and for the other features that read the switch.
        if (s.BLACK_COUNTRY) {
            // A present BLACK_COUNTRY replaces the test against ENABLE_COUNTRY, even when it is
            // empty: a country on neither list then keeps the switch.
            if (contains(*s.BLACK_COUNTRY, k.COUNTRY)) s.ENABLE_LARGE_CHARGE = false;
        } else if (!contains(*s.ENABLE_COUNTRY, k.COUNTRY)) {
            s.ENABLE_LARGE_CHARGE = false;
        }
        if (s.ENABLE_LARGE_CHARGE.value_or(false))
            return s.ENABLE_LARGE_LIST.value_or(std::vector<int64_t>{});
    }
    return {};
}

std::vector<ChargeProductPtr> shownIngotProducts(const std::vector<ChargeProductPtr>& list) {
    const auto& s = RechargeSwitches::get();
    const auto& k = common::GlobalConstants::getInstance();
    const bool ios = k.PLATFORM == common::kPlatformIphone || k.PLATFORM == common::kPlatformIpad;
    const bool uncapped = isUncappedEdition();
    const std::vector<int64_t> large = largeRechargeList();
    std::vector<ChargeProductPtr> out;
    for (const ChargeProductPtr& p : list) {
        const int64_t price = p->use_val;
        bool keep = true;
        if (ios && !uncapped) {
            // With no large list and ENABLE_YJK off, 64800 stays while 12800 and 64801 go. A price
            // on the large list passes before either test, so 12800 listed there is shown.
            keep = contains(large, price) ||
                   (price <= kIosCapCents && (price != kYjkCents || s.ENABLE_YJK));
        } else if (s.DISABLE_MONEY_LIST) {
            keep = !contains(*s.DISABLE_MONEY_LIST, price);
        }
        if (keep) out.push_back(p);
    }
    return out;
}

}  // namespace game
