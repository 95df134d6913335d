/*
 * Holds a fixed table of request numbers with a short text for each, and answers whether a given
 * number is in it. The lookup is a binary search over the same array that the span hands out, so a
 * caller that walks the table and one that asks about a single number see the same entries. The
 * array is a compile-time constant, so nothing has to be set up before the first call.
 */
#include "game/paid_numbers.h"

#include <algorithm>
#include <iterator>

namespace game {

namespace {

// Kept in ascending order (a test holds it so).
// paid-numbers begin
constexpr PaidNumber kPaidNumbers[] = {
    {10505, "gift opened for ingots"},
    {10513, "equipment level-up buying its materials"},
    {10519, "equipment strengthen buying stones"},
    {10520, "equipment refine buying its stones"},
    {10521, "jewel inlaid buying the jewel"},
    {10528, "level-gift offer bought"},
    {10529, "equipment wash buying its stone"},
    {10530, "jewel levelled buying its material"},
    {10552, "bag slots for ingots"},
    {11206, "partner bag slots for ingots"},
    {11718, "lucky wheel draw for gold"},
    {11719, "lucky wheel ten-draw for gold"},
    {11720, "lucky wheel refresh for gold"},
    {12430, "one-click orange fairy"},
    {12850, "coupon shop goods paid in an asset"},
    {12858, "merchant goods paid in gold"},
    {12859, "merchant refresh paid in gold"},
    {13018, "victory card after the first"},
    {13026, "relive for ingots"},
    {13079, "single dungeon reset"},
    {13083, "single dungeon finish-now"},
    {13702, "a life-skill level-up"},
    {13703, "five life-skill level-ups"},
    {13907, "copper for ingots"},
    {14108, "must-do find-back of everything"},
    {15703, "artifact upgrade buying its stones"},
    {15806, "beast advance buying its materials"},
    {16604, "opening-server pack bought; event goods bought; group-buy offer bought"},
    {16632, "crowd treasure shares"},
    {16639, "secret order refreshed for gold"},
    {16641, "choose-reward offers rerolled"},
    {16647, "one resource recovered"},
    {16650, "all resources recovered"},
    {16654, "daily gift bought"},
    {16666, "firecracker tower draw for gold"},
    {16672, "dice hunt throw paid in gold"},
    {16677, "secret shop goods paid in gold"},
    {16684, "lucky-cat wheel stake"},
    {16686, "golden eggs broken all for gold"},
    {16687, "golden eggs refreshed for gold"},
    {17114, "goal offer bought"},
    {17700, "forge strengthen buying stones"},
    {17703, "forge level-up buying its materials"},
    {17704, "forge re-forge buying its materials"},
    {17906, "extra arena challenge"},
    {17907, "arena cooldown bought off"},
    {18022, "auction buy-out for guild contribution"},
    {18023, "auction bid for guild contribution"},
    {18711, "the endless hire market refreshed for gold"},
    {18715, "the endless trial's offer"},
    {19601, "single resource recovery for ingots"},
    {19604, "one-key resource recovery"},
    {19811, "a golden cicada card flip"},
    {19813, "a golden cicada supply"},
    {20801, "seat advance buying its materials"},
    {21305, "fly-up dungeon reset"},
    {21309, "fly-up dungeon finish-now"},
    {21316, "one-key reset and sweep"},
    {21601, "spirit advance buying its materials"},
    {22005, "partner gift pack bought"},
};
// paid-numbers end

}  // namespace

// The span points into the static array: nothing is copied, and it stays valid for the whole run.
std::span<const PaidNumber> paidNumbers() {
    // The span takes its length from the array type, so a new row needs no count changed here.
    return kPaidNumbers;
}

// Finds the first row not below `number` and then checks that it is the number itself: 10513 stops
// at its own row and gives true, while 10515 stops at 10519 and gives false.
bool isPaidNumber(uint32_t number) {
    // This relies on the ascending order. A row out of place can be missed by the search, and
    // PaidRequests::mayLeave would then let its number out as an unpaid one.
    const auto it = std::lower_bound(std::begin(kPaidNumbers), std::end(kPaidNumbers), number,
                                     [](const PaidNumber& p, uint32_t n) { return p.number < n; });
    // The end test has to come first: a number above the last row, such as 30000, gives the end
    // iterator, which must not be read.
    return it != std::end(kPaidNumbers) && it->number == number;
}

}  // namespace game
